/*
 * Tests the sensor list that gathers the sensors of several accounts, and the table model that
 * shows that list. A test writes sensors to the shared record cache and to an account's hierarchy
 * storage. Once posted events are delivered, the list turns those changes into numbered row
 * signals, which the table and the test's own replay then apply. The list keeps its rows in one
 * block per account, in the storage's order, and gives the sorted order separately, so most checks
 * compare both the plain rows and the ordered ones. The cache and the accounts outlive the single
 * tests, while storages, syncs and the list are built anew around each one.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneSensorList.h"
#include "desktop/dashboard/PolyvaneSensorsTableModel.h"
#include "desktop/model/CompareServerObjects.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {
using Items = PolyvaneSensorList::SensorListItems;

// One account with the hierarchy storage and sync a details view gives the list. The sync is never started: the
// tests write the storage and announce the sync's states themselves.
struct Server
{
    // Owned elsewhere: the pointer comes from CentralInformationManager and stays the same for the
    // whole run, while the two members below are replaced for each test.
    Account *account = nullptr;
    std::unique_ptr<RAMObjectHierarchyStorage> storage;
    // Built on the storage above, so it has to go before it. The member order gives that on
    // destruction, and cleanup() does the same by hand.
    std::unique_ptr<SensorSync> sync;
    // Counts up within one test and starts at 1 again in init(), so a test can name a sensor by
    // its position: the second name appended to a server has id 2.
    int nextObjId = 1;
};

// The one instance that the list, the table models and the syncs are given too. It is not emptied
// between tests, so a record with the same account and id is written over by the next test that
// uses it.
RAMObjectDataStorage *cache()
{
    return RAMObjectDataStorage::instance();
}

// Each round delivers what the one before posted: the storages' notices, the list's signals, the table's paced
// application of them. The table applies within a time budget per pass, so its rows are compared with a wait: a slow
// machine needs more passes.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// Writes the record alone; the sensor becomes a child of the account when its StorageId is put
// into the hierarchy storage. Storing an id again for the same account changes the existing record
// in place, which is how the tests rename a sensor that is already listed.
StorageId storeSensor(const Server &server, int objId, const QString &name, int status = 3)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(name);
    sensor.setStatusRaw(status);
    sensor.setAccountSqlId(server.account->sqlId());
    return cache()->updateItem(sensor, accountIdentifier(server.account));
}

// A name may carry its raw status after an @ ("ping@5"); without one the sensor is up.
void appendSensors(Server &server, const QStringList &names)
{
    QList<HierarchyObject> objects;
    for (const QString &name : names) {
        const QStringList parts = name.split(QLatin1Char('@'));
        const int status = parts.size() > 1 ? parts.at(1).toInt() : 3;
        objects.append(HierarchyObject(storeSensor(server, server.nextObjId++, parts.at(0), status)));
    }
    // The names go in with one call, as a page from the server would, so the storage reports them
    // as one change and not one by one.
    server.storage->appendChildren(server.storage->rootId(), objects);
}

// The flag sits on the root object. What is edited here is a local copy, so nothing changes until
// it is written back with setRootData().
void setMoreAvailable(Server &server, bool more)
{
    HierarchyObject root = server.storage->data(server.storage->rootId());
    root.setMoreAvailable(more);
    server.storage->setRootData(root);
}

// Looks the names up in the cache at the time of the call. Items hold just ids, so a sensor
// renamed after the items were read appears here under its new name.
QStringList namesOf(const Items &items)
{
    QStringList names;
    for (const PolyvaneSensorList::SensorListItem &item : items)
        names.append(cache()->sensor(item.storageId).name());
    return names;
}

// What a receiver holds after replaying every row signal on the rows it started with. It receives them queued, as
// the table does: the list emits them under its lock, so a direct receiver must not call it back.
class Shadow
{
public:
    explicit Shadow(PolyvaneSensorList *list)
        : rows(list->items(&generation))
    {
        // The items arrive in row order and go in at rising positions: for first = 2 and two
        // items, the first lands on row 2 and the second on row 3.
        QObject::connect(
            list, &PolyvaneSensorList::rowsInserted, list,
            [this](int first, int, const Items &items, quint64 number) {
                if (isNewer(number)) {
                    for (int k = 0; k < items.size(); ++k)
                        rows.insert(first + k, items.at(k));
                }
            },
            Qt::QueuedConnection);
        // last is inclusive, hence the + 1: a signal for rows 2 to 2 takes out one row.
        QObject::connect(
            list, &PolyvaneSensorList::rowsRemoved, list,
            [this](int first, int last, quint64 number) {
                if (isNewer(number))
                    rows.remove(first, last - first + 1);
            },
            Qt::QueuedConnection);
        // target counts rows as they stood before the move, as in
        // QAbstractItemModel::beginMoveRows(). Taking the block out first shifts a target below it
        // up by the block's size. With a b c d, start 0, end 1 and target 4, removal leaves c d,
        // the block goes in at 4 - 2 = 2, and the result is c d a b.
        QObject::connect(
            list, &PolyvaneSensorList::rowsMoved, list,
            [this](int start, int end, int target, quint64 number) {
                if (!isNewer(number))
                    return;
                const Items block = rows.mid(start, end - start + 1);
                rows.remove(start, block.size());
                const int at = target > end ? target - int(block.size()) : target;
                for (int k = 0; k < block.size(); ++k)
                    rows.insert(at + k, block.at(k));
            },
            Qt::QueuedConnection);
        // A reset brings no rows, so they are read from the list again. The list may have gone on
        // since it sent the signal; the generation taken along with the rows lets isNewer() skip
        // the signals still queued whose changes those rows already contain. Without it, an
        // insertion behind the reset would be applied twice.
        QObject::connect(
            list, &PolyvaneSensorList::reseted, list,
            [this, list](quint64 number) {
                if (isNewer(number))
                    rows = list->items(&generation);
            },
            Qt::QueuedConnection);
    }

    Items rows;
    quint64 generation = 0;

private:
    // Tests and records in one step, so it may be called just once per signal. Numbers have to
    // rise but need not be consecutive; one equal to the current generation counts as already
    // applied.
    bool isNewer(quint64 number)
    {
        if (number <= generation)
            return false;
        generation = number;
        return true;
    }
};

// Turns the list's block order into the table's order: order holds list rows, listed from the top
// of the table down. With the rows b d a c e and the order 2 0 3 1 4, the result is a b c d e.
Items inOrder(const Items &items, const QList<int> &order)
{
    Items shown;
    for (int row : order)
        shown.append(items.at(row));
    return shown;
}

// Whether the table shows right before left although it should not: the comparison of the sort proxy, where rows
// of one account keep the list's (the server's) order in the status, down-for and priority columns.
bool outOfOrder(const Items &items, int left, int right, int column, Qt::SortOrder order)
{
    const PolyvaneSensorList::SensorListItem &a = items.at(left);
    const PolyvaneSensorList::SensorListItem &b = items.at(right);
    // In these columns two sensors of one server are not compared by value. The pair is wrong as
    // soon as the table turns their list rows around, whichever direction is sorted.
    if (a.accountSqlId == b.accountSqlId && (column == 5 || column == 6 || column == 8))
        return right < left;
    const auto server = [](int sqlId) { return CentralInformationManager::instance()->account(sqlId)->displayName(); };
    const Sensor sa = cache()->sensor(a.storageId);
    const Sensor sb = cache()->sensor(b.storageId);
    // Descending, the pair is wrong when the left sensor sorts below the right one, so the
    // arguments go in as they are.
    if (order == Qt::DescendingOrder) {
        return compareServerObjects(
            column, sa, sb, server(a.accountSqlId), server(b.accountSqlId), a.accountSqlId, b.accountSqlId, order);
    }
    // Ascending, it is wrong when the right sensor sorts below the left one, hence the swapped
    // arguments. Names and ids of the accounts have to be swapped along with the sensors.
    return compareServerObjects(
        column, sb, sa, server(b.accountSqlId), server(a.accountSqlId), b.accountSqlId, a.accountSqlId, order);
}

// Rebuilds items from the roles of column 0, so that what the table really shows can be compared
// directly with PolyvaneSensorList::items().
Items modelRows(const QAbstractItemModel &model)
{
    Items rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.append({ model.index(row, 0).data(ObjectRoles::StorageIdRole).value<StorageId>(),
            model.index(row, 0).data(ObjectRoles::SqlIdRole).toInt() });
    }
    return rows;
}
} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function, and for
// data-driven tests around each data row. A slot whose name ends in _data supplies the rows for
// the slot of the same name without the suffix.
class TestPolyvaneSensorList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsOnlyWhatHasItsFinalPlace_data();
    void showsOnlyWhatHasItsFinalPlace();
    void accountsJoinAndLeaveAsBlocks();
    void updatesWaitForTheLastRunningSync();
    void storageResetMovesTheAccountToTheEnd();
    void noticeOfRowsAlreadyReadChangesNothing();
    void replayedSignalsMatchTheListOverRandomChanges_data();
    void replayedSignalsMatchTheListOverRandomChanges();
    void tableShowsTheListsOrder_data();
    void tableShowsTheListsOrder();
    void newSortingIsOneLayoutChangeFromTheListsThread();
    void changedRowsFindTheirPlace();
    void modelCopyIgnoresSignalsItAlreadyHolds();
    void modelRowsChangeWithTheListsSignals();
    void modelResetsOnSignalsThatDoNotFit();
    void modelCells();
    void fetchingGoesToTheEnabledAccounts();

private:
    Server &server(int index) { return m_servers[index]; }
    // Hands over plain pointers; ownership stays with m_servers. The list must therefore be gone,
    // or the account removed from it, before the storage or sync is destroyed.
    void addToList(int index)
    {
        m_list->addAccount(server(index).storage.get(), server(index).account, server(index).sync.get());
    }

    // A fixed array, so references to its elements stay valid and an element's index can be worked
    // out from its address, as the random test does.
    Server m_servers[3];
    std::unique_ptr<PolyvaneSensorList> m_list;
};

void TestPolyvaneSensorList::initTestCase()
{
    // The names rise with the index, so sorting by the server column puts server 0 before server 1
    // before server 2. The expected orders rely on this.
    const QStringList names { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma") };
    for (int i = 0; i < 3; ++i) {
        auto *account = new Account;
        account->setSqlId(21 + i);
        account->setName(names.at(i));
        account->setServerGuid(QStringLiteral("list-guid-%1").arg(i));
        account->setUsername(QStringLiteral("admin"));
        // Not logged in, so that the syncs ignore the list's requests for further pages.
        account->setValidity(false, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        // Keeps the pointer the manager returns for the id, not the one created above, so the
        // tests use the same object that the manager gives to others.
        m_servers[i].account = CentralInformationManager::instance()->account(21 + i);
    }
}

void TestPolyvaneSensorList::init()
{
    for (Server &server : m_servers) {
        server.nextObjId = 1;
        server.storage
            = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("polyvaneList"), server.account->sqlId());
        server.sync = std::make_unique<SensorSync>(server.account, cache(), server.storage.get());
    }
    // Created last and without accounts: each test chooses when, and in which order, accounts
    // join, and that order decides how the blocks follow one another.
    m_list = std::make_unique<PolyvaneSensorList>(cache());
}

void TestPolyvaneSensorList::cleanup()
{
    // The list goes first because it was given pointers to the syncs and storages, then each sync
    // before the storage it was built on. Deleting the list also drops the events still posted to
    // it, so the final settle() cannot reach a list whose storages are gone.
    m_list.reset();
    for (Server &server : m_servers) {
        server.sync.reset();
        server.storage.reset();
    }
    settle();
}

void TestPolyvaneSensorList::showsOnlyWhatHasItsFinalPlace_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<bool>("firstMore");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("secondMore");
    // Cast to Qt::SortOrder by the test: 0 is ascending, 1 descending.
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("fetchFirst");
    QTest::addColumn<QStringList>("shown");
    const QStringList cf { "c", "f" };
    // Rows are listed per account in the order the accounts joined, so even with everything loaded
    // the expectation is c f a d g and not a sorted run.
    QTest::newRow("nothing more on the servers") << cf << false << QStringList { "a", "d", "g" } << false << 0 << true
                                                 << QStringList { "c", "f", "a", "d", "g" };
    // The first account has loaded up to f and has more to come. Its next sensor may sort between
    // f and g, so g has no settled place yet, while a and d sort before f and can be shown.
    QTest::newRow("first holds the second back")
        << cf << true << QStringList { "a", "d", "g" } << false << 0 << true << QStringList { "c", "f", "a", "d" };
    // With both accounts unfinished, the earlier of the last sensors f and e is the limit. f
    // waits, since the second account may still bring something between e and f.
    QTest::newRow("the lower last sensor bounds")
        << cf << true << QStringList { "a", "d", "e" } << true << 0 << true << QStringList { "c", "a", "d", "e" };
    // The limit follows the sort direction: the first account has got down to m, so n is settled
    // while k, further down, waits.
    QTest::newRow("descending") << QStringList { "z", "m" } << true << QStringList { "y", "n", "k" } << false << 1
                                << true << QStringList { "z", "m", "y", "n" };
    // Without a loaded sensor there is no last one to compare with, so the account sets no limit
    // although more is available. b stays before a, as the storage has them.
    QTest::newRow("empty account holds nothing back")
        << QStringList() << true << QStringList { "b", "a" } << false << 0 << true << QStringList { "b", "a" };
    // The same sensors as in the second case, but the first account is not among those to fetch
    // from. Its next page is not going to come, so g does not wait for it.
    QTest::newRow("account left out of fetching holds nothing back")
        << cf << true << QStringList { "a", "d", "g" } << false << 0 << false
        << QStringList { "c", "f", "a", "d", "g" };
    // x sorts after b, the last sensor loaded, and is shown nonetheless: an account is not held
    // back by its own last sensor.
    QTest::newRow("one account shows all it loaded")
        << QStringList { "x", "b" } << true << QStringList() << false << 0 << true << QStringList { "x", "b" };
}

void TestPolyvaneSensorList::showsOnlyWhatHasItsFinalPlace()
{
    QFETCH(QStringList, first);
    QFETCH(bool, firstMore);
    QFETCH(QStringList, second);
    QFETCH(bool, secondMore);
    QFETCH(int, order);
    QFETCH(bool, fetchFirst);
    QFETCH(QStringList, shown);
    m_list->setSorting(4, Qt::SortOrder(order));
    appendSensors(server(0), first);
    setMoreAvailable(server(0), firstMore);
    appendSensors(server(1), second);
    setMoreAvailable(server(1), secondMore);
    addToList(0);
    addToList(1);
    if (!fetchFirst)
        m_list->setFetchAccounts({ server(1).account->sqlId() });
    QCOMPARE(namesOf(m_list->items()), shown);
    // Asks about the servers, not about the accounts chosen for fetching: in the case that leaves
    // the first account out, the answer is still true because of that account.
    QCOMPARE(m_list->canFetchMore(), firstMore || secondMore);
}

void TestPolyvaneSensorList::accountsJoinAndLeaveAsBlocks()
{
    m_list->setSorting(4, Qt::AscendingOrder);
    appendSensors(server(0), { "c", "f" });
    setMoreAvailable(server(0), true);
    appendSensors(server(1), { "a", "d", "g" });
    addToList(1);
    QSignalSpy inserted(m_list.get(), &PolyvaneSensorList::rowsInserted);
    QSignalSpy removed(m_list.get(), &PolyvaneSensorList::rowsRemoved);
    // Before this call the list shows a d g. The new account ends at f with more to come, so g at
    // row 2 has to go; c and f then take rows 2 and 3.
    addToList(0);
    // The other account first loses what now waits for the new one, whose rows then come as one block at the end.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 2);
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(0).toInt(), 2);
    QCOMPARE(inserted.at(0).at(1).toInt(), 3);
    // The generation is the last argument: index 2 in rowsRemoved, index 3 in rowsInserted, where
    // the items come before it. Receivers apply signals by rising number, so the removal needs the
    // lower one; the other way round, the row taken out would be c.
    QVERIFY(removed.at(0).at(2).toULongLong() < inserted.at(0).at(3).toULongLong());
    QCOMPARE(namesOf(m_list->items()), (QStringList { "a", "d", "c", "f" }));

    inserted.clear();
    removed.clear();
    m_list->removeAccount(server(0).account->sqlId());
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 2);
    QCOMPARE(removed.at(0).at(1).toInt(), 3);
    // With the unfinished account gone nothing limits the other one, and g comes back in the same
    // call.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(namesOf(m_list->items()), (QStringList { "a", "d", "g" }));
    QVERIFY(!m_list->containsAccount(server(0).account->sqlId()));

    // Changes of a storage that left the list are not followed.
    appendSensors(server(0), { "b" });
    settle();
    QCOMPARE(namesOf(m_list->items()), (QStringList { "a", "d", "g" }));
}

void TestPolyvaneSensorList::updatesWaitForTheLastRunningSync()
{
    appendSensors(server(0), { "a", "b" });
    appendSensors(server(1), { "c" });
    addToList(0);
    addToList(1);
    // Delivers the notices of the appended sensors before the spy is set up, so that it counts
    // only what the changes below bring.
    settle();
    QSignalSpy updated(m_list.get(), &PolyvaneSensorList::rowsUpdated);
    const int first = server(0).account->sqlId();
    const int second = server(1).account->sqlId();
    emit server(0).sync->syncStateChanged(first, SensorSync::Running);
    emit server(1).sync->syncStateChanged(second, SensorSync::Running);
    settle();
    storeSensor(server(0), 2, QStringLiteral("b2"));
    storeSensor(server(1), 1, QStringLiteral("c2"));
    settle();
    emit server(0).sync->syncStateChanged(first, SensorSync::Success);
    settle();
    // The first sync is done but the second is still running, so its end alone must not release
    // the collected changes.
    QCOMPARE(updated.size(), 0);
    emit server(1).sync->syncStateChanged(second, SensorSync::Success);
    settle();
    QCOMPARE(updated.size(), 1);
    // One signal covers both accounts. The list's rows are a, b and c, so the changed b and c are
    // rows 1 and 2; the id given to storeSensor() counts per server from 1 and is not a row.
    QCOMPARE(updated.at(0).at(0).value<QList<int>>(), (QList<int> { 1, 2 }));

    // A sensor that no account of the list shows brings no update.
    storeSensor(server(2), 99, QStringLiteral("elsewhere"));
    settle();
    QCOMPARE(updated.size(), 1);
}

void TestPolyvaneSensorList::storageResetMovesTheAccountToTheEnd()
{
    appendSensors(server(0), { "a" });
    appendSensors(server(1), { "b" });
    addToList(0);
    addToList(1);
    QSignalSpy reset(m_list.get(), &PolyvaneSensorList::reseted);
    QSignalSpy inserted(m_list.get(), &PolyvaneSensorList::rowsInserted);
    QSignalSpy removed(m_list.get(), &PolyvaneSensorList::rowsRemoved);
    // The storage's children are left as they are and just the notice is sent. The list reads the
    // account anew and puts its block behind the others, so a b becomes b a, announced by the
    // reset alone without row signals.
    emit server(0).storage->childrenModified(
        { { server(0).storage->rootId(), { HierarchyChange(HierarchyChange::Reset, -1, -1) } } });
    settle();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(inserted.size() + removed.size(), 0);
    QCOMPARE(namesOf(m_list->items()), (QStringList { "b", "a" }));
}

// A notice queued while the list read an account's storage names rows the list holds already.
void TestPolyvaneSensorList::noticeOfRowsAlreadyReadChangesNothing()
{
    appendSensors(server(0), { "a", "b" });
    const HierarchyId root = server(0).storage->rootId();
    quint32 generation = 0;
    // Takes the children together with the generation they belong to, before the account joins.
    // The list then reads the same state, so a notice stamped with this generation tells it
    // nothing new.
    const HierarchyIdList read = server(0).storage->children(root, &generation);
    addToList(0);
    settle();
    QCOMPARE(namesOf(m_list->items()), (QStringList { "a", "b" }));
    // Names b at row 1, which the list already shows. Applied once more, it would give a b b.
    HierarchyChange inserted(HierarchyChange::Inserted, 1, 1, -1, { read.at(1) });
    inserted.generation = generation;
    emit server(0).storage->childrenModified({ { root, { inserted } } });
    settle();
    QCOMPARE(namesOf(m_list->items()), (QStringList { "a", "b" }));

    // A real change after the stale notice has to come through: ignoring by generation must not
    // shut out what follows.
    appendSensors(server(0), { "c" });
    settle();
    QCOMPARE(namesOf(m_list->items()), (QStringList { "a", "b", "c" }));
}

void TestPolyvaneSensorList::replayedSignalsMatchTheListOverRandomChanges_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : { 1u, 7u, 42u, 2024u })
        QTest::addRow("seed %u", seed) << seed;
}

void TestPolyvaneSensorList::replayedSignalsMatchTheListOverRandomChanges()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // Two letters give 676 names, few enough for equal ones to turn up, so ties are sorted as
    // well.
    const auto name
        = [&]() -> QString { return QString(QChar('a' + random.bounded(26))) + QChar('a' + random.bounded(26)); };
    addToList(0);
    addToList(1);
    Shadow shadow(m_list.get());
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<int> columns { 0, 4, 5, 7 };
    // Server 2 starts outside the list, yet its storage is changed like the others. When it joins
    // later, it brings in whatever has gathered there. The starting sort column 0 is the one the
    // list uses before setSorting() is called.
    QList<bool> listed { true, true, false };
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    for (int step = 0; step < 250; ++step) {
        Server &target = server(random.bounded(3));
        const int childCount = target.storage->childCount(target.storage->rootId());
        // Nine equally likely draws. Appending has two of them, so the storages tend to grow and
        // the other changes have rows to work on.
        switch (random.bounded(9)) {
        case 0:
        case 1: {
            QStringList names;
            for (int n = random.bounded(1, 6); n > 0; --n)
                names.append(name());
            appendSensors(target, names);
            break;
        }
        case 2:
            setMoreAvailable(target, !target.storage->data(target.storage->rootId()).moreAvailable());
            break;
        case 3:
            if (childCount > 0)
                target.storage->removeNode(
                    target.storage->childAt(target.storage->rootId(), random.bounded(childCount)));
            break;
        case 4:
            sortColumn = columns.at(random.bounded(columns.size()));
            sortOrder = Qt::SortOrder(random.bounded(2));
            m_list->setSorting(sortColumn, sortOrder);
            break;
        case 5: {
            const int index = int(&target - m_servers);
            if (listed[index])
                m_list->removeAccount(target.account->sqlId());
            else
                addToList(index);
            listed[index] = !listed[index];
            break;
        }
        case 6:
            if (childCount > 0) {
                const StorageId id
                    = target.storage->data(
                                        target.storage->childAt(target.storage->rootId(), random.bounded(childCount)))
                          .storageId();
                // Keeps the sensor's id and changes its name, so a listed row may have to move in
                // the table while its row in the list stays.
                storeSensor(target, cache()->objectId(id), name());
            }
            break;
        case 7:
            if (childCount > 1) {
                // The server ranks one of its sensors anew.
                QList<HierarchyObject> objects;
                const HierarchyIdList children = target.storage->children(target.storage->rootId());
                for (const HierarchyId &child : children)
                    objects.append(target.storage->data(child));
                // The same sensors in another order: the list has to follow the server's ranking
                // without taking them for new ones. Equal positions leave the order as it was,
                // which must do no harm either.
                objects.move(random.bounded(childCount), random.bounded(childCount));
                target.storage->replaceChildren(target.storage->rootId(), objects);
            }
            break;
        default: {
            // May come out empty, and may name an account that is not in the list at the moment;
            // both have to be accepted.
            QList<int> fetching;
            for (const Server &candidate : m_servers) {
                if (random.bounded(2))
                    fetching.append(candidate.account->sqlId());
            }
            m_list->setFetchAccounts(fetching);
        }
        }
        settle();
        QList<int> order;
        // Rows and order are taken in one call, so they belong to the same state and the row
        // numbers in order fit items.
        const Items items = m_list->items(nullptr, &order);
        // The shadow applies a signal as soon as it is delivered, so after settle() it can be
        // compared at once. The table applies its changes in portions and needs the waiting
        // comparison that follows.
        QCOMPARE(shadow.rows, items);
        QTRY_COMPARE(modelRows(model), inOrder(items, order));
        for (int at = 1; at < order.size(); ++at)
            QVERIFY2(!outOfOrder(items, order.at(at - 1), order.at(at), sortColumn, sortOrder),
                qPrintable(QString::number(at)));
        // Each account shows a prefix of its loaded sensors, in the storage's order.
        for (int index = 0; index < 3; ++index) {
            const Server &each = server(index);
            StorageIdList shown;
            for (const PolyvaneSensorList::SensorListItem &item : items) {
                if (item.accountSqlId == each.account->sqlId())
                    shown.append(item.storageId);
            }
            const HierarchyIdList children = each.storage->children(each.storage->rootId());
            QVERIFY(shown.size() <= children.size());
            for (int k = 0; k < shown.size(); ++k)
                QCOMPARE(shown.at(k), each.storage->data(children.at(k)).storageId());
        }
    }
}

void TestPolyvaneSensorList::tableShowsTheListsOrder_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("names ascending") << QStringList { "b", "d" } << QStringList { "a", "c", "e" } << 4 << 0
                                     << QStringList { "a", "b", "c", "d", "e" };
    QTest::newRow("names descending") << QStringList { "d", "b" } << QStringList { "e", "c", "a" } << 4 << 1
                                      << QStringList { "e", "d", "c", "b", "a" };
    QTest::newRow("servers, then names") << QStringList { "y", "x" } << QStringList { "b", "a" } << 0 << 0
                                         << QStringList { "x", "y", "a", "b" };
    QTest::newRow("servers descending") << QStringList { "y", "x" } << QStringList { "b", "a" } << 0 << 1
                                        << QStringList { "b", "a", "y", "x" };
    // Column 5 does not go by the number: 7 comes before 3, and 3 before 5. r therefore falls
    // between q and p, which keep their own server's order.
    QTest::newRow("statuses across servers")
        << QStringList { "q@7", "p@5" } << QStringList { "r@3" } << 5 << 0 << QStringList { "q", "r", "p" };
    // The server ranked its down sensor first; its own ranking is kept.
    QTest::newRow("a server's own status ranking")
        << QStringList { "p@5", "q@3" } << QStringList() << 5 << 0 << QStringList { "p", "q" };
}

void TestPolyvaneSensorList::tableShowsTheListsOrder()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, shown);
    // Sorting is set and settled while the list is empty, so the pages below are placed by it as
    // they arrive rather than sorted afterwards.
    m_list->setSorting(column, Qt::SortOrder(order));
    settle();
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addToList(0);
    addToList(1);
    // Each server's page comes in a change of its own, the second server's rows among the first's.
    appendSensors(server(0), first);
    settle();
    appendSensors(server(1), second);
    settle();
    QTRY_COMPARE(namesOf(modelRows(model)), shown);
    QList<int> listOrder;
    const Items items = m_list->items(nullptr, &listOrder);
    // The list's own order must give the same result as the table, so the two are checked
    // separately against the expectation.
    QCOMPARE(namesOf(inOrder(items, listOrder)), shown);
}

void TestPolyvaneSensorList::newSortingIsOneLayoutChangeFromTheListsThread()
{
    appendSensors(server(0), { "b", "e", "c" });
    appendSensors(server(1), { "d", "a" });
    QThread thread;
    thread.start();
    // From here on the list handles its events on the other thread, while the model created below
    // lives on the test's thread.
    m_list->moveToThread(&thread);
    QList<QThread *> senders;
    QMutex sendersLock;
    // A direct connection runs the lambda on the thread that emits, which is what is to be
    // recorded; a queued one would report the receiver's thread. The mutex is needed as the test's
    // thread reads and clears the same list.
    connect(
        m_list.get(), &PolyvaneSensorList::orderChanged, m_list.get(),
        [&](const QList<int> &, quint64) {
            QMutexLocker locker(&sendersLock);
            senders.append(QThread::currentThread());
        },
        Qt::DirectConnection);
    m_list->setSorting(4, Qt::AscendingOrder);
    addToList(0);
    addToList(1);
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "a", "b", "c", "d", "e" }));
    const QPersistentModelIndex shownB = model.index(1, 4);

    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    {
        QMutexLocker locker(&sendersLock);
        // Forgets the orders announced while the accounts were joining, so that what is recorded
        // afterwards comes from the one new sorting.
        senders.clear();
    }
    m_list->setSorting(4, Qt::DescendingOrder);
    // The caller's thread only notes the new sorting: the rows are sorted on the list's thread.
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "a", "b", "c", "d", "e" }));
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "e", "d", "c", "b", "a" }));
    QCOMPARE(layouts.size(), 1);
    QCOMPARE(resets.size() + inserted.size() + removed.size(), 0);
    // b was at row 1 of a b c d e and is at row 3 of e d c b a. The persistent index has to be
    // carried along by the layout change.
    QCOMPARE(shownB.row(), 3);
    QCOMPARE(shownB.data().toString(), QStringLiteral("b"));
    {
        QMutexLocker locker(&sendersLock);
        // Compares the whole list: exactly one announcement, made on the list's thread.
        QVERIFY(senders == QList<QThread *> { &thread });
    }
    // An object can be moved to another thread only from the thread it lives on, so the list has
    // to move itself back. The blocking call returns when that is done; after that the thread may
    // end and cleanup() can delete the list here.
    QMetaObject::invokeMethod(
        m_list.get(), [this] { m_list->moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void TestPolyvaneSensorList::changedRowsFindTheirPlace()
{
    m_list->setSorting(4, Qt::AscendingOrder);
    settle();
    appendSensors(server(0), { "b", "d" });
    appendSensors(server(1), { "a", "c", "e" });
    addToList(0);
    addToList(1);
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "a", "b", "c", "d", "e" }));
    const QPersistentModelIndex selected = model.index(3, 4);

    // A renamed sensor moves to its new place at once; the row a user holds follows its sensor.
    storeSensor(server(0), 1, QStringLiteral("f"));
    settle();
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "a", "c", "d", "e", "f" }));
    QCOMPARE(selected.data().toString(), QStringLiteral("d"));
    // d was at row 3. b, renamed to f, left row 1 for the end, so c, d and e moved up by one.
    QCOMPARE(selected.row(), 2);

    // Rows of a server that leaves are spread over the table: they go in one removal.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // a, c and e are at rows 0, 1 and 3 of a c d e f. One rowsRemoved signal covers adjoining rows
    // only, so they have to be brought together before they go, and the index on d must survive
    // that.
    m_list->removeAccount(server(1).account->sqlId());
    settle();
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "d", "f" }));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(selected.data().toString(), QStringLiteral("d"));

    // A removed child leaves the table, and the next page is placed among the rows.
    server(0).storage->removeNode(server(0).storage->childAt(server(0).storage->rootId(), 1));
    appendSensors(server(0), { "a", "g", "e" });
    settle();
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "a", "e", "f", "g" }));
    // The node removed was child 1 of server 0. Its children were f, the former b, and then d, so
    // the sensor behind this index is the one that left.
    QVERIFY(!selected.isValid());
}

void TestPolyvaneSensorList::modelCopyIgnoresSignalsItAlreadyHolds()
{
    appendSensors(server(0), { "a", "b", "c" });
    addToList(0);
    addToList(1);
    appendSensors(server(1), { "d" });
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    settle();
    QTRY_COMPARE(namesOf(modelRows(model)), namesOf(m_list->items()));

    // The model handles the reset after the list went on: its copy already holds the insertion queued behind it.
    emit server(0).storage->childrenModified(
        { { server(0).storage->rootId(), { HierarchyChange(HierarchyChange::Reset, -1, -1) } } });
    // Delivers to the list alone. The signals it sends in response stay queued for the model until
    // settle(), so the list can get ahead of its table.
    QCoreApplication::sendPostedEvents(m_list.get());
    appendSensors(server(1), { "e" });
    QCoreApplication::sendPostedEvents(m_list.get());
    settle();
    QList<int> order;
    const Items items = m_list->items(nullptr, &order);
    QTRY_COMPARE(modelRows(model), inOrder(items, order));
    // The reset put Alpha's block behind Beta's, and e was then appended to Beta's block. Had the
    // table applied the queued insertion on top of the rows it read at the reset, e would appear
    // twice.
    QCOMPARE(namesOf(items), (QStringList { "d", "e", "a", "b", "c" }));
    // Sorted by the server column: Alpha's rows, then Beta's.
    QTRY_COMPARE(namesOf(modelRows(model)), (QStringList { "a", "b", "c", "d", "e" }));
}

// The list changes on its own thread and tells the table later: until its signals arrive, the table shows the rows
// it announced.
void TestPolyvaneSensorList::modelRowsChangeWithTheListsSignals()
{
    appendSensors(server(0), { "a", "b", "c" });
    addToList(0);
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    settle();
    const Items shown = modelRows(model);
    QCOMPARE(namesOf(shown), (QStringList { "a", "b", "c" }));
    server(0).storage->replaceChildren(server(0).storage->rootId(), {});
    // Again the list alone gets its events: it is empty at once, while the table still has the
    // removal waiting.
    QCoreApplication::sendPostedEvents(m_list.get());
    QVERIFY(m_list->items().isEmpty());
    QTRY_COMPARE(modelRows(model), shown);
    settle();
    QCOMPARE(model.rowCount(), 0);
}

void TestPolyvaneSensorList::modelResetsOnSignalsThatDoNotFit()
{
    appendSensors(server(0), { "a", "b" });
    addToList(0);
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sensorTableRowsInserted\\(\\): signal is not applicable"));
    // The slots are called directly with numbers rising from 1000, high enough not to be taken for
    // signals the copy already holds. The table has two rows, so an insertion at row 5 would leave
    // a gap. A signal that does not fit means the copy is no longer in step, and the model reads
    // the list again.
    model.sensorTableRowsInserted(5, 5, { {} }, 1000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sensorTableRowsRemoved\\(\\): signal is not applicable"));
    // Row 1 exists but row 2 does not; a range that fits only in part is refused as a whole.
    model.sensorTableRowsRemoved(1, 2, 1001);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sensorTableRowsMoved\\(\\): signal is not applicable"));
    // With two rows the furthest target is 2, behind the last one.
    model.sensorTableRowsMoved(0, 0, 3, 1002);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sensorTableOrderChanged\\(\\): signal is not applicable"));
    // The length fits, but row 0 is named twice and row 1 not at all, so this is no permutation of
    // the rows.
    model.sensorTableOrderChanged({ 0, 0 }, 1003);
    QCOMPARE(resets.size(), 4);
    QTRY_COMPARE(modelRows(model), m_list->items());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sensorTableRowsUpdated\\(\\): signal is not applicable"));
    model.sensorTableRowsUpdated({ 7, 1 }, 1004);
    // Unlike the signals above, an update is applied as far as it fits: row 7 is passed over with
    // a warning and row 1 is still announced. The ten signals for this one row match the table's
    // ten columns.
    QCOMPARE(changed.size(), 10);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // An older signal is one the rows already hold.
    model.sensorTableRowsRemoved(0, 1, 5);
    QCOMPARE(model.rowCount(), 2);
}

void TestPolyvaneSensorList::modelCells()
{
    Sensor sensor;
    sensor.setObjId(500);
    sensor.setName(QStringLiteral("Ping"));
    sensor.setAccountSqlId(server(0).account->sqlId());
    sensor.setStatusRaw(5);
    sensor.setPriority(4);
    sensor.setDowntimeSince(QStringLiteral("3 m"));
    sensor.setDowntimeSinceRaw(180);
    sensor.setMessage(QStringLiteral("<b>OK</b>"));
    const StorageId id = cache()->updateItem(sensor, accountIdentifier(server(0).account));
    server(0).storage->appendChildren(server(0).storage->rootId(), { HierarchyObject(id) });
    addToList(0);
    PolyvaneSensorsTableModel model(cache(), m_list.get(), nullptr);
    const auto at = [&](int column, int role) { return model.index(0, column).data(role); };
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(at(0, Qt::DisplayRole).toString(), QStringLiteral("Alpha"));
    QCOMPARE(at(0, ObjectRoles::SqlIdRole).toInt(), server(0).account->sqlId());
    QCOMPARE(at(0, ObjectRoles::ObjectRole).value<Sensor>().name(), QStringLiteral("Ping"));
    // The priority is handed out as a number under ObjectRole, and the column has no display text.
    QCOMPARE(at(8, ObjectRoles::ObjectRole).toInt(), 4);
    QVERIFY(!at(8, Qt::DisplayRole).isValid());
    QCOMPARE(at(5, ObjectRoles::StatusRole).toInt(), 5);
    // In this column StatusRole gives the raw duration, 180, while the display text stays the "3
    // m" supplied with the sensor.
    QCOMPARE(at(6, ObjectRoles::StatusRole).toInt(), 180);
    QCOMPARE(at(6, Qt::DisplayRole).toString(), QStringLiteral("3 m"));
    // The markup in the message reaches the view unchanged; the model neither strips nor escapes
    // it.
    QCOMPARE(at(9, Qt::DisplayRole).toString(), QStringLiteral("<b>OK</b>"));
    QCOMPARE(at(3, ObjectRoles::StorageIdRole).value<StorageId>(), id);
    QVERIFY(!at(4, Qt::DecorationRole).value<QPixmap>().isNull());
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("Last Value"));
    QVERIFY(!model.headerData(7, Qt::Vertical).isValid());
    // Columns run from 0 to 9, so 10 is the first one without a header.
    QVERIFY(!model.headerData(10, Qt::Horizontal).isValid());

    // An update of the row read last reads the record again.
    QCOMPARE(at(4, Qt::DisplayRole).toString(), QStringLiteral("Ping"));
    // The object id is still 500, so this changes the record behind the row. The preceding read
    // makes sure that the model has just used the old version.
    sensor.setName(QStringLiteral("Ping 2"));
    cache()->updateItem(sensor, accountIdentifier(server(0).account));
    settle();
    QCOMPARE(at(4, Qt::DisplayRole).toString(), QStringLiteral("Ping 2"));

    // The table is flat: rows have no children, so more can be fetched for the root index alone. A
    // request for a row is answered with a warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Attempt to fetch more for item that is not root!"));
    model.fetchMore(model.index(0, 0));
    QVERIFY(!model.canFetchMore(model.index(0, 0)));
}

void TestPolyvaneSensorList::fetchingGoesToTheEnabledAccounts()
{
    addToList(0);
    addToList(1);
    addToList(2);
    m_list->setFetchAccounts({ server(0).account->sqlId(), server(2).account->sqlId() });
    QSignalSpy fetch(m_list.get(), &PolyvaneSensorList::fetchMoreSignal);
    m_list->fetchMore();
    QCOMPARE(fetch.size(), 2);
    QCOMPARE(fetch.at(0).at(0).toInt(), server(0).account->sqlId());
    // The signals come in the order the accounts joined, one for each enabled account; the account
    // in between, joined but not enabled, gets none.
    QCOMPARE(fetch.at(1).at(0).toInt(), server(2).account->sqlId());
}

// The test class is declared in this source file, so the moc output is included after it; without
// that the class's meta-object would be undefined when linking.
VRAX_TEST_MAIN(TestPolyvaneSensorList)
#include "tst_polyvanesensorlist.moc"
