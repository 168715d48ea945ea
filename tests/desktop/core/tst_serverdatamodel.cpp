/*
 * Checks that ServerDataModel mirrors the account registry as table rows: filled on construction,
 * then kept current by registry notices and by the accounts' own signals. Tests register accounts
 * through addAccount, build a model on the stack and read its cells by column and role. Rows are
 * identified by the account's SQL id, not by position. Address look-ups are the asynchronous part
 * and are awaited with QTRY; the other changes are checked directly after the call that causes
 * them. The registry outlives each test, so cleanup empties it.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/ServerDataModel.h"
#include "desktop/storage/Account.h"
#include "support/ShownText.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class TestServerDataModel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void rowsFollowTheRegistry();
    void cellsShowTheAccount();
    void addressIsLookedUpInTheBackground();
    void statusUpdateRefreshesTheRow();
    void updateOfAnUnknownIdChangesNothing();
    void headers_data();
    void headers();

private:
    Account *addAccount(int sqlId, const QString &server, const QString &user = QStringLiteral("admin"));
    QList<int> rowIds(const ServerDataModel &model) const;
    CentralInformationManager *registry() const { return CentralInformationManager::instance(); }
};

void TestServerDataModel::cleanup()
{
    // Leftover accounts would appear as extra rows in the next test's model and break its fixed
    // row numbers. The deferred deletions are flushed for the same reason: no old account should
    // linger.
    for (int id : registry()->sqlIds())
        registry()->removeAccount(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The id is set before registration because the registry looks accounts up by it. Tests go on
// changing the returned object afterwards, so the id must not be registered already.
Account *TestServerDataModel::addAccount(int sqlId, const QString &server, const QString &user)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(QStringLiteral("Server %1").arg(sqlId));
    account->setServer(server);
    account->setUsername(user);
    account->setVersion(QStringLiteral("26.1.100.1000"));
    registry()->addOrUpdateAccount(account);
    return account;
}

QList<int> TestServerDataModel::rowIds(const ServerDataModel &model) const
{
    QList<int> ids;
    // Reads the id from the user role of the name column in row order, so the list shows both
    // which accounts are present and where they stand.
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, ServerDataModel::ColumnServerName).data(Qt::UserRole).toInt());
    return ids;
}

void TestServerDataModel::rowsFollowTheRegistry()
{
    addAccount(1, QStringLiteral("https://127.0.0.1:443"));
    addAccount(2, QStringLiteral("https://127.0.0.2:443"));
    ServerDataModel model;
    // Watches the model's signals and structure for the whole test and reports a violation, such
    // as a row change without its matching notice, as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 9);
    QCOMPARE(rowIds(model), (QList<int> { 1, 2 }));

    // Added while the model exists, so this row comes from the registry's notice, unlike rows 1
    // and 2, which were read on construction.
    addAccount(5, QStringLiteral("https://127.0.0.5:443"));
    QCOMPARE(rowIds(model), (QList<int> { 1, 2, 5 }));
    QCOMPARE(model.index(2, ServerDataModel::ColumnServerName).data().toString(), QStringLiteral("Server 5"));

    // Rows are found by their id, wherever a view moved them.
    model.insertRow(0, model.takeRow(2));
    QCOMPARE(rowIds(model), (QList<int> { 5, 1, 2 }));
    // Id 1 was first at row 0 but now stands at row 1. Removing by remembered position would drop
    // id 5 instead; the expected rest is 5, 2.
    registry()->removeAccount(1);
    QCOMPARE(rowIds(model), (QList<int> { 5, 2 }));
    QCOMPARE(model.rowForSqlId(2), 1);
    // An id without a row gives -1, which callers must check before using it as a row number.
    QCOMPARE(model.rowForSqlId(1), -1);
}

void TestServerDataModel::cellsShowTheAccount()
{
    Account *account = addAccount(3, QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("o'brien"));
    // The name holds both tags and an entity. The display role must return it unchanged, while the
    // tooltip is compared by the text shownText gives for it, so markup in a name has to appear as
    // plain characters there.
    account->setName(QStringLiteral("<b>Lab</b> &amp; test"));
    ServerDataModel model;
    auto cell = [&model](int column, int role = Qt::DisplayRole) { return model.index(0, column).data(role); };
    QCOMPARE(cell(ServerDataModel::ColumnServerName).toString(), QStringLiteral("<b>Lab</b> &amp; test"));
    QCOMPARE(cell(ServerDataModel::ColumnServerAdress).toString(), QStringLiteral("http://127.0.0.1:8080"));
    QCOMPARE(cell(ServerDataModel::ColumnLoginName).toString(), QStringLiteral("o'brien"));
    QCOMPARE(cell(ServerDataModel::ColumnValid).toBool(), false);
    QCOMPARE(cell(ServerDataModel::ColumnAPIv2Enabled).toBool(), false);
    QCOMPARE(cell(ServerDataModel::ColumnVersion).toString(), QStringLiteral("26.1.100.1000"));
    QCOMPARE(cell(ServerDataModel::ColumnSqlId).toInt(), 3);
    QCOMPARE(shownText(cell(ServerDataModel::ColumnServerName, Qt::ToolTipRole).toString()), account->displayName());
    QCOMPARE(cell(ServerDataModel::ColumnValid, Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(cell(ServerDataModel::ColumnVersion, Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::AlignLeft | Qt::AlignVCenter);
    // An invalid index must give an invalid QVariant rather than data of some row.
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void TestServerDataModel::addressIsLookedUpInTheBackground()
{
    addAccount(4, QStringLiteral("https://localhost:443"));
    // The top-level domain "invalid" is reserved and doesn't resolve, so this row covers a failed
    // look-up.
    addAccount(6, QStringLiteral("https://name.invalid:443"));
    ServerDataModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A plain QModelIndex may be kept here because no row is added, moved or removed while the
    // test waits; a structural change could leave it pointing at the wrong cell.
    const QModelIndex localhost = model.index(model.rowForSqlId(4), ServerDataModel::ColumnServerIP);
    // The row is there at once; the address follows when the look-up ends.
    QCOMPARE(localhost.data().toString(), QString());
    QTRY_VERIFY(QHostAddress(localhost.data().toString()).isLoopback());
    // Gives the other look-up time to end as well; its failure must leave the cell empty rather
    // than put an error text there.
    QTest::qWait(200);
    QCOMPARE(model.index(model.rowForSqlId(6), ServerDataModel::ColumnServerIP).data().toString(), QString());
}

void TestServerDataModel::statusUpdateRefreshesTheRow()
{
    Account *account = addAccount(7, QStringLiteral("https://127.0.0.1:443"));
    ServerDataModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy updated(&model, &ServerDataModel::updated);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    account->setVersion(QStringLiteral("26.3.1.1"));
    account->setUsername(QStringLiteral("operator"));
    emit account->statusUpdated(true);
    // Exactly one update although two fields changed: the setters don't announce themselves, and
    // statusUpdated makes the model reread the account. No event loop runs in between, so the
    // model has to react synchronously.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(model.index(0, ServerDataModel::ColumnVersion).data().toString(), QStringLiteral("26.3.1.1"));
    QCOMPARE(model.index(0, ServerDataModel::ColumnLoginName).data().toString(), QStringLiteral("operator"));

    // Unlike the setters above, setValidity leads to an update without a statusUpdated emitted by
    // the test, which brings the count to 2.
    account->setValidity(true, VraxError::None);
    QCOMPARE(updated.size(), 2);
    QCOMPARE(model.index(0, ServerDataModel::ColumnValid).data().toBool(), true);
    QVERIFY(!changed.isEmpty());
}

void TestServerDataModel::updateOfAnUnknownIdChangesNothing()
{
    addAccount(8, QStringLiteral("https://127.0.0.1:443"));
    ServerDataModel model;
    QSignalSpy updated(&model, &ServerDataModel::updated);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Emitted by hand, since the registry has no account 99. A failed row search must end the
    // handling in both cases: no signal, and the row of account 8 stays.
    emit registry()->accountsChanged(CentralInformationManager::Updated, 99);
    emit registry()->accountsChanged(CentralInformationManager::Removed, 99);
    QVERIFY(updated.isEmpty());
    QVERIFY(changed.isEmpty());
    QVERIFY(removed.isEmpty());
    QCOMPARE(model.rowCount(), 1);
}

void TestServerDataModel::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("Server");
    QTest::newRow("2") << 2 << QStringLiteral("IP");
    QTest::newRow("4") << 4 << QStringLiteral("Connected");
    QTest::newRow("8") << 8 << QStringLiteral("SQL ID");
    // The model has nine columns, 0 to 8, so 9 is the first section out of range and 42 lies far
    // beyond; both must fall back to the same text.
    QTest::newRow("9") << 9 << QStringLiteral("Missing");
    QTest::newRow("42") << 42 << QStringLiteral("Missing");
}

void TestServerDataModel::headers()
{
    QFETCH(int, section);
    QFETCH(QString, text);
    // No account is registered here, so the headers must be available without any rows.
    ServerDataModel model;
    QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), text);
}

VRAX_TEST_MAIN(TestServerDataModel)
#include "tst_serverdatamodel.moc"
