/*
 * Drives Account the way its users do, through setters or through a Status parsed from JSON, and
 * reads the result back through getters and signal spies. The plain tests set one or two fields
 * and check what is derived from them, such as the address, the time zone, the rights or the API
 * login. The status tests build their JSON from baseStatus, turn it into a Status with statusFrom
 * and hand it to applyStatus. The last tests bring in a second thread, where what counts is the
 * lock and the event loop of the test's own thread.
 */
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QThread>
#include <QtTest>

namespace {
// Goes through real JSON bytes instead of setting members, so each status test also runs the
// parsing in Status.
Status statusFrom(const QJsonObject &fields)
{
    return Status(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

// Returns a new object on each call, so a test can overwrite single keys without touching the
// others. Numbers and booleans are given as strings. The four task counters differ from one
// another, which makes a mixed-up pair visible, and they add up to 10.
QJsonObject baseStatus()
{
    return { { "Version", "24.4.102.1" }, { "VraxHost", "guid-a" }, { "UserTimeZone", "(UTC+01:00) Berlin" },
        { "ReadOnlyUser", "false" }, { "ReadOnlyAllowAcknowledge", "false" }, { "TicketUser", "true" },
        { "BackgroundTasks", "1" }, { "CorrelationTasks", "2" }, { "AutoDiscoTasks", "3" }, { "ReportTasks", "4" },
        { "ClusterType", "clustermaster" } };
}
} // namespace

class TestAccount : public QObject
{
    Q_OBJECT

private slots:
    void newAccountDefaults()
    {
        Account account;
        QCOMPARE(account.sqlId(), -1);
        QVERIFY(!account.isValid());
        QCOMPARE(account.errorCode(), VraxError::None);
        // The kind of an untouched key is -1, which is neither of the types 0 and 1 that
        // apiKeyParts logs in with.
        QCOMPARE(account.apiKey().kind, -1);
        QVERIFY(account.recommenderEnabled());
        // The status pointer is already set before any status has arrived; the object behind it
        // merely reports itself as invalid.
        QVERIFY(account.currentStatus());
        QVERIFY(!account.currentStatus()->isValid());
    }

    void displayNameFallsBackToServer()
    {
        Account account;
        account.setServer(QStringLiteral("https://vrax.example:443"));
        // Without a name the server text is shown unchanged, with scheme and port.
        QCOMPARE(account.displayName(), QStringLiteral("https://vrax.example:443"));
        account.setName(QStringLiteral("Head office"));
        QCOMPARE(account.displayName(), QStringLiteral("Head office"));
    }

    // An empty zoneId marks the rows that are checked by offset instead of by id. The offsets are
    // signed seconds: -03:30 is -(3 * 3600 + 30 * 60) = -12600, and +05:45 is 5 * 3600 + 45 * 60 =
    // 20700. Empty and unknown texts fall back to UTC.
    void timeZone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("zoneId");
        QTest::addColumn<int>("offsetSeconds");
        QTest::newRow("negative offset") << "(UTC-03:30) Newfoundland" << QByteArray() << -12600;
        QTest::newRow("positive offset") << "(UTC+05:45) Kathmandu" << QByteArray() << 20700;
        QTest::newRow("windows id") << "W. Europe Standard Time" << QByteArray("Europe/Berlin") << 0;
        QTest::newRow("empty") << "" << QByteArray("UTC") << 0;
        QTest::newRow("unknown id") << "Nowhere Standard Time" << QByteArray("UTC") << 0;
    }

    void timeZone()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, zoneId);
        QFETCH(int, offsetSeconds);
        Account account;
        account.setTimeZone(text);
        // The text is kept as it was given even when no zone could be found for it, as with
        // "Nowhere Standard Time".
        QCOMPARE(account.timeZoneString(), text);
        QVERIFY(account.timeZone().isValid());
        // A zone made from an offset has the same offset all year, so it can be compared at the
        // current time. Berlin switches between 3600 and 7200 seconds, so a named zone is compared
        // by its id.
        if (zoneId.isEmpty()) {
            const QDateTime now = QDateTime::currentDateTimeUtc();
            QCOMPARE(account.timeZone().offsetFromUtc(now), offsetSeconds);
        } else {
            QCOMPARE(account.timeZone().id(), zoneId);
        }
    }

    void serverIp_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("address");
        // The address itself contains colons, so the port may only be split off behind the closing
        // bracket, and the brackets must not end up in the address.
        QTest::newRow("bracketed ipv6 with port") << "https://[fe80::1]:443"
                                                  << "fe80::1";
        QTest::newRow("ipv4 with port") << "http://127.0.0.1:8080"
                                        << "127.0.0.1";
        QTest::newRow("no scheme") << "10.1.2.3:80"
                                   << "10.1.2.3";
    }

    void serverIp()
    {
        QFETCH(QString, server);
        QFETCH(QString, address);
        Account account;
        account.setServer(server);
        const QHostAddress ip = account.serverIp();
        if (address.isEmpty())
            QVERIFY(ip.isNull());
        else
            QCOMPARE(ip, QHostAddress(address));
    }

    void serverIpLooksUpHostNames()
    {
        Account account;
        account.setServer(QStringLiteral("https://localhost:443"));
        QVERIFY(account.serverIp().isLoopback());
    }

    // With the sizes 2, 7 and 30 the valid indexes are 0 to 2. An index on either side of them, 3
    // or -1, gives 0 and does not read outside the list.
    void graphSize_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 0 << 2;
        QTest::newRow("last") << 2 << 30;
        QTest::newRow("past the end") << 3 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void graphSize()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        Account account;
        account.setGraphSizes({ 2, 7, 30 });
        QCOMPARE(account.graphSize(index), expected);
    }

    // Each of the three flags takes readWrite away on its own, the administrator flag included; it
    // holds for the account with none of them set.
    void rights_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("acknowledge");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("readWrite");
        QTest::newRow("normal user") << false << false << false << true;
        QTest::newRow("read-only") << true << false << false << false;
        QTest::newRow("read-only acknowledge") << false << true << false << false;
        QTest::newRow("administrator") << false << false << true << false;
    }

    void rights()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, acknowledge);
        QFETCH(bool, admin);
        QFETCH(bool, readWrite);
        Account account;
        account.setReadOnly(readOnly);
        account.setReadOnlyAcknowledge(acknowledge);
        account.setIsAdmin(admin);
        QCOMPARE(account.readWrite(), readWrite);
    }

    void apiV2_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("not available") << false << "25.1.0.100" << false;
        QTest::newRow("minimum version") << true << "24.4.102" << true;
        QTest::newRow("newer") << true << "25.1.0.100" << true;
        QTest::newRow("older") << true << "24.4.101.9" << false;
        QTest::newRow("unreadable version") << true << "" << false;
    }

    void apiV2()
    {
        QFETCH(bool, available);
        QFETCH(QString, version);
        QFETCH(bool, enabled);
        Account account;
        // The setter and the getter of similar name are no pair: the setter stores only what the
        // server offers, the getter also weighs the version.
        account.setAPIv2Enabled(available);
        account.setVersion(version);
        QCOMPARE(account.isAPIv2Enabled(), enabled);
    }

    void apiKeyParts()
    {
        Account account;
        QVERIFY(!account.isAPIv2LoggedIn());
        account.setApiTokenType(1);
        account.setApiTokenValue(QStringLiteral("token"));
        QVERIFY(account.isAPIv2LoggedIn());
        // Which part is required depends on the type. A value is enough for type 1, but after the
        // change to type 0 the account counts as logged out until an id is set.
        account.setApiTokenType(0);
        QVERIFY(!account.isAPIv2LoggedIn());
        account.setApiTokenId(QStringLiteral("id"));
        QVERIFY(account.isAPIv2LoggedIn());
    }

    void validityEmitsOnlyOnChange()
    {
        Account account;
        QSignalSpy spy(&account, &Account::validityChanged);
        // This is the state a new account is in, so nothing changes and nothing is emitted.
        account.setValidity(false, VraxError::None);
        QCOMPARE(spy.count(), 0);
        // The account stays invalid and only the error code differs, which is enough for a signal.
        account.setValidity(false, VraxError::CouldNotConnect);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(account.errorCode(), VraxError::CouldNotConnect);
        account.setValidity(true, VraxError::None);
        QCOMPARE(spy.count(), 2);
        QVERIFY(account.isValid());
    }

    // After markDeleted a late result of setValidity is dropped without a signal, so the account
    // stays valid with no error.
    void deletedAccountKeepsValidity()
    {
        Account account;
        account.setValidity(true, VraxError::None);
        account.markDeleted();
        QVERIFY(account.isDeleted());
        QSignalSpy spy(&account, &Account::validityChanged);
        account.setValidity(false, VraxError::CouldNotConnect);
        QVERIFY(account.isValid());
        QCOMPARE(account.errorCode(), VraxError::None);
        QCOMPARE(spy.count(), 0);

        // Certificate changes still get through on a deleted account: the error becomes SSL here
        // and goes back to None when the pending certificate is cleared, which makes the two
        // signals counted below.
        account.certificateChanged(QSslCertificate());
        QCOMPARE(account.errorCode(), VraxError::SSL);
        account.clearPendingCertificate();
        QVERIFY(account.isValid());
        QCOMPARE(account.errorCode(), VraxError::None);
        QVERIFY(account.pendingCertificate().isNull());
        QCOMPARE(spy.count(), 2);
    }

    void statusIsTakenOver()
    {
        Account account;
        QSignalSpy updated(&account, &Account::statusUpdated);
        QSignalSpy tasks(&account, &Account::backgroundTasksVraxUpdated);
        QJsonObject fields = baseStatus();
        // The base status lacks this key, and a new account has the recommender on, so only
        // switching it off shows that the field was read.
        fields.insert("RecommenderEnabled", 0);
        account.applyStatus(statusFrom(fields), true);

        QCOMPARE(account.version(), QStringLiteral("24.4.102.1"));
        QCOMPARE(account.serverGuid(), QStringLiteral("guid-a"));
        QCOMPARE(account.timeZoneString(), QStringLiteral("(UTC+01:00) Berlin"));
        // The text names a fixed offset of one hour, so 3600 holds in summer too.
        QCOMPARE(account.timeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()), 3600);
        QVERIFY(account.isTicketUser());
        QVERIFY(account.isCluster());
        QVERIFY(!account.recommenderEnabled());
        QCOMPARE(account.backgroundTasks().total(), 10);
        QCOMPARE(account.currentStatus()->version(), QStringLiteral("24.4.102.1"));
        QCOMPARE(tasks.count(), 1);
        QCOMPARE(updated.count(), 1);
        // The flag given to applyStatus is passed on as the first argument of the signal.
        QCOMPARE(updated.at(0).at(0).toBool(), true);

        // The same status again: no task signal, but the status signal every time.
        account.applyStatus(statusFrom(fields), false);
        QCOMPARE(tasks.count(), 1);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(updated.at(1).at(0).toBool(), false);
    }

    // Swapping the counters 1 and 4 leaves the total at 10. In that case no task signal is sent
    // and the stored counters stay as they were, so background is still 1 and not 4.
    void permutedTaskCountersAreNotNoticed()
    {
        Account account;
        account.applyStatus(statusFrom(baseStatus()), true);
        QSignalSpy tasks(&account, &Account::backgroundTasksVraxUpdated);
        QJsonObject permuted = baseStatus();
        permuted.insert("BackgroundTasks", "4");
        permuted.insert("ReportTasks", "1");
        account.applyStatus(statusFrom(permuted), true);
        QCOMPARE(tasks.count(), 0);
        QCOMPARE(account.backgroundTasks().background, 1);
    }

    void ticketCount()
    {
        Account account;
        QSignalSpy spy(&account, &Account::ticketCountUpdated);
        account.setTicketCount(4);
        QCOMPARE(account.ticketCount(), 4);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
    }

    // Each time-out raises the count at once and lowers it again when it expires, so three of them
    // give six signals: 1, 2, 3 on the way up and 2, 1, 0 on the way down. The waiting macro runs
    // the event loop that the expiries need.
    void timeOutsCountTheLastSecond()
    {
        Account account;
        QSignalSpy spy(&account, &Account::requestsTimeOutStatusUpdated);
        account.requestTimedOut();
        account.requestTimedOut();
        account.requestTimedOut();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 6, TestWaits::bound);
        QList<int> counts;
        for (const QList<QVariant> &arguments : spy)
            counts << arguments.at(0).toInt();
        QCOMPARE(counts, (QList<int> { 1, 2, 3, 2, 1, 0 }));
    }

    void timeOutFromAnotherThread()
    {
        Account account;
        QSignalSpy spy(&account, &Account::requestsTimeOutStatusUpdated);
        // The worker runs just this call and has no event loop, so the expiry that brings the
        // count back to 0 has to be handled elsewhere.
        QThread *worker = QThread::create([&account] { account.requestTimedOut(); });
        worker->start();
        // This blocks the test's own thread without running its events, so requestTimedOut must
        // return without waiting for that thread. The worker has to be finished before it is
        // deleted.
        QVERIFY(worker->wait(TestWaits::bound));
        delete worker;
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, TestWaits::bound);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
    }

    void copyFromCarriesDescriptiveFieldsOnly()
    {
        Account source;
        source.setSqlId(9);
        source.setName(QStringLiteral("Branch"));
        source.setServer(QStringLiteral("https://branch:443"));
        source.setUsername(QStringLiteral("alice"));
        source.setPasshash(QStringLiteral("123456"));
        source.setApiKey({ 1, QString(), QStringLiteral("tok") });
        source.setAPIv2Enabled(true);
        source.setVersion(QStringLiteral("25.1.0.1"));
        source.setServerGuid(QStringLiteral("guid"));
        source.setTimeZone(QStringLiteral("(UTC-03:30) Newfoundland"));
        source.setGraphSizes({ 1, 2 });
        source.setReadOnly(true);
        source.setIsAdmin(true);
        source.setType(Account::AccountType::SingleSignOn);
        source.setUserId(77);
        source.setEditionType(Vrax::HostedEdition);
        source.setTicketCount(5);
        source.setValidity(false, VraxError::InvalidPassword);

        Account target;
        target.setSqlId(2);
        // The target starts with its own id and a validity opposite to the source's, so the checks
        // below can tell a copied value from a kept one.
        target.setValidity(true, VraxError::None);
        target.copyFrom(source);
        QCOMPARE(target.sqlId(), 2);
        QCOMPARE(target.errorCode(), VraxError::None);
        QCOMPARE(target.name(), source.name());
        QCOMPARE(target.server(), source.server());
        QCOMPARE(target.username(), source.username());
        QCOMPARE(target.passhash(), source.passhash());
        QVERIFY(target.apiKey() == source.apiKey());
        QCOMPARE(target.version(), source.version());
        QCOMPARE(target.serverGuid(), source.serverGuid());
        QCOMPARE(target.timeZone(), source.timeZone());
        QCOMPARE(target.timeZoneString(), source.timeZoneString());
        QCOMPARE(target.graphSizes(), source.graphSizes());
        QCOMPARE(target.readOnly(), true);
        QCOMPARE(target.isAdmin(), true);
        QCOMPARE(target.type(), Account::AccountType::SingleSignOn);
        QCOMPARE(target.userId(), 77);
        QCOMPARE(target.editionType(), Vrax::HostedEdition);
        QCOMPARE(target.ticketCount(), 5);
        // The valid flag comes along although the error code does not: the target was valid before
        // the copy and is invalid after it, still with VraxError::None.
        QCOMPARE(target.isValid(), false);
        QVERIFY(target.apiV2Available());
    }

    // A reader holding the read lock must never see the fields of two different statuses mixed.
    void readersNeverSeeAHalfAppliedStatus()
    {
        Account account;
        QJsonObject first = baseStatus();
        QJsonObject second = baseStatus();
        second.insert("Version", "25.1.0.9");
        second.insert("VraxHost", "guid-b");
        second.insert("UserTimeZone", "(UTC-03:30) Newfoundland");
        // The two statuses differ in version, host and time zone, so each field read later tells
        // which status it came from.
        const Status statuses[] = { statusFrom(first), statusFrom(second) };
        account.applyStatus(statuses[0], true);

        QAtomicInt stop;
        QAtomicInt reads;
        // The writer applies the next status once the reader has read again: a writer that takes the lock back as
        // soon as it lets it go starves the reader on a busy machine, and the test would never end.
        QThread *writer = QThread::create([&] {
            for (int i = 0; !stop.loadRelaxed(); ++i) {
                const int readsBefore = reads.loadAcquire();
                account.applyStatus(statuses[i % 2], true);
                // Stop is checked here as well, because the reader no longer raises the count
                // after its last round; waiting for the count alone would then never end.
                while (!stop.loadRelaxed() && reads.loadAcquire() == readsBefore)
                    QThread::yieldCurrentThread();
            }
        });
        writer->start();
        // Mixed reads are counted and checked at the end: a failing check inside the loop would
        // leave the function while the writer still uses its local variables.
        int mixed = 0;
        // The count goes up in the loop header, after the body's locker has let go of the lock, so
        // the writer is only sent on once it can get in.
        for (int i = 0; i < 20000; ++i, reads.ref()) {
            QReadLocker locker(account.lock());
            const bool firstVersion = account.version() == QLatin1String("24.4.102.1");
            const bool firstGuid = account.serverGuid() == QLatin1String("guid-a");
            const bool firstZone = account.timeZoneString().contains(QLatin1String("Berlin"));
            const bool firstStatus = account.currentStatus()->host() == QLatin1String("guid-a");
            // All four flags must agree: all true for the first status, all false for the second.
            // The version of the first with the guid of the second gives true and false, and
            // counts as mixed.
            if (firstVersion != firstGuid || firstGuid != firstZone || firstZone != firstStatus)
                ++mixed;
        }
        stop.storeRelaxed(1);
        QVERIFY(writer->wait(TestWaits::bound));
        delete writer;
        QCOMPARE(mixed, 0);
    }
};

VRAX_TEST_MAIN(TestAccount)
#include "tst_account.moc"
