/*
 * Checks how a Sensor takes its values from a JSON row, what it holds when a key is absent or of
 * the wrong type, and how copying, updating and QVariant treat it. Most tests parse a JSON literal
 * with row(), hand the object to the constructor or to readJson(), and compare the getters. The
 * table-driven tests get their inputs and expected results from the slot of the same name ending
 * in _data. Every test builds its own sensors, so none depends on another having run.
 */
#include "desktop/records/Sensor.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Malformed JSON gives an empty object here, not an error. A typo in a literal therefore shows up
// as default values, and a row that expects the default would still pass.
QJsonObject row(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Qt Test finds the slots by name and runs X_data() before X(), once per table row. Renaming one
// of a pair without the other leaves QFETCH without its data.
class TestSensor : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void readsSensorRow();
    void status_data();
    void status();
    void spanRule_data();
    void spanRule();
    void deviceIdFromPath_data();
    void deviceIdFromPath();
    void pathIdsAccumulate();
    void typeFlags_data();
    void typeFlags();
    void copyRestoresSensorType();
    void updateFromKeepsKnownAccount();
    void wrongTypesReadNeutral();
    void travelsInVariants();
    void pathOfRootGroupSensor();
};

void TestSensor::defaults()
{
    const Sensor sensor;
    QCOMPARE(sensor.type(), Vrax::SensorType);
    QCOMPARE(sensor.objId(), -1);
    QCOMPARE(sensor.accountSqlId(), -1);
    // An unset parent is -1000, unlike the -1 of the other ids, so a test for -1 does not detect
    // it.
    QCOMPARE(sensor.parentId(), -1000);
    QCOMPARE(sensor.statusRaw(), 1);
    QCOMPARE(sensor.deviceId(), -1);
}

void TestSensor::readsSensorRow()
{
    const Sensor sensor(row(R"({"objid":2101,"name":"Ping","status":"Up","status_raw":3,"probe":"Local",
        "group":"Servers","device":"web01","parentid":2044,"comments":"c","lastvalue":"4 msec",
        "lastvalue_raw":4.25,"priority":5,"interval":"60 s","interval_raw":60,"type":"Ping","uptime":"99 %",
        "uptime_raw":99.5,"lastcheck_raw":45000.1,"lastdown_raw":44000.5,"lastup_raw":45000.2,"downtime":"1 %",
        "downtimesince":"3 d","type_raw":"ping","downtimesince_raw":259200,"notifiesx_raw":"Inherited",
        "message_raw":"OK","favorite_raw":"1","probegroupdevice":[1,20,2044,2101]})"));
    QCOMPARE(sensor.objId(), 2101);
    QCOMPARE(sensor.name(), QStringLiteral("Ping"));
    QCOMPARE(sensor.status(), QStringLiteral("Up"));
    QCOMPARE(sensor.statusRaw(), 3);
    QCOMPARE(sensor.probeName(), QStringLiteral("Local"));
    QCOMPARE(sensor.groupName(), QStringLiteral("Servers"));
    QCOMPARE(sensor.deviceName(), QStringLiteral("web01"));
    QCOMPARE(sensor.parentId(), 2044);
    QCOMPARE(sensor.comments(), QStringLiteral("c"));
    QCOMPARE(sensor.lastValue(), QStringLiteral("4 msec"));
    QCOMPARE(sensor.lastValueRaw(), 4.25);
    QCOMPARE(sensor.priority(), 5);
    QCOMPARE(sensor.interval(), QStringLiteral("60 s"));
    QCOMPARE(sensor.intervalRaw(), 60);
    QCOMPARE(sensor.typeName(), QStringLiteral("Ping"));
    QCOMPARE(sensor.uptimeRaw(), 99.5);
    QCOMPARE(sensor.lastCheckRaw(), 45000.1);
    QCOMPARE(sensor.lastDownRaw(), 44000.5);
    QCOMPARE(sensor.lastUpRaw(), 45000.2);
    QCOMPARE(sensor.downtimeSince(), QStringLiteral("3 d"));
    QCOMPARE(sensor.downtimeSinceRaw(), 259200);
    // The row carries the word "Inherited", which is read into a flag.
    QVERIFY(sensor.notificationsInherited());
    QCOMPARE(sensor.message(), QStringLiteral("OK"));
    QVERIFY(sensor.favorite());
    // No key names the device id: it is the last but one entry of probegroupdevice, here 2044 of
    // [1,20,2044,2101].
    QCOMPARE(sensor.deviceId(), 2044);
    // The row has lastdown_raw but no lastdown, and the number does not stand in for the missing
    // text.
    QCOMPARE(sensor.lastDown(), QStringLiteral("-"));
}

