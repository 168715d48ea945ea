/*
 * Checks ServerListModel, a checkable list of accounts, against the accounts in the
 * CentralInformationManager singleton. Accounts 1 to 3 are registered once for the whole run, and
 * tests that add a further one remove it again, so each test starts from the same three. The
 * stored order is read from the settings when a model is built, so it has to be written first.
 * After that the model follows accounts being added, renamed and removed, while the signal spies
 * count what it announces.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/ServerListModel.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// With an id already in use this updates the account, which is how a rename is played through
// below.
void addAccount(int sqlId, const QString &name)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(name);
    account->setServer(QStringLiteral("https://%1.example").arg(sqlId));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

// Reads the first column from top to bottom, so one comparison covers both the names and their
// order.
QStringList names(const ServerListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.data(model.index(row)).toString());
    return result;
}

// Unpacks the variant list into plain integers that compare and print as such.
QList<int> ids(const QVariant &value)
{
    QList<int> result;
    for (const QVariant &id : value.toList())
        result.append(id.toInt());
    return result;
}

} // namespace

class TestServerListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (int sqlId : { 1, 2, 3 })
            addAccount(sqlId, QStringLiteral("server %1").arg(sqlId));
    }

    // Removes the whole group, including an accountOrder written by the previous data row, which
    // would otherwise reorder the rows of later tests.
    void init() { AppSettings().remove(QStringLiteral("multiCore")); }

    void rowsFollowTheDetailsViewsOrder_data()
    {
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing stored") << QVariantList() << QStringList({ "server 1", "server 2", "server 3" });
        QTest::newRow("stored order first")
            << QVariantList { 3, 1 } << QStringList({ "server 3", "server 1", "server 2" });
        // "x" is no id and 9 belongs to no account, so just 2 is taken from the list. The accounts
        // it leaves out, 1 and 3, follow behind.
        QTest::newRow("unknown and malformed entries skipped")
            << QVariantList { "x", 9, 2 } << QStringList({ "server 2", "server 1", "server 3" });
        QTest::newRow("an account listed twice has two rows")
            << QVariantList { 2, 2 } << QStringList({ "server 2", "server 2", "server 1", "server 3" });
    }

    void rowsFollowTheDetailsViewsOrder()
    {
        QFETCH(QVariantList, stored);
        QFETCH(QStringList, rows);
        AppSettings().setValue(QStringLiteral("multiCore/accountOrder"), stored);
        ServerListModel model;
        QAbstractItemModelTester tester(&model);
        QCOMPARE(names(model), rows);
        QCOMPARE(model.data(model.index(0), ServerListModel::ServerAddressRole).toString(),
            QStringLiteral("https://%1.example").arg(rows.first().mid(7)));
        QCOMPARE(
            model.data(model.index(0, 1)).toString(), QStringLiteral("https://%1.example").arg(rows.first().mid(7)));
    }

    void checksAndSelectedIds()
    {
        ServerListModel model;
        QSignalSpy all(&model, &ServerListModel::allSelectedChanged);
        QSignalSpy selected(&model, &ServerListModel::selectedSqlIdsChanged);
        QCOMPARE(model.allSelected(), Qt::Unchecked);
        QVERIFY(model.setData(model.index(1), true, ServerListModel::CheckedRole));
        QCOMPARE(model.allSelected(), Qt::PartiallyChecked);
        QCOMPARE(all.size(), 1);
        QCOMPARE(ids(model.selectedSqlIds()), QList<int>({ 2 }));
        // A write under a role other than CheckedRole is refused, and the check mark stays.
        QVERIFY(!model.setData(model.index(1), false, Qt::DisplayRole));
        // Replaces the selection instead of adding to it, so 2 is dropped. The unknown 77 is
        // ignored, and the ids come back in row order, not in the order given.
        model.setSelectedSqlIds(QVariantList { 3, 1, 77 });
        QCOMPARE(ids(model.selectedSqlIds()), QList<int>({ 1, 3 }));
        model.setAllSelected(true);
        QCOMPARE(model.allSelected(), Qt::Checked);
        model.setSelectedSqlIds(QVariantList());
        QCOMPARE(model.allSelected(), Qt::Unchecked);
        QCOMPARE(all.last().at(0).value<Qt::CheckState>(), Qt::Unchecked);
        // The selection changed four times above: one row checked, the list replaced, all
        // selected, all cleared.
        QVERIFY(selected.size() >= 4);
    }

    void removedAccountLeavesSilently()
    {
        addAccount(4, QStringLiteral("server 4"));
        ServerListModel model;
        QAbstractItemModelTester tester(&model);
        model.setSelectedSqlIds(QVariantList { 4 });
        // Created after the selection was made, so it counts just what the removal sends: nothing,
        // although the selected id disappears.
        QSignalSpy selected(&model, &ServerListModel::selectedSqlIdsChanged);
        CentralInformationManager::instance()->removeAccount(4);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(ids(model.selectedSqlIds()).isEmpty());
        QCOMPARE(selected.size(), 0);
    }

    // The dialog's list lives as long as the dashboard: accounts added and renamed in the settings meanwhile are
    // offered as they are, without a restart.
    void accountsAddedAndRenamedMeanwhileAreOffered()
    {
        ServerListModel model;
        QAbstractItemModelTester tester(&model);
        model.setSelectedSqlIds(QVariantList { 1, 2, 3 });
        QCOMPARE(model.allSelected(), Qt::Checked);
        QSignalSpy all(&model, &ServerListModel::allSelectedChanged);
        addAccount(5, QStringLiteral("server 5"));
        QCOMPARE(names(model), QStringList({ "server 1", "server 2", "server 3", "server 5" }));
        QCOMPARE(model.data(model.index(3), ServerListModel::ServerAddressRole).toString(),
            QStringLiteral("https://5.example"));
        // A newcomer starts unchecked, which takes the overall state from fully to partially
        // checked and is announced once.
        QCOMPARE(model.data(model.index(3), ServerListModel::CheckedRole).toBool(), false);
        QCOMPARE(model.allSelected(), Qt::PartiallyChecked);
        QCOMPARE(all.size(), 1);
        QVERIFY(model.setData(model.index(3), true, ServerListModel::CheckedRole));
        QCOMPARE(ids(model.selectedSqlIds()), QList<int>({ 1, 2, 3, 5 }));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        addAccount(5, QStringLiteral("server five"));
        // The rename arrives as a single change to the existing row, which keeps its place and its
        // check mark.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(names(model).last(), QStringLiteral("server five"));
        QVERIFY(model.data(model.index(3), ServerListModel::CheckedRole).toBool());
        CentralInformationManager::instance()->removeAccount(5);
        QCOMPARE(model.rowCount(), 3);
    }

    void columnCountTakesOneOrTwo_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1 << 1;
        // A count other than one or two falls back to two columns.
        QTest::newRow("none") << 0 << 2;
        QTest::newRow("three") << 3 << 2;
    }

    void columnCountTakesOneOrTwo()
    {
        QFETCH(int, requested);
        QFETCH(int, count);
        ServerListModel model;
        QAbstractItemModelTester tester(&model);
        model.setColumnCount(requested);
        QCOMPARE(model.columnCount(), count);
        // The title of the second column is available even when the model has one column.
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Address"));
    }
};

VRAX_TEST_MAIN(TestServerListModel)
#include "tst_serverlistmodel.moc"
