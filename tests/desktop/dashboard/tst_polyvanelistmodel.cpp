/*
 * Checks a flat list model with one row per server account: its total height, expansion, moves,
 * title text and sensor counts. The tests build a model over the shared RAMObjectDataStorage
 * instance, add Server fixtures to it, and read the outcome back through roles, accountSqlIds()
 * and signal spies. Accounts are addressed by SQL id, counted from 1 here, while rows count from
 * 0. The model is declared before its servers, so at the end of a test the accounts are destroyed
 * while the model still lives.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneListModel.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QtTest>
#include <memory>

namespace {
// One server row's account with the storage and the (never started) sync the details view gives the model.
struct Server
{
    explicit Server(int sqlId)
        : account(new Account)
    {
        account->setSqlId(sqlId);
        account->setName(QStringLiteral("Server %1").arg(sqlId));
        // Markup in the user name lets titleSuffix() prove that the model escapes it before
        // building rich text.
        account->setUsername(QStringLiteral("<i>admin</i>"));
        storage = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("polyvaneTree"), sqlId);
        sync = std::make_unique<SensorSync>(account.get(), RAMObjectDataStorage::instance(), storage.get());
    }

    // The sync is built from raw pointers to the other two, so it is declared last and destroyed
    // first.
    std::unique_ptr<Account> account;
    std::unique_ptr<RAMObjectHierarchyStorage> storage;
    std::unique_ptr<SensorSync> sync;
};
} // namespace

class TestPolyvaneListModel : public QObject
{
    Q_OBJECT

private slots:
    void heightFollowsRowsAndExpansion()
    {
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy height(&model, &PolyvaneListModel::totalHeightChanged);
        // An empty model still has a height of 5; one collapsed row makes it 32, one expanded row
        // 320.
        QCOMPARE(model.getTotalHeight(), 5);
        Server server(1);
        model.addAccount(server.storage.get(), server.account.get(), server.sync.get());
        // The second add of the same account is ignored: one row remains and the height signal is
        // not sent again.
        model.addAccount(server.storage.get(), server.account.get(), server.sync.get());
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.rowCount(model.index(0)), 0);
        QCOMPARE(model.getTotalHeight(), 32);
        QVERIFY(model.setData(model.index(0), true, PolyvaneListModel::ExpandedRole));
        QCOMPARE(model.getTotalHeight(), 320);
        QCOMPARE(model.index(0).data(PolyvaneListModel::ContentHeightRole).toInt(), 320);
        model.removeAccount(1);
        QCOMPARE(model.getTotalHeight(), 5);
        // Three changes were signalled: 5 to 32 on adding, 32 to 320 on expanding and 320 back to
        // 5 on removing.
        QCOMPARE(height.size(), 3);
    }

    void expandingTwiceChangesNothing()
    {
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        Server server(1);
        model.addAccount(server.storage.get(), server.account.get(), server.sync.get());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The row starts collapsed, so setting false is accepted but sends no dataChanged;
        // EditRole is refused.
        QVERIFY(model.setData(model.index(0), false, PolyvaneListModel::ExpandedRole));
        QVERIFY(!model.setData(model.index(0), true, Qt::EditRole));
        QCOMPARE(changed.size(), 0);
        QVERIFY(model.setData(model.index(0), true, PolyvaneListModel::ExpandedRole));
        QVERIFY(model.setData(model.index(0), false, PolyvaneListModel::ExpandedRole));
        // One reset after the last change.
        QVERIFY(reset.wait(TestWaits::bound));
        // The extra 50 ms give a second reset the chance to show itself, since two changes of the
        // row must end in one reset.
        QTest::qWait(50);
        QCOMPARE(reset.size(), 1);
    }

    void destroyedAccountLeaves()
    {
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        Server first(1);
        Server second(2);
        model.addAccount(first.storage.get(), first.account.get(), first.sync.get());
        model.addAccount(second.storage.get(), second.account.get(), second.sync.get());
        // Only the account goes, without a call to removeAccount(); the row has to leave at once,
        // as no event loop runs before the checks.
        first.account.reset();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.accountSqlIds(), QVariantList { 2 });
    }

    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The row Qt is told to insert before, counted while the moved row is still in place; -1
        // means that no move is to be announced.
        QTest::addColumn<int>("destination");
        QTest::addColumn<QVariantList>("order");
        // Moving down from 1 to 3 is announced as 4: id 2 goes in front of the row after its
        // target, giving 1, 3, 4, 2, 5. Moving up needs no such step, so 3 to 1 stays 1.
        QTest::newRow("down") << 1 << 3 << 4 << QVariantList { 1, 3, 4, 2, 5 };
        QTest::newRow("up") << 3 << 1 << 1 << QVariantList { 1, 4, 2, 3, 5 };
        QTest::newRow("onto itself") << 2 << 2 << -1 << QVariantList { 1, 2, 3, 4, 5 };
        // Five rows end at index 4, so target 5 is refused and the order stays.
        QTest::newRow("beyond the end") << 0 << 5 << -1 << QVariantList { 1, 2, 3, 4, 5 };
    }

    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, destination);
        QFETCH(QVariantList, order);
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<std::unique_ptr<Server>> servers;
        for (int sqlId = 1; sqlId <= 5; ++sqlId) {
            servers.push_back(std::make_unique<Server>(sqlId));
            model.addAccount(servers.back()->storage.get(), servers.back()->account.get(), servers.back()->sync.get());
        }
        QSignalSpy moving(&model, &QAbstractItemModel::rowsAboutToBeMoved);
        model.move(from, to);
        QCOMPARE(model.accountSqlIds(), order);
        QCOMPARE(moving.size(), destination < 0 ? 0 : 1);
        // Argument 4 of rowsAboutToBeMoved is the destination row, after source parent, first,
        // last and destination parent.
        if (destination >= 0)
            QCOMPARE(moving.at(0).at(4).toInt(), destination);
    }

    void titleSuffix_data()
    {
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("suffix");
        // The user name comes escaped, while the bold tags around the sensor count are the model's
        // own markup. Codes 1, 3 and 5 put a message in place of the count.
        QTest::newRow("connected") << 0 << "(&lt;i&gt;admin&lt;/i&gt;) <b>(0)</b>";
        QTest::newRow("login failed") << 1 << "(&lt;i&gt;admin&lt;/i&gt;) - Login failed.";
        QTest::newRow("no connection")
            << 3 << "(&lt;i&gt;admin&lt;/i&gt;) - Vrax Desktop could not establish a connection to the Vrax server.";
        QTest::newRow("unknown") << 5 << "(&lt;i&gt;admin&lt;/i&gt;) - An unknown error occurred.";
    }

    void titleSuffix()
    {
        QFETCH(int, errorCode);
        QFETCH(QString, suffix);
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        Server server(1);
        // Set before the account is added, so the row has to read the state the account already
        // has instead of waiting for a signal.
        server.account->setValidity(errorCode == 0, VraxError::ErrorCode(errorCode));
        model.addAccount(server.storage.get(), server.account.get(), server.sync.get());
        QCOMPARE(model.index(0).data(PolyvaneListModel::TitleSuffixRole).toString(), suffix);
        QCOMPARE(model.index(0).data(Qt::DisplayRole).toString(), QStringLiteral("Server 1"));
        QCOMPARE(model.index(0).data(PolyvaneListModel::ObjectTypeRole).toInt(), 8);
        QVERIFY(model.index(0).data(PolyvaneListModel::ModelPropertyRole).value<QAbstractItemModel *>());
    }

    // The sync counts on its own thread, before its notice reaches the row: the row shows the count of the notices it
    // has had, and changes with them. Emitted here without the sync's count, so that a row reading the sync's count
    // directly shows.
    void sensorCountIsTheOneOfTheNotice()
    {
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Server first(1);
        Server second(2);
        model.addAccount(first.storage.get(), first.account.get(), first.sync.get());
        model.addAccount(second.storage.get(), second.account.get(), second.sync.get());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit second.sync->sensorCountChanged(2, 1234);
        // Still 0 right after the emit: the notice reaches the row only when the event loop runs
        // in wait().
        QCOMPARE(model.index(1).data(PolyvaneListModel::SensorCountRole).toInt(), 0);
        QVERIFY(changed.wait(TestWaits::bound));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 1);
        QCOMPARE(model.index(1).data(PolyvaneListModel::SensorCountRole).toInt(), 1234);
        QCOMPARE(model.index(1).data(PolyvaneListModel::TitleSuffixRole).toString(),
            QStringLiteral("(&lt;i&gt;admin&lt;/i&gt;) <b>(1234)</b>"));
        QCOMPARE(model.index(0).data(PolyvaneListModel::SensorCountRole).toInt(), 0);
    }

    void showingASensorExpandsItsServerAlone()
    {
        PolyvaneListModel model(RAMObjectDataStorage::instance());
        Server first(1);
        Server second(2);
        model.addAccount(first.storage.get(), first.account.get(), first.sync.get());
        model.addAccount(second.storage.get(), second.account.get(), second.sync.get());
        // These calls take SQL ids, so id 2 is the row with index 1.
        model.expandAccount(1);
        model.expandAccount(2);
        model.collapseOtherAccounts(2);
        QVERIFY(!model.index(0).data(PolyvaneListModel::ExpandedRole).toBool());
        QVERIFY(model.index(1).data(PolyvaneListModel::ExpandedRole).toBool());
        // One collapsed row of 32 and one expanded row of 320.
        QCOMPARE(model.getTotalHeight(), 352);

        // Created after the expanding, so the spy counts just the one change the status update
        // causes.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit second.account->statusUpdated(false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    }
};

VRAX_TEST_MAIN(TestPolyvaneListModel)
#include "tst_polyvanelistmodel.moc"
