/*
 * Follows an APIv2 key through its life against a simulated server: log in for a session token,
 * list the user's keys, create one and delete it. The first half tests the single requests, partly
 * with prepared replies, and the helper tests then run the same steps as one chain that ends with
 * finished(). The server, its APIv2 URL and the network manager are shared, while each test that
 * needs an account builds its own, so a stored key does not carry over to the next test. init()
 * clears only faults and recorded requests; keys that a test creates on the simulated server are
 * not removed there.
 */
#include "desktop/api/APIv2Helper.h"
#include "desktop/api/DeleteAPIv2KeyRequest.h"
#include "desktop/api/GetAPIv2KeyListRequest.h"
#include "desktop/api/GetAPIv2KeyRequest.h"
#include "desktop/api/GetAPIv2SessionKeyRequest.h"
#include "desktop/storage/Account.h"
#include "shared/SystemIdentity.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using VraxSim::Fault;

class TestAPIv2Keys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sessionSendsCredentialsAndReadsTheUser();
    void sessionCarriesTheAccountsKey();
    void sessionReplyChecks_data();
    void sessionReplyChecks();
    void roleToAccessLevel_data();
    void roleToAccessLevel();
    void keyListOfTheSessionUser();
    void keyListReplies_data();
    void keyListReplies();
    void keyCreationBodyAndReply();
    void keyCreationReplies_data();
    void keyCreationReplies();
    void deleteUsesTheAccountsKey();
    void helperCreatesAKeyForAnAccountWithout();
    void helperKeepsAKeyTheServerStillKnows();
    void helperReplacesAKeyTheServerForgot();
    void helperGivesReadOnlyUsersNoKey();
    void helperFailedLoginSwitchesAPIv2Off();
    void helperLoginTimesOutAfterTenSeconds();
    void helperDeleteFinishesOnceEvenOnError();

private:
    std::unique_ptr<Account> account(const QString &user = QString()) const;
    APIkey::SessionKey login(Account *owner, const QString &password);
    QJsonObject sentBody(const QString &path, int index = 0) const;

    SimulatedServer m_server;
    // The address that listenApiV2() returned. The accounts use it as their server, so it has to
    // be set before account() is called.
    QString m_apiUrl;
    QNetworkAccessManager m_manager;
};

void TestAPIv2Keys::initTestCase()
{
    QVERIFY(m_server.start());
    m_apiUrl = m_server.listenApiV2();
    QVERIFY(!m_apiUrl.isEmpty());
}

void TestAPIv2Keys::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// The caller owns the account, while requests and helpers get a bare pointer to it, so it has to
// be declared before them. An empty name stands for the default user of the simulated server.
std::unique_ptr<Account> TestAPIv2Keys::account(const QString &user) const
{
    auto owner = std::make_unique<Account>();
    owner->setServer(m_apiUrl);
    owner->setUsername(user.isEmpty() ? m_server.user() : user);
    return owner;
}

// Logs in and blocks until the session key is there. When the login fails or times out, an empty
// SessionKey comes back, so callers notice it by a check on the token or the level and not by an
// error here.
APIkey::SessionKey TestAPIv2Keys::login(Account *owner, const QString &password)
{
    GetAPIv2SessionKeyRequest request(&m_manager, owner, password);
    QSignalSpy received(&request, &GetAPIv2SessionKeyRequest::sessionKeyReceived);
    request.go();
    if (!received.wait(TestWaits::bound))
        return {};
    return received.first().at(0).value<APIkey::SessionKey>();
}

// value() gives an empty request for an index out of range, and an empty body gives an empty
// object, so a request that was not sent shows up as a failed comparison and not as a crash.
QJsonObject TestAPIv2Keys::sentBody(const QString &path, int index) const
{
    return QJsonDocument::fromJson(m_server.requests(path).value(index).body).object();
}

