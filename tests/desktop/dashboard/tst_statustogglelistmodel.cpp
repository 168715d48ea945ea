/*
 * Exercises StatusToggleListModel through its item-model interface, without a view. A model is
 * built from the statuses that start switched on and then takes its counts from a StatusStore; the
 * touch tests set counts first, as a row without sensors refuses a touch. Helpers build a store
 * from a row-ordered list, write a touch and read the toggles back as one list, so that whole
 * states can be compared.
 */
#include "desktop/dashboard/StatusToggleListModel.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QtTest>

namespace {
// Rows: Down, Down (Partial), Down (Acknowledged), Warning, Unusual, Up, Paused, Unknown.
QList<bool> toggles(const StatusToggleListModel &model)
{
    QList<bool> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row).data(StatusToggleListModel::ToggledOnRole).toBool());
    return result;
}

// Counts per legend row.
StatusStore countsOf(const QList<int> &rows)
{
    StatusStore counts;
    // The member pointers turn a row number into its counter, so their order must match the
    // legend's rows. A list may hold at most eight entries; with fewer, the other counters keep
    // the values a new store has: { 10, 99 } sets only down and downPartial.
    int StatusStore::*const order[] = { &StatusStore::down, &StatusStore::downPartial, &StatusStore::downAcknowledged,
        &StatusStore::warning, &StatusStore::unusual, &StatusStore::up, &StatusStore::paused, &StatusStore::unknown };
    for (int row = 0; row < rows.size(); ++row)
        counts.*order[row] = rows.at(row);
    return counts;
}

bool touch(StatusToggleListModel &model, int row)
{
    // The value written is not the state the row takes: in touchingAmongSomeInvertsTheRow row 4 is
    // off, is sent false and ends up on.
    return model.setData(model.index(row), false, StatusToggleListModel::ToggledOnRole);
}
} // namespace

class TestStatusToggleListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheLegend()
    {
        StatusToggleListModel model({});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 8);
        const QList<int> statuses { 5, 14, 13, 4, 10, 3, 12, 1 };
        for (int row = 0; row < statuses.size(); ++row)
            QCOMPARE(model.index(row).data(StatusToggleListModel::StatusValueRole).toInt(), statuses.at(row));
        QCOMPARE(model.index(0).data(Qt::DisplayRole).toString(), QStringLiteral("Down"));
        QCOMPARE(model.index(0).data(Qt::DecorationRole).toString(), QStringLiteral("qrc:/smallstatus/rounddown.png"));
        QCOMPARE(model.index(5).data(StatusToggleListModel::ColorRole).value<QColor>(), QColor(0xB8C419));
        QCOMPARE(model.roleNames().value(StatusToggleListModel::ToggledOnRole), QByteArray("toggledOn"));
        QCOMPARE(int(StatusToggleListModel::ToggledOnRole), 269);
        QVERIFY(!model.index(0).data(Qt::UserRole).isValid());
    }

    void enabledStatusesSetTheToggles_data()
    {
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("up and down") << QList<int> { 3, 5 }
                                     << QList<bool> { true, false, false, false, false, true, false, false };
        // 8 is none of the values the rows report, yet it switches on row 6, whose own value is
        // 12.
        QTest::newRow("one paused kind") << QList<int> { 8 }
                                         << QList<bool> { false, false, false, false, false, false, true, false };
        QTest::newRow("none") << QList<int>() << QList<bool>(8, false);
    }

    void enabledStatusesSetTheToggles()
    {
        QFETCH(QList<int>, enabled);
        QFETCH(QList<bool>, expected);
        QCOMPARE(toggles(StatusToggleListModel(enabled)), expected);
    }

    void touchingShowsOneClassThenAllAgain()
    {
        StatusToggleListModel model({ 5, 14, 13, 4, 10, 3, 12, 1 });
        model.setStatusCounts(countsOf({ 1, 2, 3, 4, 5, 6, 7, 8 }));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(touch(model, 3));
        QCOMPARE(toggles(model), (QList<bool> { false, false, false, true, false, false, false, false }));
        // Row 3 was on already and stays on, so only the other seven rows announce a change, one
        // signal each.
        QCOMPARE(changed.size(), 7);
        // Row 3 is now the only one on; switching it off would leave nothing shown, so the touch
        // brings all eight back.
        QVERIFY(touch(model, 3));
        QCOMPARE(toggles(model), QList<bool>(8, true));
    }

    void touchingAmongSomeInvertsTheRow()
    {
        StatusToggleListModel model({ 5, 3 });
        model.setStatusCounts(countsOf({ 2, 0, 0, 0, 1, 9, 0, 0 }));
        // Row 4 is counted but off, so not all counted classes are shown and the touch just
        // switches row 5 off; with all of them on it would have left row 5 alone on.
        QVERIFY(touch(model, 5));
        QCOMPARE(toggles(model), (QList<bool> { true, false, false, false, false, false, false, false }));
        QVERIFY(touch(model, 4));
        QCOMPARE(toggles(model), (QList<bool> { true, false, false, false, true, false, false, false }));
        // A class without sensors cannot be touched.
        QVERIFY(!touch(model, 1));
        QVERIFY(!model.setData(model.index(0), true, Qt::EditRole));
        QCOMPARE(toggles(model), (QList<bool> { true, false, false, false, true, false, false, false }));
    }

    void aSingleCountedClass()
    {
        // A touch on the only counted class leaves it on whether it started on or off, so its
        // sensors do not end up hidden.
        StatusToggleListModel model({ 4 });
        model.setStatusCounts(countsOf({ 0, 0, 0, 3 }));
        QVERIFY(touch(model, 3));
        QCOMPARE(toggles(model).at(3), true);
        StatusToggleListModel off({});
        off.setStatusCounts(countsOf({ 0, 0, 0, 3 }));
        QVERIFY(touch(off, 3));
        QCOMPARE(toggles(off).at(3), true);
    }

    void countsAndTheirWidestText()
    {
        StatusToggleListModel model({});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy widest(&model, &StatusToggleListModel::widestCountStringChanged);
        const StatusStore counts = countsOf({ 7, 12, 1500, 0, 0, 1234, 250000, 2000000 });
        model.setStatusCounts(counts);
        // Eight signals come though rows 3 and 4 count 0, and the same counts set again bring
        // eight more: each assignment is announced row by row, changed or not.
        QCOMPARE(changed.size(), 8);
        QCOMPARE(widest.size(), 1);
        model.setStatusCounts(counts);
        QCOMPARE(changed.size(), 16);
        QCOMPARE(widest.size(), 2);
        const QString decimal = QLocale().decimalPoint();
        QCOMPARE(model.index(5).data(StatusToggleListModel::TruncatedSensorCountRole).toString(),
            QStringLiteral("1") + decimal + QStringLiteral("2k"));
        QCOMPARE(
            model.index(6).data(StatusToggleListModel::TruncatedSensorCountRole).toString(), QStringLiteral("250k"));
        QCOMPARE(
            model.index(7).data(StatusToggleListModel::TruncatedSensorCountRole).toString(), QStringLiteral(">1M"));
        QCOMPARE(model.index(2).data(StatusToggleListModel::SensorCountRole).toInt(), 1500);
        // 1.5k, 1.2k and 250k all have four characters; the first of them in row order is
        // reported, as 10 is before 99 below.
        QCOMPARE(model.widestCountString(), QStringLiteral("1") + decimal + QStringLiteral("5k"));
        const StatusStore back = model.statusCounts();
        QCOMPARE(back.paused, 250000);
        QCOMPARE(back.downPartial, 12);

        model.setStatusCounts(countsOf({ 10, 99 }));
        QCOMPARE(model.widestCountString(), QStringLiteral("10"));
    }
};

VRAX_TEST_MAIN(TestStatusToggleListModel)
#include "tst_statustogglelistmodel.moc"
