/*
 * Drives DnsLookupsTask against fixed DNS records and checks the entries it reports. main first
 * makes sure the process is inside the private namespace, then initTestCase starts the DNS server
 * that the later tests query. runTask carries a lookup from thread start to thread end and hands
 * back the recorded signals. entriesOf and withoutErrors reduce these to the entries a test
 * compares, with error entries sharing the list with real records.
 */
#include "desktop/core/DnsLookupsTask.h"
#include "support/PrivateNetwork.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// The lookups go to the system resolver. The test therefore runs itself in a private user, network and mount
// namespace, where a dnsmasq on the loopback port 53 answers and a private resolv.conf names it; no query leaves
// the machine.
class TestDnsLookupsTask : public QObject
{
    Q_OBJECT

    LoopbackDns m_dns;

    // Runs one task the way the DNS tool does: on its own thread, deleted when finished.
    static QSignalSpy *runTask(const QString &host, QSignalSpy **failedSpy = nullptr)
    {
        // Neither the task nor the thread gets a parent: a parented object can't be moved to
        // another thread, and both are freed by deleteLater. The two spies outlive them, and the
        // caller owns what it is handed, which is why the tests wrap the results in
        // QScopedPointer.
        auto *task = new DnsLookupsTask(host);
        auto *thread = new QThread;
        task->moveToThread(thread);
        auto *results = new QSignalSpy(task, &DnsLookupsTask::dnsLookupResultList);
        auto *failed = new QSignalSpy(task, &DnsLookupsTask::lookupFailed);
        QSignalSpy finished(task, &DnsLookupsTask::finished);
        connect(thread, &QThread::started, task, &DnsLookupsTask::lookup);
        connect(task, &DnsLookupsTask::finished, task, &QObject::deleteLater);
        // The QThread object lives on the calling thread, so a finished signal emitted by the
        // worker reaches quit through the caller's event loop. The wait on threadDone below runs
        // that loop; blocking in QThread::wait instead would leave quit undelivered.
        connect(task, &DnsLookupsTask::finished, thread, &QThread::quit);
        QSignalSpy threadDone(thread, &QThread::finished);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::InheritPriority);
        if (!threadDone.wait(TestWaits::bound))
            qWarning() << "DNS task did not finish";
        // Decided after the wait, so failures emitted during the run are already recorded when the
        // caller gets the spy.
        if (failedSpy)
            *failedSpy = failed;
        else
            delete failed;
        return results;
    }

    static DnsEntries entriesOf(QSignalSpy *spy)
    {
        // Takes the first argument of the first emission. With no emission the list is empty, so
        // callers need no check of their own before iterating.
        return spy->isEmpty() ? DnsEntries() : spy->first().first().value<DnsEntries>();
    }

    static DnsEntries withoutErrors(const DnsEntries &entries)
    {
        DnsEntries result;
        for (const DnsLookupEntry &entry : entries) {
            if (!entry.isError)
                result.append(entry);
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        // A host-record answers both forward and reverse queries, so only-a.test also serves the
        // PTR row for 192.0.2.10. In the srv-host option the numbers after the target are port,
        // priority and weight: 443, 10, 5.
        QVERIFY(m_dns.start({ "--host-record=only-a.test,192.0.2.10", "--host-record=six.test,2001:db8::10",
            "--txt-record=txt.test,one two three four", "--txt-record=parts.test,ab,cd",
            "--srv-host=_svc._tcp.srv.test,target.test,443,10,5", "--mx-host=mail.test,mx.test,10" }));
    }

    void cleanupTestCase() { m_dns.stop(); }

    void emptyHostIsReportedAndFinishes()
    {
        QSignalSpy *failed = nullptr;
        QScopedPointer<QSignalSpy> results(runTask(QString(), &failed));
        QScopedPointer<QSignalSpy> failedOwner(failed);
        QCOMPARE(failed->size(), 1);
        QVERIFY(results->isEmpty());
    }

    void unknownNameGivesOneErrorPerTypeInOrder()
    {
        QScopedPointer<QSignalSpy> results(runTask(QStringLiteral("missing.test")));
        const DnsEntries entries = entriesOf(results.data());
        QStringList types;
        for (const DnsLookupEntry &entry : entries) {
            QVERIFY(entry.isError);
            QVERIFY(entry.ttl.isEmpty());
            // An error entry carries its message in the host field, so for type MX it reads "No
            // records found for MX query".
            QCOMPARE(entry.host, QStringLiteral("No records found for %1 query").arg(entry.type));
            types << entry.type;
        }
        QCOMPARE(types, QStringList({ "TXT", "SRV", "PTR", "NS", "MX", "CNAME", "AAAA", "A" }));
    }

    void records_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("A") << "only-a.test"
                           << "A"
                           << "Host: only-a.test"
                           << "IP: 192.0.2.10";
        QTest::newRow("PTR of an address uses the reverse name") << "192.0.2.10"
                                                                 << "PTR"
                                                                 << "Host: only-a.test"
                                                                 << "";
        QTest::newRow("PTR of an IPv6 address") << "2001:db8::10"
                                                << "PTR"
                                                << "Host: six.test"
                                                << "";
        // One TXT string containing spaces: every space becomes a line break.
        QTest::newRow("TXT words on lines") << "txt.test"
                                            << "TXT"
                                            << "one\ntwo\nthree\nfour"
                                            << "";
        // The comma makes two strings in one TXT record, "ab" and "cd"; they are joined with
        // nothing between them.
        QTest::newRow("TXT strings joined") << "parts.test"
                                            << "TXT"
                                            << "abcd"
                                            << "";
        QTest::newRow("SRV") << "_svc._tcp.srv.test"
                             << "SRV"
                             << "Host: _svc._tcp.srv.test"
                             << "Port: 443\\Priority: 10\\Weight: 5";
        QTest::newRow("MX") << "mail.test"
                            << "MX"
                            << "Host: mail.test"
                            << "Preference: 10";
    }

    void records()
    {
        QFETCH(QString, host);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QScopedPointer<QSignalSpy> results(runTask(host));
        QCOMPARE(results->size(), 1);
        const DnsEntries found = withoutErrors(entriesOf(results.data()));
        // The types without an answer have been filtered out as errors, so exactly one entry must
        // remain. A record reported twice or under a second type fails here.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().type, type);
        QCOMPARE(found.first().host, text);
        QCOMPARE(found.first().value, value);
        QVERIFY(found.first().ttl.toInt() >= 0);
        // toInt gives 0 for text that is no number, an empty one included, so the range check
        // above can't replace this one.
        QVERIFY(!found.first().ttl.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    if (!PrivateNetwork::inside())
        return PrivateNetwork::reenter(argc, argv);
    TestEnvironment &environment = testEnvironment();
    Q_UNUSED(environment)
    QCoreApplication app(argc, argv);
    TestDnsLookupsTask tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_dnslookupstask.moc"