void TestAPIv2Keys::sessionSendsCredentialsAndReadsTheUser()
{
    auto owner = account();
    const APIkey::SessionKey key = login(owner.get(), m_server.password());
    QVERIFY(!key.token.isEmpty());
    QVERIFY(!key.userId.isEmpty());
    QCOMPARE(key.accessLevel, APIkey::FULL);
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/v2/session")).first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    QCOMPARE(sent.header("x-client-type"), QByteArray("vududad"));
    // The account has no API key yet, so the login must go out without the header.
    QVERIFY(sent.header("authorization").isEmpty());
    // Compact JSON: no white space between the items.
    QVERIFY(!sent.body.contains(' '));
    // Compared as JSON objects, so the order of the two items does not matter.
    QCOMPARE(sentBody(QStringLiteral("/api/v2/session")),
        QJsonObject(
            { { QStringLiteral("username"), m_server.user() }, { QStringLiteral("password"), m_server.password() } }));
}

void TestAPIv2Keys::sessionCarriesTheAccountsKey()
{
    auto owner = account();
    owner->setApiKey({ 0, QStringLiteral("k-1"), QStringLiteral("secret-key") });
    // The returned key is ignored: what counts is the header that was sent, not whether the server
    // accepts it.
    login(owner.get(), m_server.password());
    QCOMPARE(m_server.requests(QStringLiteral("/api/v2/session")).first().header("authorization"),
        QByteArray("Bearer secret-key"));
}

void TestAPIv2Keys::sessionReplyChecks_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    const QByteArray user = R"("user":{"id":"7","role":"ADMIN","permissions":[]})";
    // The version goes into the JSON as it is, so a row can pass a quoted string or, as in
    // "version as number", a bare number. The rest of the reply is valid, which leaves the version
    // as the only cause of an error.
    auto reply = [&user](const QByteArray &version) -> QByteArray {
        return "{\"application_server_version\":" + version + ",\"token\":\"t\"," + user + "}";
    };
    const QString unsupported = QStringLiteral("The app server version is not supported.");
    // The lowest version that is accepted. The two rows after it show that a further segment and a
    // text suffix do no harm.
    QTest::newRow("0.213.0") << reply("\"0.213.0\"") << QString();
    QTest::newRow("0.213.0.1") << reply("\"0.213.0.1\"") << QString();
    QTest::newRow("1.0 with suffix") << reply("\"1.0-beta\"") << QString();
    // The segments are compared as numbers from the left: 212 is below 213, and the 99 after it no
    // longer counts.
    QTest::newRow("0.212.99") << reply("\"0.212.99\"") << unsupported;
    // A missing segment ranks below a zero, so 0.213 is lower than 0.213.0 and is refused.
    QTest::newRow("shorter prefix") << reply("\"0.213\"") << unsupported;
    QTest::newRow("no digits") << reply("\"current\"") << unsupported;
    // A number is not taken for a version at all, so it gives the "not available" text and not the
    // "not supported" one.
    QTest::newRow("version as number") << reply("0.3") << "APIv2 application server version not available!";
    QTest::newRow("no token") << QByteArray(R"({"application_server_version":"1.0",)" + user + "}")
                              << "APIv2 token not available!";
    QTest::newRow("user not an object") << QByteArray(R"({"application_server_version":"1.0","token":"t","user":[]})")
                                        << "APIv2 user not available!";
    // A missing role, permissions of the wrong type and a missing id all give the same text, so
    // the message does not tell which of the three is wrong.
    QTest::newRow("no role") << QByteArray(
        R"({"application_server_version":"1.0","token":"t","user":{"id":"7","permissions":[]}})")
                             << "APIv2 user id not available!";
    QTest::newRow("permissions not a list") << QByteArray(
        R"({"application_server_version":"1.0","token":"t","user":{"id":"7","role":"ADMIN","permissions":"x"}})")
                                            << "APIv2 user id not available!";
    QTest::newRow("no id") << QByteArray(
        R"({"application_server_version":"1.0","token":"t","user":{"role":"ADMIN","permissions":[]}})")
                           << "APIv2 user id not available!";
}

