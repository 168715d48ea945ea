#include "desktop/model/ReadWriteLockable.h"
#include "support/TestWaits.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// Two numbers that writers keep equal; a reader that ever sees them apart has read in the middle of a write.
class Pair : public ReadWriteLockable
{
public:
    int first = 0;
    int second = 0;
};

} // namespace

class TestReadWriteLockable : public QObject
{
    Q_OBJECT

private slots:
    // Writers stand back for readers: readers and writers must still never overlap, and no write is lost.
    void readersAndWritersStayApartWhileWritersGiveWay()
    {
        Pair pair;
        constexpr int writers = 6;
        constexpr int writes = 2000;
        std::atomic<bool> writing { true };
        std::atomic<int> tornReads { 0 };
        std::atomic<int> reads { 0 };
        std::vector<std::unique_ptr<QThread>> threads;
        for (int w = 0; w < writers; ++w) {
            threads.emplace_back(QThread::create([&pair] {
                for (int i = 0; i < writes; ++i) {
                    pair.lockForWrite();
                    ++pair.first;
                    QThread::yieldCurrentThread();
                    ++pair.second;
                    pair.unlockWrite();
                }
            }));
        }
        for (int r = 0; r < 3; ++r) {
            threads.emplace_back(QThread::create([&] {
                while (writing.load()) {
                    pair.lockForRead();
                    tornReads += pair.first != pair.second ? 1 : 0;
                    ++reads;
                    pair.unlockRead();
                }
            }));
        }
        for (auto &thread : threads)
            thread->start();
        // Each write gives way to the readers first: the writes take seconds on a quiet machine and over a minute
        // on a loaded one, so the writers have as long as the test may run.
        const QDeadlineTimer deadline(4 * TestWaits::bound);
        bool written = true;
        for (int w = 0; w < writers; ++w)
            written = threads.at(w)->wait(deadline) && written;
        writing = false;
        for (auto &thread : threads)
            QVERIFY(thread->wait(TestWaits::bound));
        QVERIFY(written);

        QCOMPARE(pair.first, writers * writes);
        QCOMPARE(pair.second, writers * writes);
        QCOMPARE(tornReads.load(), 0);
        QVERIFY(reads.load() > 0);
    }
};

QTEST_GUILESS_MAIN(TestReadWriteLockable)
#include "tst_readwritelockable.moc"
