/*
 * Checks PolyvaneSet, a titled collection of sensors from several accounts: which signals it
 * sends, how it compares, copies and clones, and how it behaves when two threads use it. The set
 * hands out storage ids, which the helpers turn back into object numbers through the
 * RAMObjectDataStorage singleton. Signals are recorded as short texts, so one list comparison
 * covers content and order. Both accounts must be registered first, because a sensor of an unknown
 * account is refused.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {
constexpr int firstAccount = 11;
constexpr int secondAccount = 12;

// Two calls with the same number and account describe the same sensor, which lets tests offer
// duplicates and look items up again without keeping the first object.
Sensor sensorOf(int objId, int accountSqlId = firstAccount)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(QStringLiteral("sensor %1").arg(objId));
    sensor.setAccountSqlId(accountSqlId);
    return sensor;
}

// Keeps the order of the items, so the comparisons also check the order within a set.
QList<int> objIdsOf(const StorageIdList &items)
{
    QList<int> ids;
    for (const StorageId &item : items)
        ids.append(RAMObjectDataStorage::instance()->objectId(item));
    return ids;
}

QList<int> objIdsOf(const PolyvaneSet &set)
{
    return objIdsOf(set.items());
}

// Every signal of the set in the order it came, as "name:argument".
QStringList *recordSignals(PolyvaneSet *set)
{
    // The list lives on the heap because the connected lambdas use it after this function returns.
    // It is deleted when the set is destroyed, so callers must neither delete it nor read it after
    // that.
    auto *log = new QStringList;
    // Builds one receiver for each signal name. Only the pointer to the name is captured, which
    // works because the callers pass string literals.
    const auto item = [log](const char *name) {
        return [log, name](const StorageId &id) {
            log->append(QStringLiteral("%1:%2").arg(name).arg(RAMObjectDataStorage::instance()->objectId(id)));
        };
    };
    QObject::connect(set, &PolyvaneSet::itemAdded, set, item("added"));
    QObject::connect(set, &PolyvaneSet::itemRemoved, set, item("removed"));
    // A batch is logged as a single entry such as "addedMany:2,3", so it can be told apart from
    // separate additions.
    QObject::connect(set, &PolyvaneSet::itemsAdded, set, [log](const StorageIdList &ids) {
        QStringList texts;
        for (int id : objIdsOf(ids))
            texts.append(QString::number(id));
        log->append(QStringLiteral("addedMany:") + texts.join(QLatin1Char(',')));
    });
    QObject::connect(set, &PolyvaneSet::titleChanged, set,
        [log](const QString &title) { log->append(QStringLiteral("title:") + title); });
    QObject::connect(
        set, &PolyvaneSet::sqlIdChanged, set, [log](int id) { log->append(QStringLiteral("sqlId:%1").arg(id)); });
    QObject::connect(set, &QObject::destroyed, [log] { delete log; });
    return log;
}

// Adds the sensors one at a time, so the items stand in the order given. The SQL id stays at -1
// unless the test sets one.
std::unique_ptr<PolyvaneSet> setOf(const QList<int> &objIds, const QString &title = QStringLiteral("set"))
{
    auto set = std::make_unique<PolyvaneSet>();
    set->setTitle(title);
    for (int objId : objIds)
        set->addSensor(sensorOf(objId));
    return set;
}
} // namespace

class TestPolyvaneSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both accounts use the same user name and differ in server GUID and SQL id.
        for (int sqlId : { firstAccount, secondAccount }) {
            auto *account = new Account;
            account->setSqlId(sqlId);
            account->setServerGuid(QStringLiteral("guid-%1").arg(sqlId));
            account->setUsername(QStringLiteral("admin"));
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
    }

    void storedTitlesReadAsTyped_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << "Core routers"
                               << "Core routers";
        QTest::newRow("every escaped character") << "R&amp;D &lt;x&gt; &quot;a&quot; &#39;b&#39;"
                                                 << "R&D <x> \"a\" 'b'";
        // Decoding must happen exactly once: "&amp;lt;" becomes "&lt;" and stops there. Replacing
        // "&amp;" before the other entities would turn it into "<".
        QTest::newRow("typed entity stays") << "&amp;lt;b&amp;gt;"
                                            << "&lt;b&gt;";
        QTest::newRow("typed apostrophe entity stays") << "&amp;#39;"
                                                       << "&#39;";
        // Written by another hand, unescaped: it reads as it stands.
        QTest::newRow("unescaped markup") << "<img src=file:///etc/hostname> R&D"
                                          << "<img src=file:///etc/hostname> R&D";
    }

    void storedTitlesReadAsTyped()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QCOMPARE(PolyvaneSet::typedTitle(stored), typed);
    }

    void newSetIsEmptyAndUnsaved()
    {
        PolyvaneSet set;
        // An SQL id of -1 marks a set that has not been saved.
        QCOMPARE(set.sqlId(), -1);
        QVERIFY(set.title().isEmpty());
        QCOMPARE(set.itemCount(), 0);
        QVERIFY(set.equals(PolyvaneSet()));
    }

    void unchangedTitleAndIdAnnounceNothing()
    {
        PolyvaneSet set;
        QStringList *log = recordSignals(&set);
        set.setTitle(QStringLiteral("Core"));
        set.setSqlId(4);
        // Setting the same title and id again must not send a second signal.
        set.setTitle(QStringLiteral("Core"));
        set.setSqlId(4);
        QCOMPARE(*log, (QStringList { "title:Core", "sqlId:4" }));
    }

    void addingAnnouncesOnlyWhatWasAdded()
    {
        PolyvaneSet set;
        QStringList *log = recordSignals(&set);
        set.addSensor(sensorOf(1));
        set.addSensor(sensorOf(1));
        // The batch names sensor 2 twice; it is added and announced once.
        set.addSensors({ sensorOf(2), sensorOf(2), sensorOf(3, secondAccount) });
        // Both sensors are already in the set, so no signal is sent, just as for the empty list
        // after it.
        set.addSensors({ sensorOf(1), sensorOf(3, secondAccount) });
        set.addSensors({});
        // Has to come before the call that triggers the warning. QtTest also fails the test if the
        // expected message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "Attempt to add into set a sensor without valid account SQL ID");
        set.addSensor(sensorOf(4, 999));
        QCOMPARE(*log, (QStringList { "added:1", "addedMany:2,3" }));
        QCOMPARE(objIdsOf(set), (QList<int> { 1, 2, 3 }));
        // Each account is listed once, although account 11 has two sensors in the set.
        QCOMPARE(set.accountSqlIds(), (QList<int> { firstAccount, secondAccount }));
        QCOMPARE(objIdsOf(set.itemsOfAccount(secondAccount)), QList<int> { 3 });
    }

    void removalKeepsAccountsOfRemainingItems()
    {
        PolyvaneSet set;
        set.addSensors({ sensorOf(1), sensorOf(2), sensorOf(3, secondAccount) });
        const StorageIdList items = set.items();
        // Recording starts after the sensors were added, so the log holds removals only.
        QStringList *log = recordSignals(&set);

        QVERIFY(set.removeItem(items.at(0)));
        // Sensor 2 still belongs to account 11, so that account stays listed. It disappears only
        // with its last sensor, further below.
        QCOMPARE(set.accountSqlIds(), (QList<int> { firstAccount, secondAccount }));
        // Removing an absent item, an empty id or a sensor of an unknown account returns false
        // and, as the final log shows, sends no signal.
        QVERIFY(!set.removeItem(items.at(0)));
        QVERIFY(!set.removeItem(StorageId()));
        QVERIFY(!set.removeSensor(sensorOf(3, 999)));
        QVERIFY(set.removeSensor(sensorOf(3, secondAccount)));
        QCOMPARE(set.accountSqlIds(), QList<int> { firstAccount });
        QVERIFY(set.removeSensor(sensorOf(2)));
        QVERIFY(set.accountSqlIds().isEmpty());
        QCOMPARE(*log, (QStringList { "removed:1", "removed:3", "removed:2" }));
    }

    void equality_data()
    {
        QTest::addColumn<QString>("otherTitle");
        QTest::addColumn<QList<int>>("otherItems");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same items in another order") << "Core" << QList<int> { 3, 1, 2 } << true;
        QTest::newRow("title differs in case") << "core" << QList<int> { 1, 2, 3 } << false;
        QTest::newRow("one item less") << "Core" << QList<int> { 1, 2 } << false;
        QTest::newRow("one item other") << "Core" << QList<int> { 1, 2, 4 } << false;
    }

    void equality()
    {
        QFETCH(QString, otherTitle);
        QFETCH(QList<int>, otherItems);
        QFETCH(bool, equal);
        const auto set = setOf({ 1, 2, 3 }, QStringLiteral("Core"));
        // The two sets get different SQL ids, so the row that expects equality also proves that
        // the id is not compared.
        set->setSqlId(1);
        const auto other = setOf(otherItems, otherTitle);
        other->setSqlId(2);
        QCOMPARE(set->equals(*other), equal);
        // Compared in both directions because a check that only looks for its own items in the
        // other set would miss a surplus item there.
        QCOMPARE(other->equals(*set), equal);
    }

    void copyAnnouncesEachDifferenceInOrder()
    {
        const auto set = setOf({ 1, 2, 3 }, QStringLiteral("Old"));
        const auto other = setOf({ 3, 4, 2 }, QStringLiteral("New"));
        other->setSqlId(7);
        QStringList *log = recordSignals(set.get());
        set->copyFrom(*other);
        // Kept items stay in their old order and new ones go to the end: [1, 2, 3] loses 1, keeps
        // 2 and 3 and gains 4. The source's order 3, 4, 2 is not taken over.
        QCOMPARE(objIdsOf(*set), (QList<int> { 2, 3, 4 }));
        QCOMPARE(*log, (QStringList { "title:New", "sqlId:7", "removed:1", "added:4" }));
        QVERIFY(set->equals(*other));
        QCOMPARE(set->sqlId(), 7);
    }

    void copyOfAnEqualSetAnnouncesNothing()
    {
        const auto set = setOf({ 1, 3 });
        set->setSqlId(2);
        // Same items in another order: that counts as no difference, so nothing is announced and
        // the target keeps 1, 3.
        const auto other = setOf({ 3, 1 });
        other->setSqlId(2);
        QStringList *log = recordSignals(set.get());
        set->copyFrom(*other);
        QVERIFY(log->isEmpty());
        QCOMPARE(objIdsOf(*set), (QList<int> { 1, 3 }));
        QCOMPARE(set->accountSqlIds(), other->accountSqlIds());
    }

    void cloneMatchesItsSource()
    {
        QObject owner;
        auto *set = new PolyvaneSet(&owner);
        set->setSqlId(3);
        set->setTitle(QStringLiteral("Mixed"));
        set->addSensors({ sensorOf(1), sensorOf(5, secondAccount) });
        std::unique_ptr<PolyvaneSet> copy(set->clone());
        // On the same thread a clone gets the parent of its source.
        QCOMPARE(copy->parent(), &owner);
        // Detached from the parent so that the unique_ptr is its only owner.
        copy->setParent(nullptr);
        QVERIFY(copy->equals(*set));
        QCOMPARE(copy->sqlId(), 3);
        QCOMPARE(copy->accountSqlIds(), set->accountSqlIds());
        QCOMPARE(copy->items(), set->items());

        // Made on another thread, the copy cannot take a parent that lives here.
        PolyvaneSet *elsewhere = nullptr;
        std::unique_ptr<QThread> thread(QThread::create([&] { elsewhere = set->clone(); }));
        thread->start();
        // The thread must have finished before its result is read here; waiting for it also makes
        // the write to "elsewhere" visible to this thread.
        QVERIFY(thread->wait(TestWaits::bound));
        std::unique_ptr<PolyvaneSet> remote(elsewhere);
        QCOMPARE(remote->parent(), nullptr);
        QVERIFY(remote->equals(*set));
    }

    // A receiver connected directly reads the set from within each signal, and the cache's own announcement of the
    // stored record reads it too: none of them may find the set still locked.
    void directReceiversMayReadTheSet()
    {
        PolyvaneSet set;
        QList<int> seen;
        // Notes how many items a receiver finds at the moment of each signal; the list at the end
        // is compared with these counts.
        const auto read = [&] { seen.append(set.itemCount()); };
        connect(&set, &PolyvaneSet::itemAdded, this, read, Qt::DirectConnection);
        connect(&set, &PolyvaneSet::itemsAdded, this, read, Qt::DirectConnection);
        connect(&set, &PolyvaneSet::itemRemoved, this, read, Qt::DirectConnection);
        connect(&set, &PolyvaneSet::titleChanged, this, read, Qt::DirectConnection);
        const QMetaObject::Connection cache = connect(
            RAMObjectDataStorage::instance(), &AbstractObjectDataStorage::itemsUpdated, this, [&] { set.items(); },
            Qt::DirectConnection);
        set.addSensor(sensorOf(21));
        set.addSensors({ sensorOf(22), sensorOf(23) });
        set.removeItem(set.items().constFirst());
        set.copyFrom(*setOf({ 24 }, QStringLiteral("Copied")));
        // This connection has the singleton as sender and the test object as context, and both
        // outlive the local set. Left in place, it would use a destroyed set on the next cache
        // update. The other connections end with the set.
        disconnect(cache);
        // One sensor gives 1, the batch of two gives 3, the removal 2. The copy then sends four
        // signals, for the title, two removals and one addition, and each receiver already sees
        // the final single item: the content is exchanged before anything is announced.
        QCOMPARE(seen, (QList<int> { 1, 3, 2, 1, 1, 1, 1 }));
    }

    // Writers and readers on two threads at once; run under the thread sanitizer.
    void readersAndWritersOnTwoThreads()
    {
        PolyvaneSet set;
        const auto first = setOf({ 31, 32, 33 }, QStringLiteral("A"));
        const auto second = setOf({ 33, 34 }, QStringLiteral("B"));
        std::atomic<bool> done { false };
        std::unique_ptr<QThread> writer(QThread::create([&] {
            for (int round = 0; round < 200; ++round) {
                // Even rounds copy the second set and odd ones the first, so round 199 ends with
                // the first. Sensor 35 is in neither source, so each copy drops it and the next
                // line adds it again.
                set.copyFrom(round % 2 ? *first : *second);
                set.addSensor(sensorOf(35));
            }
            done = true;
        }));
        writer->start();
        int reads = 0;
        while (!done) {
            const int count = set.itemCount();
            // The largest state is the first set's three items plus sensor 35, which makes 4. A
            // higher count would mean that a half-finished copy was visible.
            QVERIFY(count >= 0 && count <= 4);
            // The results are ignored; the calls are there to read the set while the other thread
            // changes it.
            set.equals(*first);
            set.accountSqlIds();
            ++reads;
        }
        QVERIFY(writer->wait(TestWaits::bound));
        // Makes sure the loop really read the set while the writer was running, and did not merely
        // find it finished.
        QVERIFY(reads > 0);
        // The last round copied [31, 32, 33] onto [33, 34, 35]: the kept item stays first.
        QCOMPARE(objIdsOf(set), (QList<int> { 33, 31, 32, 35 }));
    }
};

VRAX_TEST_MAIN(TestPolyvaneSet)
#include "tst_polyvaneset.moc"
