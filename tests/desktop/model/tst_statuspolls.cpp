/*
 * Runs status polls through an UpdateThread against a simulated server, then checks which requests
 * went out and what they left in the account. A typical test registers an account, sets a fault if
 * it needs one, calls poll(), and reads the server's log and the account's fields. The server, its
 * address and the UpdateThread are made once and shared, while accounts, faults and the log are
 * cleared after each test, so request counts start at zero. The last two tests cover stopping: one
 * ends a poll that gets no answer, the other leaves a blocked thread behind.
 */
#include "desktop/api/GetLogsRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/StatusUpdateTask.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

// QtTest runs the private slots as tests, apart from initTestCase(), cleanup() and the _data
// functions, so the helpers stand above that section.
class TestStatusPolls : public QObject
{
    Q_OBJECT

    SimulatedServer m_server;
    // The second API answers on a fixed port. On 127.0.0.1 that port is shared with every test polling an account
    // there, whose health checks would land in this server's log: the accounts here live at an address of their own.
    QString m_serverUrl;
    // Owned by the test object as its QObject parent. It serves all tests, so a test must not end
    // while one of its tasks still runs.
    UpdateThread *m_updateThread = nullptr;

    CentralInformationManager *registry() { return CentralInformationManager::instance(); }

    Account *registerAccount(int sqlId, const QString &user = QString())
    {
        const QString name = user.isEmpty() ? m_server.user() : user;
        auto *account = new Account;
        account->setSqlId(sqlId);
        account->setServer(m_serverUrl);
        account->setUsername(name);
        account->setPasshash(m_server.passhash(name));
        account->setValidity(true, VraxError::None);
        account->setVersion(QStringLiteral("24.1.2.3"));
        registry()->addOrUpdateAccount(account);
        // Looked up again by id, so that the caller holds the object the registry keeps under that
        // id.
        return registry()->account(sqlId);
    }

    // Polls one account and waits until its task's thread has ended.
    void poll(int sqlId)
    {
        // The wait is on the count of all running tasks, not on this account's alone. If the
        // account is not polled at all, the count is already 0 and the wait ends at once.
        m_updateThread->update(sqlId, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_updateThread->runningTasks(), 0, TestWaits::bound);
    }

    int requestsTo(const QString &path) { return int(m_server.requests(path).size()); }

