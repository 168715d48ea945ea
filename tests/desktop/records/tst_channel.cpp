/*
 * Feeds hand-written JSON rows to the channel records and checks which class the factory picks,
 * how lookup entries are filtered, ordered and marked as current, and where a value lands on the
 * gauge. The gauge rescales the graph range to 0 to 1000, and its dial sweeps 260 degrees from 230
 * to 490. Lookup tests build their eight-part entries with a helper; gauge tests construct
 * ValueChannel directly and so bypass the factory.
 */
#include "desktop/records/Channel.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

// Malformed JSON parses to an empty object, so a typo in a test row shows up as a channel without
// members, not as a parse error.
std::unique_ptr<Channel> channel(const QByteArray &json)
{
    return std::unique_ptr<Channel>(Channel::fromJson(QJsonDocument::fromJson(json).object()));
}

std::unique_ptr<ValueChannel> valueChannel(const QByteArray &json)
{
    return std::make_unique<ValueChannel>(QJsonDocument::fromJson(json).object());
}

// Argument order differs from array order: the upper bound goes to position 3 and the type to
// position 4. Numbers are written as text, and an entry with seven or nine parts would be dropped.
QJsonArray lookup(int value, const QString &text, const QString &state, int type = 0, int to = 0)
{
    return QJsonArray { QString::number(value), text, state, QString::number(to), QString::number(type), "", "", "" };
}

std::unique_ptr<LookupChannel> lookupChannel(const QJsonArray &lookups, double lastValue, int status = 3)
{
    return std::make_unique<LookupChannel>(
        QJsonObject { { "id", 1 }, { "lookups", lookups }, { "lastvalueraw", lastValue }, { "status", status } });
}

QList<int> states(const LookupChannel &channel)
{
    QList<int> result;
    for (const LookupEntry &entry : channel.entries())
        result << entry.state;
    return result;
}

} // namespace

class TestChannel : public QObject
{
    Q_OBJECT

private slots:
    void factoryChoosesKind();
    void rowsWithoutValueAreInvalid();
    void sensorRow();
    void statistics();
    void lookupElements_data();
    void lookupElements();
    void lookupStatesSorted();
    void pausedLookupIsInactive();
    void bitField();
    void rangeLookup();
    void rescaledNeedle();
    void valueAboveRangeWidensIt();
    void withoutGraphMax();
    void averageMarker_data();
    void averageMarker();
    void status6();
    void limitMode_data();
    void limitMode();
    void zeroRangeHasDefinedDial();
};

void TestChannel::factoryChoosesKind()
{
    QCOMPARE(channel(R"({"lookups":[],"lastvalueraw":1})")->kind(), 1);
    QCOMPARE(channel(R"({"lastvalueraw":1})")->kind(), 0);
    QVERIFY(dynamic_cast<LookupChannel *>(channel(R"({"lookups":[]})").get()));
}

// A missing lastvalueraw and one given as text both make the row invalid, yet its other members
// are still read.
void TestChannel::rowsWithoutValueAreInvalid()
{
    const auto lookupRow = channel(R"({"id":4,"name":"State","lookups":[]})");
    QVERIFY(!lookupRow->isValid());
    QCOMPARE(lookupRow->name(), QStringLiteral("State"));
    const auto textValue = channel(R"({"id":5,"name":"Load","lastvalue":"5 %","lastvalueraw":"5"})");
    QVERIFY(!textValue->isValid());
    QCOMPARE(textValue->lastValue(), QStringLiteral("5 %"));
    QCOMPARE(textValue->id(), 5);
}

void TestChannel::sensorRow()
{
    const auto row = channel(R"({"sensorprio":5,"lastvalueraw":1})");
    QVERIFY(row->isSensorRow());
    QVERIFY(row->isPrimary());
    QCOMPARE(row->kindLabel(), QStringLiteral("Sensor"));
    QVERIFY(!channel(R"({"sensorprio":4,"lastvalueraw":1})")->isPrimary());
    QCOMPARE(channel(R"({"lastvalueraw":1})")->kindLabel(), QStringLiteral("Channel"));
}

// With a raw value present, an absent statistic reads N/A and one of the wrong type reads empty;
// without a raw value the text is No data. A numeric lastvalue is printed with six significant
// digits, so 1234567 becomes 1.23457e+06.
void TestChannel::statistics()
{
    const auto present = channel(R"({"lastvalueraw":1,"alltimeminimum":"1 ms","average":5,"lastvalue":1234567})");
    QCOMPARE(present->allTimeMinimum(), QStringLiteral("1 ms"));
    QCOMPARE(present->average(), QString());
    QCOMPARE(present->allTimeMaximum(), QStringLiteral("N/A"));
    QCOMPARE(present->lastValue(), QStringLiteral("1.23457e+06"));
    QCOMPARE(channel(R"({"name":"x"})")->allTimeMinimum(), QStringLiteral("No data"));
}

