// What a delete would remove, counted from the in-memory storages of a small device tree, and the warning text.
#include "desktop/dialogs/DeleteWarningCounter.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "support/DeviceTreeFixture.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// Each row gets a fresh tree from init. counts feeds the same selection to the counter twice, once
// as storage ids and once as records, and expects equal numbers. The warning text is tested apart
// from the tree, with plain numbers.
class tst_DeleteWarningCounter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void counts_data();
    void counts();
    void recordsOfMapsCountNothing();
    void warningText_data();
    void warningText();

private:
    // probe 1 > group 10 > (device 20: 4 sensors 200-203, fixed device 21: 6 sensors, group 11 > device 22: 11
    // sensors), empty group 12; device 23 with 8 sensors beside them. Devices carry their sensor counts.
    std::unique_ptr<DeviceTreeFixture> m_tree;
    // Short names for the rows: d for devices, g for groups, s for the sensors of device 20 and t
    // for the table sensors, each followed by the object id, as in "d20" or "t300".
    QHash<QString, StorageId> m_ids;
};

void tst_DeleteWarningCounter::init()
{
    m_tree = std::make_unique<DeviceTreeFixture>(77);
    // The sensor count travels in "upsens". Devices 21, 22 and 23 get no sensor objects at all, so
    // their 6, 11 and 8 sensors can only come from this number.
    auto device = [this](const HierarchyId &parent, int objId, int up, bool fixed = false) {
        QJsonObject extra { { "upsens", up }, { "parentid", 0 } };
        // This entry is all that sets device 21 apart from the others. The group row relies on it.
        if (fixed)
            extra.insert(QStringLiteral("info"), QStringLiteral("fixed"));
        const HierarchyId id
            = m_tree->addObject(parent, 6, objId, QStringLiteral("Device %1").arg(objId), true, true, extra);
        m_ids.insert(QStringLiteral("d%1").arg(objId), m_tree->storage()->data(id).storageId());
        return id;
    };
    const HierarchyId probe = m_tree->addObject(m_tree->root(), 4, 1, QStringLiteral("Probe"));
    const HierarchyId group = m_tree->addObject(probe, 5, 10, QStringLiteral("Group 10"));
    m_ids.insert(QStringLiteral("g10"), m_tree->storage()->data(group).storageId());
    const HierarchyId d20 = device(group, 20, 4);
    int sensorId = 200;
    // Relies on addSensors returning the sensors in ascending id order, because sensorId is
    // counted up beside the loop and not read from the object.
    for (const HierarchyId &sensor : m_tree->addSensors(d20, 200, 4))
        m_ids.insert(QStringLiteral("s%1").arg(sensorId++), m_tree->storage()->data(sensor).storageId());
    device(group, 21, 6, true);
    const HierarchyId inner = m_tree->addObject(group, 5, 11, QStringLiteral("Group 11"));
    device(inner, 22, 11);
    const HierarchyId empty = m_tree->addObject(probe, 5, 12, QStringLiteral("Empty"), false);
    m_ids.insert(QStringLiteral("g12"), m_tree->storage()->data(empty).storageId());
    device(probe, 23, 8);
    // Sensors of other devices, selected from a table.
    for (int objId = 300; objId < 311; ++objId) {
        // Each table sensor gets a parent of its own, 5300 for t300 up to 5310 for t310. No device
        // in the tree has such an id, so selecting a device never covers one of them.
        QJsonObject extra { { "parentid", 5000 + objId } };
        m_ids.insert(QStringLiteral("t%1").arg(objId), m_tree->storeSensor(objId, QStringLiteral("T"), 3, extra));
    }
    // The sensors of device 20 know their device.
    for (int objId = 200; objId < 204; ++objId)
        m_tree->storeSensor(objId, QStringLiteral("Sensor %1").arg(objId), 3, { { "parentid", 20 } });
}

void tst_DeleteWarningCounter::cleanup()
{
    // The ids belong to the tree just dropped, so both are cleared together.
    m_tree.reset();
    m_ids.clear();
}

