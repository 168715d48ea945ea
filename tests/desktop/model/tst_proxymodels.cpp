/*
 * Checks how several proxy models sort, filter and reshape rows, using small QStandardItemModel
 * sources with known contents. fillColumn() and sensorRow() build the source rows, while column0()
 * and sensorNames() read the proxy back in the order it shows. Tests with many cases take them
 * from a slot of the same name ending in _data. Two tests also count how often a sort reads the
 * row records, because a correct order alone would not reveal a costly sort.
 */
#include "desktop/model/ClassicTreeViewProxyModel.h"
#include "desktop/model/MultiselectSortFilterProxyModel.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/PolyvaneReportsSortFilterProxyModel.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/model/ToplistSortFilterProxyModel.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>
#include <algorithm>

using Flag = Vrax::SensorsRequestType;

namespace {
// One column of cells: display text and an optional raw value under the given role.
void fillColumn(QStandardItemModel *model, const QStringList &texts, const QVariantList &raw, int role)
{
    for (int row = 0; row < texts.size(); ++row) {
        auto *item = new QStandardItem(texts.at(row));
        // The raw list may be shorter than the texts; rows past its end carry text only. With an
        // empty list the role is not used at all, so callers can pass 0.
        if (row < raw.size())
            item->setData(raw.at(row), role);
        // The model takes ownership of the item.
        model->appendRow(item);
    }
}

QStringList column0(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

// A row of a sensors table: column 0 carries the server, the record and the name; column 1 the status value.
QList<QStandardItem *> sensorRow(int server, int id, int status, int priority, const QString &name)
{
    Sensor sensor;
    sensor.setObjId(id);
    sensor.setName(name);
    sensor.setStatusRaw(status);
    sensor.setPriority(priority);
    auto *first = new QStandardItem(QStringLiteral("server %1").arg(server));
    first->setData(server, ObjectRoles::SqlIdRole);
    first->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
    auto *statusCell = new QStandardItem(QString::number(status));
    statusCell->setData(status, ObjectRoles::RawValue);
    auto *priorityCell = new QStandardItem(QString::number(priority));
    // The cells lie at positions 0 to 2 whatever column ids a proxy is given for them. The caller
    // must append the row to a model, which then owns the items.
    return { first, statusCell, priorityCell };
}
// The names of the sensor records of the rows, in row order.
QStringList sensorNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(ObjectRoles::ObjectRole).value<Sensor>().name();
    return names;
}

// Counts the reads of the row records, as the sort of a large table pays for each.
class RecordCountingModel : public QStandardItemModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only reads of the record role are counted; the call is then answered as usual.
        if (role == ObjectRoles::ObjectRole)
            ++recordReads;
        return QStandardItemModel::data(index, role);
    }
    // Mutable because data() is const. Tests set it to 0 just before the step they measure.
    mutable int recordReads = 0;
};
} // namespace

class TestProxyModels : public QObject
{
    Q_OBJECT
private slots:
    void rawValueSort_data();
    void rawValueSort();
    void toplistSortsByBytes();
    void reportsSort();
    void statusFilter_data();
    void statusFilter();
    void sameServerKeepsItsOrder();
    void rowsWithoutSensorsUseTheBaseOrder();
    void sortReadsEachRecordOnceAndFollowsLaterChanges();
    void aHeldSortSortsTheFillOnceWhenItResumes();
    void classicTreeColumns();
};

void TestProxyModels::rawValueSort_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("raw");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("raw values win") << QStringList { "b", "a" } << QVariantList { 10, 9 } << QStringList { "a", "b" };
    // Compared as text, "12" would come before "9", so this order shows that the cells are
    // compared as numbers.
    QTest::newRow("whole numbers") << QStringList { "12", "9" } << QVariantList {} << QStringList { "9", "12" };
    // Text order would be exactly the reverse, since a blank sorts before "+" and "+" before "-".
    // The cells keep their blanks in the result.
    QTest::newRow("whole numbers with blanks and signs")
        << QStringList { " 12", "+9", "-3 " } << QVariantList {} << QStringList { "-3 ", "+9", " 12" };
    QTest::newRow("zero falls to text") << QStringList { "5", "0" } << QVariantList {} << QStringList { "0", "5" };
    // The comparison is case-sensitive: "Z" has a lower character code than "a".
    QTest::newRow("capitals first") << QStringList { "apple", "Zebra" } << QVariantList {}
                                    << QStringList { "Zebra", "apple" };
}

