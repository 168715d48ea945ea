// What the delete dialog counts before it opens, over one account's hierarchy of many objects (groups of groups of
// devices with their sensors): the count of the root's probe by StorageId and by record, each as a ratio to a
// plain walk that visits every node of the same storages once and reads its record.
//
// Usage: bench_deletewarning [objects, default 20000]

#include "../BenchTiming.h"
#include "desktop/dialogs/DeleteWarningCounter.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/records/PGDObject.h"
#include "support/DeviceTreeFixture.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int SensorsPerDevice = 10;
constexpr int DevicesPerGroup = 20;
constexpr int GroupsPerGroup = 5;

// Every node below the start, each record read once: the least any count of the tree has to do.
int plainWalk(const DeviceTreeFixture &tree, const HierarchyId &start)
{
    int seen = 0;
    QList<HierarchyId> level { start };
    while (!level.isEmpty()) {
        QList<HierarchyId> next;
        for (const HierarchyId &node : std::as_const(level)) {
            for (const HierarchyId &child : tree.storage()->children(node)) {
                const StorageId id = tree.storage()->data(child).storageId();
                seen += tree.dataStorage()->pgdObject(id).objId() >= 0 ? 1 : 0;
                next.append(child);
            }
        }
        level = next;
    }
    return seen;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int objects = argc > 1 ? std::max(1000, QByteArray(argv[1]).toInt()) : 20000;
    DeviceTreeFixture tree(1);
    const HierarchyId probe = tree.addObject(tree.root(), 4, 1, QStringLiteral("Probe"));
    int objId = 10;
    int made = 0;
    QList<HierarchyId> groups { probe };
    // Groups of groups until the devices and their sensors fill the wanted number of objects.
    while (made < objects) {
        QList<HierarchyId> next;
        for (const HierarchyId &parent : std::as_const(groups)) {
            for (int d = 0; d < DevicesPerGroup && made < objects; ++d) {
                const HierarchyId device = tree.addObject(
                    parent, 6, objId++, QStringLiteral("Device"), true, true, { { "upsens", SensorsPerDevice } });
                tree.addSensors(device, objId, SensorsPerDevice);
                objId += SensorsPerDevice;
                made += 1 + SensorsPerDevice;
            }
            for (int g = 0; g < GroupsPerGroup && made < objects; ++g) {
                next.append(tree.addObject(parent, 5, objId++, QStringLiteral("Group")));
                ++made;
            }
        }
        groups = next;
    }
    const StorageId probeId = tree.storage()->data(probe).storageId();
    const VraxObject probeRecord = tree.dataStorage()->pgdObject(probeId);

    int walked = 0;
    const qint64 walk = bestOf(5, [&] { walked = plainWalk(tree, probe); });
    int counted = 0;
    const qint64 byId = bestOf(5, [&] {
        DeleteWarningCounter counter(tree.dataStorage(), tree.storage());
        counter.countFromStorageIds({ probeId });
        counted = counter.sensorCount() + counter.deviceCount() + counter.groupCount();
    });
    const qint64 byRecord = bestOf(5, [&] {
        DeleteWarningCounter counter(tree.dataStorage(), tree.storage());
        counter.countFromObjects(tree.key(), { probeRecord });
    });
    std::printf("objects in the tree                 %9d (walk read %d probe, group and device records; count found %d "
                "objects)\n",
        made, walked, counted);
    std::printf("plain walk (baseline)               %9.2f ms\n", walk / 1e6);
    std::printf("count by StorageId                  %9.2f ms  ratio %6.2f\n", byId / 1e6, double(byId) / walk);
    std::printf("count by record                     %9.2f ms  ratio %6.2f\n", byRecord / 1e6, double(byRecord) / walk);
    return 0;
}
