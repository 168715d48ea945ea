#include "desktop/dashboard/UpdateQueue.h"
#include "desktop/model/UpdateThread.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedServerSet.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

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

private:
    SimulatedServerSet m_servers;
    UpdateThread *m_updates = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_UpdateQueuePolls)
#include "tst_updatequeuepolls.moc"