void TestAPIv2Keys::sessionReplyChecks()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // The replaced body comes with status 201, so the errors in this test stem from the content
    // and not from the status.
    m_server.setFault(QStringLiteral("/api/v2/session"), Fault::replacedBody(body, 201));
    auto owner = account();
    GetAPIv2SessionKeyRequest request(&m_manager, owner.get(), QStringLiteral("pw"));
    QSignalSpy received(&request, &GetAPIv2SessionKeyRequest::sessionKeyReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // Ends as soon as either signal has come, so a row with the wrong outcome fails in the checks
    // below without waiting for the timeout.
    QTRY_COMPARE(received.size() + failed.size(), 1);
    // An empty message marks the rows that have to be accepted.
    if (message.isEmpty()) {
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().at(0).value<APIkey::SessionKey>().userId, QStringLiteral("7"));
        return;
    }
    // All the refusals share this code, so only the text tells which check turned the reply down.
    QCOMPARE(failed.first().at(0).value<VraxError::ErrorCode>(), VraxError::InvalidJson);
    QCOMPARE(failed.first().at(1).toString(), message);
}

void TestAPIv2Keys::roleToAccessLevel_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<APIkey::AccessLevel>("level");
    QTest::newRow("supervisor") << "SUPERVISOR" << QStringList() << APIkey::FULL;
    QTest::newRow("admin") << "ADMIN" << QStringList { QStringLiteral("ALLOW_ACK") } << APIkey::FULL;
    QTest::newRow("read-write") << "READWRITE" << QStringList() << APIkey::WRITE;
    // ALLOW_ACK is the second entry here: it has to be found anywhere in the list, and it lifts a
    // READONLY user from READ to ACKNOWLEDGE.
    QTest::newRow("read-only ack") << "READONLY" << QStringList { QStringLiteral("X"), QStringLiteral("ALLOW_ACK") }
                                   << APIkey::ACKNOWLEDGE;
    QTest::newRow("read-only") << "READONLY" << QStringList() << APIkey::READ;
    // Names are compared with their case. A permission in lower case is ignored, which leaves
    // READ, while a role in lower case is unknown and gives NOT_SET.
    QTest::newRow("ack in lower case") << "READONLY" << QStringList { QStringLiteral("allow_ack") } << APIkey::READ;
    QTest::newRow("role in lower case") << "readonly" << QStringList() << APIkey::NOT_SET;
    QTest::newRow("unknown") << "GUEST" << QStringList() << APIkey::NOT_SET;
}

void TestAPIv2Keys::roleToAccessLevel()
{
    QFETCH(QString, role);
    QFETCH(QStringList, permissions);
    QFETCH(APIkey::AccessLevel, level);
    // A static function that needs neither an account nor the server.
    QCOMPARE(GetAPIv2SessionKeyRequest::accessLevelOf(role, permissions), level);
}

void TestAPIv2Keys::keyListOfTheSessionUser()
{
    auto owner = account();
    const APIkey::SessionKey session = login(owner.get(), m_server.password());
    // Set on purpose after the login, and different from the session token, so that the header
    // check at the end can tell which of the two was sent.
    owner->setApiKey({ 0, QStringLiteral("k-old"), QStringLiteral("account-key") });
    GetAPIv2KeyRequest create(&m_manager, owner.get(), session);
    QSignalSpy created(&create, &GetAPIv2KeyRequest::keyReceived);
    create.go();
    QVERIFY(created.wait(TestWaits::bound));

    GetAPIv2KeyListRequest request(&m_manager, owner.get(), session);
    QSignalSpy received(&request, &GetAPIv2KeyListRequest::keyListReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    const auto keys = received.first().at(0).value<QList<APIkey::KeyDescription>>();
    // Holds only while no earlier test has created a key for the default user. Qt Test runs the
    // slots in the order of their declaration, so tests that create such keys have to be declared
    // after this one.
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.first().id, created.first().at(0).value<APIkey::Token>().id);
    QCOMPARE(keys.first().ownerId, session.userId);
    QCOMPARE(keys.first().accessLevel, APIkey::FULL);
    // Creating a key uses the same path with POST, so the record holds two requests here and the
    // list request is the last one.
    const VraxSim::HttpRequest sent
        = m_server.requests(QStringLiteral("/api/v2/users/%1/api-keys").arg(session.userId)).last();
    QCOMPARE(sent.method, QByteArray("GET"));
    // The session token, not the account's key, authorises the list.
    QCOMPARE(sent.header("authorization"), "Bearer " + session.token.toUtf8());
    QCOMPARE(sent.header("x-client-type"), QByteArray("vududad"));
}