    // Open tickets assigned to the user, or all open tickets for an empty name.
    int openTickets(const QString &userName)
    {
        // The expected count is taken from the simulation's own data, so the tests hold no fixed
        // number. An id of -1 switches the user condition off. A name that is given must exist
        // there, because the result of byName() is used directly.
        return m_server.simulation().withState([&](VraxSim::DataSet &data, VraxSim::Accounts &accounts, auto &) {
            const int id = userName.isEmpty() ? -1 : accounts.byName(userName)->id;
            return int(std::count_if(data.tickets().cbegin(), data.tickets().cend(),
                [id](const VraxSim::Ticket &t) { return t.status == 1 && (id < 0 || t.assignedUser == id); }));
        });
    }

private slots:
    void initTestCase()
    {
        // A status that changes stored fields saves the account.
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_server.start());
        const QString address = m_server.listenApiV2(true);
        QVERIFY(!address.isEmpty());
        // Accounts reach both APIs through the address on which the second one listens. This has
        // to be set before the first registerAccount(), which copies it into the account.
        m_serverUrl = m_server.urlAt(address);
        m_updateThread = new UpdateThread(this);
    }

    void cleanup()
    {
        for (int id : registry()->sqlIds())
            registry()->removeAccount(id);
        // Objects of this thread that wait for deleteLater() are destroyed now and cannot react to
        // anything in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.clearFaults();
        // Cleared after the accounts are gone, so that requests logged up to this point do not
        // count in the next test.
        m_server.clearRequests();
    }

    // A user id of 0 (the built-in administrator) filters no user: the count covers every open ticket.
    void pollAsksStatusThenApiV2ThenTickets_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("operator") << "operator";
        QTest::newRow("administrator") << m_server.user();
    }

    void pollAsksStatusThenApiV2ThenTickets()
    {
        QFETCH(QString, user);
        Account *account = registerAccount(1, user);
        QSignalSpy willUpdate(account, &Account::willAutoUpdate);
        QSignalSpy updated(account, &Account::statusUpdated);
        // Starts switched off, so that finding it on after the poll shows that the health request
        // turned it on.
        account->setAPIv2Enabled(false);

        poll(1);

        QCOMPARE(willUpdate.size(), 1);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().first().toBool(), false);
        QCOMPARE(account->version(), QStringLiteral("26.3.128.1300"));
        const QList<VraxSim::HttpRequest> log = m_server.requests();
        QStringList paths;
        for (const VraxSim::HttpRequest &request : log)
            paths.append(request.path);
        const QStringList expected { QStringLiteral("/api/getstatus.htm"), QStringLiteral("/api/v2/health"),
            QStringLiteral("/api/table.json") };
        // Comparing the whole list checks the order and also that no further request was sent. It
        // also makes the last log entry the ticket request, which the checks below rely on.
        QCOMPARE(paths, expected);
        QVERIFY(account->isAPIv2Enabled());

        const VraxSim::HttpRequest tickets = log.last();
        QCOMPARE(tickets.item(QStringLiteral("content")), QStringLiteral("tickets"));
        QCOMPARE(tickets.item(QStringLiteral("columns")), QStringLiteral("objid"));
        QCOMPARE(tickets.item(QStringLiteral("filter_status")), QStringLiteral("1"));
        QCOMPARE(tickets.item(QStringLiteral("count")), QStringLiteral("*"));
        QVERIFY(!tickets.hasItem(QStringLiteral("filter_type")));
        const int userId = account->userId();
        QCOMPARE(tickets.hasItem(QStringLiteral("filter_user")), userId > 0);
        if (userId > 0)
            QCOMPARE(tickets.item(QStringLiteral("filter_user")), QString::number(userId));
        QCOMPARE(account->ticketCount(), openTickets(userId > 0 ? user : QString()));
    }

    void updateAllStartsOnePollPerAccount()
    {
        registerAccount(3);
        registerAccount(5);
        // This overload takes no id and polls every registered account: ids 3 and 5 give two
        // status requests.
        m_updateThread->update(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_updateThread->runningTasks(), 0, TestWaits::bound);
        QCOMPARE(requestsTo(QStringLiteral("/api/getstatus.htm")), 2);
    }

    void unknownAccountStartsNothing()
    {
        m_updateThread->update(42, false);
        // Read straight after the call, without a wait: no task may have been started for an id
        // the registry does not know.
        QCOMPARE(m_updateThread->runningTasks(), 0);
    }

    void invalidAccountsArePolledUnlessTheServerRefusedThem_data()
    {
        QTest::addColumn<VraxError::ErrorCode>("code");
        QTest::addColumn<bool>("polled");
        QTest::newRow("invalid password") << VraxError::InvalidPassword << false;
        QTest::newRow("invalid operation") << VraxError::InvalidOperation << false;
        QTest::newRow("broken server") << VraxError::BrokenServer << false;
        QTest::newRow("could not connect") << VraxError::CouldNotConnect << true;
        QTest::newRow("cancelled") << VraxError::Cancelled << true;
    }

    void invalidAccountsArePolledUnlessTheServerRefusedThem()
    {
        QFETCH(VraxError::ErrorCode, code);
        QFETCH(bool, polled);
        Account *account = registerAccount(2);
        account->setValidity(false, code);
        QSignalSpy willUpdate(account, &Account::willAutoUpdate);

        poll(2);

        // CouldNotConnect, for example, gives one signal and one request, and the error is cleared
        // to None. InvalidPassword gives neither, and the account keeps its code, as nothing but a
        // poll would change it here.
        QCOMPARE(willUpdate.size(), polled ? 1 : 0);
        QCOMPARE(requestsTo(QStringLiteral("/api/getstatus.htm")), polled ? 1 : 0);
        // A poll that gets an answer makes the account valid again.
        QCOMPARE(account->isValid(), polled);
        QCOMPARE(account->errorCode(), polled ? VraxError::None : code);
    }

    // Only a failure that came from the server can mean a refused login on servers that report it as a page; a
    // time-out, a refused connection or a starting server leaves the login alone, and the next poll goes out.
    void onlyAnswersFromTheServerMarkAnOldServersPasswordInvalid_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<VraxError::ErrorCode>("code");
        const auto status = [](int code) { return VraxSim::Fault::httpStatus(code); };
        const auto kind = [](VraxSim::Fault::Kind kind) { return VraxSim::Fault::of(kind); };
        QTest::newRow("old, starting") << "20.4.63.999" << status(503) << VraxError::Starting;
        QTest::newRow("old, dropped") << "20.4.63.999" << kind(VraxSim::Fault::DropConnection)
                                      << VraxError::CouldNotConnect;
        QTest::newRow("old, unreadable") << "20.4.63.999" << kind(VraxSim::Fault::MalformedJson)
                                         << VraxError::InvalidPassword;
        QTest::newRow("no version, refused") << "" << status(401) << VraxError::InvalidPassword;
        // A version of only two parts must still be recognised as old: "20.4" is treated like
        // 20.4.63.999.
        QTest::newRow("two parts, unreadable")
            << "20.4" << kind(VraxSim::Fault::MalformedJson) << VraxError::InvalidPassword;
        QTest::newRow("new, unreadable") << "24.1.2.3" << kind(VraxSim::Fault::MalformedJson) << VraxError::None;
        QTest::newRow("new, starting") << "24.1.2.3" << status(503) << VraxError::Starting;
        QTest::newRow("new, refused") << "24.1.2.3" << status(401) << VraxError::InvalidPassword;
    }

    void onlyAnswersFromTheServerMarkAnOldServersPasswordInvalid()
    {
        QFETCH(QString, version);
        QFETCH(VraxSim::Fault, fault);
        QFETCH(VraxError::ErrorCode, code);
        Account *account = registerAccount(4);
        // Must follow registerAccount(), which sets a new server's version.
        account->setVersion(version);
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), fault);

        poll(4);
        QCOMPARE(account->errorCode(), code);
        // No row of the table gets as far as the ticket request, not even the one whose account
        // stays valid.
        QCOMPARE(requestsTo(QStringLiteral("/api/table.json")), 0);

        // The network stack may send a dropped request once more by itself: count the next poll's requests only.
        const int sent = requestsTo(QStringLiteral("/api/getstatus.htm"));
        m_server.clearFaults();
        poll(4);
        // InvalidPassword is the one code in this table that stops the next poll. With the others
        // the second poll goes out, meets no fault any more and leaves the account valid, so one
        // flag serves both checks.
        const bool pollsAgain = code != VraxError::InvalidPassword;
        QCOMPARE(requestsTo(QStringLiteral("/api/getstatus.htm")) - sent, pollsAgain ? 1 : 0);
        QCOMPARE(account->isValid(), pollsAgain);
    }

    // A failed secondary request (the logs of one object here) is that request's error: the account stays valid
    // and the status poll goes on, tick after tick.
    void aFailedLogRequestLeavesThePollingOn_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::newRow("404") << VraxSim::Fault::httpStatus(404);
        QTest::newRow("500") << VraxSim::Fault::httpStatus(500);
        QTest::newRow("dropped") << VraxSim::Fault::of(VraxSim::Fault::DropConnection);
    }

    void aFailedLogRequestLeavesThePollingOn()
    {
        QFETCH(VraxSim::Fault, fault);
        Account *account = registerAccount(6);
        m_server.setFault(QStringLiteral("/api/table.json"), fault);
        QNetworkAccessManager manager;
        GetLogsRequest logs(&manager, account, 2001, false, QString(), QString());
        // Connected before go(), so that an early error cannot be missed.
        QSignalSpy failed(&logs, &BaseRequest::error);
        logs.go();
        QVERIFY(failed.wait(TestWaits::bound));
        // Ticket requests use the same path, so the content item is what shows that the failed
        // request was the one for the logs. The check comes before the polls, which add entries of
        // their own.
        QCOMPARE(m_server.requests(QStringLiteral("/api/table.json")).first().item(QStringLiteral("content")),
            QStringLiteral("messages"));
        QVERIFY(account->isValid());
        QCOMPARE(account->errorCode(), VraxError::None);

        // The polls below send their ticket request to the same path and would otherwise meet the
        // fault as well.
        m_server.clearFaults();
        poll(6);
        poll(6);
        QCOMPARE(requestsTo(QStringLiteral("/api/getstatus.htm")), 2);
        QVERIFY(account->isValid());
    }

    void readOnlyUsersGetNoTicketRequest()
    {
        Account *account = registerAccount(6, QStringLiteral("readonly"));
        // A preset that is not 0 shows the difference between a count left alone, as here, and one
        // set to 0, as after a failed ticket request.
        account->setTicketCount(7);
        poll(6);
        QVERIFY(account->readOnly());
        QCOMPARE(requestsTo(QStringLiteral("/api/table.json")), 0);
        QCOMPARE(account->ticketCount(), 7);
    }

    void failedTicketRequestSetsTheCountToZero()
    {
        Account *account = registerAccount(7, m_server.user());
        account->setTicketCount(7);
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::httpStatus(500));
        poll(7);
        // Exactly one: the failed request is not sent again within the same poll.
        QCOMPARE(requestsTo(QStringLiteral("/api/table.json")), 1);
        QCOMPARE(account->ticketCount(), 0);
    }

    // The registry lets the account go while its poll waits for the server: the task ends without writing to it.
    void accountRemovedDuringThePollIsLeftAlone()
    {
        Account *account = registerAccount(8);
        QSignalSpy updated(account, &Account::statusUpdated);
        QSignalSpy destroyed(account, &QObject::destroyed);
        // Keeps the poll waiting long enough for the account to be removed in the middle of it.
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::delay(500));
        m_updateThread->update(8, false);
        // The removal must not come before the request has reached the server, or the test would
        // no longer cover a poll under way.
        QTRY_COMPARE(requestsTo(QStringLiteral("/api/getstatus.htm")), 1);
        registry()->removeAccount(8);

        QTRY_COMPARE_WITH_TIMEOUT(m_updateThread->runningTasks(), 0, TestWaits::bound);
        // The account pointer must not be used from here on. The spies stay readable, since they
        // keep their own record of the signals.
        QTRY_COMPARE(destroyed.size(), 1);
        QCOMPARE(updated.size(), 0);
        QCOMPARE(requestsTo(QStringLiteral("/api/table.json")), 0);
    }

    void stoppingWaitsForRunningPollsWithABound()
    {
        registerAccount(9);
        // With no answer to come, the poll cannot end by a reply while the test runs.
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        m_updateThread->update(9, false);
        QTRY_COMPARE(requestsTo(QStringLiteral("/api/getstatus.htm")), 1);
        QCOMPARE(m_updateThread->runningTasks(), 1);
        // The argument is the longest wait in milliseconds. The result and the count read after it
        // are both 0, so the poll ended within the bound although the server stayed silent.
        QCOMPARE(m_updateThread->stopTasks(5000), 0);
        QCOMPARE(m_updateThread->runningTasks(), 0);
    }

    // The shut-down does not hang on a worker that ignores the request to quit: it says which one it left.
    void aThreadThatDoesNotStopIsLoggedAndLeft()
    {
        QSemaphore release;
        // The semaphore starts empty, so the thread blocks in acquire(). It runs no event loop
        // either, so a call to quit() has no effect on it.
        QThread *blocked = QThread::create([&release] { release.acquire(); });
        blocked->setObjectName(QStringLiteral("BlockedWorker"));
        blocked->start();
        // Must be set up before stopThread() logs the message; QtTest fails the test if the
        // expected message never appears.
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression(QStringLiteral("BlockedWorker.*did not stop within 50")));
        QVERIFY(!stopThread(blocked, 50));
        // The thread is still running after stopThread() has given up. It has to be let go and
        // waited for before the delete, because destroying a running QThread aborts the program,
        // and it uses the local semaphore by reference.
        release.release();
        QVERIFY(blocked->wait(TestWaits::bound));
        delete blocked;
    }
};

VRAX_TEST_MAIN(TestStatusPolls)
#include "tst_statuspolls.moc"
