#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

constexpr int AccountId = 7;
const QString TablePath = QStringLiteral("/api/table.json");

} // namespace

class TestSensorSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstPageFillsTheList();
    void rowCountsFollowThePages_data();
    void rowCountsFollowThePages();
    void newerSortingReplacesTheOlder();
    void aCommandIsTakenAheadOfTheStatesItCauses_data();
    void aCommandIsTakenAheadOfTheStatesItCauses();
    void pollsRefreshOnlyRowsAskedBeforeThem();
    void refreshWaitingBehindALoadIsNotAskedTwice();
    void emptiedListOffersNoNextPage();
    void fetchMoreOfAnotherAccountIsIgnored();
    void lateReplyDoesNotEndANewerOperation();
    void requestErrorEmptiesTheListAndEndsTheOperation();
    void accountValidityDrivesTheList();
    void logInBetweenConstructionAndInitLoads();
    void searchTermListsTheMatches();
    void destroyedWhileARequestIsInFlight();
    void pageThatAddsNoRowEndsTheList();

private:
    // "start+count" of each table request the server received.
    QStringList pages() const;
    QStringList sortTexts() const;
    int rows() const { return m_storage->childCount(m_storage->rootId()); }
    void start(SensorSync::SyncState expected = SensorSync::Success);

    SimulatedServer m_server;
    Account *m_account = nullptr;
    std::unique_ptr<RAMObjectHierarchyStorage> m_storage;
    std::unique_ptr<SensorSync> m_sync;
};

void TestSensorSync::initTestCase()
{
    qRegisterMetaType<SensorSync::SyncState>("SensorSync::SyncState");
    QVERIFY(m_server.start());
    m_account = RequestFixture::registeredAccount(m_server, AccountId, QString(), QStringLiteral("{sensors}"));
}

void TestSensorSync::init()
{
    m_account->setValidity(true, VraxError::None);
    m_server.clearFaults();
    m_server.clearRequests();
    m_storage = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("sensorStorage"), AccountId);
    m_sync = std::make_unique<SensorSync>(m_account, RAMObjectDataStorage::instance(), m_storage.get());
}

void TestSensorSync::cleanup()
{
    m_sync.reset();
    m_storage.reset();
}

QStringList TestSensorSync::pages() const
{
    QStringList result;
    for (const VraxSim::HttpRequest &request : m_server.requests(TablePath))
        result.append(request.item(QStringLiteral("start")) + '+' + request.item(QStringLiteral("count")));
    return result;
}

QStringList TestSensorSync::sortTexts() const
{
    QStringList result;
    for (const VraxSim::HttpRequest &request : m_server.requests(TablePath))
        result.append(request.item(QStringLiteral("sortby")));
    return result;
}

void TestSensorSync::start(SensorSync::SyncState expected)
{
    QSignalSpy state(m_sync.get(), &SensorSync::syncStateChanged);
    m_sync->init(GetSensorsRequest::Name, Qt::AscendingOrder, {}, QString());
    QVERIFY(state.wait(TestWaits::bound));
    QTRY_COMPARE(state.last().at(1).value<SensorSync::SyncState>(), expected);
}

void TestSensorSync::firstPageFillsTheList()
{
    QSignalSpy state(m_sync.get(), &SensorSync::syncStateChanged);
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    QSignalSpy changes(m_storage.get(), &AbstractObjectHierarchyStorage::childrenModified);
    start();
    QCOMPARE(pages(), QStringList { "0+50" });
    QCOMPARE(m_server.requests(TablePath).first().item("content"), QStringLiteral("sensors"));
    QCOMPARE(rows(), 50);
    // 200 sensors on the server: the view may ask for more.
    QVERIFY(m_storage->data(m_storage->rootId()).moreAvailable());
    QCOMPARE(m_sync->sensorCount(), 200);
    QCOMPARE(m_sync->syncState(), SensorSync::Success);
    QCOMPARE(state.size(), 2);
    QCOMPARE(state.at(0).at(1).value<SensorSync::SyncState>(), SensorSync::Running);
    QCOMPARE(count.size(), 1);
    QCOMPARE(count.first(), QVariantList({ AccountId, 200 }));
    QVERIFY(!changes.isEmpty());

    // Every row is a sensor of this account, in the server's order (sorted by name).
    QStringList names;
    for (const HierarchyId &id : m_storage->children(m_storage->rootId())) {
        const Sensor sensor = RAMObjectDataStorage::instance()->sensor(m_storage->data(id).storageId());
        QCOMPARE(sensor.accountSqlId(), AccountId);
        names.append(sensor.name());
    }
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(names, sorted);
}

