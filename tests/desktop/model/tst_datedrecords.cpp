/*
 * Builds log entries, dataset items, tickets, ticket history lines and UDP messages from small
 * JSON rows and checks the values they give back. Dates arrive as day counts with a fraction,
 * where 45000.5 is noon on 15 March 2023, and most records also take the account's time zone. The
 * tests fix which of two date fields wins, what a missing or wrongly typed field turns into, and
 * which texts are escaped for display.
 */
#include "desktop/model/DatasetItem.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/UdpMessage.h"
#include "desktop/records/Ticket.h"
#include "desktop/records/TicketHistoryItem.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that is not valid JSON would give an empty object without any error, and the record would
// then show its defaults.
QJsonObject row(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The texts end in Z, so the result is a moment in UTC.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// The offset is in seconds: 7200 is two hours east of UTC, with no daylight saving.
const QTimeZone plusTwo(7200);

} // namespace

class TestDatedRecords : public QObject
{
    Q_OBJECT

private slots:
    void logEntryDate_data();
    void logEntryDate();
    void logEntryFields();
    void datasetItem();
    void ticketDate_data();
    void ticketDate();
    void ticketEquality();
    void ticketAge_data();
    void ticketAge();
    void ticketDateAfterADay_data();
    void ticketDateAfterADay();
    void historyLine_data();
    void historyLine();
    void trapValues();
    void syslogValues();
    void valuesOutsideTheKindAreInvalid();
    void messageDate();
};

void TestDatedRecords::logEntryDate_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("wallClock");

    // usertime is taken as it stands: the fraction .5 gives 12:00 on the clock, not moved by the
    // account's two hours.
    QTest::newRow("usertime wins") << QByteArray(R"({"usertime":45000.5,"datetime_raw":45000.25})")
                                   << utc("2023-03-15T12:00:00Z") << "12:00:00";
    // A usertime that is not a number is passed over. The raw value .25 is 06:00 UTC, which the
    // account's zone shows as 08:00.
    QTest::newRow("datetime_raw in account zone")
        << QByteArray(R"({"usertime":"x","datetime_raw":45000.25})") << utc("2023-03-15T06:00:00Z") << "08:00:00";
    // Without a date the entry falls back to the start of 1970, which is still a valid date. The
    // empty clock text skips the clock check.
    QTest::newRow("neither") << QByteArray("{}") << utc("1970-01-01T00:00:00Z") << "";
}

void TestDatedRecords::logEntryDate()
{
    QFETCH(QByteArray, json);
    QFETCH(QDateTime, moment);
    QFETCH(QString, wallClock);
    const LogEntry entry(row(json), plusTwo);
    QVERIFY(entry.dateTime().isValid());
    // QDateTime compares moments whatever their zones, so this alone would not notice a wrong
    // zone; the clock time below does.
    QCOMPARE(entry.dateTime(), moment);
    if (!wallClock.isEmpty())
        QCOMPARE(entry.dateTime().time().toString(Qt::ISODate), wallClock);
}

void TestDatedRecords::logEntryFields()
{
    // The message is read from message_raw, and the other fields from keys of their own.
    const LogEntry entry(row(R"({"objid":5,"parent":"Probe","type":"Ping","name":"n","status":"Up",
        "message_raw":"m","status_raw":607,"user":"admin","basetype":"sensor","clusternode":"node1"})"),
        plusTwo);
    QCOMPARE(entry.objId(), 5);
    QCOMPARE(entry.statusRaw(), 607);
    QCOMPARE(entry.message(), QStringLiteral("m"));
    QCOMPARE(entry.clusterNode(), QStringLiteral("node1"));
    QCOMPARE(entry.baseType(), QStringLiteral("sensor"));

    // Missing numbers read as 0.
    const LogEntry empty(QJsonObject(), plusTwo);
    QCOMPARE(empty.objId(), 0);
    QCOMPARE(empty.statusRaw(), 0);
    QVERIFY(QVariant::fromValue(entry).canConvert<LogEntry>());
}

void TestDatedRecords::datasetItem()
{
    // A raw date sent as text does not count as a number. It reads as 0, and the server's own date
    // text is kept; a missing value_raw reads as 0 too.
    const DatasetItem text(row(R"({"datetime":"yesterday","datetime_raw":"45000","value":"5 %"})"), 3, plusTwo);
    QCOMPARE(text.dateTimeText(), QStringLiteral("yesterday"));
    QCOMPARE(text.dateTimeRaw(), 0.0);
    QCOMPARE(text.valueRaw(), 0.0);
    QCOMPARE(text.value(), QStringLiteral("5 %"));
    QCOMPARE(text.index(), 3);

    const DatasetItem number(row(R"({"datetime":"yesterday","datetime_raw":45000.25,"value_raw":5.5})"), 0, plusTwo);
    // With a numeric raw date the item makes its own text and drops the one from the server.
    QVERIFY(number.dateTimeText() != QStringLiteral("yesterday"));
    QVERIFY(!number.dateTimeText().isEmpty());
    QCOMPARE(number.valueRaw(), 5.5);
    QCOMPARE(QVariant::fromValue(number).value<DatasetItem>().dateTimeRaw(), 45000.25);
}

