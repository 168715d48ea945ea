/*
 * Tests the process-wide registry of accounts: what it stores, what it announces through
 * accountsChanged, how accounts are looked up, and when their objects die. Accounts are created on
 * the heap and handed over; from then on the registry decides about their release, which happens
 * through deferred deletion. The tests therefore run the pending deletes by hand and watch the
 * objects through QPointer, which turns null when its object is destroyed. As all tests share the
 * one registry, cleanup() empties it after each.
 */
#include "desktop/core/AccountKey.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
// The account has no parent and is not deleted by the tests: addOrUpdateAccount() takes it over.
// An account left at the defaults has an empty server, id and user.
Account *makeAccount(
    int sqlId, const QString &server = QString(), const QString &guid = QString(), const QString &username = QString())
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServer(server);
    account->setServerGuid(guid);
    account->setUsername(username);
    return account;
}

// Carries out the pending deleteLater() calls of this thread. The test functions do not return to
// an event loop in between, so without this call the objects would still be there when a test
// checks that they are gone.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestCentralInformationManager : public QObject
{
    Q_OBJECT

    CentralInformationManager *registry() { return CentralInformationManager::instance(); }

private slots:
    void cleanup()
    {
        for (int id : registry()->sqlIds())
            registry()->removeAccount(id);
        flushDeferredDeletes();
    }

    void addingANewIdAnnouncesAdded()
    {
        QSignalSpy spy(registry(), &CentralInformationManager::accountsChanged);
        Account *account = makeAccount(7, QStringLiteral("https://a.example"));
        registry()->addOrUpdateAccount(account);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CentralInformationManager::UpdateType>(), CentralInformationManager::Added);
        QCOMPARE(spy.at(0).at(1).toInt(), 7);
        // The registry keeps the very object it was given, not a copy.
        QCOMPARE(registry()->account(7), account);
        QVERIFY(registry()->contains(7));
        QCOMPARE(registry()->accountCount(), 1);
    }

    void updateKeepsTheRegisteredObjectWithTheNewData()
    {
        Account *first = makeAccount(3, QStringLiteral("https://old.example"));
        registry()->addOrUpdateAccount(first);
        QSignalSpy spy(registry(), &CentralInformationManager::accountsChanged);
        // Held by a QPointer because the registry releases this second object after taking over
        // its data; a plain pointer would dangle after the flush below.
        QPointer<Account> second = makeAccount(3, QStringLiteral("https://new.example"));
        second->setName(QStringLiteral("Renamed"));

        registry()->addOrUpdateAccount(second);

        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CentralInformationManager::UpdateType>(), CentralInformationManager::Updated);
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
        QCOMPARE(registry()->account(3), first);
        QCOMPARE(first->server(), QStringLiteral("https://new.example"));
        QCOMPARE(first->name(), QStringLiteral("Renamed"));
        flushDeferredDeletes();
        QVERIFY(second.isNull());
    }

    // Passing the registered object again looks like an update whose source and target are the
    // same. It must not be released as the superfluous one; the flush makes a wrongly scheduled
    // delete take effect before the checks.
    void reAddingTheRegisteredObjectKeepsIt()
    {
        Account *account = makeAccount(4);
        registry()->addOrUpdateAccount(account);
        registry()->addOrUpdateAccount(account);
        flushDeferredDeletes();
        QCOMPARE(registry()->account(4), account);
        QCOMPARE(registry()->accountCount(), 1);
    }

    void removalAnnouncesAndReleasesLater()
    {
        QPointer<Account> account = makeAccount(5);
        registry()->addOrUpdateAccount(account);
        QSignalSpy spy(registry(), &CentralInformationManager::accountsChanged);
        QString readInSameCycle;
        // The connection ends with this object. Without it the lambda would stay connected after
        // the test and cleanup() would trigger it with references to locals that no longer exist.
        // It is declared after the string the lambda writes to, so it is destroyed first.
        QObject context;
        connect(registry(), &CentralInformationManager::accountsChanged, &context, [&] {
            if (account)
                readInSameCycle = QString::number(account->sqlId());
        });

        registry()->removeAccount(5);

        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CentralInformationManager::UpdateType>(), CentralInformationManager::Removed);
        // "5" shows that the receiver ran while the account could still be read; an empty string
        // would mean that it was already gone or that no signal came.
        QCOMPARE(readInSameCycle, QStringLiteral("5"));
        QVERIFY(!registry()->account(5));
        // Between removal and the deferred delete the object still exists but is marked, so
        // whoever holds a pointer can notice.
        QVERIFY(account->isDeleted());
        flushDeferredDeletes();
        QVERIFY(account.isNull());
    }

    // Removed is sent even for an id that was never registered, so receivers must cope with an id
    // they do not know. The registered account 1 stays.
    void removingAnUnknownIdOnlyAnnounces()
    {
        registry()->addOrUpdateAccount(makeAccount(1));
        QSignalSpy spy(registry(), &CentralInformationManager::accountsChanged);
        registry()->removeAccount(99);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<CentralInformationManager::UpdateType>(), CentralInformationManager::Removed);
        QCOMPARE(spy.at(0).at(1).toInt(), 99);
        QCOMPARE(registry()->sqlIds(), QList<int>({ 1 }));
    }

    void receiversMayCallBackIntoTheRegistry()
    {
        // Stays -1 if the signal never arrives. A count of 1 shows that the account is already
        // entered when receivers run. If the registry emitted under a non-recursive lock, the call
        // back into it would hang here.
        int countSeen = -1;
        QObject context;
        connect(registry(), &CentralInformationManager::accountsChanged, &context,
            [&] { countSeen = registry()->accountCount(); });
        registry()->addOrUpdateAccount(makeAccount(2));
        QCOMPARE(countSeen, 1);
    }

    void emptyRegistry()
    {
        // -1 means that there is no such account, both for the first id and for a lookup by
        // server.
        QCOMPARE(registry()->firstSqlId(), -1);
        QCOMPARE(registry()->sqlIdForServerGuid(QStringLiteral("guid")), -1);
        QVERIFY(registry()->accounts().isEmpty());
        QVERIFY(registry()->sqlIds().isEmpty());
        QVERIFY(!registry()->findAccount(AccountKey(QStringLiteral("guid"), QStringLiteral("user"))));
        QVERIFY(!registry()->userIsAllowedSupportRequests());
    }

    void listsAreInAscendingIdOrder()
    {
        for (int id : { 30, 10, 20 })
            registry()->addOrUpdateAccount(makeAccount(id));
        QCOMPARE(registry()->sqlIds(), QList<int>({ 10, 20, 30 }));
        QCOMPARE(registry()->firstSqlId(), 10);
        const QList<Account *> accounts = registry()->accounts();
        QCOMPARE(accounts.size(), 3);
        QCOMPARE(accounts.first()->sqlId(), 10);
        QCOMPARE(accounts.last()->sqlId(), 30);
    }

    // Account 8 is added after 12 and is still the answer for the server alone: the lowest id
    // wins, not the first one added. With a user, the key decides exactly, and "Admin" does not
    // match "admin".
    void lookupsOnOneServerWithTwoUsers()
    {
        const QString guid = QStringLiteral("{9A-GUID}");
        registry()->addOrUpdateAccount(makeAccount(12, QString(), guid, QStringLiteral("operator")));
        registry()->addOrUpdateAccount(makeAccount(8, QString(), guid, QStringLiteral("admin")));

        QCOMPARE(registry()->sqlIdForServerGuid(guid), 8);
        QCOMPARE(registry()->findAccount(AccountKey(guid, QStringLiteral("operator")))->sqlId(), 12);
        QCOMPARE(registry()->findAccount(AccountKey(guid, QStringLiteral("admin")))->sqlId(), 8);
        QVERIFY(!registry()->findAccount(AccountKey(guid, QStringLiteral("Admin"))));
        QVERIFY(!registry()->findAccount(AccountKey(QStringLiteral("{other}"), QStringLiteral("admin"))));
    }

    // Two servers that report one id (a cloned machine, a restored backup) with the same user: each account keeps
    // a key of its own, and each key leads back to its account.
    void twinServersHaveKeysOfTheirOwn()
    {
        const QString guid = QStringLiteral("{TWIN}");
        // Accounts 9 and 4 agree in server id and user and differ only in address; 6 has another
        // user and so needs nothing special. The higher id is added first, so the order of adding
        // cannot be what gives account 4 the plain key.
        registry()->addOrUpdateAccount(
            makeAccount(9, QStringLiteral("https://b.example"), guid, QStringLiteral("admin")));
        registry()->addOrUpdateAccount(
            makeAccount(4, QStringLiteral("https://a.example"), guid, QStringLiteral("admin")));
        registry()->addOrUpdateAccount(
            makeAccount(6, QStringLiteral("https://a.example"), guid, QStringLiteral("other")));
        const Account *first = registry()->account(4);
        const Account *second = registry()->account(9);
        const AccountKey firstKey = registry()->accountKey(first);
        const AccountKey secondKey = registry()->accountKey(second);
        QVERIFY(firstKey != secondKey);
        QCOMPARE(firstKey, AccountKey(guid, QStringLiteral("admin")));
        QCOMPARE(registry()->accountKey(registry()->account(6)), AccountKey(guid, QStringLiteral("other")));
        QCOMPARE(secondKey.serverGuid(), guid);
        QCOMPARE(registry()->findAccount(firstKey), first);
        QCOMPARE(registry()->findAccount(secondKey), second);
        // The key is rebuilt from its two parts, as after being stored as text. Its server id is
        // the plain one and the plain pair leads to account 4, so what sets account 9 apart has to
        // travel in username().
        QCOMPARE(registry()->findAccount(AccountKey(secondKey.serverGuid(), secondKey.username())), second);
    }

    void accountCountForHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("count");
        QTest::newRow("https 443 and http 80 alike") << "vrax.example" << 2;
        QTest::newRow("other host") << "other.example" << 1;
        QTest::newRow("unknown host") << "nowhere.example" << 0;
        // The address is stored as UPPER.example and found in lower case, the form in which QUrl
        // returns a host.
        QTest::newRow("case as parsed") << "upper.example" << 1;
    }

    void accountCountForHost()
    {
        QFETCH(QString, host);
        QFETCH(int, count);
        registry()->addOrUpdateAccount(makeAccount(1, QStringLiteral("https://vrax.example:443")));
        registry()->addOrUpdateAccount(makeAccount(2, QStringLiteral("http://vrax.example:80")));
        registry()->addOrUpdateAccount(makeAccount(3, QStringLiteral("https://other.example/path")));
        registry()->addOrUpdateAccount(makeAccount(4, QStringLiteral("https://UPPER.example")));
        QCOMPARE(registry()->accountCountForHost(host), count);
    }

    // Each of the first two accounts misses one condition: account 1 is valid but read-only,
    // account 2 was never marked valid. One account that meets both is enough.
    void supportRequestsNeedAValidWritableAccount()
    {
        Account *readOnly = makeAccount(1);
        readOnly->setValidity(true, VraxError::None);
        readOnly->setReadOnly(true);
        registry()->addOrUpdateAccount(readOnly);
        registry()->addOrUpdateAccount(makeAccount(2));
        QVERIFY(!registry()->userIsAllowedSupportRequests());

        Account *writable = makeAccount(3);
        writable->setValidity(true, VraxError::None);
        registry()->addOrUpdateAccount(writable);
        QVERIFY(registry()->userIsAllowedSupportRequests());
    }

    // A task on another thread keeps its handle while the account is removed: the account must stay alive and
    // readable until the task lets go, and must go away afterwards.
    void sharedHandleOutlivesRemoval()
    {
        registry()->addOrUpdateAccount(makeAccount(6, QStringLiteral("https://held.example")));
        QSharedPointer<Account> handle = registry()->sharedAccount(6);
        QPointer<Account> watched = handle.data();

        QString readByTask;
        // The lambda holds a copy of the handle, so there are two owners for now. It is mutable
        // because it lets go of its copy itself.
        QThread *task = QThread::create([&, handle]() mutable {
            // Gives the test thread time to remove the account and drop its own handle while the
            // task still holds one.
            QThread::msleep(50);
            readByTask = handle->server();
            handle.reset();
        });
        task->start();
        registry()->removeAccount(6);
        // From here the task's copy is the only handle left, and the flush must not delete the
        // account.
        handle.reset();
        flushDeferredDeletes();
        QVERIFY(watched);
        QVERIFY(watched->isDeleted());

        // The thread has to finish before it is deleted, as destroying a running QThread aborts
        // the program. Only after the wait may readByTask be read, since the task writes it
        // through a reference.
        QVERIFY(task->wait(TestWaits::bound));
        delete task;
        QCOMPARE(readByTask, QStringLiteral("https://held.example"));
        flushDeferredDeletes();
        QVERIFY(watched.isNull());
    }

    // The receiver lives in another thread, so the signal arrives through a queued connection,
    // which works only if Qt can copy the enum as a registered meta type. The value is written
    // there and read here, hence the atomic.
    void updateTypeTravelsQueued()
    {
        QThread thread;
        QObject receiver;
        receiver.moveToThread(&thread);
        QAtomicInt received(-1);
        connect(registry(), &CentralInformationManager::accountsChanged, &receiver,
            [&](CentralInformationManager::UpdateType kind, int) { received.storeRelease(int(kind)); });
        thread.start();
        registry()->addOrUpdateAccount(makeAccount(9));
        // The same id again is an update. Queued calls arrive in the order sent, so the value
        // settles on Updated after passing through Added.
        registry()->addOrUpdateAccount(makeAccount(9));
        QTRY_COMPARE(received.loadAcquire(), int(CentralInformationManager::Updated));
        // The thread must have ended before the locals are destroyed, the receiver first and then
        // the QThread.
        thread.quit();
        thread.wait();
    }
};

VRAX_TEST_MAIN(TestCentralInformationManager)
#include "tst_centralinformationmanager.moc"
