/*
 * Checks compareServerObjects, the less-than behind sorting sensors, first pair by pair for single
 * columns and then through whole sorts. Each call passes a column number, two sensors, a text and
 * a number for each side's server, and the sort order. The tests pin the chain of decisions: the
 * column's own value, then the server texts, then the server numbers, and last the object ids
 * compared as text. They also pin where a last value that is not a number goes.
 */
#include "desktop/model/CompareServerObjects.h"
#include "desktop/records/Sensor.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <cmath>

namespace {
// Fields not set here keep their defaults, so two sensors with the same name differ only by id
// until a test sets more.
Sensor sensor(int id, const QString &name)
{
    Sensor s;
    s.setObjId(id);
    s.setName(name);
    return s;
}
} // namespace

class TestCompareServerObjects : public QObject
{
    Q_OBJECT
private slots:
    void columns_data();
    void columns();
    void tieBreakKeepsObjectIdsAscending();
    void objectIdsCompareAsText();
    void lastValueIsAStrictOrder();
    void noNumberNeverLeadsItsType_data();
    void noNumberNeverLeadsItsType();
};

// Each row asks whether left sorts before right in ascending order. The rows use column 4 for the
// name, 5 for the status, 7 for the last value and 8 for the priority.
void TestCompareServerObjects::columns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Sensor>("left");
    QTest::addColumn<Sensor>("right");
    QTest::addColumn<bool>("less");
    Sensor a = sensor(1, QStringLiteral("alpha"));
    Sensor b = sensor(2, QStringLiteral("Beta"));
    // A case-sensitive compare would put "Beta" first, since capital letters have the lower codes.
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
    // The status order is not that of the raw numbers: 7 comes before 5 here, and 13 before 10
    // further down.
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
    Sensor ping2 = ping;
    ping2.setObjId(11);
    ping2.setLastValueRaw(3);
    // 3 comes before 20 as a number; compared as text, "20" would come first.
    QTest::newRow("last value: raw number") << 7 << ping2 << ping << true;
    // The copy keeps id 9, so it differs from ping by its last value alone.
    Sensor nan = ping;
    nan.setLastValueRaw(std::nan(""));
    QTest::newRow("last value: no number after a number") << 7 << nan << ping << false;
    // With a plain less-than every comparison with NaN is false, and the equal ids cannot decide
    // either, so this is true only if NaN is ranked explicitly.
    QTest::newRow("last value: a number before no number") << 7 << ping << nan << true;
    Sensor nanText = nan;
    nanText.setObjId(12);
    nanText.setLastValue(QStringLiteral("b"));
    // The rows added above hold their own copies, so this text affects only the row that follows.
    nan.setLastValue(QStringLiteral("a"));
    // The ids alone would give the opposite answer, because "12" comes before "9" as text; so the
    // display text must decide first.
    QTest::newRow("last value: two without number fall to the text") << 7 << nan << nanText << true;
    Sensor unusual = sensor(13, QStringLiteral("x"));
    unusual.setStatusRaw(10);
    Sensor partial = sensor(14, QStringLiteral("x"));
    partial.setStatusRaw(14);
    Sensor ack = sensor(15, QStringLiteral("x"));
    ack.setStatusRaw(13);
    QTest::newRow("status: up before acknowledged") << 5 << up << ack << true;
    QTest::newRow("status: acknowledged before unusual") << 5 << ack << unusual << true;
    QTest::newRow("status: partial before down") << 5 << partial << down << true;
    QTest::newRow("status: unusual after warning") << 5 << unusual << ping << false;
}

void TestCompareServerObjects::columns()
{
    QFETCH(int, column);
    QFETCH(Sensor, left);
    QFETCH(Sensor, right);
    QFETCH(bool, less);
    // Same server text and number on both sides, so only the sensors can decide.
    const QString text = QStringLiteral("server");
    QCOMPARE(compareServerObjects(column, left, right, text, text, 1, 1, Qt::AscendingOrder), less);
}

void TestCompareServerObjects::tieBreakKeepsObjectIdsAscending()
{
    const Sensor first = sensor(10, QStringLiteral("same"));
    const Sensor second = sensor(20, QStringLiteral("same"));
    const QString text = QStringLiteral("server");
    // A descending sort asks with the arguments swapped: the lower id still comes first.
    QVERIFY(compareServerObjects(4, first, second, text, text, 1, 1, Qt::AscendingOrder));
    // True for swapped arguments means that the tie-break looks at the order argument; without
    // that, descending sorts would reverse rows of equal value.
    QVERIFY(compareServerObjects(4, second, first, text, text, 1, 1, Qt::DescendingOrder));
    // A sensor is never less than itself, as the standard sort algorithms require.
    QVERIFY(!compareServerObjects(4, first, first, text, text, 1, 1, Qt::AscendingOrder));
    // Display texts, then servers, decide before the ids.
    QVERIFY(compareServerObjects(4, second, first, QStringLiteral("a"), QStringLiteral("B"), 1, 1, Qt::AscendingOrder));
    // With the texts equal, server number 1 goes before 2, even though the id on that side is the
    // higher one. Columns 99 and 0 give no difference of their own here.
    QVERIFY(compareServerObjects(99, second, first, text, text, 1, 2, Qt::AscendingOrder));
    QVERIFY(compareServerObjects(0, second, first, text, text, 1, 2, Qt::AscendingOrder));
}

