// Usage: bench_trayalarms [accounts, default 10] [alarm rows per account, default 10000]. Every sensor of each
// simulated server is down, so each alarm request of the tray returns that many rows. Prints the time of one tray
// cycle (the alarm requests of all accounts answered, read and evaluated) as a ratio to fetching the same replies
// and parsing them with QJsonDocument alone.
#include "bench/BenchTiming.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/TrayManager.h"
#include "desktop/storage/Account.h"
#include "shared/VraxDesktopApplication.h"
#include "support/RecordingTray.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Keeps this thread's events running while it waits, since replies and signals could not arrive in
// a blocked thread. The condition is tested before the clock, so one that already holds returns
// true without processing an event.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 300000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Returns null when the server cannot start. The sensors are set down before the caller adds the
// account, so even the tray's first request finds them all in alarm.
std::unique_ptr<SimulatedServer> downServer(int sensors, int index)
{
    auto server = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(sensors, quint32(index + 1)));
    if (!server->start())
        return nullptr;
    server->simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Sensor)
                data.setSensorStatus(node.id, VraxSim::Status::Down, QStringLiteral("Down"));
        }
    });
    return server;
}

// The id must be unique and is what main later looks the account up by; 3 gives "Site 3" and the
// GUID "{bench-3}". All fields are set before the manager receives the account, so whoever reacts
// to the addition finds it complete.
void addAccount(const SimulatedServer &server, int sqlId)
{
    auto *account = new Account;
    account->setName(QStringLiteral("Site %1").arg(sqlId));
    account->setServer(server.url());
    account->setUsername(server.user());
    account->setPasshash(server.passhash());
    account->setServerGuid(QStringLiteral("{bench-%1}").arg(sqlId));
    account->setSqlId(sqlId);
    account->setValidity(true, VraxError::None);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

// The tray's last alarm request to the server, sent again as it was.
QByteArray fetchLastAlarmReply(QNetworkAccessManager &network, const SimulatedServer &server)
{
    // last() needs at least one recorded request, so this may run only after the tray has asked
    // this server.
    const VraxSim::HttpRequest asked = server.requests(QStringLiteral("/api/table.json")).last();
    QUrl url(server.url() + asked.path);
    // The raw query is passed on unchanged, so the server gets the same filters and columns and
    // builds the same kind of reply as for the tray.
    url.setQuery(QString::fromLatin1(asked.rawQuery));
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    waitFor([reply] { return reply->isFinished(); });
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

} // namespace

int main(int argc, char *argv[])
{
    testEnvironment();
    VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));
    const int accounts = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    const int rows = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    // Declared before the tray and the network manager, so the servers are destroyed after both
    // and outlive whatever still talks to them.
    std::vector<std::unique_ptr<SimulatedServer>> servers;
    for (int i = 0; i < accounts; ++i) {
        servers.push_back(downServer(rows, i));
        if (!servers.back()) {
            std::fprintf(stderr, "bench_trayalarms: a simulated server did not start\n");
            return 1;
        }
        addAccount(*servers.back(), i + 1);
    }
    // The pointer is kept beside the tray because its evaluation counter is how this program sees
    // a cycle end.
    auto *icon = new RecordingIconManager;
    TrayManager tray(icon, new RecordingSounds);
    // The first cycle stays out of the figures, and waiting for it also ensures that there are
    // requests for fetchLastAlarmReply to repeat.
    if (!waitFor([icon] { return icon->evaluations >= 1; })) {
        std::fprintf(stderr, "bench_trayalarms: the first cycle never ended\n");
        return 1;
    }

    const qint64 cycleNs = bestOf(3, [&] {
        // The counter keeps growing over the runs, so each run compares with its own start: from
        // 4, the wait ends at 5.
        const int before = icon->evaluations;
        // Ids begin at 1, as given to addAccount. Signalling every account in one go, before any
        // event is processed, starts their requests as one cycle.
        for (int i = 0; i < accounts; ++i)
            emit CentralInformationManager::instance()->account(i + 1)->statusUpdated(true);
        waitFor([&] { return icon->evaluations > before; });
    });

    QNetworkAccessManager network;
    // The baseline includes the transfer, as the cycle does, so the ratio shows what the tray adds
    // to fetching and parsing. The servers are asked one after the other here.
    const qint64 parseNs = bestOf(3, [&] {
        for (const auto &server : servers)
            QJsonDocument::fromJson(fetchLastAlarmReply(network, *server));
    });
    // The last counts are printed so that a reader can check that the tray really evaluated the
    // expected rows. Times are divided from nanoseconds: 450,000,000 prints as 450.0 ms.
    std::printf("trayalarms: %d accounts x %d alarm rows (last counts %s): one cycle %.1f ms, fetch and parse alone "
                "%.1f ms, ratio %s\n",
        accounts, rows, qPrintable(icon->lastCounts), cycleNs / 1e6, parseNs / 1e6,
        qPrintable(ratioText(cycleNs, parseNs)));
    return 0;
}
