/*
 * Checks how a toplist's index becomes records, in a current form (format 1) and an old one
 * (formats 0 and 2). Most tests build a task, connect recording lambdas and call the reply slot
 * directly with a hand-made reply, so they need neither server nor thread. The last two start the
 * task on a thread of its own against the simulated server, where the order of connections, the
 * thread each lambda runs on and the moment of each delete decide the outcome. In both forms a
 * task reports success or failure first and "finished" last.
 */
#include "desktop/model/ToplistDataTask.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>

namespace {
// Days since 1899-12-30 of a UTC date-time, as the server writes "datetime_raw".
double oleDays(const QDateTime &utc)
{
    // 86400000 is the milliseconds of a day and 25569 the days from 1899-12-30 to 1970-01-01. Noon
    // UTC on 12 March 2026 is day 20524.5 since 1970 and so becomes 46093.5.
    return utc.toMSecsSinceEpoch() / 86400000.0 + 25569.0;
}

// The texts are passed apart from the instant, so a row can carry a server date that differs from
// its date in the account's zone. The current form is checked against the instant, the old one
// against the text.
QJsonObject row(int topnumber, const QDateTime &utc, const QString &date, const QString &start, const QString &stop)
{
    return QJsonObject { { QStringLiteral("datetime"),
                             QJsonObject { { QStringLiteral("topnumber"), topnumber }, { QStringLiteral("date"), date },
                                 { QStringLiteral("start"), start }, { QStringLiteral("stop"), stop } } },
        { QStringLiteral("datetime_raw"), oleDays(utc) } };
}

QDateTime utc(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), Qt::UTC);
}

// Newest first, as the server sorts them: two periods on the 12th, and one each on the 11th and 10th in UTC. The
// 22:00 period of the 11th lies on the 12th in a zone five hours ahead of UTC.
QJsonObject reply()
{
    // The topnumbers fall from 4 to 1, so the entry at index i is expected to have topnumber 4 -
    // i.
    return QJsonObject { { QStringLiteral("topidx"),
        QJsonArray { row(4, utc(12, 12), "12.03.2026", "12:00", "18:00"),
            row(3, utc(12, 6), "12.03.2026", "06:00", "12:00"), row(2, utc(11, 22), "11.03.2026", "22:00", "04:00"),
            row(1, utc(10, 6), "10.03.2026", "06:00", "12:00") } } };
}

// What a task delivered, with the signals in order of arrival. The field times holds time ranges
// after "success" but the list of dates after "successOld".
struct Result
{
    QStringList events;
    QList<TopnumberEntry> entries;
    QList<TopnumberEntryOld> oldEntries;
    QStringList times;
};

// Connects the way the toplist views do and keeps copies of the records, which the receiver owns.
void record(ToplistDataTask *task, Result *result)
{
    // With the task as context and no thread change, the lambda runs inside the emission, so the
    // result is filled before the slot that emitted returns.
    QObject::connect(task, &ToplistDataTask::success, task, [result](TopnumberEntries entries, QStringList times) {
        result->events.append(QStringLiteral("success"));
        for (const auto &entry : entries)
            result->entries.append(*entry);
        result->times = times;
    });
    QObject::connect(
        task, &ToplistDataTask::successOld, task, [result](TopnumberEntriesOld entries, AllTimeEntries parents) {
            result->events.append(QStringLiteral("successOld"));
            for (const auto &entry : entries)
                result->oldEntries.append(*entry);
            result->times = parents;
        });
    QObject::connect(task, &ToplistDataTask::failed, task, [result] { result->events.append("failed"); });
    QObject::connect(task, &ToplistDataTask::finished, task, [result] { result->events.append("finished"); });
}

QSharedPointer<Account> accountIn(const QString &server, const QString &zone)
{
    // An empty server is enough for tests that call the reply slots themselves, since they never
    // start a request with go.
    QSharedPointer<Account> account(new Account);
    account->setServer(server);
    account->setTimeZone(zone);
    return account;
}
} // namespace

class TestToplistDataTask : public QObject
{
    Q_OBJECT