void TestAPIv2Keys::keyListReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QByteArray("[]") << QString() << 0;
    // The 4 is skipped because it is not an object. The object with nothing but an id is kept, so
    // the count is 1.
    QTest::newRow("number and bare object") << QByteArray(R"([4,{"id":"k-9"}])") << QString() << 1;
    // An unknown level does not drop the key; it is listed with NOT_SET.
    QTest::newRow("unknown level") << QByteArray(R"([{"id":"k","access_level":"ROOT"}])") << QString() << 1;
    QTest::newRow("object") << QByteArray(R"({"keys":[]})") << "Invalid format!" << 0;
}

void TestAPIv2Keys::keyListReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(int, count);
    auto owner = account();
    m_server.setFault(QStringLiteral("/api/v2/users/7/api-keys"), Fault::replacedBody(body));
    // The session key is made by hand, so no login is needed. Its user id has to be the 7 in the
    // path of the fault, or the prepared body would not be used.
    GetAPIv2KeyListRequest request(&m_manager, owner.get(), { QStringLiteral("t"), QStringLiteral("7"), APIkey::READ });
    QSignalSpy received(&request, &GetAPIv2KeyListRequest::keyListReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QTRY_COMPARE(received.size() + failed.size(), 1);
    if (!message.isEmpty()) {
        QCOMPARE(failed.first().at(1).toString(), message);
        return;
    }
    const auto keys = received.first().at(0).value<QList<APIkey::KeyDescription>>();
    QCOMPARE(keys.size(), count);
    // The checks fit every row, as none of the bodies gives an owner, a name or a known level. A
    // new row with one of these would need columns of its own.
    for (const APIkey::KeyDescription &key : keys) {
        QVERIFY(key.ownerId.isEmpty() && key.name.isEmpty());
        QCOMPARE(key.accessLevel, APIkey::NOT_SET);
    }
}

void TestAPIv2Keys::keyCreationBodyAndReply()
{
    // A user other than the default one, whose password equals the name. Its role gives WRITE,
    // which has to show up again as access_level in the body sent.
    auto owner = account(QStringLiteral("operator"));
    const APIkey::SessionKey session = login(owner.get(), QStringLiteral("operator"));
    QCOMPARE(session.accessLevel, APIkey::WRITE);
    GetAPIv2KeyRequest request(&m_manager, owner.get(), session);
    QSignalSpy received(&request, &GetAPIv2KeyRequest::keyReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    const APIkey::Token token = received.first().at(0).value<APIkey::Token>();
    QCOMPARE(token.kind, 0);
    QVERIFY(token.isValid());
    const QString path = QStringLiteral("/api/v2/users/%1/api-keys").arg(session.userId);
    const VraxSim::HttpRequest sent = m_server.requests(path).first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("authorization"), "Bearer " + session.token.toUtf8());
    // The ids in the description differ from machine to machine, so the expected text is built
    // from the same source instead of being fixed.
    const SystemIdentity identity;
    QCOMPARE(sentBody(path),
        QJsonObject({ { QStringLiteral("name"), QStringLiteral("Vrax Polyvane Key") },
            { QStringLiteral("access_level"), QStringLiteral("WRITE") },
            { QStringLiteral("description"),
                QStringLiteral("This key has been generated by Vrax Polyvane. (machine id: %1; user id: %2)")
                    .arg(identity.systemId(), identity.userId(true)) } }));
}

void TestAPIv2Keys::keyCreationReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("id");
    QTest::newRow("complete") << QByteArray(R"({"id":"k-5","key":"abc"})") << true << "k-5";
    // An id that is not a string is still accepted but read as empty, while a missing id in the
    // last row is an error.
    QTest::newRow("numeric id") << QByteArray(R"({"id":5,"key":"abc"})") << true << "";
    QTest::newRow("no key") << QByteArray(R"({"id":"k-5"})") << false << "";
    QTest::newRow("no id") << QByteArray(R"({"key":"abc"})") << false << "";
}

