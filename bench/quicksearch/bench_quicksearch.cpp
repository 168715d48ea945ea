// Types a term into the Polyvane search field over several simulated servers, each a program of its own so that the
// GUI thread shares this process with nothing but the client, and prints, as ratios to parsing the same search
// replies with QJsonDocument in the same run: the time from the last keystroke to the first results in the popup,
// and the longest stall of the GUI thread while a full search fills the search page.

#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "bench/SimulatedServerProcess.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "shared/VraxDesktopApplication.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString term = QStringLiteral("SNMP");

// The bodies of the sensor searches the quick search sends, one per server.
QList<QByteArray> searchReplies(const QList<int> &sqlIds)
{
    QNetworkAccessManager manager;
    QList<QByteArray> bodies;
    for (const int sqlId : sqlIds) {
        const QUrl url = UrlFactory::searchUrl(CentralInformationManager::instance()->account(sqlId), term,
            QStringLiteral("sensor"), GetSensorsRequest::sortText(GetSensorsRequest::SortBy(0), Qt::AscendingOrder), {},
            0, QStringLiteral("50000"), true);
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        bodies << reply->readAll();
        reply->deleteLater();
    }
    return bodies;
}

// Runs the event loop until done() holds and returns the longest gap between two ticks of a 1 ms timer (the
// longest time the GUI thread could not answer) and the longest GUI-thread work between two ticks.
std::pair<qint64, qint64> longestStall(const std::function<bool()> &done)
{
    GuiStallWatch stalls;
    stalls.start();
    runEventLoopUntil(done);
    stalls.stop();
    return { stalls.longestGapNs(), stalls.longestWorkNs() };
}

} // namespace

int main(int argc, char *argv[])
{
    VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));
    const QStringList arguments = application.arguments();
    const int serverCount = arguments.size() > 1 ? arguments.at(1).toInt() : 10;
    const int sensors = arguments.size() > 2 ? arguments.at(2).toInt() : 50000;

    std::vector<std::unique_ptr<SimulatedServerProcess>> servers;
    for (int i = 0; i < serverCount; ++i) {
        servers.push_back(std::make_unique<SimulatedServerProcess>(sensors, quint32(i + 1)));
        servers.back()->launch();
    }
    QList<int> sqlIds;
    for (int i = 0; i < serverCount; ++i) {
        SimulatedServerProcess &server = *servers.at(size_t(i));
        if (!server.waitUntilListening()) {
            std::fprintf(stderr, "a simulated server did not start\n");
            return 1;
        }
        auto *account = new Account;
        account->setSqlId(1 + i);
        account->setName(QStringLiteral("Simulated %1").arg(i + 1));
        account->setServer(server.url());
        account->setUsername(server.user());
        account->setPasshash(server.passhash());
        account->setVersion(QStringLiteral("26.3.128.1300"));
        account->setValidity(true, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        sqlIds << account->sqlId();
    }

    const QList<QByteArray> bodies = searchReplies(sqlIds);
    qint64 bytes = 0;
    int expected = 0;
    for (const QByteArray &body : bodies) {
        bytes += body.size();
        expected += int(QJsonDocument::fromJson(body).object().value(QStringLiteral("multiobj")).toArray().size());
    }
    const qint64 parsing = bestOf(3, [&] {
        for (const QByteArray &body : bodies)
            QJsonDocument::fromJson(body);
    });

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new SearchLineEdit(&window);
    layout->addWidget(field);
    window.resize(700, 800);
    window.show();
    PolyvaneSearchController controller;
    controller.attachSearchField(field);
    PolyvaneQuickSearchResultsPopup *popup = controller.popup();

    QElapsedTimer sinceKeystroke;
    field->setText(term);
    sinceKeystroke.start();
    const auto [quickStall, quickWork] = longestStall([&] { return popup->hasVisibleResults(); });
    const qint64 firstResults = sinceKeystroke.nsecsElapsed();

    QElapsedTimer fill;
    fill.start();
    controller.startFullSearch({ term, {} });
    const auto [pageStall, pageWork] = longestStall([&] { return controller.sensorsModel()->rowCount() >= expected; });
    const qint64 filled = fill.nsecsElapsed();

    std::printf("servers %d x %d sensors, %d matches of \"%s\", %.1f MB of sensor replies\n", serverCount, sensors,
        expected, qPrintable(term), bytes / 1e6);
    std::printf("baseline: QJsonDocument parse of the same replies %.1f ms\n", parsing / 1e6);
    std::printf("first quick results after the last keystroke: %.1f ms, ratio %s (longest GUI stall %.1f ms, "
                "GUI-thread work in one stretch %.1f ms)\n",
        firstResults / 1e6, qPrintable(ratioText(firstResults, parsing)), quickStall / 1e6, quickWork / 1e6);
    std::printf("search page filled in %.1f ms, ratio %s; longest GUI stall %.1f ms, ratio %s; GUI-thread work in one "
                "stretch %.1f ms\n",
        filled / 1e6, qPrintable(ratioText(filled, parsing)), pageStall / 1e6,
        qPrintable(ratioText(pageStall, parsing)), pageWork / 1e6);
    return 0;
}