// Code 13 is kept as it is, while 15 and -2 fall back to 1, the same value a row without a status
// gives.
void TestSensor::status_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing") << QByteArray("{}") << 1;
    QTest::newRow("13") << QByteArray(R"({"status_raw":13})") << 13;
    QTest::newRow("15") << QByteArray(R"({"status_raw":15})") << 1;
    QTest::newRow("-2") << QByteArray(R"({"status_raw":-2})") << 1;
}

void TestSensor::status()
{
    QFETCH(QByteArray, json);
    QFETCH(int, expected);
    QCOMPARE(Sensor(row(json)).statusRaw(), expected);
}

// A time text counts only when it holds a whole span element. The result is then the text before
// the element plus its content, without the tags or the tail: "12.03.2024 10:00 " and "[3 m ago]".
// Otherwise the last check keeps its earlier value and the last down becomes "-".
void TestSensor::spanRule_data()
{
    QTest::addColumn<QString>("lastCheck");
    QTest::addColumn<QString>("lastDown");
    QTest::addColumn<QString>("expectedCheck");
    QTest::addColumn<QString>("expectedDown");

    QTest::newRow("plain texts") << "12.03.2024"
                                 << "-"
                                 << "kept"
                                 << "-";
    QTest::newRow("plain date as last down") << ""
                                             << "12.03.2024 10:00"
                                             << "kept"
                                             << "-";
    QTest::newRow("date and relative time") << R"(12.03.2024 10:00 <span class="relative">[3 m ago]</span> tail)"
                                            << R"(11.03.2024 <span>[1 d ago]</span>)"
                                            << "12.03.2024 10:00 [3 m ago]"
                                            << "11.03.2024 [1 d ago]";
    QTest::newRow("closing tag only") << "x</span>"
                                      << "y</span>"
                                      << "kept"
                                      << "-";
}

void TestSensor::spanRule()
{
    QFETCH(QString, lastCheck);
    QFETCH(QString, lastDown);
    QFETCH(QString, expectedCheck);
    QFETCH(QString, expectedDown);

    Sensor sensor;
    // Set before reading, so that a last check left alone can be told from one that was cleared.
    sensor.setLastCheck(QStringLiteral("kept"));
    sensor.readJson(QJsonObject { { "lastcheck", lastCheck }, { "lastdown", lastDown } });
    QCOMPARE(sensor.lastCheck(), expectedCheck);
    QCOMPARE(sensor.lastDown(), expectedDown);
}

void TestSensor::deviceIdFromPath_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("deviceId");
    // The last but one of [1,2,3] is 2. A single id has no such entry, and an object is not a
    // path, so both leave -1.
    QTest::newRow("three ids") << QByteArray(R"({"probegroupdevice":[1,2,3]})") << 2;
    QTest::newRow("one id") << QByteArray(R"({"probegroupdevice":[1]})") << -1;
    QTest::newRow("not an array") << QByteArray(R"({"probegroupdevice":{"a":1}})") << -1;
}

void TestSensor::deviceIdFromPath()
{
    QFETCH(QByteArray, json);
    QFETCH(int, deviceId);
    QCOMPARE(Sensor(row(json)).deviceId(), deviceId);
}

// Reading appends to the path instead of replacing it: [1] followed by [1,2] gives 1, 1, 2. A
// clean path needs a new Sensor.
void TestSensor::pathIdsAccumulate()
{
    Sensor sensor(row(R"({"probegroupdevice":[1]})"));
    sensor.readJson(row(R"({"probegroupdevice":[1,2]})"));
    QCOMPARE(sensor.pathIds(), (QList<int> { 1, 1, 2 }));
}

void TestSensor::typeFlags_data()
{
    QTest::addColumn<QString>("typeRaw");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("system");
    QTest::newRow("syslog") << "udpsyslog" << true << false;
    QTest::newRow("trap") << "udptrap" << true << false;
    // The raw type is matched with case, so capitals give neither flag.
    QTest::newRow("capital syslog") << "UDPSYSLOG" << false << false;
    QTest::newRow("probe state") << "probestate" << false << true;
    QTest::newRow("core autonomous") << "corestateautonomous" << false << true;
    QTest::newRow("ping") << "ping" << false << false;
}

