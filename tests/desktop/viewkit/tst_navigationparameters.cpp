/*
 * Checks the value objects that describe where a view should navigate to: when two of them count
 * as equal, which defaults they start with, and how a sensor state is turned into a list entry.
 * The helper functions build the objects from plain numbers and hand them out as the common
 * pointer type, so one data table can hold every kind of view. The comparison has a direction,
 * from the shown parameters to the requested ones, and the table's columns keep it.
 */
#include "desktop/viewkit/AlarmNavigationParameters.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/FavDevicesNavigationParameters.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/viewkit/LogsNavigationParameters.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"

#include <QtTest>

namespace {

using Vrax::SensorsRequestType;

// An empty optional stands for no filter at all, which is different from a filter with a value.
NavigationParametersPointer alarms(std::optional<Vrax::SensorsRequestTypes> types, int row, int sensor)
{
    return NavigationParametersPointer(new AlarmNavigationParameters(types, row, sensor));
}

// The fallback object and the notify flag are there to show that they have no part in the
// comparison.
NavigationParametersPointer devices(int account, int objId, int fallback, bool notify = false)
{
    auto *parameters = DevicesNavigationParameters::create()->setObject(account, objId, fallback);
    if (notify)
        parameters->setNotifyNavigation();
    return NavigationParametersPointer(parameters);
}

// The chained setters each return the object, so the pointer made from the last call holds the one
// that create() returned.
NavigationParametersPointer library(int item, int parent, int root, int libraryId, bool selectLibrary)
{
    return NavigationParametersPointer(
        LibrariesNavigationParameters::create()->setItemId(item)->setParentId(parent)->setRootId(root)->setLibrary(
            libraryId, selectLibrary));
}

NavigationParametersPointer logs(int pageSize, int objId, qint64 time, int primary, int secondary)
{
    return NavigationParametersPointer(LogsNavigationParameters::create()
                                           ->setPageSize(pageSize)
                                           ->setSelectedObjId(objId)
                                           ->setSelectedTime(time)
                                           ->setSelections(primary, secondary));
}

// The sort item and its direction are passed on to show that they do not take part in the
// comparison, unlike the three selections and the sensor.
NavigationParametersPointer sensors(int primary, int secondary, int tertiary, int sensor, int sortItem, bool ascending)
{
    return NavigationParametersPointer(
        new SensorsNavigationParameters(primary, secondary, tertiary, sensor, sortItem, ascending));
}

} // namespace

