/*
 * Checks the in-memory storage of sensor and channel entries on its own, with no server and no
 * event loop: signals are read right after the call that causes them. A key consists of an
 * account, a sensor and the chosen channels. A test registers a key with addItem, hands in data
 * through updateItem and reads it back with item; removeItem undoes one addItem. The tests pin
 * down when two keys are the same, which channels an entry keeps, which changes are announced and
 * when an entry goes.
 */
#include "desktop/model/SensorChannelListStorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Makes a new record on each call. Two calls with the same id give equal values behind different
// pointers, which updateAnnouncesOnlyWhatChanged relies on.
QSharedPointer<const Channel> channel(int id)
{
    return QSharedPointer<const Channel>(new ValueChannel(QJsonObject { { "id", id }, { "name", "c" } }));
}

// Keeps the order of the list, so comparing ids checks the order of the channels too.
QList<int> idsOf(const QList<QSharedPointer<const Channel>> &channels)
{
    QList<int> ids;
    for (const auto &channel : channels)
        ids.append(channel->id());
    return ids;
}

} // namespace

class TestSensorChannelListStorage : public QObject
{
    Q_OBJECT

private slots:
    void keysIgnoreTheOrderOfTheirChannels();
    void channelsAreFilteredByTheKey_data();
    void channelsAreFilteredByTheKey();
    void updateAnnouncesOnlyWhatChanged();
    void unknownKeys();
    void entryStaysUntilItsLastHolderLetsGo();
};

void TestSensorChannelListStorage::keysIgnoreTheOrderOfTheirChannels()
{
    SensorChannelListStorage storage;
    QSignalSpy added(&storage, &SensorChannelListStorage::itemAdded);
    storage.addItem({ 1, 2001, { 3, 5 } });
    storage.addItem({ 1, 2001, { 5, 3 } });
    storage.addItem({ 1, 2001, { 3 } });
    storage.addItem({ 2, 2001, { 3, 5 } });
    // Four adds but three keys: { 3, 5 } and { 5, 3 } are the same one, while a shorter choice of
    // channels or another account makes a new one.
    QCOMPARE(added.size(), 3);
    QCOMPARE(storage.ids().size(), 3);
    QVERIFY(storage.item({ 1, 2001, { 5, 3 } }).isValid());
}

void TestSensorChannelListStorage::channelsAreFilteredByTheKey_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QList<int>>("given");
    QTest::addColumn<QList<int>>("stored");

    // Channel 5 is chosen but not given, 2 and 4 are given but not chosen: only 3 is both.
    QTest::newRow("some chosen") << QList<int> { 3, 5 } << QList<int> { 2, 3, 4 } << QList<int> { 3 };
    QTest::newRow("none chosen: all") << QList<int>() << QList<int> { 4, 2, 3 } << QList<int> { 4, 2, 3 };
    // The order comes from the channels handed in, not from sorted ids, which would give 2, 4.
    QTest::newRow("in the given order") << QList<int> { 4, 2 } << QList<int> { 4, 3, 2 } << QList<int> { 4, 2 };
}

void TestSensorChannelListStorage::channelsAreFilteredByTheKey()
{
    QFETCH(QList<int>, chosen);
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, stored);
    SensorChannelListStorage storage;
    const SensorChannelListId id { 1, 2001, chosen };
    // Needed before updateItem, which ignores a key that was never added.
    storage.addItem(id);
    SensorChannelListEntry fresh(id);
    QList<QSharedPointer<const Channel>> channels;
    for (int channelId : given)
        channels.append(channel(channelId));
    fresh.setChannels(channels);
    storage.updateItem(id, fresh);
    QCOMPARE(idsOf(storage.item(id).channels()), stored);
}

