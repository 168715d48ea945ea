/*
 * Checks how dashboard tiles are held in memory, written to the settings and read back. Most cases
 * fill a DashboardWidgetStorage of their own and compare what a separate QSettings reader finds,
 * and some build a second storage to see what a restart would restore. Adding, editing and
 * clearing write at once, while a move waits for storeUnsavedChanges(). init() removes the saved
 * tiles before each case, since a storage loads them when it is constructed. Channel tiles also
 * register keys in the shared SensorChannelListStorage, so a case that uses them has to let its
 * tiles go before it counts those keys.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/ListWidgetData.h"
#include "desktop/dashboard/SensorChannelWidgetData.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The store the application writes, opened by a reader of its own.
std::unique_ptr<QSettings> rawSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Bremwick"), QStringLiteral("VraxDesktop"));
}

// The saved tiles as "type:title" in order.
QStringList savedTiles()
{
    auto settings = rawSettings();
    settings->beginGroup(QStringLiteral("multiCoreWidgets"));
    QStringList tiles;
    // A missing array has size 0, so a store without tiles gives an empty list.
    // badIndexesChangeNothing() counts on that.
    const int size = settings->beginReadArray(QStringLiteral("widgetArray"));
    for (int i = 0; i < size; ++i) {
        settings->setArrayIndex(i);
        const QVariantMap map = settings->value(QStringLiteral("multiCores")).toMap();
        tiles.append(QStringLiteral("%1:%2")
                         .arg(map.value(QStringLiteral("widgetType")).toInt())
                         .arg(map.value(QStringLiteral("widgetTitle")).toString()));
    }
    settings->endArray();
    return tiles;
}

// The complete map of one tile, for the fields that savedTiles() leaves out.
QVariantMap savedTile(int index)
{
    auto settings = rawSettings();
    settings->beginGroup(QStringLiteral("multiCoreWidgets"));
    settings->beginReadArray(QStringLiteral("widgetArray"));
    settings->setArrayIndex(index);
    return settings->value(QStringLiteral("multiCores")).toMap();
}

// Builds the form in which tiles save their ids, each id under its own text. The map sorts by that
// text and holds a key once, so the order given and any duplicates are lost: 12, 3 and 3, 12 give
// the same map.
QVariantMap idMap(const QList<int> &ids)
{
    QVariantMap map;
    for (int id : ids)
        map.insert(QString::number(id), id);
    return map;
}

void addAccount(int sqlId)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServerGuid(QStringLiteral("guid-%1").arg(sqlId));
    account->setUsername(QStringLiteral("admin"));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

} // namespace

class TestDashboardWidgetStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These two accounts stay for the whole run. Account 7 is left out on purpose of
        // olderSavedFormatIsConverted(), which expects no tile for it.
        addAccount(3);
        addAccount(12);
    }

    void init() { rawSettings()->remove(QStringLiteral("multiCoreWidgets")); }

    void savedFormatOfADonutAndTheAddTile()
    {
        {
            DashboardWidgetStorage storage;
            // The add tile goes in first, yet the donut is expected ahead of it in the saved
            // order.
            storage.addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
            // The title has to be saved exactly as given, with its entity left undecoded.
            storage.addStatusCountWidget(QStringLiteral("Core &amp; edge"), int(PolyvaneGlobals::WidgetType::Donut),
                QVariantList(), QVariantList { 12, 3 }, QVariantList { 5, 4 });
        }
        QCOMPARE(savedTiles(), QStringList({ "1:Core &amp; edge", "6:" }));
        const QVariantMap donut = savedTile(0);
        QCOMPARE(donut.value("donutCores").toMap(), idMap({ 3, 12 }));
        QCOMPARE(donut.value("donutPolyvaneSets").toMap(), QVariantMap());
        // Each state has a bit in this number: 1 for state 5 and 8 for state 4 make 9.
        QCOMPARE(donut.value("donutContent").toInt(), 9);
        // The add tile saves its title and type and none of the donut's fields.
        QCOMPARE(savedTile(1).keys(), QStringList({ "widgetTitle", "widgetType" }));
    }

    void donutStatesRoundTrip_data()
    {
        QTest::addColumn<QVariant>("enabledStatuses");
        QTest::addColumn<int>("content");
        QTest::addColumn<QVariantList>("visible");
        // An invalid variant means that no choice was made and turns on all eight states, 255. The
        // empty list in the last row is a choice of none and gives 0.
        QTest::newRow("none given: all") << QVariant() << 255 << QVariantList { 1, 3, 4, 5, 10, 12, 13, 14 };
        QTest::newRow("down and warning") << QVariant(QVariantList { 5, 4 }) << 9 << QVariantList { 4, 5 };
        // State 7 is one of several paused kinds that share the bit 64, so 1 + 64 = 65. The kind
        // itself isn't kept: reading back gives 12 in its place.
        QTest::newRow("any paused kind") << QVariant(QVariantList { 5, 7 }) << 65 << QVariantList { 5, 12 };
        QTest::newRow("nothing") << QVariant(QVariantList()) << 0 << QVariantList();
    }

    void donutStatesRoundTrip()
    {
        QFETCH(QVariant, enabledStatuses);
        QFETCH(int, content);
        QFETCH(QVariantList, visible);
        {
            DashboardWidgetStorage storage;
            storage.addStatusCountWidget(QStringLiteral("d"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(),
                QVariantList { 3 }, enabledStatuses);
        }
        QCOMPARE(savedTile(0).value("donutContent").toInt(), content);
        // A second storage knows only what was saved, so the states have to come out of the number
        // alone.
        DashboardWidgetStorage restored;
        const auto donut = restored.widgetData(0).dynamicCast<DonutWidgetData>();
        QVERIFY(donut);
        QVariantList shown;
        // The states may arrive as enumeration values, which wouldn't compare equal to the plain
        // numbers of the table.
        for (const QVariant &status : donut->visibleStatuses().toList())
            shown.append(status.toInt());
        QCOMPARE(shown, visible);
        // Writing the restored tile again has to give the same number, or each restart would alter
        // the choice.
        QCOMPARE(donut->toSettingsMap().value("donutContent").toInt(), content);
    }

    void editingKeepsTheToggledStatesOfADonutOnly()
    {
        DashboardWidgetStorage storage;
        storage.addStatusCountWidget(QStringLiteral("d"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(),
            QVariantList { 3 }, QVariantList { 5, 4 });
        storage.addStatusCountWidget(
            QStringLiteral("l"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList { 3 });
        // Neither edit passes any states. This tile was a donut before, so it keeps its 9, while
        // its cores are replaced by the new list.
        storage.updateStatusCountWidget(
            0, QStringLiteral("d2"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(), QVariantList { 12 });
        // This tile was a list and has no states to keep, so turning it into a donut starts it
        // with all of them, 255.
        storage.updateStatusCountWidget(
            1, QStringLiteral("l2"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(), QVariantList { 12 });
        QCOMPARE(savedTile(0).value("donutContent").toInt(), 9);
        QCOMPARE(savedTile(0).value("donutCores").toMap(), idMap({ 12 }));
        QCOMPARE(savedTile(1).value("donutContent").toInt(), 255);
    }

    void newTilesGoBeforeTheAddTile()
    {
        DashboardWidgetStorage storage;
        QSignalSpy added(&storage, &DashboardWidgetStorage::itemAdded);
        storage.addStatusCountWidget(
            QStringLiteral("first"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList());
        storage.addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
        // The add tile is at index 1 by now. The channel tile takes that index and the next tile
        // takes 2, each pushing the add tile back by one.
        storage.addSensorChannelWidget(QStringLiteral("ch"), 3, 1001, QVariantList { 2 });
        storage.addStatusCountWidget(
            QStringLiteral("kit"), int(PolyvaneGlobals::WidgetType::Kitten), QVariantList(), QVariantList());
        // A donut can't be made this way. The call adds nothing and emits nothing, so five calls
        // give four signals.
        storage.addBasicWidget(QStringLiteral("ignored"), int(PolyvaneGlobals::WidgetType::Donut));
        QCOMPARE(added.size(), 4);
        QCOMPARE(added.at(0).at(0).toInt(), 0);
        QCOMPARE(added.at(2).at(0).toInt(), 1);
        QCOMPARE(added.at(3).at(0).toInt(), 2);
        // The kitten is saved with the donut's type, 1.
        QCOMPARE(savedTiles(), QStringList({ "2:first", "5:ch", "1:kit", "6:" }));
    }

    void badIndexesChangeNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("before the list") << -1;
        // The list holds one tile and the add tile, so 1 is an existing index that still has to be
        // refused.
        QTest::newRow("the add tile") << 1;
        QTest::newRow("after the list") << 2;
    }

    void badIndexesChangeNothing()
    {
        QFETCH(int, index);
        DashboardWidgetStorage storage;
        storage.addStatusCountWidget(
            QStringLiteral("kept"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList());
        storage.addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
        // Holding the data object lets the check below notice a replacement by an equal one, as
        // shared pointers compare by address.
        const auto kept = storage.widgetData(0);
        QSignalSpy updated(&storage, &DashboardWidgetStorage::itemUpdated);
        QSignalSpy removed(&storage, &DashboardWidgetStorage::itemRemoved);
        // Adding the tiles has already saved them. With the group emptied here, any write by a
        // refused call would bring saved tiles back.
        rawSettings()->remove(QStringLiteral("multiCoreWidgets"));
        storage.updateStatusCountWidget(
            index, QStringLiteral("new"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(), QVariantList());
        storage.updateSensorChannelWidget(index, QStringLiteral("new"), 3, 1001, QVariantList());
        storage.removeWidget(index);
        // The bad index is tried as the source and then as the target, each time paired with the
        // valid index 0.
        QVERIFY(!storage.moveWidget(index, 0));
        QVERIFY(!storage.moveWidget(0, index));
        QCOMPARE(updated.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(storage.count(), 2);
        QCOMPARE(storage.widgetData(0), kept);
        QCOMPARE(storage.widgetType(1), int(PolyvaneGlobals::WidgetType::AddWidget));
        // Nothing was written either.
        QCOMPARE(savedTiles(), QStringList());
    }

    void movesWaitForTheNextAutomaticRefresh()
    {
        DashboardWidgetStorage storage;
        storage.addStatusCountWidget(
            QStringLiteral("a"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList());
        storage.addStatusCountWidget(
            QStringLiteral("b"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList());
        storage.addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
        // The order changes in memory right away, while the settings still hold the old one.
        QVERIFY(storage.moveWidget(0, 1));
        QCOMPARE(savedTiles(), QStringList({ "2:a", "2:b", "6:" }));
        // The first argument is 3 in both calls, so only the flag decides: false leaves the move
        // unsaved and true writes it.
        storage.storeUnsavedChanges(3, false);
        QCOMPARE(savedTiles(), QStringList({ "2:a", "2:b", "6:" }));
        storage.storeUnsavedChanges(3, true);
        QCOMPARE(savedTiles(), QStringList({ "2:b", "2:a", "6:" }));
    }

    void clearingLeavesTheAddTile()
    {
        DashboardWidgetStorage storage;
        storage.addStatusCountWidget(
            QStringLiteral("a"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList());
        storage.addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
        // Attached after the setup, so it counts only what clearing emits: a single add tile at
        // index 0.
        QSignalSpy added(&storage, &DashboardWidgetStorage::itemAdded);
        storage.clearWidgets();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().at(0).toInt(), 0);
        QCOMPARE(savedTiles(), QStringList({ "6:" }));
    }

    void olderSavedFormatIsConverted()
    {
        {
            auto settings = rawSettings();
            settings->beginGroup(QStringLiteral("multiCoreWidgets"));
            // The older layout has one donut directly in the group, and beside it a key named
            // after the id of each further account.
            settings->setValue(QStringLiteral("multiCores"),
                QVariantMap { { "widgetType", 1 }, { "donutCores", idMap({ 12 }) }, { "donutContent", 1 } });
            settings->setValue(QStringLiteral("3"), true);
            settings->setValue(QStringLiteral("7"), true);
        }
        // Constructing the storage is enough to convert the old entries and save them in the new
        // form.
        DashboardWidgetStorage storage;
        auto settings = rawSettings();
        settings->beginGroup(QStringLiteral("multiCoreWidgets"));
        // childKeys() lists only keys directly in the group. The new array lies one level deeper,
        // so an empty list means that the old entries are gone.
        QCOMPARE(settings->childKeys(), QStringList());
        // Neither old entry has a title, so both get the default one. The key "3" becomes a donut
        // for that account, and "7", which has no account, becomes nothing.
        QCOMPARE(savedTiles(), QStringList({ "1:Status Donuts", "1:Status Donuts" }));
        QCOMPARE(savedTile(0).value("donutCores").toMap(), idMap({ 12 }));
        QCOMPARE(savedTile(0).value("donutContent").toInt(), 1);
        QCOMPARE(savedTile(1).value("donutCores").toMap(), idMap({ 3 }));
        // A converted account key reads as 0 here, unlike a newly added donut without a choice,
        // which gets 255.
        QCOMPARE(savedTile(1).value("donutContent").toInt(), 0);
        // The storage doesn't bring an add tile of its own, so just the two donuts are there.
        QCOMPARE(storage.count(), 2);
    }

    void unknownSavedTypesAreSkipped()
    {
        {
            auto settings = rawSettings();
            settings->beginGroup(QStringLiteral("multiCoreWidgets"));
            // Of the three entries the first has no type and the second one that isn't loaded.
            // Only the third becomes a tile, and it moves up to index 0.
            settings->beginWriteArray(QStringLiteral("widgetArray"), 3);
            settings->setArrayIndex(0);
            settings->setValue(QStringLiteral("multiCores"), QVariantMap { { "widgetTitle", "no type" } });
            settings->setArrayIndex(1);
            settings->setValue(QStringLiteral("multiCores"), QVariantMap { { "widgetType", 3 } });
            settings->setArrayIndex(2);
            settings->setValue(QStringLiteral("multiCores"), QVariantMap { { "widgetType", 6 } });
            settings->endArray();
        }
        DashboardWidgetStorage storage;
        QCOMPARE(storage.count(), 1);
        QCOMPARE(storage.widgetType(0), int(PolyvaneGlobals::WidgetType::AddWidget));
    }

    void statisticsCountTheSavedKinds()
    {
        DashboardWidgetStorage storage;
        // Kittens are saved as donuts, so the title has to tell them apart, and its case matters:
        // of "meow" and "Meow" one counts as a kitten and the other as a donut. The add tile isn't
        // counted.
        storage.addStatusCountWidget(
            QStringLiteral("meow"), int(PolyvaneGlobals::WidgetType::Kitten), QVariantList(), QVariantList());
        storage.addStatusCountWidget(
            QStringLiteral("Meow"), int(PolyvaneGlobals::WidgetType::Kitten), QVariantList(), QVariantList());
        storage.addStatusCountWidget(
            QStringLiteral("l"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), QVariantList());
        storage.addSensorChannelWidget(QStringLiteral("s"), 3, 1001, QVariantList());
        storage.addBasicWidget(QString(), int(PolyvaneGlobals::WidgetType::AddWidget));
        using Type = PolyvaneGlobals::WidgetType;
        const QMap<Type, int> expected { { Type::Kitten, 1 }, { Type::Donut, 1 }, { Type::List, 1 },
            { Type::SensorChannel, 1 } };
        QCOMPARE(storage.getStatistics(), expected);
    }

    void sensorChannelTilesKeepTheirChannelsAndLetGoOfTheirKey()
    {
        SensorChannelListStorage *channels = SensorChannelListStorage::instance();
        QSignalSpy unregistered(channels, &SensorChannelListStorage::itemRemoved);
        {
            DashboardWidgetStorage storage;
            // The repeated 4 stays while the tile lives, giving three rows. It is saved as a map
            // keyed by id, so the restored tile has 4 and 7 only.
            storage.addSensorChannelWidget(QStringLiteral("a"), 3, 1001, QVariantList { 4, 4, 7 });
            storage.addSensorChannelWidget(QStringLiteral("b"), 3, 1002, QVariantList { 9, 10 });
            const auto first = storage.widgetData(0).dynamicCast<SensorChannelWidgetData>();
            QCOMPARE(first->channelIdList(), QList<int>({ 4, 4, 7 }));
            QCOMPARE(first->sensorChannelListModel()->rowCount(), 3);
            QCOMPARE(channels->ids().size(), 2);
            // The two tiles have different sensors and so a key each. Removing the second tile
            // releases the key of 1002 and leaves that of 1001.
            storage.removeWidget(1);
            QCOMPARE(unregistered.size(), 1);
            QCOMPARE(unregistered.first().at(0).value<SensorChannelListId>().sensorObjId, 1002);
        }
        // The block has ended both the storage and the pointer to the first tile, so nothing holds
        // that tile any longer and its key is released too.
        QCOMPARE(unregistered.size(), 2);
        QVERIFY(channels->ids().isEmpty());
        DashboardWidgetStorage restored;
        QCOMPARE(restored.widgetData(0).dynamicCast<SensorChannelWidgetData>()->channelIdList(), QList<int>({ 4, 7 }));
        QCOMPARE(channels->ids().size(), 1);
        // Saved ids come back in the order of their text, where "10" sorts before "9".
        const SensorChannelWidgetData reordered(
            QVariantMap { { "widgetType", 5 }, { "sensorChannelIds", idMap({ 9, 10 }) } });
        QCOMPARE(reordered.channelIdList(), QList<int>({ 10, 9 }));
    }

    void sensorChannelTileFollowsItsAccount()
    {
        // This case removes its account again, so it uses one of its own and leaves 3 and 12 to
        // the others.
        addAccount(21);
        // The tile stands alone without a storage, so it has to notice the removal by itself.
        SensorChannelWidgetData tile(QStringLiteral("t"), 21, 1001, QVariantList { 1 });
        QCOMPARE(tile.accountErrorState().toInt(), 0);
        QVERIFY(tile.accountName().isValid());
        QSignalSpy name(&tile, &SensorChannelWidgetData::accountNameChanged);
        CentralInformationManager::instance()->removeAccount(21);
        QCOMPARE(name.size(), 1);
        QVERIFY(!tile.accountName().isValid());
        // The error state goes from 0 to 11 once the account is gone, and the name becomes invalid
        // with a single signal.
        QCOMPARE(tile.accountErrorState().toInt(), 11);
    }
};

VRAX_TEST_MAIN(TestDashboardWidgetStorage)
#include "tst_dashboardwidgetstorage.moc"