void TestAPIv2Keys::keyCreationReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    QFETCH(QString, id);
    auto owner = account();
    m_server.setFault(QStringLiteral("/api/v2/users/7/api-keys"), Fault::replacedBody(body, 201));
    GetAPIv2KeyRequest request(&m_manager, owner.get(), { QStringLiteral("t"), QStringLiteral("7"), APIkey::NOT_SET });
    QSignalSpy received(&request, &GetAPIv2KeyRequest::keyReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QTRY_COMPARE(received.size() + failed.size(), 1);
    // Checked before the rows part, so it holds for the refused replies too: the level of the
    // session is sent as it is, even when it is NOT_SET.
    QCOMPARE(sentBody(QStringLiteral("/api/v2/users/7/api-keys")).value(QLatin1String("access_level")).toString(),
        QStringLiteral("NOT_SET"));
    if (!accepted) {
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("APIv2 key not valid!"));
        return;
    }
    const APIkey::Token token = received.first().at(0).value<APIkey::Token>();
    QCOMPARE(token.id, id);
    QCOMPARE(token.key, QStringLiteral("abc"));
}

void TestAPIv2Keys::deleteUsesTheAccountsKey()
{
    auto owner = account();
    const APIkey::SessionKey session = login(owner.get(), m_server.password());
    GetAPIv2KeyRequest create(&m_manager, owner.get(), session);
    QSignalSpy created(&create, &GetAPIv2KeyRequest::keyReceived);
    create.go();
    QVERIFY(created.wait(TestWaits::bound));
    const APIkey::Token token = created.first().at(0).value<APIkey::Token>();
    // The delete request takes everything from the account: the id goes into the path and the key
    // into the header. The account therefore has to hold the new key before the request is built.
    owner->setApiKey(token);

    DeleteAPIv2KeyRequest request(&m_manager, owner.get());
    QSignalSpy deleted(&request, &BaseRequest::success);
    request.go();
    QVERIFY(deleted.wait(TestWaits::bound));
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/v2/users/api-keys/") + token.id).first();
    QCOMPARE(sent.method, QByteArray("DELETE"));
    QCOMPARE(sent.header("authorization"), "Bearer " + token.key.toUtf8());
    // Asks the simulation itself. Other tests may have left keys for the same user, so only the
    // absence of this one id is checked and not an empty list.
    const QList<VraxSim::ApiKey> left = m_server.simulation().withState(
        [&](auto &, VraxSim::Accounts &accounts, auto &) { return accounts.keysOf(session.userId); });
    QVERIFY(
        std::none_of(left.cbegin(), left.cend(), [&token](const VraxSim::ApiKey &key) { return key.id == token.id; }));
}

