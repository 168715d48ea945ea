// Dashboard tiles over several simulated servers (programs of their own): half of the tiles count the servers' own
// status counters, half count the sensors of Polyvane sets in the client. One status-update cycle (every account's
// status reply applied, the set syncs' refreshes and the tiles' recounts on the GUI thread) is timed as the GUI
// thread's CPU time, against summing the same counts once in plain loops; the longest GUI-thread stall of the cycle
// is watched with GuiStallWatch.

#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "bench/SimulatedServerProcess.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/ListWidgetData.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "shared/VraxDesktopApplication.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <ctime>
#include <memory>
#include <vector>

namespace {

struct Server
{
    std::unique_ptr<SimulatedServerProcess> process;
    Account *account = nullptr;
    QByteArray statusReply;
    QList<Sensor> sensors;
};

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Runs the event loop for that long, so that queued work and the syncs' replies are handled.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Every sensor of the server with its raw state, as the server lists it.
QList<Sensor> fetchSensors(SimulatedServerProcess &server, int sqlId)
{
    const QJsonObject reply
        = QJsonDocument::fromJson(server.get(QStringLiteral("/api/table.json"),
                                      { { QStringLiteral("content"), QStringLiteral("sensors") },
                                          { QStringLiteral("columns"), QStringLiteral("objid,status") },
                                          { QStringLiteral("count"), QStringLiteral("*") } }))
              .object();
    QList<Sensor> sensors;
    for (const QJsonValue &row : reply.value(QStringLiteral("sensors")).toArray()) {
        Sensor sensor;
        sensor.setObjId(row.toObject().value(QStringLiteral("objid")).toInt());
        sensor.setStatusRaw(row.toObject().value(QStringLiteral("status_raw")).toInt());
        sensor.setAccountSqlId(sqlId);
        sensors.append(sensor);
    }
    return sensors;
}

QList<int> countersOf(const Status &status)
{
    return { status.alarms(), status.partialAlarms(), status.ackAlarms(), status.warnSens(), status.unusualSens(),
        status.upSens(), status.pausedSens(), status.unknownSens() };
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    VraxDesktopApplication app(argc, argv, QStringLiteral("0.0.0.0"));
    const int serverCount = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    const int sensorsPerServer = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    const int tileCount = argc > 3 ? QByteArray(argv[3]).toInt() : 50;
    QTextStream out(stdout);

    std::vector<Server> servers(serverCount);
    for (int i = 0; i < serverCount; ++i) {
        servers[i].process = std::make_unique<SimulatedServerProcess>(sensorsPerServer, quint32(11 + i));
        servers[i].process->launch();
    }
    QList<int> sqlIds;
    for (int i = 0; i < serverCount; ++i) {
        SimulatedServerProcess &process = *servers[i].process;
        if (!process.waitUntilListening()) {
            out << "the simulated server " << i << " did not start\n";
            return 1;
        }
        auto *account = new Account;
        account->setSqlId(i + 1);
        account->setName(QStringLiteral("Server %1").arg(i + 1));
        account->setServer(process.url());
        account->setUsername(process.user());
        account->setPasshash(process.passhash());
        account->setServerGuid(QStringLiteral("bench-guid-%1").arg(i + 1));
        account->setVersion(QStringLiteral("26.3.128.1300"));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        servers[i].account = CentralInformationManager::instance()->account(i + 1);
        servers[i].account->setValidity(true, VraxError::None);
        servers[i].statusReply = process.get(QStringLiteral("/api/getstatus.htm"));
        servers[i].sensors = fetchSensors(process, i + 1);
        sqlIds << i + 1;
    }

    // One set per server with all of its sensors.
    QFile::remove(PolyvaneSetsDatabase::path());
    QList<int> setIds;
    for (int i = 0; i < serverCount; ++i) {
        PolyvaneSet set;
        set.setTitle(QStringLiteral("Set %1").arg(i + 1));
        set.addSensors(servers[i].sensors);
        setIds << PolyvaneSetsDatabase().saveSet(set);
    }
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    bool loaded = false;
    QEventLoop loading;
    QObject::connect(storage, &PolyvaneSetStorage::initialized, &loading, [&] {
        loaded = true;
        loading.quit();
    });
    QTimer::singleShot(60000, &loading, &QEventLoop::quit);
    QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::QueuedConnection);
    loading.exec();
    if (!loaded) {
        out << "the set storage did not load\n";
        return 1;
    }