void TestDatedRecords::ticketDate_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QDateTime>("expected");
    // A ticket is built without a zone. A numeric usertime wins over datetime_raw, while one sent
    // as text is ignored even if it holds a number.
    QTest::newRow("datetime_raw") << QByteArray(R"({"datetime_raw":45000.5})") << utc("2023-03-15T12:00:00Z");
    QTest::newRow("usertime") << QByteArray(R"({"datetime_raw":45000.5,"usertime":45000.25})")
                              << utc("2023-03-15T06:00:00Z");
    QTest::newRow("usertime text") << QByteArray(R"({"datetime_raw":45000.5,"usertime":"45000.25"})")
                                   << utc("2023-03-15T12:00:00Z");
    // No date counts as 0, which is the day the count starts from, unlike the 1970 of a log entry.
    QTest::newRow("none") << QByteArray("{}") << utc("1899-12-30T00:00:00Z");
}

void TestDatedRecords::ticketDate()
{
    QFETCH(QByteArray, json);
    QFETCH(QDateTime, expected);
    const Ticket ticket(row(json));
    QCOMPARE(ticket.dateTime(), expected);
    // Checked separately, because equal moments compare as equal whatever their time spec.
    QCOMPARE(ticket.dateTime().timeSpec(), Qt::TimeZone);
}

void TestDatedRecords::ticketEquality()
{
    const Ticket ticket(row(R"({"parentid_raw":12,"message":"Disk full","status_raw":1,"tickettype_raw":2,
        "priority":3,"user":"admin","user_raw":100,"objid":12,"name":"n","type_raw":1,"basetype":"ticket"})"));
    QCOMPARE(ticket.parentId(), 12);
    QCOMPARE(ticket.ticketType(), 2);
    // The copy is tested through !=, the same operator that must see the single changed field, the
    // message, below.
    Ticket copy = ticket;
    QVERIFY(!(copy != ticket));
    const Ticket other(row(R"({"parentid_raw":12,"message":"Disk empty","status_raw":1,"tickettype_raw":2,
        "priority":3,"user":"admin","user_raw":100,"objid":12,"name":"n","type_raw":1,"basetype":"ticket"})"));
    QVERIFY(other != ticket);
}

void TestDatedRecords::ticketAge_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");
    // The rows sit on both sides of each limit: seconds below 300, minutes below 3600, hours and
    // minutes below a day. Parts are cut off, not rounded, so 3599 s is 59 m. A moment before the
    // ticket's date gives negative seconds.
    QTest::newRow("299 s") << 299 << "299 s ago";
    QTest::newRow("300 s") << 300 << "5 m ago";
    QTest::newRow("3599 s") << 3599 << "59 m ago";
    QTest::newRow("3600 s") << 3600 << "1 h 0 m ago";
    QTest::newRow("86399 s") << 86399 << "23 h 59 m ago";
    QTest::newRow("future") << -20 << "-20 s ago";
}

void TestDatedRecords::ticketAge()
{
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    const Ticket ticket(row(R"({"datetime_raw":45000.5})"));
    // The present moment is passed in, so the result does not depend on the clock of the machine.
    QCOMPARE(ticket.formatAgeText(ticket.dateTime().addSecs(seconds), plusTwo), expected);
    // From exactly 86400 s, one full day, the text is no longer an age.
    QVERIFY(!ticket.formatAgeText(ticket.dateTime().addSecs(86400), plusTwo).contains(QLatin1String("ago")));
}

void TestDatedRecords::ticketDateAfterADay_data()
{
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("zoneName");
    // The ticket is from 12:00 UTC, so the clock shows 14:00 two hours further east.
    QTest::newRow("server user in UTC+02:00") << plusTwo << "14:00"
                                              << " UTC+02";
    QTest::newRow("server user in the machine's zone") << QTimeZone::utc() << "12:00"
                                                       << "";
    // An invalid zone is treated like the machine's own: its clock is used and no zone is named.
    QTest::newRow("zone not known yet") << QTimeZone() << "12:00"
                                        << "";
}

// A ticket older than a day shows its date at the clock of the server user's zone, as the ticket's page and the
// other screens do, and names that zone when it is not the machine's (UTC here).
void TestDatedRecords::ticketDateAfterADay()
{
    QFETCH(QTimeZone, zone);
    QFETCH(QString, clock);
    QFETCH(QString, zoneName);
    const Ticket ticket(row(R"({"datetime_raw":45000.5})"));
    const QString shown = ticket.formatAgeText(ticket.dateTime().addDays(2), zone);
    QVERIFY2(shown.contains(clock), qPrintable(shown));
    // An empty name needs its own check, because every text ends with an empty one.
    if (zoneName.isEmpty())
        QVERIFY2(!shown.contains(QStringLiteral("UTC")), qPrintable(shown));
    else
        QVERIFY2(shown.endsWith(zoneName), qPrintable(shown));
}

