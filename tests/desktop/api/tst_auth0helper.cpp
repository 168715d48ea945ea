/*
 * Lets the helper exchange a login code for tokens at a local endpoint and checks the request it
 * posts, the user name it reads from the access token and the errors it reports. environment()
 * points the helper at the simulated server, and a fault on the token path supplies the reply
 * body. jwt() wraps a JSON payload as a token, so the rows can vary the claims. The helper answers
 * by signal, so spies are attached before requestToken() and the tests then wait. init() clears
 * faults and recorded requests between rows.
 */
#include "desktop/api/Auth0Helper.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using VraxSim::Fault;

// The hosted-service token exchange against a local token endpoint (the simulated server answering for it).
class TestAuth0Helper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void exchangeSendsCodeAndVerifier();
    void replies_data();
    void replies();
    void refusedLoginReportsTwice_data();
    void refusedLoginReportsTwice();

private:
    Auth0Environment environment() const;
    static QString jwt(const QByteArray &payload);

    SimulatedServer m_server;
};

namespace {
// The helper appends this path to its endpoint base, so faults and recorded requests are looked up
// under it.
const QString tokenPath = QStringLiteral("/oauth/token");
} // namespace

void TestAuth0Helper::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestAuth0Helper::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

Auth0Environment TestAuth0Helper::environment() const
{
    Auth0Environment local = Auth0Environment::of(false);
    // Only the base address is replaced; claim names and client id remain those of the chosen
    // environment, which lets the tests compare them with real settings.
    local.endpointBase = m_server.url();
    return local;
}

QString TestAuth0Helper::jwt(const QByteArray &payload)
{
    // Only the middle part varies; the fixed outer parts give the text its three sections. Tokens
    // use base64url without padding: a payload of 7 bytes encodes to 12 characters with two "=" at
    // the end, and 10 remain.
    return QStringLiteral("eyJhbGciOiJSUzI1NiJ9.")
        + QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        + QStringLiteral(".c2ln");
}

void TestAuth0Helper::exchangeSendsCodeAndVerifier()
{
    const Auth0Environment local = environment();
    const QString token = jwt("{\"" + local.emailClaim().toUtf8() + "\":\"ann@example.com\"}");
    // The id token's content does not matter here, but it must be present: the "no id token" row
    // below shows that a reply without it is refused.
    m_server.setFault(tokenPath,
        Fault::replacedBody(QJsonDocument(QJsonObject { { QStringLiteral("access_token"), token },
                                              { QStringLiteral("id_token"), QStringLiteral("x") } })
                                .toJson()));
    Auth0Helper helper(local);
    QSignalSpy found(&helper, &Auth0Helper::usernameFound);
    helper.requestToken(QStringLiteral("the-code"), QStringLiteral("the-verifier"));
    QVERIFY(found.wait(TestWaits::bound));
    QCOMPARE(found.first().at(0).toString(), QStringLiteral("ann@example.com"));
    // The access token is passed on unchanged beside the name taken from it.
    QCOMPARE(found.first().at(1).toString(), token);
    const VraxSim::HttpRequest sent = m_server.requests(tokenPath).first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
    // Comparing parsed objects ignores the order of the members, yet still fails on a missing,
    // extra or changed one.
    QCOMPARE(QJsonDocument::fromJson(sent.body).object(),
        QJsonObject({ { QStringLiteral("redirect_uri"), QStringLiteral("http://127.0.0.1/token") },
            { QStringLiteral("client_id"), QStringLiteral("Wt5HrB8nZq2VxM6cLk9PdS3gJf7AyN4e") },
            { QStringLiteral("code_verifier"), QStringLiteral("the-verifier") },
            { QStringLiteral("code"), QStringLiteral("the-code") },
            { QStringLiteral("grant_type"), QStringLiteral("authorization_code") } }));
}