// As text "100" comes before "99", because '1' is lower than '9'. A change to a numeric tie-break
// would turn both results round.
void TestCompareServerObjects::objectIdsCompareAsText()
{
    const Sensor hundred = sensor(100, QStringLiteral("same"));
    const Sensor ninetyNine = sensor(99, QStringLiteral("same"));
    const QString text = QStringLiteral("server");
    QVERIFY(compareServerObjects(4, hundred, ninetyNine, text, text, 1, 1, Qt::AscendingOrder));
    QVERIFY(!compareServerObjects(4, ninetyNine, hundred, text, text, 1, 1, Qt::AscendingOrder));
}

// A sort over rows whose last values include some that are no number must see a strict weak order, or its result
// is undefined.
void TestCompareServerObjects::lastValueIsAStrictOrder()
{
    QList<Sensor> rows;
    // Two NaN and two equal values of 3 make the comparison fall through to the tie-break as well.
    const QList<double> values { 3, std::nan(""), -1, 3, std::nan(""), 1e9, 0 };
    for (int i = 0; i < values.size(); ++i) {
        Sensor row = sensor(i + 1, QStringLiteral("x"));
        row.setTypeRaw(QStringLiteral("ping"));
        row.setLastValueRaw(values.at(i));
        rows.append(row);
    }
    const QString text = QStringLiteral("server");
    const auto less = [&](const Sensor &a, const Sensor &b) {
        return compareServerObjects(7, a, b, text, text, 1, 1, Qt::AscendingOrder);
    };
    // Tries every triple of the rows: nothing is less than itself, no pair is less both ways, and
    // less-than carries over from a to b to c.
    for (const Sensor &a : rows) {
        QVERIFY(!less(a, a));
        for (const Sensor &b : rows) {
            QVERIFY(!(less(a, b) && less(b, a)));
            for (const Sensor &c : rows) {
                if (less(a, b) && less(b, c))
                    QVERIFY(less(a, c));
            }
        }
    }
    std::sort(rows.begin(), rows.end(), less);
    QList<int> order;
    for (const Sensor &row : std::as_const(rows))
        order.append(row.objId());
    // The ids stand for -1, 0, 3, 3, 1e9, NaN, NaN. std::sort does not keep equal rows in place,
    // but the id tie-break leaves no equal rows, so there is just one correct result.
    QCOMPARE(order, (QList<int> { 3, 7, 1, 4, 6, 2, 5 }));
}

void TestCompareServerObjects::noNumberNeverLeadsItsType_data()
{
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QList<int>>("shown");
    // Ascending gives ping with -2, 0, 5 and NaN, then snmp with 1 and NaN. Descending turns the
    // types and numbers round, yet NaN still ends its type: snmp 1, NaN, then ping 5, 0, -2, NaN.
    QTest::newRow("ascending") << Qt::AscendingOrder << QList<int> { 3, 1, 2, 4, 6, 5 };
    QTest::newRow("descending") << Qt::DescendingOrder << QList<int> { 6, 5, 2, 1, 3, 4 };
}

// A sensor whose last value is no number comes after every sensor of its type, whichever way the column is sorted,
// and the types never interleave. A descending sort asks with the two sensors swapped, as the table's proxy does.
void TestCompareServerObjects::noNumberNeverLeadsItsType()
{
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, shown);
    const QList<std::pair<QString, double>> values { { "ping", 0 }, { "ping", 5 }, { "ping", -2 }, { "ping", NAN },
        { "snmp", NAN }, { "snmp", 1 } };
    QList<Sensor> rows;
    for (int i = 0; i < values.size(); ++i) {
        Sensor row = sensor(i + 1, QStringLiteral("x"));
        row.setTypeRaw(values.at(i).first);
        row.setLastValueRaw(values.at(i).second);
        rows.append(row);
    }
    const QString text = QStringLiteral("server");
    std::stable_sort(rows.begin(), rows.end(), [&](const Sensor &a, const Sensor &b) {
        // Swapping the arguments alone would bring NaN to the front in a descending sort. The
        // comparison is therefore also told the order, and must answer the other way for NaN when
        // it is descending.
        return order == Qt::AscendingOrder ? compareServerObjects(7, a, b, text, text, 1, 1, order)
                                           : compareServerObjects(7, b, a, text, text, 1, 1, order);
    });
    QList<int> ids;
    for (const Sensor &row : std::as_const(rows))
        ids.append(row.objId());
    QCOMPARE(ids, shown);
}

VRAX_TEST_MAIN(TestCompareServerObjects)
#include "tst_compareserverobjects.moc"