void TestDatedRecords::historyLine_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("modifier");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opened") << 0 << "Ann"
                            << "Opened by <b>Ann</b>";
    QTest::newRow("resolved") << 3 << "Ann"
                              << "Resolved by <b>Ann</b>";
    QTest::newRow("reopened") << 5 << "Ann"
                              << "Reopened by <b>Ann</b>";
    // An action number without a wording gives an empty line, not a half-built sentence.
    QTest::newRow("unknown action") << 9 << "Ann"
                                    << "";
    // The line is itself markup, with the name in bold, so the name must be escaped or its tags
    // would take effect.
    QTest::newRow("markup in the name is escaped") << 2 << "<img src=x onerror=alert(1)>"
                                                   << "Edited by <b>&lt;img src=x onerror=alert(1)&gt;</b>";
}

void TestDatedRecords::historyLine()
{
    QFETCH(int, action);
    QFETCH(QString, modifier);
    QFETCH(QString, expected);
    const TicketHistoryItem item(QJsonObject { { "actions_raw", action }, { "modifiedby", modifier } }, plusTwo);
    QCOMPARE(item.text(), expected);
    // The row has no date, so the item gets the zero day. That moment is midnight UTC, though the
    // item carries the account's zone.
    QCOMPARE(item.dateTime(), utc("1899-12-30T00:00:00Z"));
    QCOMPARE(item.dateTime().timeZone(), plusTwo);
}

void TestDatedRecords::trapValues()
{
    // The raw string leaves \n and \r to the JSON parser, which turns them into real control
    // characters.
    const UdpMessage trap(row(R"({"source":"10.0.0.1","host":"agent","message":"ent","value":"a\nb\r\nc <x>",
        "msgid":"6","name":"spec","knowntime":"1234","condition":"2"})"),
        0, plusTwo);
    QCOMPARE(trap.valueCount(), 8);
    QCOMPARE(trap.value(0).toString(), QStringLiteral("10.0.0.1"));
    // Each line feed becomes a <br> while the carriage return stays, and the angle brackets are
    // escaped so that only the added breaks are markup.
    QCOMPARE(trap.value(3).toString(), QStringLiteral("a<br>b\r<br>c &lt;x&gt;"));
    // msgid, knowntime and condition come as text and are given out as integers.
    QCOMPARE(trap.value(4), QVariant(6));
    QCOMPARE(trap.value(6), QVariant(1234));
    QCOMPARE(trap.value(7), QVariant(2));

    const UdpMessage numbers(row(R"({"source":"s","msgid":6})"), 0, plusTwo);
    QCOMPARE(numbers.valueCount(), 8);
    // Only text is converted: a msgid sent as a JSON number gives 0.
    QCOMPARE(numbers.value(4), QVariant(0));
    QCOMPARE(numbers.value(1).toString(), QString());
}

void TestDatedRecords::syslogValues()
{
    const UdpMessage syslog(row(R"({"source":"s","message":"m","host":"h","knowntime":"kt","condition":"3",
        "tags":"t","location":"l","name":"app","procid":"42","msgid":"ID7","value":"data"})"),
        2, plusTwo);
    // This kind has 11 values, against 8 for kind 0, in an order of its own.
    QCOMPARE(syslog.valueCount(), 11);
    QStringList texts;
    for (int i = 0; i < 11; ++i)
        texts << syslog.value(i).toString();
    QCOMPARE(texts, (QStringList { "s", "m", "h", "kt", "3", "t", "l", "app", "42", "ID7", "data" }));
    // The joined texts cannot tell 3 from "3", so the types are checked here. condition is an
    // integer, while msgid stays text for this kind, as "ID7" needs.
    QCOMPARE(syslog.value(4).typeId(), QMetaType::Int);
    QCOMPARE(syslog.value(9).typeId(), QMetaType::QString);
}

void TestDatedRecords::valuesOutsideTheKindAreInvalid()
{
    const UdpMessage trap(QJsonObject(), 0, plusTwo);
    // 8 is the first index past the end. Indexes out of range give an invalid QVariant, and so
    // does a default-built message even at 0.
    QVERIFY(!trap.value(8).isValid());
    QVERIFY(!trap.value(-1).isValid());
    QVERIFY(!UdpMessage().value(0).isValid());
}

void TestDatedRecords::messageDate()
{
    const UdpMessage both(row(R"({"usertime":45000.5,"datetime_raw":45000.25})"), 1, plusTwo);
    // The same rule as for log entries: usertime wins and is not shifted, datetime_raw is shown at
    // the account's clock, and no date gives the start of 1970.
    QCOMPARE(both.dateTime(), utc("2023-03-15T12:00:00Z"));
    const UdpMessage raw(row(R"({"datetime_raw":45000.25})"), 1, plusTwo);
    QCOMPARE(raw.dateTime().time().toString(Qt::ISODate), QStringLiteral("08:00:00"));
    QCOMPARE(UdpMessage(QJsonObject(), 1, plusTwo).dateTime(), utc("1970-01-01T00:00:00Z"));
}

VRAX_TEST_MAIN(TestDatedRecords)
#include "tst_datedrecords.moc"