void TestProxyModels::rawValueSort()
{
    QFETCH(QStringList, texts);
    QFETCH(QVariantList, raw);
    QFETCH(QStringList, sorted);
    QStandardItemModel source;
    fillColumn(&source, texts, raw, ObjectRoles::RawValue);
    MultiselectSortFilterProxyModel proxy;
    // Checks that the proxy keeps the rules of an item model. It is attached before the source is
    // set, so it also watches that reset and the sort.
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);
    proxy.sort(0);
    QCOMPARE(column0(proxy), sorted);
}

void TestProxyModels::toplistSortsByBytes()
{
    QStandardItemModel source;
    // The byte counts lie under SecondaryId. Descending by text would give "900 B", "2 KB", "1
    // MB", while 1048576 > 2048 > 900 gives the order expected below.
    fillColumn(&source, { "2 KB", "900 B", "1 MB" }, { 2048, 900, 1048576 }, ObjectRoles::SecondaryId);
    ToplistSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(column0(proxy), (QStringList { "1 MB", "2 KB", "900 B" }));
}

void TestProxyModels::reportsSort()
{
    QStandardItemModel source;
    fillColumn(&source, { "10", "9.5", "b", "A" }, {}, 0);
    PolyvaneReportsSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.sort(0);
    // As text "10" would precede "9.5". Only the two numbers are checked, which leaves the order
    // of "b" and "A" open.
    QCOMPARE(column0(proxy).mid(0, 2), (QStringList { "9.5", "10" }));
}

void TestProxyModels::statusFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("shown"); // statuses of the rows left
    // Column ids, not positions: id 5 stands second, where sensorRow() puts the status cell.
    const QList<int> statusColumn { 0, 5 };
    QTest::newRow("alarm popup") << 316 << statusColumn << QList<int> { 4, 5, 10, 13, 14 };
    QTest::newRow("partial alone") << int(Flag::DownPartial) << statusColumn << QList<int> { 14 };
    // Down lets status 14 through as well as 5, whereas DownPartial in the case above leaves 5
    // out.
    QTest::newRow("down alone") << int(Flag::Down) << statusColumn << QList<int> { 5, 14 };
    QTest::newRow("unknown codes") << int(Flag::Unknown) << statusColumn << QList<int> { 2, 6, 15 };
    // An empty filter hides all ten rows here, yet the last case shows them all with the same
    // filter: without a status column the filter has no effect.
    QTest::newRow("empty filter") << 0 << statusColumn << QList<int> {};
    QTest::newRow("every state") << 0x37FD << statusColumn << QList<int> { 2, 3, 4, 5, 6, 10, 12, 13, 14, 15 };
    // Taking the one flag out of the mask must cost exactly status 10.
    QTest::newRow("every state but unusual")
        << (0x37FD & ~int(Flag::Unusual)) << statusColumn << QList<int> { 2, 3, 4, 5, 6, 12, 13, 14, 15 };
    // Here the one flag accounts for three statuses, 2, 6 and 15, the same ones that the flag
    // alone lets through above.
    QTest::newRow("every state but unknown")
        << (0x37FD & ~int(Flag::Unknown)) << statusColumn << QList<int> { 3, 4, 5, 10, 12, 13, 14 };
    QTest::newRow("no status column") << 0 << QList<int> {} << QList<int> { 2, 3, 4, 5, 6, 10, 12, 13, 14, 15 };
}

void TestProxyModels::statusFilter()
{
    QFETCH(int, filter);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, shown);
    QStandardItemModel source;
    int id = 1;
    // One row per status in ascending order. The proxy is not sorted, so the rows left are
    // expected in this order.
    for (int status : { 2, 3, 4, 5, 6, 10, 12, 13, 14, 15 })
        source.appendRow(sensorRow(1, id++, status, 3, QStringLiteral("s")));
    PolyvaneTableProxyModel proxy(true);
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);
    proxy.setColumns(columns);
    proxy.setStatusFilter(Vrax::SensorsRequestTypes::fromInt(filter));
    // Read through position 1 of the proxy, which has to reach the status cell even in the case
    // with no columns set.
    QList<int> statuses;
    for (int row = 0; row < proxy.rowCount(); ++row)
        statuses << proxy.index(row, 1).data(ObjectRoles::RawValue).toInt();
    QCOMPARE(statuses, shown);
}