    Result deliver(int format, const QJsonObject &reply)
    {
        // Declared before the task so that it outlives it: the connected lambdas write through a
        // plain pointer to this result.
        Result result;
        ToplistDataTask task(accountIn(QString(), QStringLiteral("(UTC+05:00) Ekaterinburg")), 7, 1, format);
        record(&task, &result);
        // Just format 1 has the current reply slot; 0 and 2 share the old one.
        const char *slot = format == 1 ? "topIdxLoaded" : "topIdxOldLoaded";
        // The slot is found by its name at run time, so a renamed slot still compiles and shows up
        // here as missing events. Task and caller share a thread, so the call has finished when it
        // returns.
        QMetaObject::invokeMethod(&task, slot, Q_ARG(QJsonObject, reply));
        return result;
    }

private slots:
    void currentFormatDatesInTheServersZone()
    {
        const Result result = deliver(1, reply());
        QCOMPARE(result.events, QStringList({ "success", "finished" }));
        QCOMPARE(result.entries.size(), 4);
        // Five hours ahead of UTC, 22:00 on the 11th is 03:00 on the 12th, which puts three
        // entries on the 12th. 06:00 on the 10th becomes 11:00 and keeps its date.
        const QList<QDate> dates { QDate(2026, 3, 12), QDate(2026, 3, 12), QDate(2026, 3, 12), QDate(2026, 3, 10) };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(result.entries.at(i).topnumber, 4 - i);
            QCOMPARE(result.entries.at(i).date, dates.at(i));
        }
        // The range stays the server's text: the zone moves the date but not the hours. This is
        // also the last of the three ranges of the 12th, the one missing from the times below.
        QCOMPARE(result.entries.at(2).timeRange, QStringLiteral("22:00 - 04:00"));
        // The newest date's ranges in reply order, without the last one.
        QCOMPARE(result.times, QStringList({ "12:00 - 18:00", "06:00 - 12:00" }));
    }

    void currentFormatEdgeReplies_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("times");
        // One row means one range for the newest date, which is also the last one and is left out:
        // one entry, no times.
        QTest::newRow("single row") << QJsonObject { { "topidx", QJsonArray { reply()["topidx"].toArray().first() } } }
                                    << QStringList({ "success", "finished" }) << 1 << 0;
        QTest::newRow("empty index") << QJsonObject { { "topidx", QJsonArray() } }
                                     << QStringList({ "success", "finished" }) << 0 << 0;
        // A missing index is a failure in this form, whereas an empty one is a success without
        // entries.
        QTest::newRow("no index") << QJsonObject { { "other", 1 } } << QStringList({ "failed", "finished" }) << 0 << 0;
        // A row lacking its values still counts as an entry; it is not skipped.
        QTest::newRow("row without values") << QJsonObject { { "topidx", QJsonArray { QJsonObject() } } }
                                            << QStringList({ "success", "finished" }) << 1 << 0;
    }

    void currentFormatEdgeReplies()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QStringList, events);
        QFETCH(int, entries);
        QFETCH(int, times);
        const Result result = deliver(1, reply);
        QCOMPARE(result.events, events);
        QCOMPARE(result.entries.size(), entries);
        QCOMPARE(result.times.size(), times);
    }

    void oldFormatListsEachDateOnce_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("format 0") << 0;
        QTest::newRow("format 2") << 2;
    }

    void oldFormatListsEachDateOnce()
    {
        QFETCH(int, format);
        const Result result = deliver(format, reply());
        QCOMPARE(result.events, QStringList({ "successOld", "finished" }));
        QCOMPARE(result.oldEntries.size(), 4);
        // The old form keeps the server's date text, so this row stays on the 11th although the
        // account's zone would put it on the 12th.
        QCOMPARE(result.oldEntries.at(2).date, QStringLiteral("11.03.2026"));
        QCOMPARE(result.oldEntries.at(2).topnumber, 2);
        QCOMPARE(result.oldEntries.at(2).timeRange, QStringLiteral("22:00 - 04:00"));
        // Four rows give three dates: the 12th occurs twice and is listed once, in reply order.
        QCOMPARE(result.times, QStringList({ "12.03.2026", "11.03.2026", "10.03.2026" }));
    }

    void oldFormatWithoutIndexSucceedsEmpty()
    {
        // Unlike format 1, the old form takes a reply without an index as a success with nothing
        // in it.
        const Result result = deliver(0, QJsonObject());
        QCOMPARE(result.events, QStringList({ "successOld", "finished" }));
        QVERIFY(result.oldEntries.isEmpty());
        QVERIFY(result.times.isEmpty());
    }

    // The whole road: on a thread of its own, against the simulated server, results queued to this thread.
    void loadsFromTheServerOnItsOwnThread_data()
    {
        // Zero means that no fault is set and the server answers normally.
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("answer") << 0 << QStringList({ "success", "finished" });
        QTest::newRow("server error") << 500 << QStringList({ "failed", "finished" });
    }

    void loadsFromTheServerOnItsOwnThread()
    {
        QFETCH(int, status);
        QFETCH(QStringList, events);
        SimulatedServer server;
        QVERIFY(server.start());
        if (status)
            server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::httpStatus(status));
        const QList<VraxSim::Item> toplists
            = server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) { return data.toplists(); });
        QVERIFY(!toplists.isEmpty());
        const VraxSim::Item toplist = toplists.first();
        QSharedPointer<Account> account = accountIn(server.url(), QStringLiteral("UTC"));
        account->setUsername(server.user());
        account->setPasshash(server.passhash());

        Result result;
        // Created without a parent, because Qt refuses to move an object with a parent to another
        // thread.
        auto *task = new ToplistDataTask(account, toplist.sensorId, toplist.id, 1);
        auto *thread = new QThread;
        // Lives on this thread, so the task's signals reach its lambdas as queued events and the
        // result is touched by one thread alone.
        QObject receiver;
        task->moveToThread(thread);
        connect(task, &ToplistDataTask::success, &receiver, [&](TopnumberEntries entries, QStringList) {
            result.events.append("success");
            result.entries.append(*entries.first());
        });
        connect(task, &ToplistDataTask::failed, &receiver, [&] { result.events.append("failed"); });
        connect(task, &ToplistDataTask::finished, &receiver, [&] { result.events.append("finished"); });
        connect(thread, &QThread::started, task, &ToplistDataTask::go);
        connect(task, &ToplistDataTask::finished, task, &QObject::deleteLater);
        // The thread object belongs to this thread, so the quit is queued here, behind the results
        // posted before it. The wait below runs events and lets it through.
        connect(task, &ToplistDataTask::finished, thread, &QThread::quit);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // The thread's destruction is the last link of the chain, so once it is seen the results
        // have been delivered.
        QSignalSpy threadEnded(thread, &QObject::destroyed);
        thread->start(QThread::InheritPriority);

        QTRY_COMPARE_WITH_TIMEOUT(threadEnded.size(), 1, TestWaits::bound);
        QCOMPARE(result.events, events);
        const VraxSim::HttpRequest request = server.requests(QStringLiteral("/api/table.json")).first();
        QCOMPARE(request.item(QStringLiteral("content")), QStringLiteral("topidx"));
        QCOMPARE(request.item(QStringLiteral("id")), QString::number(toplist.sensorId));
        QCOMPARE(request.item(QStringLiteral("subid")), QString::number(toplist.id));
        // After a server error there are no entries, and first() on an empty list is not allowed.
        if (!status)
            QVERIFY(result.entries.first().date.isValid());
    }

    // A picker closed while its index loads never receives the records: they must not outlive the result.
    void recordsOfAReceiverGoneMeanwhileAreFreed()
    {
        SimulatedServer server;
        QVERIFY(server.start());
        const QList<VraxSim::Item> toplists
            = server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) { return data.toplists(); });
        QVERIFY(!toplists.isEmpty());
        QSharedPointer<Account> account = accountIn(server.url(), QStringLiteral("UTC"));
        account->setUsername(server.user());
        account->setPasshash(server.passhash());

        auto *task = new ToplistDataTask(account, toplists.first().sensorId, toplists.first().id, 1);
        QThread thread;
        task->moveToThread(&thread);
        // A weak pointer watches the record without keeping it alive, so it turns null when the
        // last owner lets go.
        QWeakPointer<TopnumberEntry> record;
        connect(
            task, &ToplistDataTask::success, task,
            [&record](TopnumberEntries entries, QStringList) { record = entries.value(0); }, Qt::DirectConnection);
        // The picker's thread never runs: the result waits in its queue as it would for a picker busy elsewhere.
        QThread pickerThread;
        auto *picker = new QObject;
        picker->moveToThread(&pickerThread);
        bool delivered = false;
        connect(task, &ToplistDataTask::success, picker, [&delivered] { delivered = true; });
        // Written on the task's thread by a direct connection and polled on this one, hence
        // atomic.
        std::atomic<bool> done = false;
        connect(
            task, &ToplistDataTask::finished, task, [&done] { done = true; }, Qt::DirectConnection);
        connect(&thread, &QThread::started, task, &ToplistDataTask::go);
        // Quit on the task's own thread: queued to this thread, the quit could still wait in its queue when the wait
        // below, which runs no events, began, and the thread never ended.
        connect(task, &ToplistDataTask::finished, &thread, &QThread::quit, Qt::DirectConnection);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(done, TestWaits::bound);
        // The thread must have ended before the task is deleted from here, as no event of the task
        // may be running then.
        QVERIFY(thread.wait(TestWaits::bound));
        delete task;
        QVERIFY(!record.isNull()); // the result is on its way to the picker
        // Deleting an object discards the events still queued for it, and with them the last
        // copies of the records.
        delete picker;
        QVERIFY(!delivered);
        QVERIFY(record.isNull());
    }
};

VRAX_TEST_MAIN(TestToplistDataTask)
#include "tst_toplistdatatask.moc"