void TestSensorSync::rowCountsFollowThePages_data()
{
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("refreshPage");
    QTest::addColumn<QString>("nextPage");
    QTest::addColumn<int>("rowsAfterNext");

    // The refresh reloads the shown rows rounded up to whole pages; the next page ends on a page boundary.
    QTest::newRow("73 rows, pages of 50") << 73 << 50 << "0+100"
                                          << "73+77" << 150;
    QTest::newRow("50 rows, pages of 50") << 50 << 50 << "0+50"
                                          << "50+50" << 100;
    QTest::newRow("pages of 10") << 10 << 10 << "0+10"
                                 << "10+10" << 20;
    QTest::newRow("the last page is short") << 190 << 50 << "0+200"
                                            << "190+60" << 200;
}

void TestSensorSync::rowCountsFollowThePages()
{
    QFETCH(int, firstPage);
    QFETCH(int, pageSize);
    QFETCH(QString, refreshPage);
    QFETCH(QString, nextPage);
    QFETCH(int, rowsAfterNext);
    m_sync->setPageSize(firstPage);
    start();
    QCOMPARE(rows(), firstPage);
    m_sync->setPageSize(pageSize);
    m_server.clearRequests();
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);

    m_sync->refresh();
    QVERIFY(count.wait(TestWaits::bound));
    // Back to firstPage rows: a reload loads one page of the size set at that moment.
    m_sync->setPageSize(firstPage);
    m_sync->setSorting(GetSensorsRequest::Status, Qt::AscendingOrder);
    m_sync->setPageSize(pageSize);
    QVERIFY(count.wait(TestWaits::bound));
    QCOMPARE(rows(), firstPage);
    m_sync->fetchMore(AccountId);
    QVERIFY(count.wait(TestWaits::bound));

    QCOMPARE(pages(), QStringList({ refreshPage, QStringLiteral("0+%1").arg(firstPage), nextPage }));
    QCOMPARE(rows(), rowsAfterNext);
    QCOMPARE(m_storage->data(m_storage->rootId()).moreAvailable(), rowsAfterNext < 200);
}

void TestSensorSync::newerSortingReplacesTheOlder()
{
    start();
    m_server.clearRequests();
    m_server.setFault(TablePath, VraxSim::Fault::delay(150));
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    m_sync->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(TablePath).size(), 1, TestWaits::bound);
    // Three new sortings while the refresh is on its way: each replaces what was asked for the one before.
    m_sync->setSorting(GetSensorsRequest::Status, Qt::AscendingOrder);
    m_sync->setSorting(GetSensorsRequest::Priority, Qt::DescendingOrder);
    m_sync->setSorting(GetSensorsRequest::Message, Qt::AscendingOrder);
    // The same sorting again changes nothing and loads nothing.
    m_sync->setSorting(GetSensorsRequest::Message, Qt::AscendingOrder);
    QVERIFY(count.wait(TestWaits::bound));
    QTest::qWait(500);
    // Only the last sorting's rows arrive, asked once, from the first page; no sorting is asked twice.
    QCOMPARE(count.size(), 1);
    const QString message = GetSensorsRequest::sortText(GetSensorsRequest::Message, Qt::AscendingOrder);
    const QStringList sortings = sortTexts();
    QCOMPARE(sortings.first(), GetSensorsRequest::sortText(GetSensorsRequest::Name, Qt::AscendingOrder));
    QCOMPARE(sortings.last(), message);
    QCOMPARE(sortings.count(message), 1);
    QCOMPARE(QSet<QString>(sortings.cbegin(), sortings.cend()).size(), sortings.size());
    for (const QString &page : pages())
        QCOMPARE(page, QStringLiteral("0+50"));
    QCOMPARE(rows(), 50);
    QCOMPARE(m_sync->syncState(), SensorSync::Success);
}

