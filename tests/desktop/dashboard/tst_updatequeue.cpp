/*
 * Steps UpdateQueue by hand or by its own timer and compares the polls it sends with the strings a
 * recording update thread collects. Requests add account ids to the waiting list, and each tick
 * takes the first one off and polls its account if that still exists. The application points to
 * the recorder from initTestCase until cleanupTestCase.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/UpdateQueue.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/RecordingServices.h"

class tst_UpdateQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (int sqlId : { 3, 5, 8 }) {
            auto *account = new Account;
            account->setSqlId(sqlId);
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
        VraxDesktopApplication::instance()->setUpdateThread(&m_updates);
    }

    void cleanupTestCase() { VraxDesktopApplication::instance()->setUpdateThread(nullptr); }

    // The recorder is shared by the test functions, so each starts with an empty list.
    void init() { m_updates.updates.clear(); }

    void eachAccountWaitsOnceAndIsPolledInTurn()
    {
        UpdateQueue queue;
        queue.onEnqueUpdateForId(3);
        queue.onEnqueUpdateForIds({ 5, 3 });
        QCOMPARE(queue.waitingIds(), (QList<int> { 3, 5 }));
        QVERIFY(queue.isDraining());
        queue.onUpdateTimeout();
        QTRY_COMPARE(m_updates.updates, QStringList { QStringLiteral("3 1") });
        // Asked again while waiting, an account keeps its place behind those already queued.
        queue.onEnqueUpdateForIds({ 8, 5 });
        QCOMPARE(queue.waitingIds(), (QList<int> { 5, 8 }));
        queue.onUpdateTimeout();
        queue.onUpdateTimeout();
        QTRY_COMPARE(
            m_updates.updates, (QStringList { QStringLiteral("3 1"), QStringLiteral("5 1"), QStringLiteral("8 1") }));
        QVERIFY(!queue.isDraining());
    }

    void theTimerPollsOneAccountPerTick()
    {
        UpdateQueue queue;
        // Nothing calls onUpdateTimeout here: the queue's own timer does the polling, in the order
        // asked, not by id.
        queue.onEnqueUpdateForIds({ 5, 3 });
        QTRY_COMPARE_WITH_TIMEOUT(m_updates.updates.size(), 2, TestWaits::bound);
        QCOMPARE(m_updates.updates, (QStringList { QStringLiteral("5 1"), QStringLiteral("3 1") }));
        QTRY_VERIFY(!queue.isDraining());
    }

    void removedAccountsAreSkipped()
    {
        // An account of its own, so that removing it leaves 3, 5 and 8 to the other functions.
        auto *account = new Account;
        account->setSqlId(12);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        UpdateQueue queue;
        queue.onEnqueUpdateForIds({ 12, 5 });
        CentralInformationManager::instance()->removeAccount(12);
        queue.onUpdateTimeout();
        // The tick that finds 12 gone is used up: 5 still waits and is polled by the next one.
        QCOMPARE(queue.waitingIds(), QList<int> { 5 });
        queue.onUpdateTimeout();
        QTRY_COMPARE(m_updates.updates, QStringList { QStringLiteral("5 1") });
    }

    void nothingToQueueStaysIdle()
    {
        UpdateQueue queue;
        queue.onEnqueUpdateForIds({});
        QVERIFY(!queue.isDraining());
        queue.onUpdateTimeout();
        // The wait gives a late poll time to show up; checked at once, the empty list would prove
        // little.
        QTest::qWait(20);
        QVERIFY(m_updates.updates.isEmpty());
    }

private:
    RecordingUpdateThread m_updates { nullptr };
};

VRAX_APPLICATION_TEST_MAIN(tst_UpdateQueue)
#include "tst_updatequeue.moc"