void TestChannel::lookupElements_data()
{
    QTest::addColumn<QJsonArray>("element");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("seven values") << QJsonArray { "1", "a", "1", "0", "0", "", "" } << QList<int>();
    QTest::newRow("nine values") << QJsonArray { "1", "a", "1", "0", "0", "", "", "", "" } << QList<int>();
    QTest::newRow("empty state") << lookup(1, "a", "") << QList<int>();
    QTest::newRow("state 4") << lookup(1, "a", "4") << QList<int>();
    // Unlike an empty state, unreadable text keeps the entry and gives it state 3.
    QTest::newRow("state not a number") << lookup(1, "a", "x") << QList<int> { 3 };
    QTest::newRow("not an array") << QJsonArray() << QList<int>();
}

void TestChannel::lookupElements()
{
    QFETCH(QJsonArray, element);
    QFETCH(QList<int>, expected);
    // An empty element marks the last row: the list then holds the plain text 1 in place of an
    // array.
    const QJsonArray lookups = element.isEmpty() ? QJsonArray { "1" } : QJsonArray { element };
    QCOMPARE(states(*lookupChannel(lookups, 1)), expected);
}

// Raw states are mapped, and the mapped ones are sorted: 1 becomes 0, 3 becomes 1, 2 stays 2 and 0
// becomes 3. The order is therefore ok, warn, err, off, and the last value 2 matches warn at index
// 1.
void TestChannel::lookupStatesSorted()
{
    const auto lookups = lookupChannel(
        QJsonArray { lookup(1, "ok", "1"), lookup(2, "warn", "3"), lookup(3, "err", "2"), lookup(4, "off", "0") }, 2);
    QCOMPARE(states(*lookups), (QList<int> { 0, 1, 2, 3 }));
    const QList<LookupEntry> entries = lookups->entries();
    QVERIFY(entries.at(1).current);
    QVERIFY(!entries.at(0).current);
}

// Status 7 overrides the entries' own states: raw state 1 gives 0 in the other tests and 3 here.
void TestChannel::pausedLookupIsInactive()
{
    const auto paused = lookupChannel(QJsonArray { lookup(1, "ok", "1"), lookup(2, "odd", "7") }, 1, 7);
    QCOMPARE(states(*paused), (QList<int> { 3, 3 }));
}

// Type 1 entries are bit masks. The value 5 is 4 + 1, so masks 1 and 4 match and 2 does not. The
// row has no lastvalue; the display text joins the matching names.
void TestChannel::bitField()
{
    const auto bits = lookupChannel(
        QJsonArray { lookup(1, "one", "1", 1), lookup(2, "two", "3", 1), lookup(4, "four", "2", 1) }, 5);
    QCOMPARE(bits->kind(), 2);
    QCOMPARE(bits->lastValue(), QStringLiteral("one, four"));
    const QList<LookupEntry> entries = bits->entries();
    QCOMPARE(states(*bits), (QList<int> { 0, 1, 2 })); // array order, not sorted
    QVERIFY(entries.at(0).current);
    QVERIFY(!entries.at(1).current);
    QVERIFY(entries.at(2).current);
}

// Type 2 entries cover a range that includes its upper bound: 20 falls into 10 to 20, not into 21
// to 30.
void TestChannel::rangeLookup()
{
    const auto ranges = lookupChannel(QJsonArray { lookup(10, "low", "1", 2, 20), lookup(21, "high", "2", 2, 30) }, 20);
    QVERIFY(ranges->entries().at(0).current);
    QVERIFY(!ranges->entries().at(1).current);
}

// 50 of 200 is a quarter, so the raw value becomes 250 and the needle 230 + 0.25 * 260 = 295
// degrees. Arcs count in sixteenths of a degree, as QPainter does: -2240 is -140 degrees and -4160
// is the whole sweep of 260, negative for clockwise.
void TestChannel::rescaledNeedle()
{
    const auto value = valueChannel(R"({"status":3,"graphminraw":0,"graphmaxraw":200,"lastvalueraw":50,
        "lastvalue":"50"})");
    QCOMPARE(value->lastValueRaw(), 250.0);
    QCOMPARE(value->graphMax(), 1000.0);
    QCOMPARE(value->needleAngle(), 295.0);
    QCOMPARE(value->activeArcs().size(), 1);
    QCOMPARE(value->activeArcs().first().start, -2240.0);
    QCOMPARE(value->activeArcs().first().span, -4160.0);
    QVERIFY(value->hasValue());
}