void TestSensorSync::aCommandIsTakenAheadOfTheStatesItCauses_data()
{
    QTest::addColumn<bool>("loadRunning");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("changed, list settled") << false << true << QStringList { "taken OwnReload", "Running", "Success" };
    QTest::newRow("unchanged, list settled") << false << false << QStringList { "taken RowsIn" };
    // The superseded load ends without a state of its own: the Success that follows is the command's.
    QTest::newRow("changed, while a load runs")
        << true << true << QStringList { "taken OwnReload", "Running", "Success" };
    QTest::newRow("unchanged, while a load runs") << true << false << QStringList { "taken RunningLoad", "Success" };
}

// The view hears of the sync through queued calls: what it must wait for once the sync has taken its command is
// told with the command, ahead of the states it causes.
void TestSensorSync::aCommandIsTakenAheadOfTheStatesItCauses()
{
    QFETCH(bool, loadRunning);
    QFETCH(bool, changed);
    QFETCH(QStringList, expected);
    start();
    QStringList log;
    connect(m_sync.get(), &SensorSync::commandTaken, this, [&log](int, SensorSync::CommandFollowUp followUp) {
        log.append(QStringLiteral("taken ") + QMetaEnum::fromType<SensorSync::CommandFollowUp>().valueToKey(followUp));
    });
    connect(m_sync.get(), &SensorSync::syncStateChanged, this, [&log](int, SensorSync::SyncState state) {
        log.append(QString::fromLatin1(QMetaEnum::fromType<SensorSync::SyncState>().valueToKey(state)));
    });
    if (loadRunning) {
        m_server.clearRequests();
        m_server.setFault(TablePath, VraxSim::Fault::delay(300));
        m_sync->refresh();
        QTRY_COMPARE(m_server.requests(TablePath).size(), 1);
        QCOMPARE(log, QStringList { "Running" });
        log.clear();
    }
    const QVariant filter = changed ? QVariant(QStringLiteral("&filter_status=5")) : QVariant();
    m_sync->setRequestSortAndFilterCommand({}, GetSensorsRequest::Name, Qt::AscendingOrder, filter);
    QTRY_COMPARE(log, expected);
    m_server.waitForQuietLog();
    QTest::qWait(100);
    QCOMPARE(log, expected);
}

void TestSensorSync::pollsRefreshOnlyRowsAskedBeforeThem()
{
    start();
    m_server.clearRequests();
    // A poll sent after the rows were asked may bring news: its refresh asks for them again.
    m_account->countStatusPoll();
    emit EventBus::instance()->refresh(AccountId, true);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(TablePath).size(), 1, TestWaits::bound);
    // That refresh asked for the rows after the poll was sent: a second refresh of the same poll has nothing new.
    emit EventBus::instance()->refresh(AccountId, true);
    QTest::qWait(300);
    QCOMPARE(m_server.requests(TablePath).size(), 1);
    m_account->countStatusPoll();
    emit EventBus::instance()->refresh(AccountId, true);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(TablePath).size(), 2, TestWaits::bound);
    QCOMPARE(pages(), QStringList({ "0+50", "0+50" }));
}

void TestSensorSync::refreshWaitingBehindALoadIsNotAskedTwice()
{
    start();
    m_server.clearRequests();
    m_server.setFault(TablePath, VraxSim::Fault::delay(300));
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    m_sync->refresh();
    m_account->countStatusPoll();
    // Two refreshes of a poll sent after that load come while it is on its way: one more load answers both.
    emit EventBus::instance()->refresh(AccountId, true);
    emit EventBus::instance()->refresh(AccountId, true);
    QTRY_COMPARE_WITH_TIMEOUT(count.size(), 2, TestWaits::bound);
    QTest::qWait(700);
    QCOMPARE(count.size(), 2);
    QCOMPARE(pages(), QStringList({ "0+50", "0+50" }));
}

void TestSensorSync::emptiedListOffersNoNextPage()
{
    start();
    QVERIFY(m_storage->data(m_storage->rootId()).moreAvailable());
    // A view that sees the rows go asks at once whether to load a next page; a "yes" would ask for the first page
    // a second time.
    QList<bool> moreWhenEmptied;
    connect(m_storage.get(), &AbstractObjectHierarchyStorage::childrenModified, this, [&] {
        if (rows() == 0)
            moreWhenEmptied.append(m_storage->data(m_storage->rootId()).moreAvailable());
    });
    m_sync->setSorting(GetSensorsRequest::Status, Qt::AscendingOrder);
    QTRY_VERIFY(!moreWhenEmptied.isEmpty());
    QCOMPARE(moreWhenEmptied, QList<bool>({ false }));
}