    // A quarter of the tiles of each kind: donuts and lists over all servers, donuts and lists over all sets.
    QVariantList accountIds;
    for (int id : std::as_const(sqlIds))
        accountIds << id;
    QVariantList allSetIds;
    for (int id : std::as_const(setIds))
        allSetIds << id;
    QList<int> allStates;
    for (int state = 0; state <= 14; ++state)
        allStates << state;
    std::vector<std::unique_ptr<StatusCountWidgetData>> tiles;
    for (int i = 0; i < tileCount; ++i) {
        const bool overSets = i % 2 == 1;
        const QVariant sets = overSets ? QVariant(allSetIds) : QVariant(QVariantList());
        const QVariant accounts = overSets ? QVariant(QVariantList()) : QVariant(accountIds);
        if ((i / 2) % 2 == 0)
            tiles.push_back(
                std::make_unique<DonutWidgetData>(QStringLiteral("Donut %1").arg(i), sets, accounts, allStates));
        else
            tiles.push_back(std::make_unique<ListWidgetData>(QStringLiteral("List %1").arg(i), sets, accounts));
    }
    settle(3000);

    // The same counts summed once: each server's counters for every tile over servers, each set's sensors by
    // state for every tile over sets.
    volatile qint64 checksum = 0;
    const qint64 baselineNs = bestOf(5, [&] {
        for (int i = 0; i < tileCount; ++i) {
            QList<int> totals(8, 0);
            if (i % 2 == 0) {
                for (const Server &server : servers) {
                    const QList<int> counters = countersOf(Status(server.statusReply));
                    for (int c = 0; c < 8; ++c)
                        totals[c] += counters.at(c);
                }
            } else {
                for (const Server &server : servers) {
                    for (const Sensor &sensor : server.sensors)
                        totals[sensor.statusRaw() % 8] += 1;
                }
            }
            for (int total : std::as_const(totals))
                checksum = checksum + total;
        }
    });

    // One cycle: every account's status reply arrives, the syncs refresh the sets, the tiles recount.
    const auto cycle = [&] {
        for (Server &server : servers)
            server.account->applyStatus(Status(server.statusReply), true);
        settle(4000);
    };
    const qint64 cpuBefore = threadCpuNs();
    cycle();
    const qint64 cycleNs = threadCpuNs() - cpuBefore;
    // The event loop's own idling belongs to neither: measured alone and taken off.
    const qint64 idleBefore = threadCpuNs();
    settle(4000);
    const qint64 idleNs = threadCpuNs() - idleBefore;

    GuiStallWatch stalls;
    stalls.start();
    cycle();
    stalls.stop();

    const qint64 workNs = std::max<qint64>(cycleNs - idleNs, 1);
    out << "servers: " << serverCount << " x sensors: " << sensorsPerServer << ", tiles: " << tileCount << "\n";
    out << "baseline, summing the tiles' counts once: " << baselineNs / 1000000.0 << " ms\n";
    out << "one status-update cycle, GUI-thread CPU: " << workNs / 1000000.0 << " ms, ratio "
        << ratioText(workNs, baselineNs) << "\n";
    out << "longest GUI-thread stall: " << stalls.longestGapNs() / 1000000.0 << " ms (its own work "
        << stalls.longestWorkNs() / 1000000.0 << " ms), ratio to one frame (16.7 ms) "
        << QString::number(stalls.longestWorkNs() / 16.7e6, 'f', 2) << "\n";

    tiles.clear();
    // A sync still running on a busy machine reads the set storage: it stays, as it does when the client quits.
    if (SyncRegistry::shutdown())
        PolyvaneSetStorage::releaseInstance();
    return 0;
}
