#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/UpdateQueue.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedServerSet.h"
#include "support/SimulatedTreeFacts.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

const QString statusPath = QStringLiteral("/api/getstatus.htm");

} // namespace

// The update queue against real servers: a burst of requests for status polls reaches the servers one at a time.
class tst_UpdateQueuePolls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A status that changes stored fields saves the account.
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_servers.start(3, 61, 50));
        m_updates = new UpdateThread(this);
        VraxDesktopApplication::instance()->setUpdateThread(m_updates);
    }

    void cleanupTestCase()
    {
        VraxDesktopApplication::instance()->setUpdateThread(nullptr);
        m_updates->stopTasks(10000);
        SyncRegistry::shutdown();
        HierarchyStorageRegistry::shutdown();
    }

    void pollsOfSeveralAccountsReachTheirServersApart()
    {
        m_servers.reset();
        UpdateQueue queue;
        const QList<int> ids = m_servers.sqlIds();
        // The window asks for every account as it opens, its Statistics page asks again: each is polled once.
        queue.onEnqueUpdateForIds(ids);
        queue.onEnqueUpdateForIds(ids);
        QTRY_VERIFY_WITH_TIMEOUT(!queue.isDraining(), TestWaits::bound);
        QTRY_COMPARE_WITH_TIMEOUT(m_updates->runningTasks(), 0, TestWaits::bound);
        for (int i = 0; i < m_servers.size(); ++i)
            m_servers.at(i).waitForQuietLog();

        QList<qint64> arrivals;
        for (int i = 0; i < m_servers.size(); ++i) {
            const QList<VraxSim::HttpRequest> polls = m_servers.at(i).requests(statusPath);
            QCOMPARE(polls.size(), 1);
            arrivals << polls.first().receivedMs;
        }
        // The servers were asked in the order of the request, a tick apart. A poll that a busy machine holds up on
        // its way arrives closer to the next one (the ticks keep their time): half a tick still tells them apart
        // from polls sent together.
        QVERIFY(std::is_sorted(arrivals.cbegin(), arrivals.cend()));
        for (int i = 1; i < arrivals.size(); ++i) {
            const qint64 gap = arrivals.at(i) - arrivals.at(i - 1);
            QVERIFY2(
                gap >= 250, qPrintable(QStringLiteral("%1 ms between polls %2 and %3").arg(gap).arg(i).arg(i + 1)));
        }
    }

    // The queue's polls (the window's as it follows the accounts, its Statistics page's) are the program's own, not
    // the user's refresh: a tree each account's sync has just loaded covers them, as it covers the minute's poll. The
    // window starts the syncs as it follows the accounts, and the queue sends its polls a tick apart, so most trees
    // come before their poll goes out.
    void treesJustLoadedCoverTheQueuesPolls()
    {
        m_servers.reset();
        const QList<int> ids = m_servers.sqlIds();
        int refreshes = 0;
        QList<QMetaObject::Connection> counting;
        const auto forget = qScopeGuard([&counting] {
            for (const QMetaObject::Connection &connection : qAsConst(counting))
                disconnect(connection);
        });
        for (int i = 0; i < ids.size(); ++i) {
            // As the window finds them: with the server id of an earlier status.
            CentralInformationManager::instance()->account(ids.at(i))->setServerGuid(m_servers.at(i).guid());
            counting << connect(
                SyncRegistry::deviceSync(ids.at(i)), &DeviceSync::refreshComplete, this, [&refreshes] { ++refreshes; });
        }
        QTRY_COMPARE_WITH_TIMEOUT(refreshes, ids.size(), TestWaits::bound);
        UpdateQueue queue;
        queue.onEnqueUpdateForIds(ids);
        QTRY_COMPARE_WITH_TIMEOUT(refreshes, 2 * ids.size(), TestWaits::bound);
        for (int i = 0; i < m_servers.size(); ++i)
            QCOMPARE(deviceTreeRequests(m_servers.at(i)), 1);
    }

private:
    SimulatedServerSet m_servers;
    UpdateThread *m_updates = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_UpdateQueuePolls)
#include "tst_updatequeuepolls.moc"
