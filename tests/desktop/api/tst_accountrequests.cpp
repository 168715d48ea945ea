/*
 * Sends the account requests for status, login, single sign-on and application server state to a
 * simulated server and checks both ends: the signal the request emits and the HTTP request the
 * server recorded. The server starts once in initTestCase(), and init() empties its faults and
 * recorded requests, so the first recorded request for a path belongs to the running test.
 * account() supplies a login that works, which a test then spoils or strips as it needs. Each spy
 * is attached before go(), so that no signal is missed.
 */
#include "desktop/api/GetAppserverStatusRequest.h"
#include "desktop/api/GetPasshashRequest.h"
#include "desktop/api/GetSsoConfigRequest.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using VraxSim::Fault;

class TestAccountRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void statusWithPasswordHash();
    void statusWithApiToken();
    void statusOfAWrongLogin();
    void loginWithPassword();
    void loginWithApiToken();
    void typedTextsReachTheServerAsTyped();
    void loginRedirected();
    void loginRefused();
    void singleSignOnConfiguration_data();
    void singleSignOnConfiguration();
    void singleSignOnFailureIsQuiet();
    void appServerState_data();
    void appServerState();

private:
    std::unique_ptr<Account> account() const;

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestAccountRequests::initTestCase()
{
    QVERIFY(m_server.start());
}

// QtTest calls this before every test and every data row. Settings changed through withState() are
// not reset here, so a test that depends on one sets it itself.
void TestAccountRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// The caller owns the account, while requests receive a bare pointer to it. Tests declare the
// owner before the request, so the request is destroyed first.
std::unique_ptr<Account> TestAccountRequests::account() const
{
    auto account = std::make_unique<Account>();
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    return account;
}

void TestAccountRequests::statusWithPasswordHash()
{
    auto owner = account();
    GetStatusRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetStatusRequest::statusReceived);
    request.go();
    // wait() runs the event loop and returns true only for a signal that arrives during the wait;
    // on a timeout it returns false and the test stops before it reads an empty spy.
    QVERIFY(received.wait(TestWaits::bound));
    const Status status = received.first().at(0).value<Status>();
    QVERIFY(status.isValid());
    QCOMPARE(status.version(),
        m_server.simulation().withState([](auto &, auto &, auto &settings) { return settings.version; }));
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/getstatus.htm")).first();
    QCOMPARE(sent.item(QStringLiteral("id")), QStringLiteral("0"));
    QCOMPARE(sent.item(QStringLiteral("username")), m_server.user());
    QCOMPARE(sent.item(QStringLiteral("passhash")), m_server.passhash());
}

void TestAccountRequests::statusWithApiToken()
{
    auto owner = account();
    // With the hash emptied and a key set, the token alone has to identify the account. The user
    // name is still stored in it but must not be sent.
    owner->setPasshash(QString());
    owner->setApiKey({ 1, QString(), m_server.token() });
    GetStatusRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetStatusRequest::statusReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/getstatus.htm")).first();
    QCOMPARE(sent.item(QStringLiteral("apitoken")), m_server.token());
    QVERIFY(!sent.hasItem(QStringLiteral("username")));
    QVERIFY(!sent.hasItem(QStringLiteral("passhash")));
}

void TestAccountRequests::statusOfAWrongLogin()
{
    auto owner = account();
    owner->setPasshash(QStringLiteral("1"));
    GetStatusRequest request(&m_manager, owner.get());
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidPassword));
    // The failure is also recorded on the account, not just reported by the signal.
    QCOMPARE(owner->errorCode(), VraxError::InvalidPassword);
}

void TestAccountRequests::loginWithPassword()
{
    auto owner = account();
    owner->setPasshash(QString());
    GetPasshashRequest request(&m_manager, owner.get(), 0, m_server.password());
    QSignalSpy received(&request, &GetPasshashRequest::passhashReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).toString(), m_server.passhash());

    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/getpasshash.htm")).first();
    QCOMPARE(sent.method, QByteArray("POST"));
    // The login texts travel in the body of the POST. An empty query keeps the password out of the
    // URL, and the exact form size shows that nothing else is sent along.
    QVERIFY(sent.rawQuery.isEmpty());
    QCOMPARE(sent.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(sent.form.size(), 2);
    QCOMPARE(sent.form.at(0), qMakePair(QStringLiteral("username"), m_server.user()));
    QCOMPARE(sent.form.at(1), qMakePair(QStringLiteral("password"), m_server.password()));
}

void TestAccountRequests::loginWithApiToken()
{
    auto owner = account();
    // The third argument selects the kind of secret: 0 sends it as password, 1 sends it as bearer.
    // The answer is the password hash in both cases.
    GetPasshashRequest request(&m_manager, owner.get(), 1, m_server.token());
    QSignalSpy received(&request, &GetPasshashRequest::passhashReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).toString(), m_server.passhash());
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/getpasshash.htm")).first();
    QCOMPARE(sent.item(QStringLiteral("bearer")), m_server.token());
    QVERIFY(!sent.hasItem(QStringLiteral("password")));
}