void TestProxyModels::sameServerKeepsItsOrder()
{
    QStandardItemModel source;
    // Within server 1 the priorities are 1 and 5, so a sort by priority would swap these two rows
    // when the direction changes.
    source.appendRow(sensorRow(1, 1, 3, 1, QStringLiteral("first")));
    source.appendRow(sensorRow(1, 2, 3, 5, QStringLiteral("second")));
    source.appendRow(sensorRow(2, 3, 3, 3, QStringLiteral("other server")));
    // With false, rows of the same server keep their source order; the proxy built with true
    // further down sorts them too.
    PolyvaneTableProxyModel proxy(false);
    proxy.setSourceModel(&source);
    proxy.setColumns({ 0, 5, 8 });
    auto names = [&proxy] { return sensorNames(proxy); };
    // Position 2 holds column id 8, which is where sensorRow() puts the priority.
    proxy.sort(2, Qt::AscendingOrder);
    QVERIFY(names().indexOf(QStringLiteral("first")) < names().indexOf(QStringLiteral("second")));
    proxy.sort(2, Qt::DescendingOrder);
    // The telling check: descending by priority would put "second" (5) before "first" (1).
    QVERIFY(names().indexOf(QStringLiteral("first")) < names().indexOf(QStringLiteral("second")));

    PolyvaneTableProxyModel always(true);
    always.setSourceModel(&source);
    always.setColumns({ 0, 5, 8 });
    always.sort(2, Qt::DescendingOrder);
    // Descending over all rows gives 5, 3, 1, so "second" leads.
    QCOMPARE(always.index(0, 0).data(ObjectRoles::ObjectRole).value<Sensor>().name(), QStringLiteral("second"));
    // columnIndex() turns a column id into its position in { 0, 5, 8 }, and gives -1 for an id
    // that is not in the list.
    QCOMPARE(always.columnIndex(8), 2);
    QCOMPARE(always.columnIndex(4), -1);
}

void TestProxyModels::rowsWithoutSensorsUseTheBaseOrder()
{
    QStandardItemModel source;
    // These rows carry neither a Sensor record nor a raw value, so their text has to decide.
    fillColumn(&source, { "b", "c", "a" }, {}, 0);
    PolyvaneTableProxyModel proxy(true);
    proxy.setSourceModel(&source);
    proxy.sort(0);
    QCOMPARE(column0(proxy), (QStringList { "a", "b", "c" }));
}

void TestProxyModels::sortReadsEachRecordOnceAndFollowsLaterChanges()
{
    RecordCountingModel source;
    QStringList names;
    for (int row = 0; row < 64; ++row) {
        // 37 and 64 share no factor, so the products modulo 64 visit each number from 0 to 63 once
        // in a scattered order: 0, 37, 10 and so on. Padding to two digits makes text order equal
        // to number order.
        const QString name = QStringLiteral("sensor %1").arg((row * 37) % 64, 2, 10, QLatin1Char('0'));
        names << name;
        // The server changes from row to row, so sorting by name has to mix the servers.
        source.appendRow(sensorRow(1 + row % 3, row + 1, 3, 3, name));
    }
    PolyvaneTableProxyModel proxy(true);
    proxy.setSourceModel(&source);
    proxy.setColumns({ 4, 5, 8 });
    auto shownNames = [&proxy] { return sensorNames(proxy); };
    // Leaves out whatever the setup read, so that the count covers the sort alone.
    source.recordReads = 0;
    proxy.sort(0, Qt::AscendingOrder);
    // One read per row. Reading the records in the comparisons would cost several reads for a row.
    QCOMPARE(source.recordReads, 64);
    names.sort();
    QCOMPARE(shownNames(), names);

    // A record changed after the sort moves its row: the re-sort reads the rows afresh.
    const QModelIndex first = proxy.mapToSource(proxy.index(0, 0));
    // This is a copy of the record; only setData() changes the model and announces it to the
    // proxy.
    Sensor renamed = first.data(ObjectRoles::ObjectRole).value<Sensor>();
    renamed.setName(QStringLiteral("zz last"));
    source.setData(first, QVariant::fromValue(renamed), ObjectRoles::ObjectRole);
    QCOMPARE(shownNames().constLast(), QStringLiteral("zz last"));
    // The renamed row was "sensor 00", so the former second name now leads.
    QCOMPARE(shownNames().constFirst(), names.at(1));
}

