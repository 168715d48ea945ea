/*
 * Checks how EventBus turns status signals of registered accounts into queued refresh signals, and
 * how it passes status counts and toasts between threads. Accounts go into the
 * CentralInformationManager registry, whose accountsChanged notices tell the bus about new ones.
 * Bus and registry are shared by the whole process, so cleanup empties both after each test, and
 * each test fetches the bus again. Deliveries are queued, so the tests let the event loop run
 * before they count signals.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
// Returns the object the registry holds for the id rather than the pointer just passed in, so the
// tests emit from the account the bus would find there.
Account *registerAccount(int sqlId)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return CentralInformationManager::instance()->account(sqlId);
}
} // namespace

class TestEventBus : public QObject
{
    Q_OBJECT

    CentralInformationManager *registry() { return CentralInformationManager::instance(); }

private slots:
    void cleanup()
    {
        // The bus goes first, so it doesn't see the removals that follow. Accounts are deleted
        // through deleteLater, and flushing these deletions here keeps them from running into the
        // next test.
        EventBus::release();
        for (int id : registry()->sqlIds())
            registry()->removeAccount(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An account present at construction is announced again as added: still one refresh per status update.
    void oneRefreshPerStatusUpdate()
    {
        Account *early = registerAccount(4);
        EventBus *bus = EventBus::instance();
        // If this repeated notice made a second connection, account 4 would refresh twice and the
        // total would be 3, not 2.
        emit registry()->accountsChanged(CentralInformationManager::Added, 4);
        Account *late = registerAccount(9);
        QSignalSpy spy(bus, &EventBus::refresh);

        emit early->statusUpdated(true);
        emit late->statusUpdated(false);
        QVERIFY(spy.isEmpty()); // queued: nothing before the event loop runs
        QTRY_COMPARE(spy.size(), 2);
        // QTRY_COMPARE stops as soon as the count is 2; the extra wait gives a surplus refresh
        // time to arrive before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0), QVariantList({ 4, true }));
        QCOMPARE(spy.at(1), QVariantList({ 9, false }));
    }

    void refreshArrivesOnTheGuiThreadAfterTheWorkerReturned()
    {
        Account *account = registerAccount(2);
        EventBus *bus = EventBus::instance();
        QThread *emittedOn = nullptr;
        QAtomicInt workerDone(0);
        bool workerDoneFirst = false;
        // Declared after the variables the lambda captures by reference, so it is destroyed before
        // them and takes the connection with it, even when a check returns early.
        QObject context;
        connect(bus, &EventBus::refresh, &context, [&] {
            emittedOn = QThread::currentThread();
            workerDoneFirst = workerDone.loadAcquire() == 1;
        });
        QThread *worker = QThread::create([&] {
            emit account->statusUpdated(true);
            workerDone.storeRelease(1);
        });
        worker->start();
        // QThread::wait blocks without running this thread's event loop. The handler can therefore
        // run no earlier than QTRY_VERIFY below, when workerDone is already 1.
        QVERIFY(worker->wait(TestWaits::bound));
        delete worker;
        QTRY_VERIFY(emittedOn);
        QCOMPARE(emittedOn, QCoreApplication::instance()->thread());
        QVERIFY(workerDoneFirst);
    }

    // A sync's worker may be the first to ask for the bus: it still serves the GUI thread, where the registry lives,
    // and refreshes the accounts registered before it and after it.
    void aBusFirstAskedForOnAWorkerLivesOnTheGuiThread()
    {
        Account *early = registerAccount(6);
        EventBus *bus = nullptr;
        QThread *worker = QThread::create([&] { bus = EventBus::instance(); });
        worker->start();
        // The join also makes the worker's write to bus visible here; reading the pointer earlier
        // would be a data race.
        QVERIFY(worker->wait(TestWaits::bound));
        delete worker;
        QCOMPARE(bus->thread(), QCoreApplication::instance()->thread());
        Account *late = registerAccount(8);
        QSignalSpy spy(bus, &EventBus::refresh);
        emit early->statusUpdated(true);
        emit late->statusUpdated(true);
        QTRY_COMPARE(spy.size(), 2);
        QTest::qWait(20);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 6);
        QCOMPARE(spy.at(1).at(0).toInt(), 8);
    }

    void updatedAndRemovedChangeNoConnection()
    {
        Account *account = registerAccount(3);
        EventBus *bus = EventBus::instance();
        QSignalSpy spy(bus, &EventBus::refresh);
        auto *replacement = new Account;
        replacement->setSqlId(3);
        registry()->addOrUpdateAccount(replacement);
        // Sent by hand while id 3 is still registered, so it tests the bus's reaction to the
        // notice alone. One refresh at the end shows both that the update added no second
        // connection and that this notice cut none.
        emit registry()->accountsChanged(CentralInformationManager::Removed, 3);
        emit account->statusUpdated(true);
        QTRY_COMPARE(spy.size(), 1);
        QTest::qWait(20);
        QCOMPARE(spy.size(), 1);
    }

    void addedNoticeForARemovedIdConnectsNothing()
    {
        EventBus *bus = EventBus::instance();
        QSignalSpy spy(bus, &EventBus::refresh);
        // Id 77 is not in the registry, so the bus finds no account to connect to. The stray
        // account has the same id but was not registered, so its signal must lead nowhere.
        emit registry()->accountsChanged(CentralInformationManager::Added, 77);
        Account stray;
        stray.setSqlId(77);
        emit stray.statusUpdated(true);
        QTest::qWait(20);
        QVERIFY(spy.isEmpty());
    }

    void aRemovedAccountStopsRefreshing()
    {
        Account *account = registerAccount(5);
        EventBus *bus = EventBus::instance();
        QSignalSpy spy(bus, &EventBus::refresh);
        // QPointer turns null when the account is destroyed, which proves the deletion really took
        // place before the spy is checked.
        QPointer<Account> watched = account;
        registry()->removeAccount(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
        QTest::qWait(20);
        QVERIFY(spy.isEmpty());
    }

    void updateStatusIsForwardedAcrossThreads()
    {
        EventBus *bus = EventBus::instance();
        QThread *receivedOn = nullptr;
        StatusStore received;
        bool overall = false;
        QObject context;
        connect(bus, &EventBus::statusUpdated, &context, [&](int, StatusStore statuses, bool statusOverall) {
            receivedOn = QThread::currentThread();
            received = statuses;
            overall = statusOverall;
        });
        StatusStore counts;
        counts.down = 3;
        counts.paused = 1;
        // updateStatus runs on the worker itself, so the counts have to cross to the GUI thread by
        // value. 3 and 1 differ, so swapped fields would show.
        QThread *worker = QThread::create([&] { bus->updateStatus(11, counts, true); });
        worker->start();
        QVERIFY(worker->wait(TestWaits::bound));
        delete worker;
        QTRY_VERIFY(receivedOn);
        QCOMPARE(receivedOn, QCoreApplication::instance()->thread());
        QCOMPARE(received.down, 3);
        QCOMPARE(received.paused, 1);
        QVERIFY(overall);
    }

    void toastTravelsQueued()
    {
        EventBus *bus = EventBus::instance();
        QThread thread;
        QObject receiver;
        receiver.moveToThread(&thread);
        QAtomicInt kind(-1);
        // The receiver lives on the other thread, so the toast's arguments are copied into an
        // event, which needs the enum to be known to Qt's meta-type system. kind is atomic because
        // the handler writes it there while this thread polls it.
        connect(bus, &EventBus::showToast, &receiver,
            [&](const QString &, const QString &, const QString &, const QString &, const QString &, int,
                Vrax::AppMessageType type) { kind.storeRelease(int(type)); });
        thread.start();
        emit bus->showToast(
            QStringLiteral("t"), QStringLiteral("m"), QString(), QString(), QString(), -1, Vrax::RequestsTimedOut);
        QTRY_COMPARE(kind.loadAcquire(), int(Vrax::RequestsTimedOut));
        // The thread must have ended before it leaves scope: destroying a running QThread aborts
        // the program.
        thread.quit();
        thread.wait();
    }
};

VRAX_TEST_MAIN(TestEventBus)
#include "tst_eventbus.moc"
