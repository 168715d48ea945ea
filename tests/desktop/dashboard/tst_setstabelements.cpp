/*
 * Drives the page object SetsTabElements against the real set storage, its SQLite file and a
 * simulated server. Sets are written and deleted on the storage's own thread, so the page changes
 * its active set at once while the table of sets follows later; the tests check the first directly
 * and wait for the second. Sensors reach the active set from stored sets or from a search. Each
 * test function gets a fresh page, but the storage and its file are shared, so a function deletes
 * the sets it stores. A last test covers the sort orders of SortedTableModel alone.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/SensorSetTableModel.h"
#include "desktop/dashboard/SetsTabElements.h"
#include "desktop/dashboard/SortedTableModel.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/Searcher.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/QueuedSignalSpy.h"
#include "support/RequestFixture.h"
#include "support/SensorRecord.h"
#include "support/SimulatedServer.h"
#include "support/Sqlite3Program.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {

// Owns the made-up sensors of the stored sets; no server answers for it.
constexpr int AccountId = 9;
// Registered just by the test that removes it again.
constexpr int OtherAccountId = 10;
// The account of the simulated server, whose sensors the searches find.
constexpr int ServerAccountId = 12;

Sensor sensorOf(int objId, int accountSqlId = AccountId)
{
    return sensorRecord(objId, accountSqlId);
}

void addAccount(int sqlId, const QString &guid)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServerGuid(guid);
    account->setUsername(QStringLiteral("admin"));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

// Declared ahead, because storeSet() waits for a row before the definition below.
int rowOf(const SetsTabElements &elements, int sqlId);

// The id of the stored set of that title, once the storage holds it; -1 when none comes. The storage may add its
// example set meanwhile, so the title tells the sets apart.
int storedSetTitled(const QString &title)
{
    // Doubles as the "not found yet" mark that ends the polling below once it is replaced.
    int sqlId = -1;
    const bool found = QTest::qWaitFor(
        [&] {
            // The clones belong to the caller. The loop goes on after a match so that the
            // remaining ones are deleted too; with equal titles the last one wins.
            for (PolyvaneSet *set : PolyvaneSetStorage::instance()->cloneSets()) {
                if (set->title() == title)
                    sqlId = set->sqlId();
                delete set;
            }
            return sqlId != -1;
        },
        TestWaits::bound);
    return found ? sqlId : -1;
}

// Stores a set through the storage's own thread and waits until the page's table of sets shows it.
int storeSet(SetsTabElements &elements, const QString &title, const QList<int> &objIds, int otherObjId = -1)
{
    // Filled completely before it is handed to the storage's thread, and not touched here
    // afterwards.
    auto *set = new PolyvaneSet;
    set->setTitle(title);
    for (int objId : objIds)
        set->addSensor(sensorOf(objId));
    if (otherObjId != -1)
        set->addSensor(sensorOf(otherObjId, OtherAccountId));
    QMetaObject::invokeMethod(
        PolyvaneSetStorage::instance(), [set] { PolyvaneSetStorage::instance()->writeSet(set); }, Qt::QueuedConnection);
    // Finds the set by title, so the title must not be in use already: an older set of that name
    // would be returned at once.
    const int sqlId = storedSetTitled(title);
    // A second wait is needed because the storage can hold the set before the page's table has its
    // row. Either failure ends in -1, which callers check before they use the id.
    if (sqlId == -1 || !QTest::qWaitFor([&] { return rowOf(elements, sqlId) >= 0; }, TestWaits::bound))
        return -1;
    return sqlId;
}

// Looks the row up afresh by the set's id, which the table gives under this role. Rows shift when
// sets come and go, so a row number should not be kept across a change.
int rowOf(const SetsTabElements &elements, int sqlId)
{
    QAbstractItemModel *sets = elements.allSetsModel();
    for (int row = 0; row < sets->rowCount(); ++row) {
        if (sets->data(sets->index(row, 0), Qt::UserRole + 10).toInt() == sqlId)
            return row;
    }
    return -1;
}

QString storedTitle(int sqlId)
{
    QString title;
    // The visitor may get a null set, in which case the title stays empty.
    PolyvaneSetStorage::instance()->visitSet(sqlId, [&title](PolyvaneSet *set) {
        if (set)
            title = set->title();
    });
    return title;
}

// The object ids in row order, so a comparison covers the order of the sensors as well.
QList<int> activeObjIds(const SetsTabElements &elements)
{
    QList<int> ids;
    QAbstractItemModel *model = elements.activeSetModel();
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->data(model->index(row, 0), Qt::UserRole + 3).value<Sensor>().objId());
    return ids;
}

// Searches every server as the page does, checks every result and adds them to the active set; answers the
// object ids of the results.
QList<int> addFoundSensors(SetsTabElements &elements, const QString &text)
{
    auto *searcher = qobject_cast<Search::Searcher *>(elements.searcher());
    searcher->setQueryText(text);
    searcher->startSearch(50000);
    // Relies on running() being true as soon as startSearch() returns; otherwise the wait would
    // end before any result came.
    if (!QTest::qWaitFor([searcher] { return !searcher->running(); }, TestWaits::bound))
        return {};
    auto *sorted = qobject_cast<SortedTableModel *>(elements.searchResultsModel());
    QList<int> ids;
    for (const Sensor &sensor : searcher->sensorResults())
        ids.append(sensor.objId());
    // Each result needs a row in the table, or checking the rows would add fewer sensors than the
    // returned ids claim. An empty answer stands for failure, and callers verify that it is not
    // empty.
    if (sorted->rowCount() != ids.size())
        return {};
    // Called by name, because sourceModel() gives only the base type. The checks live in the
    // source model, not in the sorted one around it.
    QMetaObject::invokeMethod(sorted->sourceModel(), "setAllSelected", Q_ARG(bool, true));
    elements.addSelectedFromSearchToSet();
    return ids;
}

// Hides the sets table from the storage's connection, so that every write of a set fails until it is restored.
class BrokenSetsTable
{
public:
    // The rename is done by the sqlite3 program on the file itself, so the storage meets the
    // failure in its normal course of writing.
    BrokenSetsTable()
    {
        runSqlite3(PolyvaneSetsDatabase::path(), QStringLiteral("ALTER TABLE sets RENAME TO hidden;"));
    }
    // Restores the name at the end of the scope, also when a failed QVERIFY returns from the test
    // early; later tests need the table.
    ~BrokenSetsTable()
    {
        runSqlite3(PolyvaneSetsDatabase::path(), QStringLiteral("ALTER TABLE hidden RENAME TO sets;"));
    }
};

} // namespace

// QtTest calls init() and cleanup() around each test function and each data row, so no edit of the
// active set carries over. The accounts, the server and the storage stay for the whole run.
class TestSetsTabElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aTitleAloneIsModifiedButNotValid();
    void savingANewSetWithoutTitleStoresNewSet();
    void renamingBackToTheStoredTitleIsNoChange();
    void addingSensorsAlreadyThereChangesNothing();
    void removingASensorThroughItsRow();
    void deletingARowAboveTheEditedSetKeepsTheEdits();
    void deletingTheEditedSetStartsANewOne();
    void failedSaveMakesTheEditsActiveAgain_data();
    void failedSaveMakesTheEditsActiveAgain();
    void removedAccountLeavesTheActiveSet();
    void sortOrders_data();
    void sortOrders();

private:
    // Made in init() and destroyed in cleanup(), before the storage is released.
    std::unique_ptr<SetsTabElements> m_elements;
    SimulatedServer m_server;
};

void TestSetsTabElements::initTestCase()
{
    // Lists of ids are passed between threads in queued signals, which need the type to be
    // registered.
    qRegisterMetaType<StorageIdList>();
    addAccount(AccountId, QStringLiteral("guid-page"));
    QVERIFY(m_server.start());
    RequestFixture::registeredAccount(m_server, ServerAccountId, QString(), QStringLiteral("guid-simulated"));
    // Removed before the storage opens it, so that sets of an earlier run cannot be found by their
    // titles.
    QFile::remove(PolyvaneSetsDatabase::path());
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    // Watches before init is queued, so that the signal from the storage's thread cannot be
    // missed.
    QueuedSignalSpy initialized(storage, &PolyvaneSetStorage::initialized);
    QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::QueuedConnection);
    QTRY_VERIFY(!initialized.isEmpty());
}

void TestSetsTabElements::cleanupTestCase()
{
    // Runs after the last cleanup(), when no page uses the storage any more.
    PolyvaneSetStorage::releaseInstance();
}

void TestSetsTabElements::init()
{
    m_elements = std::make_unique<SetsTabElements>();
}

void TestSetsTabElements::cleanup()
{
    m_elements.reset();
}

void TestSetsTabElements::aTitleAloneIsModifiedButNotValid()
{
    SetsTabElements &elements = *m_elements;
    QSignalSpy modified(&elements, &SetsTabElements::activeSetModifiedChanged);
    QSignalSpy valid(&elements, &SetsTabElements::activeSetValidChanged);
    // No row is selected while the page edits a new set.
    QCOMPARE(elements.selectedSetRow(), -1);
    QVERIFY(!elements.activeSetModified());
    // The title is given as escaped text and comes back the same, not escaped a second time.
    elements.setActiveSetTitle(QStringLiteral("a &amp; b"));
    QVERIFY(elements.activeSetModified());
    QVERIFY(!elements.activeSetValid());
    QCOMPARE(modified.size(), 1);
    // A title without sensors leaves the set invalid as before, hence no signal.
    QCOMPARE(valid.size(), 0);
    // The same title again is no edit.
    elements.setActiveSetTitle(QStringLiteral("a &amp; b"));
    QCOMPARE(modified.size(), 1);
    QCOMPARE(elements.activeSetTitle(), QStringLiteral("a &amp; b"));
}

void TestSetsTabElements::savingANewSetWithoutTitleStoresNewSet()
{
    SetsTabElements &elements = *m_elements;
    const QList<int> found = addFoundSensors(elements, QStringLiteral("Health"));
    QVERIFY(!found.isEmpty());
    // The sensors make the set valid even without a title; saving then stores it as "New Set".
    QVERIFY(elements.activeSetValid());
    QVERIFY(elements.activeSetModified());
    QSignalSpy modelChanged(&elements, &SetsTabElements::activeSetModelChanged);
    elements.saveActiveSet();
    // The page moves on to a new set at once; the table follows the storage.
    QCOMPARE(modelChanged.size(), 1);
    QCOMPARE(elements.activeSetModel()->rowCount(), 0);
    QVERIFY(!elements.activeSetModified());
    QVERIFY(!elements.addedSensors());
    const int sqlId = storedSetTitled(QStringLiteral("New Set"));
    QVERIFY(sqlId > 0);
    QTRY_VERIFY(rowOf(elements, sqlId) >= 0);
    // The table storageids has one row for each sensor of a set, so the count must equal the
    // number of sensors found.
    QCOMPARE(runSqlite3(PolyvaneSetsDatabase::path(),
                 QStringLiteral("SELECT count(*) FROM storageids WHERE setid=%1;").arg(sqlId)),
        QString::number(found.size()));
    elements.deleteSet(rowOf(elements, sqlId));
    QTRY_COMPARE(rowOf(elements, sqlId), -1);
}

// Whether the set is modified depends on a comparison with the stored one, not on the fact that
// something was typed: "Core" to "Core 2" and back ends unmodified.
void TestSetsTabElements::renamingBackToTheStoredTitleIsNoChange()
{
    SetsTabElements &elements = *m_elements;
    const int stored = storeSet(elements, QStringLiteral("Core"), { 601 });
    QVERIFY(stored > 0);
    QSignalSpy row(&elements, &SetsTabElements::selectedSetRowChanged);
    elements.setSelectedSetRow(rowOf(elements, stored));
    QCOMPARE(row.size(), 1);
    QVERIFY(elements.addedSensors());
    QVERIFY(!elements.activeSetModified());
    QVERIFY(elements.activeSetValid());
    elements.setActiveSetTitle(QStringLiteral("Core 2"));
    QVERIFY(elements.activeSetModified());
    elements.setActiveSetTitle(QStringLiteral("Core"));
    QVERIFY(!elements.activeSetModified());
    // Choosing the same row again reloads it and drops the edits.
    elements.setActiveSetTitle(QStringLiteral("Core 3"));
    elements.setSelectedSetRow(rowOf(elements, stored));
    QCOMPARE(elements.activeSetTitle(), QStringLiteral("Core"));
    // The reload kept the row number, so the count stays at the one signal from the first choice.
    QCOMPARE(row.size(), 1);
    elements.deleteSet(elements.selectedSetRow());
}

void TestSetsTabElements::addingSensorsAlreadyThereChangesNothing()
{
    SetsTabElements &elements = *m_elements;
    const QList<int> found = addFoundSensors(elements, QStringLiteral("Health"));
    QVERIFY(!found.isEmpty());
    // Equal lists, not just equal sizes: the sensors arrive in the order of the search results.
    QCOMPARE(activeObjIds(elements), found);
    // Switched off by hand, so that the next call can be seen to switch it on again.
    elements.setAddedSensors(false);
    QSignalSpy modified(&elements, &SetsTabElements::activeSetModifiedChanged);
    QSignalSpy valid(&elements, &SetsTabElements::activeSetValidChanged);
    // The rows stay checked: adding them again adds nothing, yet the sensor table is shown.
    elements.addSelectedFromSearchToSet();
    QCOMPARE(activeObjIds(elements), found);
    QVERIFY(elements.addedSensors());
    QCOMPARE(modified.size(), 0);
    QCOMPARE(valid.size(), 0);
}

void TestSetsTabElements::removingASensorThroughItsRow()
{
    SetsTabElements &elements = *m_elements;
    const int stored = storeSet(elements, QStringLiteral("Three"), { 701, 702, 703 });
    QVERIFY(stored > 0);
    elements.setSelectedSetRow(rowOf(elements, stored));
    // Fetched after the set is chosen, since the model belongs to the active set and is exchanged
    // with it.
    QAbstractItemModel *table = elements.activeSetModel();
    QCOMPARE(activeObjIds(elements), QList<int>({ 701, 702, 703 }));
    QSignalSpy modified(&elements, &SetsTabElements::activeSetModifiedChanged);
    // A false action asks nothing.
    QVERIFY(table->setData(table->index(1, 4), false, Qt::UserRole + 5));
    QCOMPARE(table->rowCount(), 3);
    // The row asks for its deletion and the page takes the sensor out of the active set within
    // this call, so no waiting is needed.
    QVERIFY(table->setData(table->index(1, 4), true, Qt::UserRole + 5));
    QCOMPARE(activeObjIds(elements), QList<int>({ 701, 703 }));
    QCOMPARE(modified.size(), 1);
    QVERIFY(elements.activeSetModified());
    // The stored set keeps its sensors until the edits are saved.
    QCOMPARE(runSqlite3(PolyvaneSetsDatabase::path(),
                 QStringLiteral("SELECT count(*) FROM storageids WHERE setid=%1;").arg(stored)),
        QStringLiteral("3"));
    elements.deleteSet(elements.selectedSetRow());
}

// The page corrects its selected row as soon as the deletion is asked for, while the table still
// waits for the storage. With the two sets in rows 1 and 2, the selection goes from 2 to 1 at once
// and must stay 1 when the row really disappears.
void TestSetsTabElements::deletingARowAboveTheEditedSetKeepsTheEdits()
{
    SetsTabElements &elements = *m_elements;
    // Stored first so that its row comes before the edited one; otherwise the selected row would
    // not move.
    const int above = storeSet(elements, QStringLiteral("Above"), { 801 });
    const int edited = storeSet(elements, QStringLiteral("Edited"), { 802 });
    QVERIFY(above > 0 && edited > 0);
    elements.setSelectedSetRow(rowOf(elements, edited));
    elements.setActiveSetTitle(QStringLiteral("Edited again"));
    const int row = elements.selectedSetRow();
    QSignalSpy rowChanged(&elements, &SetsTabElements::selectedSetRowChanged);
    QueuedSignalSpy removed(PolyvaneSetStorage::instance(), &PolyvaneSetStorage::removedSet);
    elements.deleteSet(rowOf(elements, above));
    QCOMPARE(rowChanged.size(), 1);
    QCOMPARE(rowChanged.first().first().toInt(), row - 1);
    QTRY_VERIFY(!removed.isEmpty());
    QCOMPARE(removed.first().first().toInt(), above);
    QTRY_COMPARE(rowOf(elements, edited), row - 1);
    // Read again after the table has caught up: the storage's notice must not shift the row a
    // second time.
    QCOMPARE(elements.selectedSetRow(), row - 1);
    QCOMPARE(elements.activeSetTitle(), QStringLiteral("Edited again"));
    QVERIFY(elements.activeSetModified());
    elements.deleteSet(elements.selectedSetRow());
}

// The page turns to an empty new set without waiting for the storage; the row of the deleted set
// leaves the table later.
void TestSetsTabElements::deletingTheEditedSetStartsANewOne()
{
    SetsTabElements &elements = *m_elements;
    const int stored = storeSet(elements, QStringLiteral("Gone"), { 901 });
    QVERIFY(stored > 0);
    elements.setSelectedSetRow(rowOf(elements, stored));
    QSignalSpy rowChanged(&elements, &SetsTabElements::selectedSetRowChanged);
    QSignalSpy modified(&elements, &SetsTabElements::activeSetModifiedChanged);
    QSignalSpy valid(&elements, &SetsTabElements::activeSetValidChanged);
    QueuedSignalSpy removed(PolyvaneSetStorage::instance(), &PolyvaneSetStorage::removedSet);
    elements.deleteSet(elements.selectedSetRow());
    // All three, also where the value did not change.
    QCOMPARE(rowChanged.size(), 1);
    QCOMPARE(rowChanged.first().first().toInt(), -1);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toBool(), false);
    QCOMPARE(valid.size(), 1);
    QCOMPARE(elements.activeSetTitle(), QString());
    QVERIFY(!elements.addedSensors());
    QTRY_VERIFY(!removed.isEmpty());
    QTRY_COMPARE(rowOf(elements, stored), -1);
}

void TestSetsTabElements::failedSaveMakesTheEditsActiveAgain_data()
{
    QTest::addColumn<bool>("storedSet");
    QTest::newRow("new set") << false;
    QTest::newRow("stored set") << true;
}

// Saving empties the page before the result of the write is known, so a failure has to bring the
// edits back. The test runs for a new set and for a stored one, because they return to different
// rows, and then saves the restored edits for real.
void TestSetsTabElements::failedSaveMakesTheEditsActiveAgain()
{
    QFETCH(bool, storedSet);
    SetsTabElements &elements = *m_elements;
    int stored = -1;
    if (storedSet) {
        stored = storeSet(elements, QStringLiteral("Before"), { 1101 });
        QVERIFY(stored > 0);
        elements.setSelectedSetRow(rowOf(elements, stored));
    }
    // Added on top of what is there: a new set holds just the results, the stored one also keeps
    // 1101.
    const QList<int> found = addFoundSensors(elements, QStringLiteral("Health"));
    QVERIFY(!found.isEmpty());
    // Typed as "A & <B>": stored escaped, once.
    elements.setActiveSetTitle(QStringLiteral("A &amp; &lt;B&gt;"));
    // Sensors and row are noted before saving, for the page gives both up at once.
    const QList<int> edited = activeObjIds(elements);
    const int row = elements.selectedSetRow();
    QSignalSpy failed(&elements, &SetsTabElements::saveFailed);
    QSignalSpy rowChanged(&elements, &SetsTabElements::selectedSetRowChanged);
    {
        BrokenSetsTable broken;
        elements.saveActiveSet();
        QCOMPARE(elements.activeSetModel()->rowCount(), 0);
        // Waited for inside the scope: were the table restored earlier, the write could still
        // succeed.
        QVERIFY(failed.wait(TestWaits::bound));
    }
    QVERIFY(!failed.first().first().toString().isEmpty());
    // The edits are back where they were: the same row (or a new set), the same title and sensors, still to save.
    QCOMPARE(elements.selectedSetRow(), row);
    // For a stored set the row goes to -1 on saving and back on failure, two changes. A new set
    // has -1 throughout, so there is none.
    QCOMPARE(rowChanged.size(), storedSet ? 2 : 0);
    QCOMPARE(elements.activeSetTitle(), QStringLiteral("A &amp; &lt;B&gt;"));
    QCOMPARE(activeObjIds(elements), edited);
    QVERIFY(elements.addedSensors());
    QVERIFY(elements.activeSetModified());
    QVERIFY(elements.activeSetValid());
    if (storedSet)
        QCOMPARE(storedTitle(stored), QStringLiteral("Before"));

    // With the file whole again the same edits are saved.
    QueuedSignalSpy written(
        PolyvaneSetStorage::instance(), storedSet ? &PolyvaneSetStorage::updatedSet : &PolyvaneSetStorage::addedSet);
    elements.saveActiveSet();
    QTRY_VERIFY(!written.isEmpty());
    // The first argument of either signal is the set's id, which for a new set is not known
    // before.
    const int sqlId = written.first().first().toInt();
    QCOMPARE(storedTitle(sqlId), QStringLiteral("A &amp; &lt;B&gt;"));
    // Leaves time for a late second failure to arrive, which the count below would then show.
    QTest::qWait(100);
    QCOMPARE(failed.size(), 1);
    QTRY_VERIFY(rowOf(elements, sqlId) >= 0);
    elements.deleteSet(rowOf(elements, sqlId));
}

void TestSetsTabElements::removedAccountLeavesTheActiveSet()
{
    addAccount(OtherAccountId, QStringLiteral("guid-other"));
    SetsTabElements &elements = *m_elements;
    // Two sensors of the first account and one, 1203, of the account that will be removed.
    const int stored = storeSet(elements, QStringLiteral("Mixed"), { 1201, 1202 }, 1203);
    QVERIFY(stored > 0);
    elements.setSelectedSetRow(rowOf(elements, stored));
    QCOMPARE(activeObjIds(elements), QList<int>({ 1201, 1202, 1203 }));
    // Sensors of the server found and added too; the search results stay on the page.
    QVERIFY(!addFoundSensors(elements, QStringLiteral("Health")).isEmpty());
    // What must remain afterwards: the whole list in its order, less the sensor of the removed
    // account.
    QList<int> kept = activeObjIds(elements);
    kept.removeOne(1203);
    // Makes sure there are results to lose, or the later check for none would prove nothing.
    QVERIFY(elements.searchResultsModel()->rowCount() > 0);
    CentralInformationManager::instance()->removeAccount(OtherAccountId);
    QTRY_COMPARE(activeObjIds(elements), kept);
    // The results are emptied as a whole, although they came from the server's account and not
    // from the removed one.
    QTRY_COMPARE(elements.searchResultsModel()->rowCount(), 0);
    elements.deleteSet(elements.selectedSetRow());
}

void TestSetsTabElements::sortOrders_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("ascending") << 0 << QStringList({ "a", "b", "c" });
    QTest::newRow("descending") << 1 << QStringList({ "c", "b", "a" });
    // With -1 the rows return to the order of the source model, which is b, c, a.
    QTest::newRow("as given") << -1 << QStringList({ "b", "c", "a" });
    QTest::newRow("unknown order") << 2 << QStringList({ "c", "b", "a" });
}

void TestSetsTabElements::sortOrders()
{
    QFETCH(int, order);
    QFETCH(QStringList, shown);
    // Declared before the sorting model, so that it is destroyed after the model that reads from
    // it.
    QStandardItemModel source;
    for (const QString &text : { "b", "c", "a" })
        source.appendRow(new QStandardItem(text));
    SortedTableModel sorted;
    sorted.setSourceModel(&source);
    // A descending sort first, which an unknown order leaves in place.
    sorted.doSort(0, 1);
    // For order 2 the rows stay c, b, a from the call before. Without that earlier sort, an
    // ignored order could not be told from one that resets the rows.
    sorted.doSort(0, order);
    QStringList texts;
    for (int row = 0; row < sorted.rowCount(); ++row)
        texts.append(sorted.index(row, 0).data().toString());
    QCOMPARE(texts, shown);
}

// Supplies the program's main function for the class; the moc code follows it for the Q_OBJECT
// class defined above.
VRAX_TEST_MAIN(TestSetsTabElements)
#include "tst_setstabelements.moc"