void TestSensorChannelListStorage::updateAnnouncesOnlyWhatChanged()
{
    SensorChannelListStorage storage;
    const SensorChannelListId id { 1, 2001, {} };
    storage.addItem(id);
    QSignalSpy channels(&storage, &SensorChannelListStorage::itemChannelsUpdated);
    QSignalSpy sensor(&storage, &SensorChannelListStorage::itemSensorUpdated);

    Sensor record;
    record.setObjId(2001);
    record.setName(QStringLiteral("Ping"));
    SensorChannelListEntry fresh(id);
    // create copies the record into a new object, so renaming the local record later does not
    // touch the stored sensor.
    fresh.setSensor(QSharedPointer<const Sensor>::create(record));
    fresh.setChannels({ channel(1) });
    storage.updateItem(id, fresh);
    QCOMPARE(channels.size(), 1);
    QCOMPARE(sensor.size(), 1);

    // The stored entry itself, and an equal sensor record in a new pointer: nothing to announce.
    storage.updateItem(id, storage.item(id));
    // The copy shares its channel pointers with the stored entry; only the sensor pointer is
    // replaced, so the test isolates the comparison of sensors by value.
    SensorChannelListEntry same = storage.item(id);
    same.setSensor(QSharedPointer<const Sensor>::create(record));
    storage.updateItem(id, same);
    QCOMPARE(channels.size(), 1);
    QCOMPARE(sensor.size(), 1);

    // New channel records are new data even with equal values; a changed sensor is announced after them.
    record.setName(QStringLiteral("Ping 2"));
    SensorChannelListEntry changed = storage.item(id);
    changed.setChannels({ channel(1) });
    changed.setSensor(QSharedPointer<const Sensor>::create(record));
    // One list for both signals, as two separate spies could not tell which of them came first.
    QList<QByteArray> order;
    connect(&storage, &SensorChannelListStorage::itemChannelsUpdated, this, [&] { order.append("channels"); });
    connect(&storage, &SensorChannelListStorage::itemSensorUpdated, this, [&] { order.append("sensor"); });
    storage.updateItem(id, changed);
    QCOMPARE(order, QList<QByteArray>({ "channels", "sensor" }));
    QCOMPARE(storage.item(id).sensor()->name(), QStringLiteral("Ping 2"));
}

void TestSensorChannelListStorage::unknownKeys()
{
    SensorChannelListStorage storage;
    QSignalSpy removed(&storage, &SensorChannelListStorage::itemRemoved);
    QSignalSpy channels(&storage, &SensorChannelListStorage::itemChannelsUpdated);
    const SensorChannelListId unknown { 1, 2001, {} };
    // Asking for an unknown key gives an invalid, empty entry instead of failing.
    const SensorChannelListEntry entry = storage.item(unknown);
    QVERIFY(!entry.isValid());
    QVERIFY(entry.channels().isEmpty());
    QVERIFY(!entry.sensor());
    SensorChannelListEntry fresh(unknown);
    fresh.setChannels({ channel(1) });
    // An update does not register the key either: no signal comes, and the data is not kept.
    storage.updateItem(unknown, fresh);
    storage.removeItem(unknown);
    QCOMPARE(channels.size(), 0);
    QCOMPARE(removed.size(), 0);
    storage.addItem(unknown);
    storage.removeItem({ 1, 2001, {} });
    // One add and one removal are enough to empty the storage, so the earlier removal of the
    // unknown key left no count behind.
    QCOMPARE(removed.size(), 1);
    QVERIFY(storage.ids().isEmpty());
}

void TestSensorChannelListStorage::entryStaysUntilItsLastHolderLetsGo()
{
    SensorChannelListStorage storage;
    QSignalSpy added(&storage, &SensorChannelListStorage::itemAdded);
    QSignalSpy removed(&storage, &SensorChannelListStorage::itemRemoved);
    const SensorChannelListId tile { 1, 2001, { 3, 5 } };
    // Two tiles of one sensor, the second with its channels in another order, and the add dialog on a third key.
    storage.addItem(tile);
    storage.addItem({ 1, 2001, { 5, 3 } });
    storage.addItem({ 1, 2001, {} });
    SensorChannelListEntry fresh(tile);
    fresh.setChannels({ channel(3), channel(5) });
    storage.updateItem(tile, fresh);
    // Three adds, two signals: the second tile only became another holder of the first key, which
    // now has two; the key without channels has one.
    QCOMPARE(added.size(), 2);

    // Holders go from 2 to 1: no signal, and the channels stay for the tile that is left.
    storage.removeItem(tile);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(idsOf(storage.item(tile).channels()), QList<int>({ 3, 5 }));
    // The last holder may let go with the channels in another order. The count reaches 0, so the
    // entry is removed and announced, and only the dialog's key remains.
    storage.removeItem({ 1, 2001, { 5, 3 } });
    QCOMPARE(removed.size(), 1);
    QVERIFY(!storage.item(tile).isValid());
    QCOMPARE(storage.ids().size(), 1);
    // A key registered anew starts from one holder.
    storage.addItem(tile);
    storage.removeItem(tile);
    QCOMPARE(removed.size(), 2);
    QCOMPARE(storage.ids().size(), 1);
}

QTEST_GUILESS_MAIN(TestSensorChannelListStorage)
#include "tst_sensorchannelliststorage.moc"
