/*
 * Checks the order that sensorLessThan() gives two sensors, first by column through a data table,
 * then by the tie-breaks that apply when the column's values are equal. The table test passes
 * equal display texts and equal servers, so the sensors themselves decide the result. The
 * tie-break test gives both sensors the same name and varies the texts, the servers and the sort
 * order instead.
 */
#include "desktop/model/Sensor.h"
#include "desktop/tools/SensorLessThan.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <cmath>

namespace {
// Builds a sensor with just an id and a name; the rows add the one value they are about. Distinct
// ids matter, since the id decides when all else is equal.
Sensor sensor(int id, const QString &name)
{
    Sensor s;
    s.setObjId(id);
    s.setName(name);
    return s;
}
} // namespace

class TestSensorLessThan : public QObject
{
    Q_OBJECT
private slots:
    void columns_data();
    void columns();
    void tieBreakKeepsObjectIdsAscending();
};

void TestSensorLessThan::columns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Sensor>("left");
    QTest::addColumn<Sensor>("right");
    QTest::addColumn<bool>("less");
    Sensor a = sensor(1, QStringLiteral("alpha"));
    Sensor b = sensor(2, QStringLiteral("Beta"));
    // By character code "B" (66) comes before "a" (97), so this row holds only when case is
    // ignored.
    QTest::newRow("name ignores case") << 4 << a << b << true;
    QTest::newRow("name, reversed") << 4 << b << a << false;
    Sensor paused = sensor(3, QStringLiteral("x"));
    paused.setStatusRaw(7);
    Sensor down = sensor(4, QStringLiteral("x"));
    down.setStatusRaw(5);
    Sensor unknown = sensor(5, QStringLiteral("x"));
    unknown.setStatusRaw(1);
    Sensor up = sensor(6, QStringLiteral("x"));
    up.setStatusRaw(3);
    // The status order is not the order of the raw numbers: 1 comes before 7, and both 7 and 3
    // come before 5. The last two rows also go against the ids, so the tie-break cannot produce
    // their results.
    QTest::newRow("status: paused before down") << 5 << paused << down << true;
    QTest::newRow("status: down last") << 5 << down << up << false;
    QTest::newRow("status: unknown first") << 5 << unknown << paused << true;
    Sensor low = sensor(7, QStringLiteral("x"));
    low.setPriority(1);
    Sensor high = sensor(8, QStringLiteral("x"));
    high.setPriority(5);
    QTest::newRow("priority") << 8 << high << low << false;
    Sensor ping = sensor(9, QStringLiteral("x"));
    ping.setTypeRaw(QStringLiteral("ping"));
    ping.setLastValueRaw(20);
    Sensor http = sensor(10, QStringLiteral("x"));
    http.setTypeRaw(QStringLiteral("HTTP"));
    http.setLastValueRaw(5);
    QTest::newRow("last value: type first") << 7 << http << ping << true;
    // The copy keeps the type, so the values decide: 3 is less than 20, although id 11 is higher
    // than id 9.
    Sensor ping2 = ping;
    ping2.setObjId(11);
    ping2.setLastValueRaw(3);
    QTest::newRow("last value: raw number") << 7 << ping2 << ping << true;
    // This copy keeps id 9 as well, so neither type nor id can decide. NaN must not count as less
    // than 20.
    Sensor nan = ping;
    nan.setLastValueRaw(std::nan(""));
    QTest::newRow("last value: no number") << 7 << nan << ping << false;
}

void TestSensorLessThan::columns()
{
    QFETCH(int, column);
    QFETCH(Sensor, left);
    QFETCH(Sensor, right);
    QFETCH(bool, less);
    const QString text = QStringLiteral("server");
    QCOMPARE(sensorLessThan(column, left, right, text, text, 1, 1, Qt::AscendingOrder), less);
}

void TestSensorLessThan::tieBreakKeepsObjectIdsAscending()
{
    const Sensor first = sensor(10, QStringLiteral("same"));
    const Sensor second = sensor(20, QStringLiteral("same"));
    const QString text = QStringLiteral("server");
    // A descending sort asks with the arguments swapped: the lower id still comes first.
    QVERIFY(sensorLessThan(4, first, second, text, text, 1, 1, Qt::AscendingOrder));
    QVERIFY(sensorLessThan(4, second, first, text, text, 1, 1, Qt::DescendingOrder));
    // A sensor must not be less than itself, as sorting algorithms rely on a strict order.
    QVERIFY(!sensorLessThan(4, first, first, text, text, 1, 1, Qt::AscendingOrder));
    // Display texts, then servers, decide before the ids.
    QVERIFY(sensorLessThan(4, second, first, QStringLiteral("a"), QStringLiteral("B"), 1, 1, Qt::AscendingOrder));
    // With equal texts, server 1 comes before server 2 even though id 20 is higher than id 10.
    // This holds for column 99 as well as for column 0.
    QVERIFY(sensorLessThan(99, second, first, text, text, 1, 2, Qt::AscendingOrder));
    QVERIFY(sensorLessThan(0, second, first, text, text, 1, 2, Qt::AscendingOrder));
}

VRAX_TEST_MAIN(TestSensorLessThan)
#include "tst_sensorlessthan.moc"