// 400 lies above the maximum of 200 and becomes the end of the range, so it maps to 1000 and the
// needle to 230 + 260 = 490.
void TestChannel::valueAboveRangeWidensIt()
{
    const auto value = valueChannel(R"({"status":3,"graphminraw":0,"graphmaxraw":200,"lastvalueraw":400})");
    QCOMPARE(value->needleAngle(), 490.0);
    QCOMPARE(value->lastValueRaw(), 1000.0);
}

// With no maximum there is nothing to scale against: 500 stays 500 and the dial has an inactive
// arc only.
void TestChannel::withoutGraphMax()
{
    const auto value = valueChannel(R"({"status":3,"graphminraw":0,"lastvalueraw":500})");
    QCOMPARE(value->lastValueRaw(), 500.0);
    QVERIFY(value->activeArcs().isEmpty());
    QCOMPARE(value->inactiveArcs().size(), 1);
}

void TestChannel::averageMarker_data()
{
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("expected");
    // Averages this near either end give 0, an angle outside the dial's sweep; 50 percent gives
    // 230 + 130 = 360.
    QTest::newRow("3 percent") << 3.0 << 0.0;
    QTest::newRow("97 percent") << 97.0 << 0.0;
    QTest::newRow("half") << 50.0 << 360.0;
}

void TestChannel::averageMarker()
{
    QFETCH(double, average);
    QFETCH(double, expected);
    const auto value = valueChannel(QJsonDocument(
        QJsonObject { { "status", 3 }, { "graphminraw", 0 }, { "graphmaxraw", 100 }, { "lastvalueraw", 10 },
            { "averageraw", average } }).toJson());
    QCOMPARE(value->averageAngle(), expected);
}

// Status 6 replaces the active arc with an inactive one but leaves the needle where the value puts
// it.
void TestChannel::status6()
{
    const auto value = valueChannel(R"({"status":6,"graphminraw":0,"graphmaxraw":100,"lastvalueraw":50})");
    QVERIFY(value->activeArcs().isEmpty());
    QCOMPARE(value->inactiveArcs().size(), 1);
    QCOMPARE(value->needleAngle(), 360.0);
}

// The JSON type matters: the text 1 does not switch the limits on, while the number 1 and true do.
void TestChannel::limitMode_data()
{
    QTest::addColumn<QJsonValue>("mode");
    QTest::addColumn<bool>("zones");
    QTest::newRow("text 1") << QJsonValue("1") << false;
    QTest::newRow("number 1") << QJsonValue(1) << true;
    QTest::newRow("true") << QJsonValue(true) << true;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
}

void TestChannel::limitMode()
{
    QFETCH(QJsonValue, mode);
    QFETCH(bool, zones);
    QJsonObject row { { "status", 3 }, { "graphminraw", 0 }, { "graphmaxraw", 100 }, { "lastvalueraw", 10 },
        { "limitmaxwarning", 80 }, { "limitmaxerror", 90 } };
    if (!mode.isUndefined())
        row.insert("limitmode", mode);
    const ValueChannel value(row);
    QCOMPARE(value.warningArcs().size(), zones ? 1 : 0);
    QCOMPARE(value.errorArcs().size(), zones ? 1 : 0);
    QCOMPARE(value.limitMaxWarning().has_value(), zones);
    if (zones)
        QCOMPARE(*value.limitMaxWarning(), 800.0);
}

// Minimum equals maximum here, and dividing by that zero width would give NaN or infinity. The
// needle rests at the start angle 230 instead, and the limit reads as unset.
void TestChannel::zeroRangeHasDefinedDial()
{
    const auto value = valueChannel(R"({"status":3,"graphminraw":0,"graphmaxraw":0,"lastvalueraw":0,
        "averageraw":0,"limitmode":true,"limitmaxwarning":0})");
    QVERIFY(std::isfinite(value->needleAngle()));
    QCOMPARE(value->needleAngle(), 230.0);
    QCOMPARE(value->averageAngle(), 0.0);
    for (const GaugeArc &arc : value->activeArcs() + value->warningArcs()) {
        QVERIFY(std::isfinite(arc.start));
        QVERIFY(std::isfinite(arc.span));
    }
    QVERIFY(!value->limitMaxWarning().has_value());
}

VRAX_TEST_MAIN(TestChannel)
#include "tst_channel.moc"