void tst_DeleteWarningCounter::counts_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("warning");

    QTest::newRow("five table sensors") << QStringList { "t300", "t301", "t302", "t303", "t304" } << 5 << 0 << 0
                                        << false;
    // Together with the row above this brackets the limit for plain sensors: 5 give no warning, 11
    // do.
    QTest::newRow("eleven table sensors")
        << QStringList { "t300", "t301", "t302", "t303", "t304", "t305", "t306", "t307", "t308", "t309", "t310" } << 11
        << 0 << 0 << true;
    // Device 20 brings 4 sensors, which already include s200 to s202, and the table adds 8, so 12
    // are expected. Adding up the selection blindly would give 3 + 4 + 8 = 15.
    QTest::newRow("device with three of its sensors and eight others")
        << QStringList { "s200", "s201", "s202", "d20", "t300", "t301", "t302", "t303", "t304", "t305", "t306", "t307" }
        << 12 << 0 << 1 << true;
    // Devices 20 and 22 give 4 + 11 = 15 sensors, and groups 10 and 11 make 2. Device 21 adds
    // neither itself nor its 6 sensors.
    QTest::newRow("a group: below it everything but the fixed device") << QStringList { "g10" } << 15 << 2 << 2 << true;
    QTest::newRow("an empty group") << QStringList { "g12" } << 0 << 1 << 0 << false;
    // Eight sensors are fewer than in the eleven-sensor row, yet deleting them through a device
    // has to warn.
    QTest::newRow("a device with eight sensors") << QStringList { "d23" } << 8 << 0 << 1 << true;
}

void tst_DeleteWarningCounter::counts()
{
    QFETCH(QStringList, selection);
    QFETCH(int, sensors);
    QFETCH(int, groups);
    QFETCH(int, devices);
    QFETCH(bool, warning);
    StorageIdList ids;
    // value() returns a default-constructed id for an unknown name, so the names in the rows must
    // match the keys filled in init exactly.
    for (const QString &name : selection)
        ids.append(m_ids.value(name));
    DeleteWarningCounter counter(m_tree->dataStorage(), m_tree->storage());
    counter.countFromStorageIds(ids);
    QCOMPARE(counter.sensorCount(), sensors);
    QCOMPARE(counter.groupCount(), groups);
    QCOMPARE(counter.deviceCount(), devices);
    QCOMPARE(counter.warrantsWarning(), warning);

    // The records of the same objects count alike.
    VraxObjectList records;
    for (const StorageId &id : ids) {
        // Type 7 is read as a sensor, everything else through pgdObject. Both branches are turned
        // into VraxObject because the conditional operator needs one common type.
        records.append(id.type() == 7 ? VraxObject(m_tree->dataStorage()->sensor(id))
                                      : VraxObject(m_tree->dataStorage()->pgdObject(id)));
    }
    DeleteWarningCounter fromRecords(m_tree->dataStorage(), m_tree->storage());
    fromRecords.countFromObjects(m_tree->key(), records);
    QCOMPARE(fromRecords.sensorCount(), sensors);
    QCOMPARE(fromRecords.groupCount(), groups);
    QCOMPARE(fromRecords.deviceCount(), devices);
}

void tst_DeleteWarningCounter::recordsOfMapsCountNothing()
{
    // No type is set, and the id is that of device 20. Were the id alone looked up, the result
    // would be 1 device and 4 sensors instead of nothing. The map is passed twice, so repetition
    // must not count either.
    VraxObject map;
    map.setObjId(20);
    map.setName(QStringLiteral("A map that shares a device's number"));
    DeleteWarningCounter counter(m_tree->dataStorage(), m_tree->storage());
    counter.countFromObjects(m_tree->key(), { map, map });
    QCOMPARE(counter.sensorCount() + counter.groupCount() + counter.deviceCount(), 0);
    QVERIFY(!counter.warrantsWarning());
}

void tst_DeleteWarningCounter::warningText_data()
{
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("devices");
    QTest::addColumn<QString>("text");
    // The 2 groups are expected to stay out of the text when there is no device.
    QTest::newRow("sensors only") << 11 << 2 << 0 << "Are you sure you want to delete 11 sensor(s)?";
    QTest::newRow("sensors and a device") << 12 << 0 << 1 << "You are about to delete 12 sensor(s) and 1 device(s).";
    // The second sentence is expected here, but not for the 12 sensors and one device above.
    QTest::newRow("all three")
        << 40 << 1 << 3
        << "You are about to delete 40 sensor(s) and 1 group(s) and 3 device(s).\nReview your selection list to make "
           "sure that no monitoring objects are unintentionally affected.";
}

void tst_DeleteWarningCounter::warningText()
{
    QFETCH(int, sensors);
    QFETCH(int, groups);
    QFETCH(int, devices);
    QFETCH(QString, text);
    // Called on the class, so the text depends on the three numbers alone and not on any counted
    // selection.
    QCOMPARE(DeleteWarningCounter::warningText(sensors, groups, devices), text);
}

VRAX_TEST_MAIN(tst_DeleteWarningCounter)
#include "tst_deletewarningcounter.moc"