void TestSensorSync::fetchMoreOfAnotherAccountIsIgnored()
{
    start();
    m_server.clearRequests();
    m_server.setFault(TablePath, VraxSim::Fault::delay(150));
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    m_sync->refresh();
    m_sync->fetchMore(AccountId + 1);
    QVERIFY(count.wait(TestWaits::bound));
    QTest::qWait(400);
    QCOMPARE(pages(), QStringList { "0+50" });
}

void TestSensorSync::lateReplyDoesNotEndANewerOperation()
{
    m_sync->setWatchdogInterval(1500);
    VraxSim::Fault slow = VraxSim::Fault::delay(2500);
    slow.times = 1;
    m_server.setFault(TablePath, slow);
    QSignalSpy state(m_sync.get(), &SensorSync::syncStateChanged);
    m_sync->init(GetSensorsRequest::Name, Qt::AscendingOrder, {}, QString());
    // The watchdog gives up on the first page; the stored state stays as it was.
    QTRY_COMPARE_WITH_TIMEOUT(state.size(), 2, 2400);
    QCOMPARE(state.last().at(1).value<SensorSync::SyncState>(), SensorSync::Error);
    QCOMPARE(m_sync->syncState(), SensorSync::Running);

    // A newer operation whose reply never comes is in flight when the late first reply arrives: that reply must
    // neither end it nor fill the list.
    QTest::qWait(300);
    m_server.setFault(TablePath, VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
    m_sync->refresh();
    QTest::qWait(1100);
    QCOMPARE(m_server.requests(TablePath).size(), 2);
    QCOMPARE(rows(), 0);
    QCOMPARE(state.size(), 3);
    QCOMPARE(state.last().at(1).value<SensorSync::SyncState>(), SensorSync::Running);
}

void TestSensorSync::requestErrorEmptiesTheListAndEndsTheOperation()
{
    start();
    QVERIFY(rows() > 0);
    VraxSim::Fault failure = VraxSim::Fault::httpStatus(500);
    failure.times = 1;
    m_server.setFault(TablePath, failure);
    QSignalSpy state(m_sync.get(), &SensorSync::syncStateChanged);
    // The rows as each state is reported: later operations may fill the list again.
    QList<int> rowsAtState;
    QList<bool> moreAtState;
    connect(m_sync.get(), &SensorSync::syncStateChanged, this, [&] {
        rowsAtState.append(rows());
        moreAtState.append(m_storage->data(m_storage->rootId()).moreAvailable());
    });
    m_sync->refresh();
    m_sync->refresh();
    // The queued refresh runs next: the sync is not left busy.
    QTRY_VERIFY(state.size() >= 3);
    QCOMPARE(state.at(0).at(1).value<SensorSync::SyncState>(), SensorSync::Running);
    QCOMPARE(state.at(1).at(1).value<SensorSync::SyncState>(), SensorSync::Error);
    QCOMPARE(rowsAtState.at(1), 0);
    QCOMPARE(moreAtState.at(1), false);
    QCOMPARE(state.at(2).at(1).value<SensorSync::SyncState>(), SensorSync::Running);
}

void TestSensorSync::accountValidityDrivesTheList()
{
    m_account->setValidity(false, VraxError::CouldNotConnect);
    m_sync = std::make_unique<SensorSync>(m_account, RAMObjectDataStorage::instance(), m_storage.get());
    QCOMPARE(m_sync->syncState(), SensorSync::Error);
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    m_sync->init(GetSensorsRequest::Name, Qt::AscendingOrder, {}, QString());
    QTest::qWait(200);
    QVERIFY(m_server.requests(TablePath).isEmpty());

    // Valid again: the first page is loaded.
    m_account->setValidity(true, VraxError::None);
    QVERIFY(count.wait(TestWaits::bound));
    QCOMPARE(pages(), QStringList { "0+50" });
    QCOMPARE(rows(), 50);

    // Invalid: the list is emptied.
    QSignalSpy changes(m_storage.get(), &AbstractObjectHierarchyStorage::childrenModified);
    m_account->setValidity(false, VraxError::CouldNotConnect);
    QTRY_COMPARE(rows(), 0);
    QVERIFY(!m_storage->data(m_storage->rootId()).moreAvailable());
}

void TestSensorSync::logInBetweenConstructionAndInitLoads()
{
    // A view makes its sync while the account logs in, and the sync starts on its thread only later.
    m_account->setValidity(false, VraxError::CouldNotConnect);
    m_sync = std::make_unique<SensorSync>(m_account, RAMObjectDataStorage::instance(), m_storage.get());
    m_account->setValidity(true, VraxError::None);
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    m_sync->init(GetSensorsRequest::Name, Qt::AscendingOrder, {}, QString());
    QVERIFY(count.wait(TestWaits::bound));
    QCOMPARE(pages(), QStringList { "0+50" });
    QCOMPARE(rows(), 50);
}

void TestSensorSync::searchTermListsTheMatches()
{
    start();
    m_server.clearRequests();
    QSignalSpy count(m_sync.get(), &SensorSync::sensorCountChanged);
    m_sync->setSearchTerm(QStringLiteral("ping"));
    QVERIFY(count.wait(TestWaits::bound));
    const QList<VraxSim::HttpRequest> searches = m_server.requests(QStringLiteral("/api/search.htm"));
    QCOMPARE(searches.size(), 1);
    QCOMPARE(searches.first().item("searchtype"), QStringLiteral("sensor"));
    QVERIFY(m_server.requests(TablePath).isEmpty());
    const int matches = count.last().at(1).toInt();
    QVERIFY(matches > 0);
    QCOMPARE(m_sync->sensorCount(), matches);
    QCOMPARE(rows(), qMin(matches, 50));
    for (const HierarchyId &id : m_storage->children(m_storage->rootId())) {
        const Sensor sensor = RAMObjectDataStorage::instance()->sensor(m_storage->data(id).storageId());
        QVERIFY2(sensor.name().contains(QLatin1String("ping"), Qt::CaseInsensitive), qPrintable(sensor.name()));
    }

    // A search that finds nothing reports no match and clears the list (the reload empties it first).
    m_sync->setSearchTerm(QStringLiteral("no such sensor"));
    QVERIFY(count.wait(TestWaits::bound));
    QCOMPARE(count.last().at(1).toInt(), 0);
    QCOMPARE(rows(), 0);
    QCOMPARE(m_sync->syncState(), SensorSync::Success);
}

void TestSensorSync::destroyedWhileARequestIsInFlight()
{
    m_server.setFault(TablePath, VraxSim::Fault::delay(300));
    m_sync->init(GetSensorsRequest::Name, Qt::AscendingOrder, {}, QString());
    QTRY_COMPARE(m_server.requests(TablePath).size(), 1);
    m_sync.reset();
    // The reply finds nobody; nothing is stored and nothing crashes.
    QTest::qWait(600);
    QCOMPARE(rows(), 0);
}

void TestSensorSync::pageThatAddsNoRowEndsTheList()
{
    // Without a server GUID every row gets the same invalid key and the rows collapse into one; the list used to
    // stay "more available" for ever, and the view asked for the next page in an endless loop.
    const int sqlId = AccountId + 7;
    Account *noGuid = RequestFixture::registeredAccount(m_server, sqlId);
    RAMObjectHierarchyStorage storage(QStringLiteral("sensorStorage"), sqlId);
    SensorSync sync(noGuid, RAMObjectDataStorage::instance(), &storage);
    QSignalSpy count(&sync, &SensorSync::sensorCountChanged);
    sync.init(GetSensorsRequest::Name, Qt::AscendingOrder, {}, QString());
    QVERIFY(count.wait(TestWaits::bound));
    sync.fetchMore(sqlId);
    QVERIFY(count.wait(TestWaits::bound));
    QVERIFY(storage.childCount(storage.rootId()) < 200);
    QVERIFY(!storage.data(storage.rootId()).moreAvailable());
}

VRAX_TEST_MAIN(TestSensorSync)
#include "tst_sensorsync.moc"