class tst_NavigationParameters : public QObject
{
    Q_OBJECT

private slots:
    // The navigator asks the shown view's parameters whether the requested ones change anything.
    void isEqual_data()
    {
        QTest::addColumn<NavigationParametersPointer>("shown");
        QTest::addColumn<NavigationParametersPointer>("requested");
        QTest::addColumn<bool>("equal");

        const Vrax::SensorsRequestTypes down = SensorsRequestType::Down;
        const Vrax::SensorsRequestTypes warning = SensorsRequestType::Warning;
        // The sensor is compared only when the request names one. Shown sensor 77 matches a
        // request with -1 or 0, so the view stays as it is, but not a request for 78.
        QTest::newRow("alarms: requested without sensor") << alarms(down, 2, 77) << alarms(down, 2, -1) << true;
        QTest::newRow("alarms: requested sensor 0") << alarms(down, 2, 77) << alarms(down, 2, 0) << true;
        QTest::newRow("alarms: same sensor") << alarms(down, 2, 77) << alarms(down, 2, 77) << true;
        QTest::newRow("alarms: other sensor") << alarms(down, 2, 77) << alarms(down, 2, 78) << false;
        // The opposite case is not equal: nothing is selected and sensor 78 is asked for, so there
        // is something to change. Swapping the two sides in the comparison would break this row or
        // the first one.
        QTest::newRow("alarms: sensor asked, none shown") << alarms(down, 2, -1) << alarms(down, 2, 78) << false;
        QTest::newRow("alarms: other row") << alarms(down, 2, -1) << alarms(down, 3, -1) << false;
        QTest::newRow("alarms: other filter") << alarms(down, 2, -1) << alarms(warning, 2, -1) << false;
        // A missing filter equals only another missing filter, whichever side it is on.
        QTest::newRow("alarms: empty filter vs set") << alarms(std::nullopt, 2, -1) << alarms(down, 2, -1) << false;
        QTest::newRow("alarms: set filter vs empty") << alarms(down, 2, -1) << alarms(std::nullopt, 2, -1) << false;
        QTest::newRow("alarms: both filters empty")
            << alarms(std::nullopt, -1, -1) << alarms(std::nullopt, -1, -1) << true;

        // Fallback 55 against 0 and a set notify flag against an unset one still count as the same
        // place; only account and object decide.
        QTest::newRow("devices: fallback and notify ignored")
            << devices(3, 100, 0) << devices(3, 100, 55, true) << true;
        QTest::newRow("devices: other object") << devices(3, 100, 0) << devices(3, 101, 0) << false;
        QTest::newRow("devices: other account") << devices(3, 100, 0) << devices(4, 100, 0) << false;

        QTest::newRow("favourites: same")
            << NavigationParametersPointer(FavDevicesNavigationParameters::create()->setObject(9))
            << NavigationParametersPointer(FavDevicesNavigationParameters::create()->setObject(9)) << true;
        QTest::newRow("favourites: other")
            << NavigationParametersPointer(FavDevicesNavigationParameters::create()->setObject(9))
            << NavigationParametersPointer(FavDevicesNavigationParameters::create()->setObject(10)) << false;

        // Whether the library is to be selected does not matter as long as item, parent, root and
        // library agree.
        QTest::newRow("libraries: selectLibrary ignored")
            << library(5, 4, 3, 2, false) << library(5, 4, 3, 2, true) << true;
        // Here -1 is not a wildcard, unlike the sensor of an alarm request: 5, 4 and 3 differ from
        // -1, so the request counts as a change although both sides name library 2.
        QTest::newRow("libraries: library only vs view's own")
            << library(5, 4, 3, 2, false) << library(-1, -1, -1, 2, true) << false;
        QTest::newRow("libraries: other parent") << library(5, 4, 3, 2, false) << library(5, 6, 3, 2, false) << false;

        QTest::newRow("logs: same") << logs(20, 7, 1000, 1, 2) << logs(20, 7, 1000, 1, 2) << true;
        QTest::newRow("logs: other page size") << logs(20, 7, 1000, 1, 2) << logs(40, 7, 1000, 1, 2) << false;
        // The time is compared exactly; a difference of 1 is enough.
        QTest::newRow("logs: other time") << logs(20, 7, 1000, 1, 2) << logs(20, 7, 1001, 1, 2) << false;
        QTest::newRow("logs: other second filter") << logs(20, 7, 1000, 1, 2) << logs(20, 7, 1000, 1, 3) << false;

        QTest::newRow("maps: same") << NavigationParametersPointer(MapsNavigationParameters::create()->setMapId(810))
                                    << NavigationParametersPointer(MapsNavigationParameters::create()->setMapId(810))
                                    << true;
        // A request for map -1 is a change when map 810 is shown.
        QTest::newRow("maps: other") << NavigationParametersPointer(MapsNavigationParameters::create()->setMapId(810))
                                     << NavigationParametersPointer(MapsNavigationParameters::create()->setMapId(-1))
                                     << false;

        // A request that differs only in how the list is sorted does not count as a navigation.
        QTest::newRow("sensors: other sort item")
            << sensors(0, 3, 0, 7, 4, true) << sensors(0, 3, 0, 7, 1, true) << true;
        QTest::newRow("sensors: other direction")
            << sensors(0, 3, 0, 7, 4, true) << sensors(0, 3, 0, 7, 4, false) << true;
        // The sensor must match exactly here: 7 against 8 is a change, just like a difference in
        // any of the three selections.
        QTest::newRow("sensors: other sensor") << sensors(0, 3, 0, 7, 4, true) << sensors(0, 3, 0, 8, 4, true) << false;
        QTest::newRow("sensors: other primary")
            << sensors(0, 3, 0, 7, 4, true) << sensors(2, 3, 0, 7, 4, true) << false;
        QTest::newRow("sensors: other secondary")
            << sensors(0, 3, 0, 7, 4, true) << sensors(0, 4, 0, 7, 4, true) << false;
        QTest::newRow("sensors: other tertiary")
            << sensors(3, 1, 0, -1, 4, true) << sensors(3, 1, 2, -1, 4, true) << false;
    }

