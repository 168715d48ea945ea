// The device tree model on the GUI thread over a large account: the storages are filled directly (as a finished
// sync leaves them), a tree view shows the model with every device group open, and the bench times what the GUI
// thread does for
//   - a refresh in which 1% of the sensors change their state (one queued update per sensor), and
//   - the expansion of a group of 1,000 devices (fetchMore, then the storage's batch of 1,000 rows, made over
//     several passes of the event loop),
//   - the addition and the removal of the account (each the call and the pass of the event loop after it), its rows
//     made at once and, as the devices view makes them, in slices (the longest pass of the event loop), and
//   - dropping the account's objects from the data storage, in slices as the devices view does, and at once for an
//     account of as many objects.
// Each is printed as the longest GUI-thread stall and its ratio to one 16 ms frame.
//
// Usage: bench_devicesmodel [sensors, default 100000]

#include "desktop/model/AccountDataRemoval.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/views/DevicesModel.h"
#include "support/DeviceTreeFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>
#include <cstdio>
#include <functional>

namespace {

constexpr double FrameMs = 16.0;
constexpr int SensorsPerDevice = 50;
constexpr int DevicesPerGroup = 100;
constexpr int ExpandedDevices = 1000;

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the queued signals waiting for the GUI thread and the view's layout, as one pass of the event loop would.
double stallMs()
{
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return elapsedMs(timer);
}

void report(const char *what, double ms)
{
    std::printf("%-46s %9.2f ms  = %6.2f frames of 16 ms\n", what, ms, ms / FrameMs);
}

// Passes of the event loop until the work is done: the longest one, and the time from the start to the end.
struct Passes
{
    double longestMs = 0;
    double totalMs = 0;
};

Passes passesUntil(const std::function<bool()> &done, double firstMs, const QElapsedTimer &since)
{
    Passes passes { firstMs, 0 };
    while (!done())
        passes.longestMs = std::max(passes.longestMs, stallMs());
    passes.totalMs = elapsedMs(since);
    return passes;
}

void reportSliced(const char *what, const Passes &passes, double atOnceMs)
{
    std::printf("%-46s %9.2f ms  = %6.2f frames of 16 ms (%.2f x the stall at once; done after %.0f ms)\n", what,
        passes.longestMs, passes.longestMs / FrameMs, passes.longestMs / atOnceMs, passes.totalMs);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int sensors = argc > 1 ? std::max(SensorsPerDevice, QByteArray(argv[1]).toInt()) : 100000;
    const int devices = sensors / SensorsPerDevice;

    DeviceTreeFixture fixture(1);
    QElapsedTimer fill;
    fill.start();
    const HierarchyId probe = fixture.addObject(fixture.root(), Vrax::ProbeType, 1, QStringLiteral("Probe"));
    QList<StorageId> sensorIds;
    int objId = 100;
    for (int device = 0; device < devices; ++device) {
        if (device % DevicesPerGroup == 0)
            fixture.addObject(probe, Vrax::GroupType, objId++, QStringLiteral("Group %1").arg(device));
        const HierarchyId group = fixture.storage()->children(probe).last();
        const HierarchyId deviceId = fixture.addObject(group, Vrax::DeviceType, objId++, QStringLiteral("Device"));
        for (const HierarchyId &sensor : fixture.addSensors(deviceId, objId, SensorsPerDevice))
            sensorIds.append(fixture.storage()->data(sensor).storageId());
        objId += SensorsPerDevice;
    }
    const HierarchyId bigGroup
        = fixture.addObject(probe, Vrax::GroupType, objId++, QStringLiteral("Big group"), true, false);
    std::printf(
        "storages: %d sensors in %d devices filled in %.0f ms\n", int(sensorIds.size()), devices, elapsedMs(fill));

    DevicesModel model(fixture.dataStorage());
    model.setColumnCount(5);
    QTreeView view;
    view.setModel(&model);
    view.resize(800, 600);
    view.show();
    QElapsedTimer load;
    load.start();
    model.addAccount(fixture.storage(), nullptr, fixture.account());
    const double added = std::max(elapsedMs(load), stallMs());
    report("account added", added);
    load.restart();
    view.expandToDepth(2);
    QCoreApplication::processEvents();
    report("its groups opened", elapsedMs(load));

    // A refresh: 1% of the sensors go down; the data storage queues one update per changed sensor.
    const int changes = std::max(1, int(sensorIds.size()) / 100);
    for (int i = 0; i < changes; ++i) {
        Sensor sensor = fixture.dataStorage()->sensor(sensorIds.at(i * 100 % sensorIds.size()));
        sensor.setStatusRaw(Vrax::RawStatusDown);
        fixture.dataStorage()->updateItem(sensor, fixture.key());
    }
    const double refresh = stallMs();
    report(qPrintable(QStringLiteral("refresh, %1 sensors changed").arg(changes)), refresh);

    // Expanding the big group: fetchMore on the GUI thread, the sync's reply lands in the storage on its own
    // thread, and the GUI thread applies the one batch of rows.
    const QModelIndex probeIndex = model.index(0, 0, model.index(0, 0));
    const QModelIndex bigGroupIndex = model.index(model.rowCount(probeIndex) - 1, 0, probeIndex);
    QElapsedTimer expandTimer;
    expandTimer.start();
    model.fetchMore(bigGroupIndex);
    view.expand(bigGroupIndex);
    double expand = elapsedMs(expandTimer);
    QList<HierarchyObject> rows;
    for (int i = 0; i < ExpandedDevices; ++i) {
        HierarchyObject row(fixture.storeObject(Vrax::DeviceType, objId++, QStringLiteral("Device %1").arg(i)));
        row.setHasChildren(true);
        rows.append(row);
    }
    fixture.storage()->appendChildren(bigGroup, rows);
    expand = std::max(expand, stallMs());
    // The model makes the rows a slice at a time: each pass of the event loop is a stall of its own.
    bool applied = false;
    model.whenApplied(&model, [&applied] { applied = true; });
    while (!applied)
        expand = std::max(expand, stallMs());
    report("expand a group of 1000 devices", expand);
    std::printf("longest GUI-thread stall: %.2f ms = %.2f x a 16 ms frame\n", std::max(refresh, expand),
        std::max(refresh, expand) / FrameMs);
    const bool expanded = model.rowCount(bigGroupIndex) == ExpandedDevices;

    QElapsedTimer removal;
    removal.start();
    model.removeAccount(fixture.account()->sqlId());
    const double removed = std::max(elapsedMs(removal), stallMs());
    report("account removed", removed);

    // Added again as the devices view adds it: the rows are made over several passes of the event loop.
    QElapsedTimer sliced;
    sliced.start();
    model.addAccount(fixture.storage(), nullptr, fixture.account(), DevicesModel::Loading::InSlices);
    bool made = false;
    model.whenApplied(&model, [&made] { made = true; });
    const Passes addedInSlices = passesUntil([&made] { return made; }, elapsedMs(sliced), sliced);
    reportSliced("account added in slices", addedInSlices, added);
    removal.restart();
    model.removeAccount(fixture.account()->sqlId());
    const double removedAgain = std::max(elapsedMs(removal), stallMs());
    report("account removed again", removedAgain);
    std::printf("longest stall of adding or removing the account: %.2f ms = %.2f x a 16 ms frame\n",
        std::max(addedInSlices.longestMs, std::max(removed, removedAgain)),
        std::max(addedInSlices.longestMs, std::max(removed, removedAgain)) / FrameMs);

    // Dropping its objects from the data storage as the devices view does: a slice per pass of the event loop. The
    // baseline: as many objects of a second account, dropped at once.
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    // In the client the removed account's hierarchy storage goes with it, and the other accounts' storages hear of
    // the removal on their syncs' threads: none of them works on the GUI thread's time.
    QObject::disconnect(data, &AbstractObjectDataStorage::itemsRemoved, fixture.storage(), nullptr);
    const AccountKey twin(QStringLiteral("bench-twin"), QStringLiteral("bench"));
    QList<Sensor> twinSensors;
    for (const StorageId &id : qAsConst(sensorIds))
        twinSensors.append(data->sensor(id));
    const qsizetype objects = data->idsOfAccount(fixture.key()).size();
    data->updateItems(std::move(twinSensors), twin);
    removal.restart();
    AccountDataRemoval::start(data, fixture.key());
    const Passes dropped = passesUntil(
        [data, &fixture] { return data->idsOfAccount(fixture.key()).isEmpty(); }, elapsedMs(removal), removal);
    removal.restart();
    data->deleteItemsOfAccount(twin);
    const double droppedAtOnce = elapsedMs(removal);
    report(qPrintable(QStringLiteral("%1 objects dropped at once").arg(sensorIds.size())), droppedAtOnce);
    reportSliced(qPrintable(QStringLiteral("%1 objects dropped in slices").arg(objects)), dropped, droppedAtOnce);
    return expanded ? 0 : 1;
}