void TestAccountRequests::typedTextsReachTheServerAsTyped()
{
    // These characters have a meaning in encoded forms or URLs: + reads as a space, & separates
    // items, % starts an escape and # a fragment. Sent without escaping, %41 would arrive as A and
    // %25 as a plain percent sign. The server has to record exactly what was typed, so the refused
    // login does not matter here.
    const QString name = QStringLiteral("a+b&c d%41#");
    const QString password = QStringLiteral("p&w+1%25 ä#");
    auto owner = account();
    owner->setUsername(name);
    GetPasshashRequest request(&m_manager, owner.get(), 0, password);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound)); // no such user
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidPassword));
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/getpasshash.htm")).first();
    QCOMPARE(sent.item(QStringLiteral("username")), name);
    QCOMPARE(sent.item(QStringLiteral("password")), password);
}

void TestAccountRequests::loginRedirected()
{
    Fault redirect = Fault::of(Fault::Redirect);
    // Leads away from the simulated server. The request must report the redirect itself, with the
    // status 302 and a hint at protocol and port, instead of an error from the new address.
    redirect.location = "https://127.0.0.1:1/api/getpasshash.htm";
    m_server.setFault(QStringLiteral("/api/getpasshash.htm"), redirect);
    auto owner = account();
    GetPasshashRequest request(&m_manager, owner.get(), 0, m_server.password());
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::Redirect));
    QCOMPARE(failed.first().at(1).toString(),
        QStringLiteral(
            "Error Code 302: Vrax is not available at this location. Check your protocol and port settings."));
    QCOMPARE(m_server.requests(QStringLiteral("/api/getpasshash.htm")).size(), 1); // not followed
}

void TestAccountRequests::loginRefused()
{
    auto owner = account();
    GetPasshashRequest request(&m_manager, owner.get(), 0, QStringLiteral("wrong"));
    QSignalSpy failed(&request, &BaseRequest::error);
    QSignalSpy received(&request, &GetPasshashRequest::passhashReceived);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidPassword));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Invalid username or password"));
    // A refused login must not hand out a hash next to the error.
    QCOMPARE(received.size(), 0);
}

void TestAccountRequests::singleSignOnConfiguration_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("provider");
    QTest::newRow("offered") << true << "https://login.example/realm";
    QTest::newRow("not offered") << false << "";
}

void TestAccountRequests::singleSignOnConfiguration()
{
    QFETCH(bool, configured);
    QFETCH(QString, provider);
    // Has to happen before go(), since the server answers from these settings.
    m_server.simulation().withState([&](auto &, auto &, auto &settings) {
        settings.ssoConfigured = configured;
        settings.ssoProvider = provider;
        return 0;
    });
    auto owner = account();
    GetSsoConfigRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetSsoConfigRequest::ssoConfigReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).toBool(), configured);
    QCOMPARE(received.first().at(1).toString(), provider);
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/public/sso.config.htm")).first();
    // The configuration is asked for without a login, although the account holds a user name and a
    // hash.
    QVERIFY(!sent.hasItem(QStringLiteral("username")));
    QVERIFY(!sent.hasItem(QStringLiteral("passhash")));
}

void TestAccountRequests::singleSignOnFailureIsQuiet()
{
    m_server.setFault(QStringLiteral("/public/sso.config.htm"), Fault::httpStatus(404));
    auto owner = account();
    // Marked valid first, so that the check after the failure can show that this request leaves
    // the state of the account alone, unlike the status request with a wrong hash.
    owner->setValidity(true, VraxError::None);
    GetSsoConfigRequest request(&m_manager, owner.get());
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::BrokenServer));
    QVERIFY(owner->isValid());

    m_server.setFault(QStringLiteral("/public/sso.config.htm"), Fault::of(Fault::MalformedJson));
    // Must be registered before the message is logged. QtTest then swallows the expected critical
    // message, and fails the test if it does not come.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^GetSsoConfigRequest::successReply JSON Error:"));
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    // The same request object was sent twice and the spy keeps both errors, so the newest one is
    // the last entry.
    QCOMPARE(failed.last().at(0).toInt(), int(VraxError::InvalidJson));
}

void TestAccountRequests::appServerState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("running");
    QTest::newRow("running") << "running" << true;
    // The state is compared with its case, so Running does not count as running.
    QTest::newRow("case counts") << "Running" << false;
    QTest::newRow("stopped") << "stopped" << false;
}

void TestAccountRequests::appServerState()
{
    QFETCH(QString, state);
    QFETCH(bool, running);
    m_server.simulation().withState([&](auto &, auto &, auto &settings) {
        settings.appServerState = state;
        return 0;
    });
    auto owner = account();
    GetAppserverStatusRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetAppserverStatusRequest::statusReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).toBool(), running);
}

VRAX_TEST_MAIN(TestAccountRequests)
#include "tst_accountrequests.moc"