void TestAuth0Helper::replies_data()
{
    const Auth0Environment local = Auth0Environment::of(false);
    const QByteArray email = local.emailClaim().toUtf8();
    const QByteArray metadata = local.appMetadataClaim().toUtf8();
    // Wraps an access token in an otherwise complete reply, so that the rows using it differ in
    // that token alone.
    auto reply = [](const QString &accessToken) {
        return QJsonDocument(QJsonObject { { QStringLiteral("access_token"), accessToken },
                                 { QStringLiteral("id_token"), QStringLiteral("id") } })
            .toJson();
    };
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("username");
    // An empty message marks a row that must succeed, even if its user name is empty.
    QTest::addColumn<QString>("message");
    QTest::newRow("e-mail claim wins") << reply(
        jwt("{\"" + email + "\":\"a@x\",\"" + metadata + "\":{\"email\":\"b@x\"}}"))
                                       << "a@x"
                                       << "";
    // The metadata's e-mail is the fallback when the direct claim is missing.
    QTest::newRow("metadata e-mail") << reply(jwt("{\"" + metadata + "\":{\"email\":\"b@x\"}}")) << "b@x"
                                     << "";
    // A claim that exists but holds a number counts as found and yields an empty name, not an
    // error. Compare the row without any e-mail below, which does fail.
    QTest::newRow("claim not a text") << reply(jwt("{\"" + email + "\":5}")) << ""
                                      << "";
    // "?>?" and "~~~" give "-" and "_" in base64url.
    QTest::newRow("url alphabet") << reply(jwt("{\"" + email + "\":\"?>?~~~\"}")) << "?>?~~~"
                                  << "";
    QTest::newRow("metadata without e-mail") << reply(jwt("{\"" + metadata + "\":{}}")) << ""
                                             << "Invalid JWT values received.";
    // A token must have exactly three parts; two and four are refused with the same text before
    // any payload is read.
    QTest::newRow("two parts") << reply(QStringLiteral("a.b")) << ""
                               << "Invalid JWT received.";
    QTest::newRow("four parts") << reply(QStringLiteral("a.b.c.d")) << ""
                                << "Invalid JWT received.";
    // Splitting at the dots still gives three parts, so the count passes and it is the JSON parser
    // that rejects the empty middle one.
    QTest::newRow("empty payload") << reply(QStringLiteral("a..c")) << ""
                                   << "*";
    // An access token alone is not enough. The server's own description is preferred as the error
    // text; the next row has none and gets the fixed one.
    QTest::newRow("no id token") << QByteArray(R"({"access_token":"a.b.c","error_description":"Denied by rule"})") << ""
                                 << "Denied by rule";
    QTest::newRow("no tokens") << QByteArray("{}") << ""
                               << "No valid token received.";
    QTest::newRow("not json") << QByteArray("<html>") << ""
                              << "*";
}

void TestAuth0Helper::replies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, username);
    QFETCH(QString, message);
    m_server.setFault(tokenPath, Fault::replacedBody(body));
    Auth0Helper helper(environment());
    QSignalSpy found(&helper, &Auth0Helper::usernameFound);
    QSignalSpy failed(&helper, &Auth0Helper::error);
    helper.requestToken(QStringLiteral("c"), QStringLiteral("v"));
    // Counting both signals together ends the wait on success or failure, so an unexpected result
    // shows up at once and not as a timeout.
    QTRY_COMPARE(found.size() + failed.size(), 1);
    if (message.isEmpty()) {
        QCOMPARE(found.first().at(0).toString(), username);
        return;
    }
    QCOMPARE(failed.size(), 1);
    // "*": the JSON parser's own text, whatever it says.
    if (message == QLatin1String("*"))
        QVERIFY(!failed.first().at(0).toString().isEmpty());
    else
        QCOMPARE(failed.first().at(0).toString(), message);
}

// A refused exchange gives two errors in a fixed order: first one derived from the failed network
// reply, then the description from its body.
void TestAuth0Helper::refusedLoginReportsTwice_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("first");
    QTest::newRow("403") << 403 << "Invalid username or password";
    QTest::newRow("401") << 401 << "Invalid username or password";
    // The number is Qt's error enumerator, not the HTTP status: for a status of 500 the text ends
    // in 401, the value of InternalServerError. Only the statuses 401 and 403 are turned into the
    // login text.
    QTest::newRow("500") << 500 << QStringLiteral("Network error: %1").arg(int(QNetworkReply::InternalServerError));
}

void TestAuth0Helper::refusedLoginReportsTwice()
{
    QFETCH(int, status);
    QFETCH(QString, first);
    m_server.setFault(tokenPath, Fault::replacedBody(R"({"error_description":"Wrong email or password."})", status));
    Auth0Helper helper(environment());
    QSignalSpy failed(&helper, &Auth0Helper::error);
    helper.requestToken(QStringLiteral("c"), QStringLiteral("v"));
    // Waits for the second signal, so that a helper stopping after the first error would fail
    // here.
    QTRY_COMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).at(0).toString(), first);
    QCOMPARE(failed.at(1).at(0).toString(), QStringLiteral("Wrong email or password."));
}

VRAX_TEST_MAIN(TestAuth0Helper)
#include "tst_auth0helper.moc"