void TestAPIv2Keys::helperCreatesAKeyForAnAccountWithout()
{
    auto owner = account();
    // The helper logs in, creates the key and stores it in the account before it emits finished().
    // That makes two requests, which the count below relies on.
    APIv2Helper helper(owner.get());
    QSignalSpy finished(&helper, &APIv2Helper::finished);
    helper.fetchAPIv2Key(m_server.password());
    QVERIFY(finished.wait(TestWaits::bound));
    QVERIFY(owner->apiV2Available());
    QVERIFY(owner->apiKey().isValid());
    QCOMPARE(owner->apiKey().kind, 0);
    // No valid key to look for: the list is skipped.
    QCOMPARE(m_server.requests().size(), 2);
    // A short wait to catch a second finished(), which would make a caller handle the result
    // twice.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void TestAPIv2Keys::helperKeepsAKeyTheServerStillKnows()
{
    auto owner = account();
    APIv2Helper first(owner.get());
    QSignalSpy firstDone(&first, &APIv2Helper::finished);
    first.fetchAPIv2Key(m_server.password());
    QVERIFY(firstDone.wait(TestWaits::bound));
    const APIkey::Token kept = owner->apiKey();
    // Drops the login and the key creation of the first run, so the loop at the end sees only what
    // the second helper sent.
    m_server.clearRequests();

    APIv2Helper again(owner.get());
    QSignalSpy finished(&again, &APIv2Helper::finished);
    // The announced message has to appear or Qt Test fails the test, so this also proves which way
    // the helper went.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Using existing API v2 key")));
    again.fetchAPIv2Key(m_server.password());
    QVERIFY(finished.wait(TestWaits::bound));
    QCOMPARE(owner->apiKey(), kept);
    // Logging in and creating a key are both POST requests. If the login is the only POST, no new
    // key was asked for.
    for (const VraxSim::HttpRequest &request : m_server.requests())
        QVERIFY(request.method != "POST" || request.path == QLatin1String("/api/v2/session"));
}

void TestAPIv2Keys::helperReplacesAKeyTheServerForgot()
{
    auto owner = account();
    // The key looks valid to the account but does not exist on the server. The helper thus finds
    // no match in the user's list and has to create another one.
    owner->setApiKey({ 0, QStringLiteral("k-gone"), QStringLiteral("old") });
    APIv2Helper helper(owner.get());
    QSignalSpy finished(&helper, &APIv2Helper::finished);
    helper.fetchAPIv2Key(m_server.password());
    QVERIFY(finished.wait(TestWaits::bound));
    QVERIFY(owner->apiKey().isValid());
    QVERIFY(owner->apiKey().id != QLatin1String("k-gone"));
}

void TestAPIv2Keys::helperGivesReadOnlyUsersNoKey()
{
    auto owner = account(QStringLiteral("readonly"));
    // The account is marked read-only as well, in line with the role of this user on the server.
    owner->setReadOnly(true);
    APIv2Helper helper(owner.get());
    QSignalSpy finished(&helper, &APIv2Helper::finished);
    helper.fetchAPIv2Key(QStringLiteral("readonly"));
    QVERIFY(finished.wait(TestWaits::bound));
    QVERIFY(owner->apiV2Available());
    QVERIFY(!owner->apiKey().isValid());
    // Only the login was sent. The helper neither lists nor creates keys for such a user, yet
    // APIv2 counts as available because the login worked.
    QCOMPARE(m_server.requests().size(), 1);
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void TestAPIv2Keys::helperFailedLoginSwitchesAPIv2Off()
{
    auto owner = account();
    owner->setApiKey({ 0, QStringLiteral("k-1"), QStringLiteral("kept") });
    // Switched on first, so the check on apiV2Available() shows that the failed login changed it
    // and not that it was off all along.
    owner->setAPIv2Enabled(true);
    APIv2Helper helper(owner.get());
    QSignalSpy finished(&helper, &APIv2Helper::finished);
    helper.fetchAPIv2Key(QStringLiteral("wrong password"));
    QVERIFY(finished.wait(TestWaits::bound));
    // A wrong password costs the account its APIv2 access but not the stored key.
    QCOMPARE(owner->apiKey().key, QStringLiteral("kept"));
    QVERIFY(!owner->apiV2Available());
    QCOMPARE(m_server.requests().size(), 1);
}

void TestAPIv2Keys::helperLoginTimesOutAfterTenSeconds()
{
    // The server takes the login and stays silent, so only the helper's own timeout can end the
    // run.
    m_server.setFault(QStringLiteral("/api/v2/session"), Fault::of(Fault::NoAnswer));
    auto owner = account();
    APIv2Helper helper(owner.get());
    QSignalSpy finished(&helper, &APIv2Helper::finished);
    QElapsedTimer clock;
    clock.start();
    helper.fetchAPIv2Key(m_server.password());
    // This works only while TestWaits::bound is longer than the ten seconds of the login timeout;
    // with a shorter bound the wait would give up first.
    QVERIFY(finished.wait(TestWaits::bound));
    // Stays a second below the ten seconds, so a timer that fires slightly early does not fail the
    // test.
    QVERIFY(clock.elapsed() >= 9000);
    QVERIFY(!owner->apiV2Available());
    QVERIFY(!owner->apiKey().isValid());
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void TestAPIv2Keys::helperDeleteFinishesOnceEvenOnError()
{
    auto owner = account();
    // The server does not know this id, so the deletion fails and the error branch of the helper
    // is run.
    owner->setApiKey({ 0, QStringLiteral("k-unknown"), QStringLiteral("x") });
    APIv2Helper helper(owner.get());
    QSignalSpy finished(&helper, &APIv2Helper::finished);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Error while deleting the API v2 key")));
    helper.deleteAPIv2Key();
    // finished() has to come after an error as well, or a caller waiting for the end of the
    // deletion would hang.
    QVERIFY(finished.wait(TestWaits::bound));
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

VRAX_TEST_MAIN(TestAPIv2Keys)
#include "tst_apiv2keys.moc"