void TestProxyModels::aHeldSortSortsTheFillOnceWhenItResumes()
{
    RecordCountingModel source;
    source.appendRow(sensorRow(1, 1, 3, 3, QStringLiteral("sensor 50")));
    PolyvaneTableProxyModel proxy(true);
    proxy.setSourceModel(&source);
    proxy.setColumns({ 4, 5, 8 });
    // Asked for before the hold, with a single row present; this is the order that has to survive
    // the refill.
    proxy.sort(0, Qt::DescendingOrder);

    proxy.holdSorting();
    // Removal and refill both happen during the hold, so the proxy has to cope with losing its old
    // rows without sorting.
    source.removeRows(0, source.rowCount());
    QStringList names;
    for (int row = 0; row < 64; ++row) {
        const QString name = QStringLiteral("sensor %1").arg((row * 37) % 64, 2, 10, QLatin1Char('0'));
        names << name;
        source.appendRow(sensorRow(1, row + 1, 3, 3, name));
    }
    // Counting starts after the fill, so the number belongs to resumeSorting() alone.
    source.recordReads = 0;
    proxy.resumeSorting();
    // Every row came in and was sorted once, in the order asked for before the fill, each record read once.
    QCOMPARE(source.recordReads, 64);
    names.sort();
    std::reverse(names.begin(), names.end());
    QCOMPARE(sensorNames(proxy), names);

    // Sorting follows rows coming in again.
    source.appendRow(sensorRow(1, 99, 3, 3, QStringLiteral("sensor 99")));
    QCOMPARE(sensorNames(proxy).constFirst(), QStringLiteral("sensor 99"));
}

void TestProxyModels::classicTreeColumns()
{
    Sensor sensor;
    sensor.setStatusRaw(5);
    sensor.setLastValue(QStringLiteral("12 ms"));
    sensor.setInterval(QStringLiteral("60 s"));
    PGDObject group;
    group.setStatusRaw(3);
    group.setInterval(QStringLiteral("5 min"));
    QStandardItemModel source;
    auto *sensorItem = new QStandardItem(QStringLiteral("Ping"));
    // The type role tells the proxy whether the record under ObjectRole is a Sensor or a
    // PGDObject, so the two must agree.
    sensorItem->setData(int(Vrax::SensorType), ObjectRoles::ObjectTypeRole);
    sensorItem->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
    auto *groupItem = new QStandardItem(QStringLiteral("Servers"));
    groupItem->setData(int(Vrax::GroupType), ObjectRoles::ObjectTypeRole);
    groupItem->setData(QVariant::fromValue(group), ObjectRoles::ObjectRole);
    source.appendRow(sensorItem);
    source.appendRow(groupItem);
    ClassicTreeViewProxyModel proxy;
    proxy.setSourceModel(&source);
    // The source has one column; the proxy derives status, last value and interval from the
    // record.
    QCOMPARE(proxy.columnCount(), 4);
    auto cell = [&proxy](int row, int column) { return proxy.index(row, column).data(); };
    QCOMPARE(cell(0, 0).toString(), QStringLiteral("Ping"));
    // Raw status 5 reads as "Down", and 3 in the group's row as "Up".
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("Down"));
    QCOMPARE(cell(0, 2).toString(), QStringLiteral("12 ms"));
    QCOMPARE(cell(0, 3).toString(), QStringLiteral("60 s"));
    QCOMPARE(cell(1, 1).toString(), QStringLiteral("Up"));
    // A group has no last value, and the cell gives an invalid variant, not an empty text.
    QVERIFY(!cell(1, 2).isValid());
    QCOMPARE(cell(1, 3).toString(), QStringLiteral("5 min"));
    QCOMPARE(proxy.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Last Value"));
    // Section 4 lies past the proxy's own sections 0 to 3, so its answer has to equal the
    // source's.
    QCOMPARE(proxy.headerData(4, Qt::Horizontal), source.headerData(4, Qt::Horizontal));
}

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
VRAX_TEST_MAIN(TestProxyModels)
#include "tst_proxymodels.moc"
