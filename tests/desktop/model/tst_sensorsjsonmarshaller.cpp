/*
 * Feeds small JSON tables through SensorsJsonMarshaller and checks the page that comes back: cell
 * texts, roles, key, fingerprint and counts. marshal() builds a page, Page owns it, and rowTexts()
 * reads one row back as text. The tests share only constant input and build a page of their own,
 * so none depends on another having run.
 */
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/records/Sensor.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

// The rows differ in what they leave out: Disk has no message, last value, priority or downtime,
// and its group equals its probe. The treesize of 40 is larger than the two rows present, which
// keeps total and rowCount apart in the checks.
const QByteArray twoSensors = R"({"treesize":40,"sensors":[
    {"objid":11,"name":"Ping","status_raw":5,"probe":"Local","group":"Servers","device":"web01",
     "parentid":40,"message_raw":"Timeout","lastvalue":"-","priority":4,"downtimesince":"3 m",
     "downtimesince_raw":180,"lastvalue_raw":1.5},
    {"objid":12,"name":"Disk","status_raw":3,"probe":"Local","group":"Local","device":"db01","parentid":41}]})";

struct PageDeleter
{
    void operator()(InfiniteLoadItem *page) const
    {
        // The children have to go first, because deleteChildren() is a call on the page itself.
        page->deleteChildren();
        delete page;
    }
};
using Page = std::unique_ptr<InfiniteLoadItem, PageDeleter>;

// The 7 comes back as accountSqlId() of the sensors. Text that is not valid JSON gives an empty
// object here instead of an error, so a typo in a test's JSON looks like a missing content key.
Page marshal(int columns, const QByteArray &json, const QString &contentKey = QStringLiteral("sensors"))
{
    SensorsJsonMarshaller marshaller(columns, 7, nullptr, contentKey);
    return Page(marshaller.marshal(QJsonDocument::fromJson(json).object()));
}

QStringList rowTexts(const InfiniteLoadItem &page, int row)
{
    QStringList texts;
    // An invalid QVariant also turns into an empty string, so "" in an expected row does not tell
    // a cell without text from one with empty text; priorityCellHasNoText() checks that
    // difference.
    for (int column = 0; column < page.columnCount; ++column)
        texts << page.children.at(page.cellIndex(row, column))->data(Qt::DisplayRole).toString();
    return texts;
}

} // namespace

class TestSensorsJsonMarshaller : public QObject
{
    Q_OBJECT

private slots:
    void cellsByColumnCount_data();
    void cellsByColumnCount();
    void firstCellRoles();
    void priorityCellHasNoText();
    void keyAndFingerprint();
    void rowsAreIndependent();
    void missingOrWrongContent_data();
    void missingOrWrongContent();
};

void TestSensorsJsonMarshaller::cellsByColumnCount_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("secondRow");

    QTest::newRow("1") << 1 << QStringList { "Ping" } << QStringList { "Disk" };
    QTest::newRow("5") << 5 << QStringList { "Ping", "3 m", "-", "", "Timeout" }
                       << QStringList { "Disk", "", "", "", "" };
    // Width 6 puts the device after the name, which moves the priority cell from column 3 to
    // column 4.
    QTest::newRow("6") << 6 << QStringList { "Ping", "web01", "3 m", "-", "", "Timeout" }
                       << QStringList { "Disk", "db01", "", "", "", "" };
    // Width 7 has the path and the status text in place of the device. Disk's path names "Local"
    // once although probe and group both hold it; status_raw 5 reads "Down" and 3 reads "Up".
    QTest::newRow("7") << 7 << QStringList { "Ping", "Local > Servers > web01", "Down", "3 m", "-", "", "Timeout" }
                       << QStringList { "Disk", "Local > db01", "Up", "", "", "", "" };
    // Unsupported widths still give every row exactly as many cells as the model has columns.
    QTest::newRow("3") << 3 << QStringList { "Ping", "3 m", "-" } << QStringList { "Disk", "", "" };
    // Widths 3 and 9 both follow the five-column order: 3 cuts it after the last value, 9 adds
    // four blank cells behind the message.
    QTest::newRow("9") << 9 << QStringList { "Ping", "3 m", "-", "", "Timeout", "", "", "", "" }
                       << QStringList { "Disk", "", "", "", "", "", "", "", "" };
}

