/*
 * Runs LibrarySync against a simulated HTTP server and checks both the requests it sends and the
 * tree it builds. A new hierarchy storage and sync object exist for each test function, while the
 * server, the account and the RAMObjectDataStorage singleton are shared. Tree rows hold storage
 * ids that are resolved through that singleton. Many tests finish a first load with start(), empty
 * the server's request list, set a delay or other fault, and then compare log() with the expected
 * call order.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/LibrarySync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

constexpr int AccountId = 9;
// No account is registered under this id here, which is what missingAccountEndsTheFirstLoad()
// relies on.
constexpr int MissingAccountId = 99;

} // namespace

class TestLibrarySync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void childRequestKind_data();
    void childRequestKind();
    void firstLoadListsTheLibraries();
    void openedLibraryShowsItsEntries();
    void reloadRefreshesWhatWasOpen();
    void duplicateReloadsBeforeWaitingCalls();
    void missingAccountEndsTheFirstLoad();
    void uncachedLibraryIsNotDuplicated();
    void lateReplyDoesNotEndANewerOperation();

private:
    QStringList log() const;
    void start();
    HierarchyId library(int objId) const;
    int objId(const HierarchyId &id) const;

    SimulatedServer m_server;
    Account *m_account = nullptr;
    std::unique_ptr<RAMObjectHierarchyStorage> m_storage;
    // Declared after the storage whose raw pointer it is given, so that member destruction, which
    // runs in reverse order, also ends the sync first.
    std::unique_ptr<LibrarySync> m_sync;
};

void TestLibrarySync::initTestCase()
{
    QVERIFY(m_server.start());
    m_account = RequestFixture::registeredAccount(m_server, AccountId, QString(), QStringLiteral("{libraries}"));
}

// QtTest calls this before each test function and each data row. The server and account outlive a
// single test, so validity, faults and logged requests left by the previous one must be reset
// here.
void TestLibrarySync::init()
{
    m_account->setValidity(true, VraxError::None);
    m_server.clearFaults();
    m_server.clearRequests();
    m_storage = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("libraryStorage"), AccountId);
    m_sync = std::make_unique<LibrarySync>(AccountId, RAMObjectDataStorage::instance(), m_storage.get());
}

void TestLibrarySync::cleanup()
{
    // The sync was constructed with a raw pointer to the storage, so it has to go first.
    m_sync.reset();
    m_storage.reset();
}

// What the server's request log shows of each call: the content and, for one object, its id.
QStringList TestLibrarySync::log() const
{
    QStringList result;
    for (const VraxSim::HttpRequest &request : m_server.requests()) {
        if (request.path == QLatin1String("/api/table.json")) {
            const QString id = request.item(QStringLiteral("id"));
            // A list call gives just "library", while a call for one object gives, for example,
            // "library:800".
            result.append(request.item(QStringLiteral("content")) + (id.isEmpty() ? QString() : ':' + id));
        } else {
            // Calls to other paths are logged by path, as in "/api/duplicateobject.htm:800", so
            // one list can show the order of both sorts of call.
            result.append(request.path + ':' + request.item(QStringLiteral("id")));
        }
    }
    return result;
}

void TestLibrarySync::start()
{
    // wait() counts only signals that arrive after it begins, so this helper expects the first
    // load to end from the event loop and not inside init().
    QSignalSpy complete(m_sync.get(), &LibrarySync::refreshComplete);
    m_sync->init();
    QVERIFY(complete.wait(TestWaits::bound));
}

// Searches only the direct children of the root. When no row has the number, the result is a
// default HierarchyId, which callers can test with isValid().
HierarchyId TestLibrarySync::library(int id) const
{
    for (const HierarchyId &child : m_storage->children(m_storage->rootId())) {
        if (objId(child) == id)
            return child;
    }
    return HierarchyId();
}

int TestLibrarySync::objId(const HierarchyId &id) const
{
    // Goes from the tree row to its storage id, then to the cached record, because the server's
    // object number is read from the record and not from the row.
    return RAMObjectDataStorage::instance()->libraryNode(m_storage->data(id).storageId()).objId();
}

void TestLibrarySync::childRequestKind_data()
{
    QTest::addColumn<QJsonObject>("row");
    QTest::addColumn<int>("storageType");
    QTest::addColumn<int>("kind");

    // This row has no "libkind", so the expected DeviceRequest must follow from the base type
    // alone.
    const QJsonObject device { { "objid", 2001 }, { "basetype", "device" } };
    QTest::newRow("library") << QJsonObject { { "objid", 800 }, { "basetype", "library" } }
                             << int(Vrax::LibraryNodeType) << int(LibrarySync::LibraryRequest);
    // Here it is the other way round: "libkind" is enough and no base type is given.
    QTest::newRow("filter") << QJsonObject { { "objid", 8001 }, { "libkind", "filter" } }
                            << int(Vrax::LinkedLibraryNodeType) << int(LibrarySync::FilterRequest);
    QTest::newRow("linked sensor") << QJsonObject { { "objid", 8002 }, { "libkind", "linked" },
        { "basetype", "sensor" } } << int(Vrax::LinkedLibraryNodeType)
                                   << int(LibrarySync::SensorRequest);
    QTest::newRow("device") << device << int(Vrax::LinkedLibraryNodeType) << int(LibrarySync::DeviceRequest);
    // Groups and plain nodes expect NoRequest: nothing is to be fetched for their children.
    QTest::newRow("group") << QJsonObject { { "objid", 2 }, { "basetype", "group" } }
                           << int(Vrax::LinkedLibraryNodeType) << int(LibrarySync::NoRequest);
    QTest::newRow("plain node") << QJsonObject { { "objid", 8003 }, { "libkind", "node" } }
                                << int(Vrax::LinkedLibraryNodeType) << int(LibrarySync::NoRequest);
}

void TestLibrarySync::childRequestKind()
{
    QFETCH(QJsonObject, row);
    QFETCH(int, storageType);
    QFETCH(int, kind);
    // Both sides are cast to int because QCOMPARE wants equal types and the data column holds an
    // int. The function is static, so no server traffic is involved.
    QCOMPARE(int(LibrarySync::childRequestKind(LibraryNode(row), storageType)), kind);
}

void TestLibrarySync::firstLoadListsTheLibraries()
{
    // Repeats the steps of start() by hand because the argument of the signal is checked too.
    QSignalSpy complete(m_sync.get(), &LibrarySync::refreshComplete);
    m_sync->init();
    QVERIFY(complete.wait(TestWaits::bound));
    QCOMPARE(complete.first().first().toBool(), false);
    // Exactly one list call is expected; the contents of the individual libraries are not fetched
    // yet.
    QCOMPARE(log(), QStringList { "library" });
    QCOMPARE(m_server.requests().first().item("filter_parentid"), QStringLiteral("-6"));
    const HierarchyIdList libraries = m_storage->children(m_storage->rootId());
    int expected = 0;
    // The expected count is read from the simulated data set itself, so adding a library there
    // does not break this test.
    m_server.simulation().withState(
        [&](VraxSim::DataSet &data, auto &, auto &) { expected = int(data.libraries().size()); });
    QCOMPARE(libraries.size(), expected);
    for (const HierarchyId &id : libraries) {
        QCOMPARE(m_storage->data(id).storageId().type(), int(Vrax::LibraryNodeType));
        // Each row already claims to have children, although the log above shows that no library's
        // contents were requested.
        QVERIFY(m_storage->data(id).hasChildren());
    }
    // Other tests look up library 800 and depend on it being in the data set.
    QVERIFY(library(800).isValid());
}

void TestLibrarySync::openedLibraryShowsItsEntries()
{
    start();
    const HierarchyId pings = library(800);
    QSignalSpy changes(m_storage.get(), &AbstractObjectHierarchyStorage::childrenModified);
    m_sync->loadChildren(pings);
    // The entries arrive with a later reply, so the check is retried while the event loop runs.
    QTRY_VERIFY(m_storage->hasChildren(pings));
    // The library's own node holds the linked devices; the library's own row is not repeated inside it.
    const HierarchyIdList top = m_storage->children(pings);
    QCOMPARE(top.size(), 1);
    QCOMPARE(objId(top.first()), 8001);
    QCOMPARE(m_storage->data(top.first()).storageId().type(), int(Vrax::LinkedLibraryNodeType));
    const HierarchyIdList devices = m_storage->children(top.first());
    // Without this check an empty list would skip the loop below and the test would pass without
    // looking at a single device.
    QVERIFY(!devices.isEmpty());
    for (const HierarchyId &device : devices) {
        const StorageId id = m_storage->data(device).storageId();
        QCOMPARE(id.type(), int(Vrax::LinkedLibraryNodeType));
        // A linked entry keeps its path in the tree as its link ids.
        QCOMPARE(RAMObjectDataStorage::instance()->libraryNode(id).pgdArray().mid(1, 2), QList<int>({ 800, 8001 }));
    }
}

void TestLibrarySync::reloadRefreshesWhatWasOpen()
{
    start();
    const HierarchyId pings = library(800);
    // This is a copy of the row, so the changed flag takes effect only once setData() writes it
    // back.
    HierarchyObject opened = m_storage->data(pings);
    // Marks library 800 as opened without loading it. The reload is then expected to fetch its
    // contents as well, which gives "library:800" after "library" in the log.
    opened.setChildrenLoaded(true);
    m_storage->setData(pings, opened);
    m_server.clearRequests();
    m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(150));

    QSignalSpy complete(m_sync.get(), &LibrarySync::refreshComplete);
    m_sync->reloadLibraries(false);
    // A second reload while one runs is dropped, but its flag is what the running one reports.
    m_sync->reloadLibraries(true);
    QVERIFY(complete.wait(TestWaits::bound));
    // Leaves time for a wrongly started second reload to send its calls or emit its signal before
    // both are counted.
    QTest::qWait(400);
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.first().first().toBool(), true);
    QCOMPARE(log(), QStringList({ "library", "library:800" }));
    QVERIFY(m_storage->hasChildren(pings));
}

void TestLibrarySync::duplicateReloadsBeforeWaitingCalls()
{
    start();
    const HierarchyId pings = library(800);
    const HierarchyId other = library(801);
    m_server.clearRequests();
    // Holds back the duplicate's answer so that both loadChildren() calls arrive while it is still
    // pending.
    m_server.setFault(QStringLiteral("/api/duplicateobject.htm"), VraxSim::Fault::delay(150));
    QSignalSpy complete(m_sync.get(), &LibrarySync::refreshComplete);
    m_sync->cloneLibrary(pings);
    m_sync->loadChildren(pings);
    m_sync->loadChildren(other);
    QVERIFY(complete.wait(TestWaits::bound));
    // The completion signal belongs to the list reload; the two waiting calls may still be on
    // their way, so their requests are awaited separately.
    QTRY_COMPARE(log().size(), 4);
    QTest::qWait(300);
    // The waiting calls keep their order and go out only after the new list. The ids taken before
    // the reload still lead to libraries 800 and 801.
    QCOMPARE(log(), QStringList({ "/api/duplicateobject.htm:800", "library", "library:800", "library:801" }));
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.first().first().toBool(), false);
}

void TestLibrarySync::missingAccountEndsTheFirstLoad()
{
    m_sync = std::make_unique<LibrarySync>(MissingAccountId, RAMObjectDataStorage::instance(), m_storage.get());
    QSignalSpy complete(m_sync.get(), &LibrarySync::refreshComplete);
    m_sync->init();
    // Checked without running the event loop, so the signal must have been emitted inside init()
    // itself.
    QCOMPARE(complete.size(), 1);
    // The sync is not left busy: a later call is not queued behind a first load that never ends.
    m_sync->reloadLibraries(true);
    QTest::qWait(200);
    QVERIFY(m_server.requests().isEmpty());
}

void TestLibrarySync::uncachedLibraryIsNotDuplicated()
{
    start();
    // A row whose record left the cache: its server number is unknown, and "-1" must not reach the server.
    m_storage->appendChildren(m_storage->rootId(), { HierarchyObject(StorageId()) });
    // The new row was appended, so it is the last child of the root.
    const HierarchyId unknown = m_storage->childAt(m_storage->rootId(), m_storage->childCount(m_storage->rootId()) - 1);
    m_server.clearRequests();
    m_sync->cloneLibrary(unknown);
    // The sync is free again at once: the next call is served.
    m_sync->loadChildren(library(800));
    // The single entry also shows that the refused duplicate sent neither its own request nor a
    // list reload.
    QTRY_COMPARE(log(), QStringList { "library:800" });
}

void TestLibrarySync::lateReplyDoesNotEndANewerOperation()
{
    m_sync->setWatchdogInterval(1500);
    VraxSim::Fault slow = VraxSim::Fault::delay(2500);
    // Only the first table request is slowed down; later ones would be answered normally.
    slow.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), slow);
    QSignalSpy complete(m_sync.get(), &LibrarySync::refreshComplete);
    m_sync->init();
    // Time line in ms from init(): the watchdog fires at about 1500, this wait ends at 1800, and
    // the delayed list reply is due at about 2500.
    QTest::qWait(1800);
    // The watchdog ended the first load; a duplicate that never gets an answer takes its place.
    m_server.setFault(QStringLiteral("/api/duplicateobject.htm"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
    // Puts one known library in the tree. It has a cached record with object number 800, so the
    // duplicate has a number to send, and a late list reply would show as a changed child count.
    m_storage->replaceChildren(m_storage->rootId(),
        { HierarchyObject(RAMObjectDataStorage::instance()->updateItem(
            LibraryNode(QJsonObject { { "objid", 800 }, { "basetype", "library" } }),
            AccountKey(QStringLiteral("{libraries}"), m_server.user()), false)) });
    m_sync->cloneLibrary(m_storage->childAt(m_storage->rootId(), 0));
    // Ends at about 2900 ms: after the late reply at 2500, but before the duplicate's own watchdog
    // at about 3300, so the duplicate is still running when the reply comes in.
    QTest::qWait(1100);
    // The late list reply is dropped: nothing replaced the tree and the first load did not report.
    QCOMPARE(m_storage->childCount(m_storage->rootId()), 1);
    QCOMPARE(complete.size(), 0);
}

VRAX_TEST_MAIN(TestLibrarySync)
#include "tst_librarysync.moc"
