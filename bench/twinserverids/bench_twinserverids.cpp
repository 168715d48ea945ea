// Opens the Polyvane overview (the devices view) with two simulated servers, each a program of its own, loads the
// first level of both trees and prints the client's CPU over a span (30 s by default) as a ratio to one core: once
// for two servers with server ids of their own (the baseline) and once for two that report one id, as a cloned
// machine or a restored backup does. The accounts take the id the server reports, as the client's status reply does.

#include "bench/BenchTiming.h"
#include "bench/SimulatedServerProcess.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/storage/Account.h"
#include "desktop/views/VraxTreeView.h"
#include "shared/VraxDesktopApplication.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int serverCount = 2;
constexpr int loadTimeoutMs = 600000;

// Runs the event loop until done() holds or the time is up; true when it held.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

struct Run
{
    double cores = -1;
    QString failure;
};

// One phase: servers started with the given ids (empty: the program's default, one for all), the overview opened on
// their accounts, the CPU of this process measured over the span once both trees show their first level.
Run measure(const QStringList &serverGuids, int firstSqlId, int seconds, int sensors)
{
    std::vector<std::unique_ptr<SimulatedServerProcess>> servers;
    for (int i = 0; i < serverCount; ++i) {
        servers.push_back(std::make_unique<SimulatedServerProcess>(sensors, quint32(i + 1)));
        servers.back()->launch(serverGuids.value(i));
    }
    QList<int> sqlIds;
    for (int i = 0; i < serverCount; ++i) {
        SimulatedServerProcess &server = *servers.at(size_t(i));
        if (!server.waitUntilListening())
            return { -1, QStringLiteral("a simulated server did not start") };
        const QJsonObject status = QJsonDocument::fromJson(server.get(QStringLiteral("/api/getstatus.htm"))).object();
        auto *account = new Account;
        account->setSqlId(firstSqlId + i);
        account->setName(QStringLiteral("Simulated %1").arg(i + 1));
        account->setServer(server.url());
        account->setUsername(server.user());
        account->setPasshash(server.passhash());
        account->setServerGuid(status.value(QLatin1String("VraxHost")).toString());
        account->setVersion(QStringLiteral("26.3.128.1300"));
        account->setValidity(true, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        sqlIds << account->sqlId();
    }

    Run run;
    {
        PolyvaneDevicesView view;
        view.resize(1000, 700);
        view.show();
        for (int sqlId : std::as_const(sqlIds)) {
            const auto accountRow
                = [&view, sqlId] { return view.proxy()->index(int(view.accountIds().indexOf(sqlId)), 0); };
            if (!runUntil([&] { return accountRow().isValid(); }, loadTimeoutMs))
                return { -1, QStringLiteral("the overview did not list an account") };
            view.treeView()->expand(accountRow());
            if (!runUntil([&] { return view.proxy()->rowCount(accountRow()) > 0; }, loadTimeoutMs))
                return { -1, QStringLiteral("an account's tree did not load") };
        }
        const qint64 cpuBefore = processCpuNs();
        QElapsedTimer wall;
        wall.start();
        runUntil([] { return false; }, seconds * 1000);
        run.cores = double(processCpuNs() - cpuBefore) / double(wall.nsecsElapsed());
    }
    for (int sqlId : std::as_const(sqlIds))
        CentralInformationManager::instance()->removeAccount(sqlId);
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));
    const QStringList arguments = application.arguments();
    const int seconds = arguments.size() > 1 ? arguments.at(1).toInt() : 30;
    const int sensors = arguments.size() > 2 ? arguments.at(2).toInt() : 2000;

    const Run own
        = measure({ QStringLiteral("{bench-server-1}"), QStringLiteral("{bench-server-2}") }, 1, seconds, sensors);
    const Run twins = measure({}, 11, seconds, sensors);
    for (const Run &run : { own, twins }) {
        if (!run.failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(run.failure));
            return 1;
        }
    }
    std::printf(
        "two servers x %d sensors, the overview open with both first levels loaded, CPU over %d s\n", sensors, seconds);
    std::printf("baseline: servers with ids of their own, %.3f of one core\n", own.cores);
    std::printf("servers reporting one id: %.3f of one core, ratio %.2f to the baseline\n", twins.cores,
        twins.cores / std::max(own.cores, 1e-3));
    return 0;
}