    void isEqual()
    {
        QFETCH(NavigationParametersPointer, shown);
        QFETCH(NavigationParametersPointer, requested);
        QFETCH(bool, equal);

        // The shown parameters must be the ones asked, because the alarm rows give different
        // results the other way round.
        QCOMPARE(shown->isEqual(requested.data()), equal);
        // Nothing to compare with is never equal, and every kind of parameters in the table has to
        // accept a null pointer.
        QVERIFY(!shown->isEqual(nullptr));
    }

    void alarmDefaultsAskForEveryAlarmState()
    {
        // The pointer keeps the object alive while the raw one below is in use. The cast is not
        // checked at run time and relies on the factory creating this very type.
        const NavigationParametersPointer keep(createAlarmNavigationParameters());
        const auto *parameters = static_cast<const AlarmNavigationParameters *>(keep.data());
        // 316 is 4 + 8 + 16 + 32 + 256: down, down acknowledged, down partial, warning and
        // unusual, with the values listed in sensorStateEntries_data(). Up (64), paused (128) and
        // unknown (512) are left out.
        QCOMPARE(int(parameters->requestTypes().value()), 316);
        QCOMPARE(parameters->selectedRow(), -1);
        QCOMPARE(parameters->sensorId(), -1);
    }

    void sensorDefaultsShowAllSensorsByPriority()
    {
        const NavigationParametersPointer keep(SensorsNavigationParameters::create());
        const auto *parameters = static_cast<const SensorsNavigationParameters *>(keep.data());
        QCOMPARE(parameters->primarySelection(), 0);
        QCOMPARE(parameters->secondarySelection(), 0);
        QCOMPARE(parameters->tertiarySelection(), 0);
        // No sensor is selected at first; the three selections above start at entry 0.
        QCOMPARE(parameters->selectedSensorId(), -1);
        QCOMPARE(parameters->sortItem(), 4);
        QCOMPARE(parameters->sortAscending(), true);
    }

    // Maps each single state flag to its entry in the secondary selection. The entries do not
    // follow the order of the flags: 4 gives 3, while 32 gives 2 and 64 gives 1, so the entry
    // cannot be worked out from the bit position.
    void sensorStateEntries_data()
    {
        QTest::addColumn<int>("requestType");
        QTest::addColumn<int>("entry");
        QTest::newRow("down") << 4 << 3;
        QTest::newRow("down acknowledged") << 8 << 4;
        QTest::newRow("down partial") << 16 << 5;
        QTest::newRow("warning") << 32 << 2;
        QTest::newRow("up") << 64 << 1;
        QTest::newRow("paused") << 128 << 7;
        QTest::newRow("unusual") << 256 << 6;
        QTest::newRow("unknown") << 512 << 8;
        // Anything else keeps the entry that was set before.
        QTest::newRow("no flag") << 0 << 5;
        // The sum is evaluated before the stream operator, so the row holds 36. That is not a
        // single flag, and the selection stays at 5.
        QTest::newRow("two flags") << 4 + 32 << 5;
        QTest::newRow("top lists") << 8192 << 5;
    }

    void sensorStateEntries()
    {
        QFETCH(int, requestType);
        QFETCH(int, entry);
        // Entry 5 is set beforehand so that the rows without a matching flag have a known value to
        // keep.
        const NavigationParametersPointer keep(SensorsNavigationParameters::create()->setSecondarySelection(5));
        auto *parameters = static_cast<SensorsNavigationParameters *>(keep.data());
        // The setter returns its own object even when it changes nothing, so it can be used in a
        // chain like the others.
        QCOMPARE(parameters->setSecondarySelectionFromRequestType(Vrax::SensorsRequestType(requestType)), parameters);
        QCOMPARE(parameters->secondarySelection(), entry);
    }
};

// This main creates no GUI application, which is enough for plain parameter objects; a test that
// creates widgets could not run here.
QTEST_GUILESS_MAIN(tst_NavigationParameters)
#include "tst_navigationparameters.moc"