void TestSensorsJsonMarshaller::cellsByColumnCount()
{
    QFETCH(int, columns);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, secondRow);

    const Page page = marshal(columns, twoSensors);
    QCOMPARE(page->columnCount, columns);
    QCOMPARE(page->rowCount, 2);
    QCOMPARE(page->total, 40);
    // The cells lie in one flat list without row items: at width 7, two rows make 14 children.
    QCOMPARE(page->children.size(), 2 * columns);
    QCOMPARE(rowTexts(*page, 0), firstRow);
    QCOMPARE(rowTexts(*page, 1), secondRow);
}

void TestSensorsJsonMarshaller::firstCellRoles()
{
    const Page page = marshal(7, twoSensors);
    const InfiniteLoadItem *first = page->children.first();
    QCOMPARE(first->data(ObjectRoles::ObjectTypeRole).toInt(), 7);
    QCOMPARE(first->data(ObjectRoles::ObjIdRole).toInt(), 11);
    QCOMPARE(first->data(ObjectRoles::SecondaryId).toInt(), 40);
    QCOMPARE(first->data(ObjectRoles::PathRole).toString(), QStringLiteral("Local > Servers > web01"));
    const Sensor sensor = first->data(ObjectRoles::ObjectRole).value<Sensor>();
    QCOMPARE(sensor.objId(), 11);
    QCOMPARE(sensor.accountSqlId(), 7);
    QCOMPARE(sensor.message(), QStringLiteral("Timeout"));
}

void TestSensorsJsonMarshaller::priorityCellHasNoText()
{
    const Page page = marshal(6, twoSensors);
    const InfiniteLoadItem *priority = page->children.at(page->cellIndex(0, 4));
    // The display value must be invalid, not just empty. The number travels in ObjectRole instead,
    // the role under which the first cell carries the whole Sensor.
    QVERIFY(!priority->data(Qt::DisplayRole).isValid());
    QCOMPARE(priority->data(ObjectRoles::ObjectRole).toInt(), 4);
}

void TestSensorsJsonMarshaller::keyAndFingerprint()
{
    const Page page = marshal(5, twoSensors);
    QCOMPARE(page->children.at(0)->key, QStringLiteral("11"));
    // Child 1 is the second cell of Ping's row, not the second sensor; it has no key although it
    // shares the row's fingerprint.
    QCOMPARE(page->children.at(1)->key, QString());
    // The parts are objid, name, status_raw, message_raw, lastvalue, priority and
    // downtimesince_raw. The "-" is the shown last value, not the raw 1.5.
    const QString fingerprint = QStringLiteral("11:Ping:5:Timeout:-:4:180");
    for (int column = 0; column < 5; ++column)
        QCOMPARE(page->children.at(column)->fingerprint, fingerprint);
}

void TestSensorsJsonMarshaller::rowsAreIndependent()
{
    const Page page = marshal(1, twoSensors);
    // At width 1, child 1 is the second row. Its missing fields must come out as defaults, not as
    // the "Timeout" and 1.5 of the row before it.
    const Sensor second = page->children.at(1)->data(ObjectRoles::ObjectRole).value<Sensor>();
    QCOMPARE(second.message(), QString());
    QCOMPARE(second.lastValueRaw(), 0.0);
    QCOMPARE(second.pathIds(), QList<int>());
}

void TestSensorsJsonMarshaller::missingOrWrongContent_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("no content key") << QByteArray(R"({"treesize":5})");
    QTest::newRow("content not an array") << QByteArray(R"({"treesize":5,"sensors":{"objid":1}})");
    QTest::newRow("empty array") << QByteArray(R"({"treesize":5,"sensors":[]})");
}

void TestSensorsJsonMarshaller::missingOrWrongContent()
{
    QFETCH(QByteArray, json);
    const Page page = marshal(6, json);
    QCOMPARE(page->rowCount, 0);
    // Each input states a treesize of 5, yet the total is 0 when no row could be read.
    QCOMPARE(page->total, 0);
    QVERIFY(page->children.isEmpty());
    QCOMPARE(page->columnCount, 6);
}

VRAX_TEST_MAIN(TestSensorsJsonMarshaller)
#include "tst_sensorsjsonmarshaller.moc"