void TestSensor::typeFlags()
{
    QFETCH(QString, typeRaw);
    QFETCH(bool, message);
    QFETCH(bool, system);
    const Sensor sensor(QJsonObject { { "type_raw", typeRaw } });
    QCOMPARE(sensor.isMessageSensor(), message);
    QCOMPARE(sensor.isSystemSensor(), system);
}

// Copy and move, by constructor or by assignment, carry the name over but set the type back to
// SensorType. The source must hold another type beforehand, or the checks could not fail.
void TestSensor::copyRestoresSensorType()
{
    Sensor changed;
    changed.setType(Vrax::DeviceType);
    changed.setName(QStringLiteral("n"));
    Sensor assigned;
    assigned = changed;
    QCOMPARE(assigned.type(), Vrax::SensorType);
    QCOMPARE(assigned.name(), QStringLiteral("n"));
    QCOMPARE(Sensor(changed).type(), Vrax::SensorType);
    Sensor moved(std::move(changed));
    QCOMPARE(moved.type(), Vrax::SensorType);
    QCOMPARE(moved.name(), QStringLiteral("n"));
    // The move construction has already reset the type, so it is changed again before the move
    // assignment is tried.
    moved.setType(Vrax::DeviceType);
    Sensor moveAssigned;
    moveAssigned = std::move(moved);
    QCOMPARE(moveAssigned.type(), Vrax::SensorType);
    QCOMPARE(moveAssigned.name(), QStringLiteral("n"));
}

void TestSensor::updateFromKeepsKnownAccount()
{
    Sensor stored(row(R"({"objid":7,"name":"Ping"})"));
    stored.setAccountSqlId(3);
    Sensor incoming(row(R"({"objid":7,"name":"Ping"})"));
    // The incoming account id is still the default -1. That counts as a difference, so the result
    // is true, yet the known id 3 is not overwritten.
    QVERIFY(stored.updateFrom(incoming)); // the account ids differ
    QCOMPARE(stored.accountSqlId(), 3);

    // With equal account ids nothing differs any more, and the update reports false until the last
    // value changes.
    incoming.setAccountSqlId(3);
    QVERIFY(!stored.updateFrom(incoming));
    incoming.setLastValue(QStringLiteral("5 ms"));
    QVERIFY(stored.updateFrom(incoming));
    QCOMPARE(stored.lastValue(), QStringLiteral("5 ms"));
}

void TestSensor::wrongTypesReadNeutral()
{
    Sensor sensor;
    // Starts as true, so that the null in the row has to turn it off.
    sensor.setFavorite(true);
    // A present value of the wrong type gives zero or empty, not the default of a new sensor: the
    // text "7" makes the id 0, not 7 or -1. The priority 2.5 also gives 0, as it is not a whole
    // number.
    sensor.readJson(row(R"({"objid":"7","name":[],"lastvalue_raw":"4","favorite_raw":null,"priority":2.5})"));
    QCOMPARE(sensor.objId(), 0);
    QCOMPARE(sensor.name(), QString());
    QCOMPARE(sensor.lastValueRaw(), 0.0);
    QCOMPARE(sensor.priority(), 0);
    QVERIFY(!sensor.favorite());
}

void TestSensor::travelsInVariants()
{
    Sensor sensor(row(R"({"objid":9,"name":"Disk"})"));
    const QVariant value = QVariant::fromValue(sensor);
    QVERIFY(value.canConvert<Sensor>());
    // Needs Sensor to be known to the meta-type system and to have an equality operator.
    QCOMPARE(value.value<Sensor>(), sensor);
}

void TestSensor::pathOfRootGroupSensor()
{
    Sensor sensor(row(R"({"objid":1025,"parentid":40,"name":"Ping","probe":"P","group":"G","device":"D"})"));
    // With id 1025 the text names the device alone, although the row has a probe and a group too;
    // the separator after the last name belongs to the result. Under id 2000 the list below holds
    // all three, outermost first.
    QCOMPARE(sensor.pathText(false, false), QStringLiteral("D > "));
    sensor.setObjId(2000);
    QCOMPARE(sensor.pathList(false, false), (QStringList { "P", "G", "D" }));
}

// The class with Q_OBJECT is declared in a source file, so the generated moc code has to be
// included after it, or its meta-object would be missing at link time.
VRAX_TEST_MAIN(TestSensor)
#include "tst_sensor.moc"
