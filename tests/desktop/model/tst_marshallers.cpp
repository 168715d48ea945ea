/*
 * Feeds short JSON replies to the marshallers for value tables, logs, tickets and UDP messages,
 * and checks the InfiniteLoadItem page each one returns. A page keeps its cells in one flat list
 * of children, reached through cellIndex(), and tests read them by display text, by role, or by
 * key and fingerprint. The account set up in initTestCase() supplies the time zone; some
 * marshallers take it as a pointer, others find it by its SQL id 3.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DatasetItem.h"
#include "desktop/model/DatasetJsonMarshaller.h"
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/LogsJsonMarshaller.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/TicketsJsonMarshaller.h"
#include "desktop/model/UdpMessage.h"
#include "desktop/model/UdpMessagesJsonMarshaller.h"
#include "desktop/records/Ticket.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

// Lets unique_ptr own a whole page. The cells are released through deleteChildren() while the page
// still exists, then the page itself.
struct PageDeleter
{
    void operator()(InfiniteLoadItem *page) const
    {
        page->deleteChildren();
        delete page;
    }
};
using Page = std::unique_ptr<InfiniteLoadItem, PageDeleter>;

// Text that does not parse, or is not an object, becomes an empty object. A typing error in a test
// reply therefore shows up as missing rows and not as a parse error.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// An invalid QVariant and an empty string both come back as an empty string here. Where the
// difference matters, tests call cellData() and check isValid().
QString cellText(const InfiniteLoadItem &page, int row, int column)
{
    return page.children.at(page.cellIndex(row, column))->data(Qt::DisplayRole).toString();
}

QVariant cellData(const InfiniteLoadItem &page, int row, int column, int role)
{
    return page.children.at(page.cellIndex(row, column))->data(role);
}

} // namespace

class TestMarshallers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void datasetValueColumns();
    void datasetPadsMissingValues();
    void datasetUsesAccountZone();
    void logsContentKey_data();
    void logsContentKey();
    void logRow();
    void ticketRows();
    void ticketRecordsStayFlatAcrossRefreshes();
    void trapAndSyslogPages_data();
    void trapAndSyslogPages();
    void syslogHtmlColumnIsPlainText();
    void oneMomentOneClock_data();
    void oneMomentOneClock();

private:
    Account *m_account = nullptr;
};

// Must run before any marshaller is used, since the dataset and ticket marshallers are given only
// the number 3 and not the account. The fixed zone makes the expected clock times independent of
// the machine.
void TestMarshallers::initTestCase()
{
    m_account = new Account;
    m_account->setSqlId(3);
    m_account->setTimeZone(QStringLiteral("UTC+02:00"));
    CentralInformationManager::instance()->addOrUpdateAccount(m_account);
}

void TestMarshallers::datasetValueColumns()
{
    // Four columns for account 3: time, two values and coverage.
    DatasetJsonMarshaller marshaller(4, 3);
    const Page page(marshaller.marshal(json(R"({"treesize":1,"values":[{"datetime":"d","datetime_raw":45000.25,
        "value":12345678,"value_raw":1.5,"valueb":"x","coverage":"100 %"}]})")));
    QCOMPARE(page->columnCount, 4);
    QCOMPARE(page->children.size(), 4);
    // Numbers are shown with six significant digits, so 12345678 reads as 1.23457e+07. The text
    // comes from "value" and not from "value_raw", which is 1.5 here.
    QCOMPARE(cellText(*page, 0, 1), QStringLiteral("1.23457e+07"));
    QCOMPARE(cellText(*page, 0, 2), QStringLiteral("x"));
    QCOMPARE(cellText(*page, 0, 3), QStringLiteral("100 %"));
    // The key joins the row index and the raw date, so rows with the same date still differ.
    QCOMPARE(page->children.first()->key, QStringLiteral("0:45000.25"));
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjIdRole).toInt(), 0);
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjectRole).value<DatasetItem>().index(), 0);
}

void TestMarshallers::datasetPadsMissingValues()
{
    // Five columns leave room for three values between time and coverage, but the first row brings
    // only one.
    DatasetJsonMarshaller marshaller(5, 3);
    const Page page(marshaller.marshal(
        json(R"({"treesize":2,"values":[{"value":1,"coverage":"9 %"},{"datetime_raw":45000,"other":1}]})")));
    // Two rows of five cells each: missing members still get a cell, otherwise the positions of
    // all later cells would shift.
    QCOMPARE(page->children.size(), 10);
    QCOMPARE(cellText(*page, 0, 1), QStringLiteral("1"));
    QCOMPARE(cellText(*page, 0, 2), QString());
    // Coverage stays in the last column even though the value columns before it are not filled.
    QCOMPARE(cellText(*page, 0, 4), QStringLiteral("9 %"));
    QCOMPARE(cellText(*page, 1, 0), QString()); // no "datetime" member, no time text
    QCOMPARE(page->children.at(page->cellIndex(1, 0))->key, QStringLiteral("1:45000"));
}

void TestMarshallers::datasetUsesAccountZone()
{
    DatasetJsonMarshaller marshaller(2, 3);
    const Page page(marshaller.marshal(json(R"({"values":[{"datetime":"d","datetime_raw":45000.25}]})")));
    const DatasetItem item = cellData(*page, 0, 0, ObjectRoles::ObjectRole).value<DatasetItem>();
    // The item carries the account's zone, UTC+02:00, which is 2 x 3600 = 7200 seconds.
    QCOMPARE(item.timeZone(), QTimeZone(7200));
}

void TestMarshallers::logsContentKey_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // The member that holds the rows also decides the layout: "messages" gives six columns,
    // "history" three.
    QTest::newRow("messages") << QByteArray(R"({"treesize":1,"messages":[{"objid":1}]})") << 6 << 1;
    QTest::newRow("history") << QByteArray(R"({"treesize":1,"history":[{"objid":1},{"objid":2}]})") << 3 << 2;
    // With both members present "messages" wins, for the column count and for the rows.
    QTest::newRow("both") << QByteArray(R"({"messages":[{"objid":1}],"history":[]})") << 6 << 1;
    // Without either member the layout falls back to six columns, and a "treesize" of 7 creates no
    // rows.
    QTest::newRow("neither") << QByteArray(R"({"treesize":7})") << 6 << 0;
}

void TestMarshallers::logsContentKey()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, columns);
    QFETCH(int, rows);
    LogsJsonMarshaller marshaller(m_account);
    // The column count can be asked for before a page is built, and it has to agree with the page
    // made from the same reply.
    QCOMPARE(marshaller.columnCount(json(reply)), columns);
    const Page page(marshaller.marshal(json(reply)));
    QCOMPARE(page->columnCount, columns);
    QCOMPARE(page->rowCount, rows);
    // The cell list is complete for each row; two history rows give 2 x 3 = 6 cells.
    QCOMPARE(page->children.size(), rows * columns);
}

void TestMarshallers::logRow()
{
    LogsJsonMarshaller marshaller(m_account);
    const Page page(marshaller.marshal(json(R"({"treesize":9,"messages":[{"objid":44,"parent":"Probe",
        "type":"Ping","name":"n","status":"Up","status_raw":607,"message_raw":"ok","datetime_raw":45000.25,
        "clusternode":"c"}]})")));
    // The total comes from "treesize" and may exceed the rows delivered, here 9 against one row.
    QCOMPARE(page->total, 9);
    QCOMPARE(cellText(*page, 0, 1), QStringLiteral("Probe"));
    QCOMPARE(cellText(*page, 0, 4), QStringLiteral("Up"));
    // The status cell shows the text of "status" but hands out the number of "status_raw" under
    // ObjectRole.
    QCOMPARE(cellData(*page, 0, 4, ObjectRoles::ObjectRole).toInt(), 607);
    QCOMPARE(cellText(*page, 0, 5), QStringLiteral("ok"));
    // The raw date counts days, with the time as a fraction: 45000 is 2023-03-15, and .25 of a day
    // is 06:00.
    const qint64 msecs = QDateTime::fromString("2023-03-15T06:00:00Z", Qt::ISODate).toMSecsSinceEpoch();
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::SecondaryId).toLongLong(), msecs);
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjIdRole).toInt(), 44);
    // Object id, time in ms, raw status, cluster node and message together form the key, here
    // "44:1678860000000:607:c:ok". Two entries of one sensor thus differ as soon as one of these
    // parts does.
    QCOMPARE(page->children.first()->key, QStringLiteral("44:%1:607:c:ok").arg(msecs));
    QCOMPARE(page->children.at(3)->fingerprint, QStringLiteral("ok:n:607"));
    QVERIFY(cellText(*page, 0, 0).contains(QLatin1Char(' ')));
    // The moment is fixed in UTC above; the entry only adds the zone in which it is to be read.
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjectRole).value<LogEntry>().dateTime().timeZone(), QTimeZone(7200));
}

void TestMarshallers::ticketRows()
{
    TicketsJsonMarshaller marshaller(3);
    // The first ticket has a status and type that the marshaller knows; the second, with status 4
    // and type 9, covers the fallback.
    const Page page(marshaller.marshal(json(R"({"treesize":2,"tickets":[
        {"parentid_raw":12,"status_raw":1,"tickettype_raw":3,"priority":4,"user":"Ann","message":"Disk"},
        {"parentid_raw":13,"status_raw":4,"tickettype_raw":9,"priority":1,"user":"Bob","message":"Fan"}]})")));
    QCOMPARE(page->columnCount, 6);
    QCOMPARE(cellText(*page, 0, 1), QStringLiteral("12"));
    QCOMPARE(cellText(*page, 0, 2), QStringLiteral("Open"));
    QVERIFY(cellData(*page, 0, 2, Qt::DecorationRole).isValid());
    // The status cell carries the ticket type as its object, so "tickettype_raw" 3 reads back as
    // UserTicket.
    QCOMPARE(cellData(*page, 0, 2, ObjectRoles::ObjectRole).value<Vrax::TicketType>(), Vrax::UserTicket);
    QCOMPARE(cellData(*page, 0, 3, ObjectRoles::ObjectRole).toInt(), 4);
    // Priority has no display text at all; its number is available only through ObjectRole.
    QVERIFY(!cellData(*page, 0, 3, Qt::DisplayRole).isValid());
    QCOMPARE(cellText(*page, 0, 4), QStringLiteral("Ann"));
    QCOMPARE(cellText(*page, 0, 5), QStringLiteral("Disk"));
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjIdRole).toInt(), 12);
    // The first cell gives access to the whole Ticket record by pointer, not by value.
    QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjectRole).value<Ticket *>()->message(), QStringLiteral("Disk"));
    QCOMPARE(page->children.first()->key, QStringLiteral("12"));

    // An unknown status gives neither text nor icon, while the raw type 9 stays readable below.
    QVERIFY(!cellData(*page, 1, 2, Qt::DisplayRole).isValid());
    QVERIFY(!cellData(*page, 1, 2, Qt::DecorationRole).isValid());
    QCOMPARE(cellData(*page, 1, 2, ObjectRoles::ObjectRole).toInt(), 9);
    QVERIFY(!cellData(*page, 1, 5, Qt::DecorationRole).isValid());
}

void TestMarshallers::ticketRecordsStayFlatAcrossRefreshes()
{
    TicketsJsonMarshaller marshaller(3);
    const QJsonObject reply = json(R"({"tickets":[{"parentid_raw":12,"message":"Disk"},{"parentid_raw":13}]})");
    const Page first(marshaller.marshal(reply));
    // This pointer is kept across all the refreshes that follow, as a holder of a ticket would do,
    // while the pages themselves come and go.
    Ticket *held = cellData(*first, 0, 0, ObjectRoles::ObjectRole).value<Ticket *>();
    // Each temporary page is destroyed at the end of its statement, so the ticket record must not
    // depend on the life of its cells.
    for (int refresh = 0; refresh < 50; ++refresh)
        Page(marshaller.marshal(reply));
    const Page changed(marshaller.marshal(json(R"({"tickets":[{"parentid_raw":12,"message":"Disk full"}]})")));
    // Ticket 12 must still be the very same object, now with the new message, so that whoever
    // holds the pointer sees the update.
    QCOMPARE(cellData(*changed, 0, 0, ObjectRoles::ObjectRole).value<Ticket *>(), held);
    QCOMPARE(held->message(), QStringLiteral("Disk full"));
    // findChildren() searches recursively, so this would reveal records piling up under the
    // marshaller with each refresh.
    QCOMPARE(marshaller.findChildren<QObject *>().size(), 0);
}

void TestMarshallers::trapAndSyslogPages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("total");
    // Kind 0 stands for traps and kind 1 for syslog. Neither of the first two replies has a
    // "treesize", and a page with rows then reports 1000000 as its total.
    QTest::newRow("traps") << 0 << QByteArray(R"({"udpmessage":[{"source":"s","value":"v"}]})") << 9 << 1000000;
    QTest::newRow("syslog") << 1 << QByteArray(R"({"udpmessage":[{"source":"s","procid":"7"}]})") << 12 << 1000000;
    // A page without rows reports a total of 0, even though "treesize" says 5, and keeps its
    // twelve columns.
    QTest::newRow("empty") << 1 << QByteArray(R"({"treesize":5,"udpmessage":[]})") << 12 << 0;
}

void TestMarshallers::trapAndSyslogPages()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, reply);
    QFETCH(int, columns);
    QFETCH(int, total);
    UdpMessagesJsonMarshaller marshaller(m_account, kind);
    QCOMPARE(marshaller.columnCount(json(reply)), columns);
    const Page page(marshaller.marshal(json(reply)));
    QCOMPARE(page->columnCount, columns);
    QCOMPARE(page->total, total);
    QCOMPARE(page->children.size(), page->rowCount * columns);
    // The empty reply has no cells, so the checks by position would reach past the end of the
    // list.
    if (page->rowCount > 0) {
        QCOMPARE(cellText(*page, 0, 1), QStringLiteral("s"));
        const QString key = page->children.first()->key;
        // The two kinds build their keys from different members: the trap key contains source and
        // value, the syslog key ends in "procid" and leaves the source "s" out.
        QCOMPARE(key, kind == 0 ? QStringLiteral("0:s:v") : QStringLiteral("0::7"));
        QCOMPARE(cellData(*page, 0, 0, ObjectRoles::ObjectRole).value<UdpMessage>().kind(), kind);
    }
    QCOMPARE(marshaller.findChildren<QObject *>().size(), 0);
}

void TestMarshallers::syslogHtmlColumnIsPlainText()
{
    UdpMessagesJsonMarshaller marshaller(m_account, 1);
    const Page page(
        marshaller.marshal(json(R"({"udpmessage":[{"source":"<b>s</b>","message":"<b>disk</b> &amp; fan"}]})")));
    // In the message column tags are removed and entities decoded, so "<b>disk</b> &amp; fan"
    // becomes "disk & fan". The source column shows its markup literally.
    QCOMPARE(cellText(*page, 0, 2), QStringLiteral("disk & fan"));
    QCOMPARE(cellText(*page, 0, 1), QStringLiteral("<b>s</b>"));
    QCOMPARE(page->children.at(page->cellIndex(0, 2))->fingerprint, QString());
    QVERIFY(!page->children.at(page->cellIndex(0, 1))->fingerprint.isEmpty());
}

void TestMarshallers::oneMomentOneClock_data()
{
    QTest::addColumn<QString>("shown");
    // 2023-03-15 06:00 UTC in every row, read in the zone each reply's member is in: tickets and "usertime" in UTC,
    // the other raw dates in the server user's zone (UTC+02 here, the machine in UTC).
    const auto first = [](BaseJsonMarshaller &&marshaller, const QByteArray &reply) {
        // The marshaller is a temporary passed by rvalue reference, and the text is returned by
        // value, so nothing refers to the page once it is freed.
        const Page page(marshaller.marshal(json(reply)));
        return cellText(*page, 0, 0);
    };
    QTest::newRow("ticket list") << first(
        TicketsJsonMarshaller(3), R"({"tickets":[{"parentid_raw":12,"datetime_raw":45000.25}]})");
    // Both date members are present here; the next row leaves "usertime" out, and both must lead
    // to the same clock time.
    QTest::newRow("log, usertime") << first(
        LogsJsonMarshaller(m_account), R"({"messages":[{"objid":1,"usertime":45000.25,"datetime_raw":45000.25}]})");
    QTest::newRow("log, datetime_raw") << first(
        LogsJsonMarshaller(m_account), R"({"messages":[{"objid":1,"datetime_raw":45000.25}]})");
    QTest::newRow("syslog") << first(
        UdpMessagesJsonMarshaller(m_account, 1), R"({"udpmessage":[{"source":"s","datetime_raw":45000.25}]})");
    QTest::newRow("value table") << first(
        DatasetJsonMarshaller(2, 3), R"({"values":[{"datetime":"d","datetime_raw":45000.25}]})");
}

// One event on two screens never reads at two clock times: every table shows the server user's clock and names the
// zone, since it is not the machine's.
void TestMarshallers::oneMomentOneClock()
{
    // The marshalling was already done in the data function, so only the finished text is checked:
    // 06:00 UTC plus two hours is 08:00, with the zone as the last part.
    QFETCH(QString, shown);
    QVERIFY2(shown.contains(QStringLiteral("08:00")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral(" UTC+02")), qPrintable(shown));
}

VRAX_TEST_MAIN(TestMarshallers)
#include "tst_marshallers.moc"
