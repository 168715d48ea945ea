// Device sync of simulated servers into the storages, as the application runs it: one thread per account with its
// storages and sync, models on the GUI thread following the storage signals. Prints the time of a full load (tree
// plus the sensors of every device), the peak memory per sensor, a refresh with 1% of the states changed as a ratio
// to the full load, and the longest run of a storage-signal slot on the GUI thread.
//
// Usage: bench_devicesync [sensors per server, default 100000] [servers, default 1]. Peak memory is per process:
// measure the ten-server case (bench_devicesync 10000 10) in a run of its own.

#include "bench/BenchMemory.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <memory>
#include <vector>

namespace {

struct Server
{
    std::unique_ptr<SimulatedServer> simulation;
    RAMObjectHierarchyStorage *devices = nullptr;
    RAMObjectHierarchyStorage *favorites = nullptr;
    DeviceSync *sync = nullptr;
    QThread thread;
    int completions = 0;
};

// A stand-in for the tree models: reads what each signal names, and keeps the longest run.
class SlotTimer : public QObject
{
public:
    qint64 longestNs = 0;
    void measure(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        longestNs = std::max(longestNs, timer.nsecsElapsed());
    }
};

void waitFor(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void run(int servers, int sensorsPerServer, QTextStream &out)
{
    std::vector<std::unique_ptr<Server>> all;
    SlotTimer guiSlots;
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    QObject::connect(
        data, &AbstractObjectDataStorage::displayPropertyUpdated, &guiSlots,
        [&](const StorageId &id) {
            guiSlots.measure([&] {
                data->pgdObject(id);
                data->sensor(id);
            });
        },
        Qt::QueuedConnection);
    const qint64 memoryBefore = peakMemoryKb();
    for (int i = 0; i < servers; ++i) {
        auto server = std::make_unique<Server>();
        server->simulation
            = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(sensorsPerServer, i + 1));
        server->simulation->start();
        const int sqlId = 100 + i;
        auto *account = new Account;
        account->setSqlId(sqlId);
        account->setServer(server->simulation->url());
        account->setUsername(server->simulation->user());
        account->setPasshash(server->simulation->passhash());
        account->setServerGuid(QStringLiteral("{bench-%1}").arg(i));
        account->setVersion(QStringLiteral("26.3.128.1300"));
        account->setValidity(true, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        server->devices = new RAMObjectHierarchyStorage(QStringLiteral("deviceStorage"), sqlId);
        server->favorites = new RAMObjectHierarchyStorage(QStringLiteral("favDeviceStorage"), sqlId);
        server->sync = new DeviceSync(sqlId, server->devices, server->favorites);
        Server *raw = server.get();
        QObject::connect(
            server->sync, &DeviceSync::refreshComplete, &guiSlots, [raw] { ++raw->completions; }, Qt::QueuedConnection);
        QObject::connect(
            server->devices, &AbstractObjectHierarchyStorage::childrenModified, &guiSlots,
            [&guiSlots, raw](const HierarchyId &parent, const HierarchyChangeList &) {
                guiSlots.measure([&] { raw->devices->childCount(parent); });
            },
            Qt::QueuedConnection);
        for (QObject *object : { static_cast<QObject *>(server->devices), static_cast<QObject *>(server->favorites),
                 static_cast<QObject *>(server->sync) })
            object->moveToThread(&server->thread);
        server->thread.start();
        all.push_back(std::move(server));
    }

    QElapsedTimer timer;
    timer.start();
    for (auto &server : all)
        QMetaObject::invokeMethod(server->sync, &DeviceSync::init, Qt::QueuedConnection);
    waitFor([&] { return std::all_of(all.begin(), all.end(), [](auto &s) { return s->completions >= 1; }); });
    for (auto &server : all) {
        HierarchyIdList devices;
        const std::function<void(const HierarchyId &)> collect = [&](const HierarchyId &id) {
            for (const HierarchyId &child : server->devices->children(id)) {
                if (server->devices->data(child).storageId().type() == Vrax::DeviceType)
                    devices.append(child);
                else
                    collect(child);
            }
        };
        collect(server->devices->rootId());
        QMetaObject::invokeMethod(server->sync, "loadChildren", Qt::QueuedConnection, Q_ARG(HierarchyIdList, devices));
    }
    waitFor([&] { return std::all_of(all.begin(), all.end(), [](auto &s) { return s->completions >= 2; }); });
    const qint64 fullNs = timer.nsecsElapsed();
    const qint64 memoryKb = peakMemoryKb() - memoryBefore;

    // One percent of the sensors change their state.
    for (auto &server : all) {
        server->simulation->simulation().withState([](VraxSim::DataSet &set, auto &, auto &) {
            int seen = 0;
            for (const VraxSim::Node &node : set.nodes()) {
                if (node.kind == VraxSim::NodeKind::Sensor && seen++ % 100 == 0)
                    set.simulateError(node.id);
            }
        });
    }
    guiSlots.longestNs = 0;
    timer.restart();
    for (auto &server : all)
        QMetaObject::invokeMethod(server->sync, &DeviceSync::reloadDevices, Qt::QueuedConnection);
    waitFor([&] { return std::all_of(all.begin(), all.end(), [](auto &s) { return s->completions >= 3; }); });
    const qint64 refreshNs = timer.nsecsElapsed();
    QCoreApplication::processEvents();

    const double sensors = double(servers) * sensorsPerServer;
    out << servers << " server(s) x " << sensorsPerServer << " sensors\n";
    out << "  full load: " << fullNs / 1e6 << " ms (" << fullNs / sensors / 1e3 << " us per sensor)\n";
    out << "  peak memory: " << memoryKb * 1024.0 / sensors << " bytes per sensor\n";
    out << "  refresh with 1% changed / full load: " << double(refreshNs) / fullNs << "\n";
    out << "  longest storage-signal slot on the GUI thread during the refresh: " << guiSlots.longestNs / 1e6
        << " ms (budget 16 ms)\n";
    out.flush();

    for (auto &server : all) {
        server->thread.quit();
        server->thread.wait();
        delete server->sync;
        delete server->devices;
        delete server->favorites;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() > 1) {
        run(args.size() > 2 ? args.at(2).toInt() : 1, args.at(1).toInt(), out);
        return 0;
    }
    run(1, 100000, out);
    return 0;
}
