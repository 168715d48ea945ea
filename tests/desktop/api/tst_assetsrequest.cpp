/*
 * Runs asset requests against a simulated server and checks both what goes over the wire and what
 * comes back as a signal. A test builds a request with an account and peer data, hands it to
 * run(), which starts it and pumps the event loop, then compares the resulting Outcome and often
 * the requests the server noted. The data functions supply rows of constructor arguments or server
 * faults with the expected code, text or query items. Server and network manager are shared by the
 * tests, so init() has to empty the server's faults and request record before a test or row
 * starts.
 */
#include "desktop/api/AssetsRequest.h"
#include "desktop/api/FileTransferLog.h"
#include "shared/Paths.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

using RequestFixture::Items;
using VraxSim::Fault;

namespace {
// Peer data passed to the requests. The expected query items in calls_data() are built from the
// same constants, so the two sides cannot drift apart.
const QString host = QStringLiteral("127.0.0.1");
const int port = 44387;
const QString token = QStringLiteral("3f1c0e2a");

// What a request reported. Fields that no signal filled keep their defaults, which is how a test
// tells a list, a message and an error apart.
struct Outcome
{
    QList<FileTransfer::AssetElement> assets;
    QString message;
    // Stays -1 when no error signal came; listReplies_data() uses -1 as the expected code for a
    // good reply.
    int code = -1;
    QString failure;
};

// Runs the request to its end: its list, its message or its error.
Outcome run(AssetsRequest &request)
{
    Outcome outcome;
    bool done = false;
    QObject::connect(&request, &AssetsRequest::assetListReceived, [&](const QList<FileTransfer::AssetElement> &assets) {
        outcome.assets = assets;
        done = true;
    });
    QObject::connect(&request, &AssetsRequest::successMessage, [&](const QString &message) {
        outcome.message = message;
        done = true;
    });
    // An error ends the wait just like a result, so a refused request does not use up the time
    // limit.
    QObject::connect(&request, &BaseRequest::error, [&](VraxError::ErrorCode code, const QString &message) {
        outcome.code = code;
        outcome.failure = message;
        done = true;
    });
    // The handlers are connected first, because a request refused during go() may signal before
    // go() returns.
    request.go();
    QElapsedTimer timer;
    timer.start();
    // Waiting with qWait() keeps the event loop running, which the network traffic needs. If
    // nothing is signalled within ten seconds the loop gives up and the default Outcome is
    // returned, with code -1 and empty texts; the caller's comparisons then decide.
    while (!done && timer.elapsed() < 10000)
        QTest::qWait(10);
    return outcome;
}
} // namespace

// The asset exchange between a server and the client's local file server, against the simulated server.
class TestAssetsRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void refusedInitialization_data();
    void refusedInitialization();
    void calls_data();
    void calls();
    void deviceTemplateList();
    void listDates();
    void listReplies_data();
    void listReplies();
    void serverErrors_data();
    void serverErrors();
    void transferLogHidesCredentials();

private:
    // Declared before the manager, so the manager is destroyed first, while the server still
    // exists.
    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestAssetsRequest::initTestCase()
{
    // Qt needs the list type registered to carry it through queued connections.
    qRegisterMetaType<QList<FileTransfer::AssetElement>>();
    QVERIFY(m_server.start());
}

void TestAssetsRequest::init()
{
    // QTest calls init() before each data row too, so a fault set for one row cannot reach the
    // next, and checks on the number of requests see just the current row's traffic.
    m_server.clearFaults();
    m_server.clearRequests();
}

void TestAssetsRequest::refusedInitialization_data()
{
    // The number in the expected message tells which check refused the request: 1 for missing get
    // data, 2 for too many names, 3 for the retrieval state and 4 for the login test.
    QTest::addColumn<int>("requestType");
    QTest::addColumn<int>("assetType");
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<QString>("peerHost");
    QTest::addColumn<int>("peerPort");
    QTest::addColumn<QString>("peerToken");
    QTest::addColumn<QString>("message");
    // QTest requires a streamed value to have exactly the column's type, so the enumerators are
    // turned into int here and in the rows below.
    const int get = AssetsRequest::Get;
    const int templates = AssetsRequest::DeviceTemplates;
    const QStringList one { QStringLiteral("a.odt") };
    const QStringList two { QStringLiteral("a.odt"), QStringLiteral("b.odt") };
    const QString first = QStringLiteral("Incorrect request initialization (1)");
    QTest::newRow("get without names") << get << templates << QStringList() << host << port << token << first;
    // The list is not empty, but its first name is; a check of the list's size alone would let
    // this through.
    QTest::newRow("get, first name empty")
        << get << templates << QStringList { QString(), QStringLiteral("b") } << host << port << token << first;
    QTest::newRow("get, port 0") << get << templates << one << host << 0 << token << first;
    QTest::newRow("get, no host") << get << templates << one << QString() << port << token << first;
    QTest::newRow("get, no token") << get << templates << one << host << port << QString() << first;
    // Several names are allowed for device templates only, as the three-name row in calls_data()
    // shows; a configuration is fetched singly.
    QTest::newRow("get of two configurations")
        << get << int(AssetsRequest::Config) << two << host << port << token << "Incorrect request initialization (2)";
    // Retrieving takes a single name even for device templates, the type for which a get may carry
    // several.
    QTest::newRow("retrieve of two") << int(AssetsRequest::Retrieve) << templates << two << host << port << token
                                     << "Incorrect request initialization (2)";
    // Host, port and names are left out here as in a valid status request, so the empty token is
    // the one reason for the refusal.
    QTest::newRow("status without token") << int(AssetsRequest::RetrieveStatus) << 0 << QStringList() << QString() << 0
                                          << QString() << "Incorrect request initialization (3)";
    QTest::newRow("test login, port 0") << int(AssetsRequest::TestLogin) << 0 << QStringList() << host << 0 << token
                                        << "Incorrect request initialization (4)";
    // Host, port, token and name are valid, so that the refusal can come from the type alone.
    QTest::newRow("unknown request type") << 5 << templates << one << host << port << token << "Unknown RequestType";
}

void TestAssetsRequest::refusedInitialization()
{
    QFETCH(int, requestType);
    QFETCH(int, assetType);
    QFETCH(QStringList, fileNames);
    QFETCH(QString, peerHost);
    QFETCH(int, peerPort);
    QFETCH(QString, peerToken);
    QFETCH(QString, message);
    // The request gets a plain pointer to the account, so the account is declared first and
    // outlives it.
    auto owner = RequestFixture::account(m_server);
    AssetsRequest request(&m_manager, owner.get(), requestType, assetType, fileNames, peerHost, peerPort, peerToken);
    const Outcome outcome = run(request);
    QCOMPARE(outcome.code, int(VraxError::InvalidOperation));
    QCOMPARE(outcome.failure, message);
    // A refusal has to happen locally, before anything is sent to the server.
    QVERIFY(m_server.requests().isEmpty());
}

void TestAssetsRequest::calls_data()
{
    // A request is a QObject and cannot be copied into the table, so the rows hold shared
    // pointers. QTest builds the whole table before running the first row; the requests therefore
    // exist early but are started one at a time in calls().
    QTest::addColumn<std::shared_ptr<AssetsRequest>>("request");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Items>("items");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("message");
    // The requests keep using this account after the data function has returned, so it is owned by
    // the test object instead of a local.
    auto *owner = new Account(this);
    owner->setServer(m_server.url());
    owner->setUsername(m_server.user());
    owner->setPasshash(m_server.passhash());
    const Items peer { { "host", host }, { "port", QString::number(port) }, { "token", token } };
    const QStringList names { QStringLiteral("Generic Linux Server.odt"), QStringLiteral("Windows Server.odt"),
        QStringLiteral("Cisco Switch.odt") };
    // Several names travel as one JSON array in "filenames", and the single "filename" item must
    // then be missing.
    QTest::newRow("get of three templates")
        << std::make_shared<AssetsRequest>(
               &m_manager, owner, AssetsRequest::Get, AssetsRequest::DeviceTemplates, names, host, port, token)
        << "/api/getasset.htm"
        << Items { { "assettype", "devicetemplates" },
               { "filenames", R"(["Generic Linux Server.odt","Windows Server.odt","Cisco Switch.odt"])" } }
            + peer
        << QStringList { "filename" } << "OK";
    // The reverse of the row above: one configuration goes as plain text in "filename", without
    // "filenames".
    QTest::newRow("get of a configuration")
        << std::make_shared<AssetsRequest>(&m_manager, owner, AssetsRequest::Get, AssetsRequest::Config,
               QStringList { QStringLiteral("Vrax Configuration.dat") }, host, port, token)
        << "/api/getasset.htm" << Items { { "assettype", "config" }, { "filename", "Vrax Configuration.dat" } } + peer
        << QStringList { "filenames" } << "OK";
    // The ampersand must be percent-encoded in the query. Sent raw, it would end the item after
    // "new " and turn " old.dat" into an item of its own.
    QTest::newRow("retrieve") << std::make_shared<AssetsRequest>(&m_manager, owner, AssetsRequest::Retrieve,
        AssetsRequest::Config, QStringList { QStringLiteral("new & old.dat") }, host, port, token)
                              << "/api/retrieveasset.htm"
                              << Items { { "assettype", "config" }, { "filename", "new & old.dat" } } + peer
                              << QStringList() << "Started";
    // Uses the same path as the retrieval itself; the status item makes the difference, and the
    // token alone identifies the transfer, so host and asset type must not be sent.
    QTest::newRow("retrieval state") << std::make_shared<AssetsRequest>(
        &m_manager, owner, AssetsRequest::RetrieveStatus, token)
                                     << "/api/retrieveasset.htm" << Items { { "status", "1" }, { "token", token } }
                                     << QStringList { "host", "assettype" } << "FINISHED";
    // Shares the path of a get, told apart by the testlogin item. This constructor takes the token
    // before host and port, unlike the one for gets.
    QTest::newRow("test login") << std::make_shared<AssetsRequest>(&m_manager, owner, AssetsRequest::TestLogin, token,
        host, port) << "/api/getasset.htm"
                                << Items { { "testlogin", "1" } } + peer << QStringList { "assettype" } << "OK";
    // Asset type 0 still sends the item, with an empty value. A list request ends with
    // assetListReceived, so no message is expected.
    QTest::newRow("list without asset type")
        << std::make_shared<AssetsRequest>(&m_manager, owner, AssetsRequest::List, 0) << "/api/listassets.htm"
        << Items { { "assettype", "" } } << QStringList() << QString();
}

void TestAssetsRequest::calls()
{
    QFETCH(std::shared_ptr<AssetsRequest>, request);
    QFETCH(QString, path);
    QFETCH(Items, items);
    QFETCH(QStringList, absent);
    QFETCH(QString, message);
    const Outcome outcome = run(*request);
    QCOMPARE(outcome.message, message);
    RequestFixture::compareOnlyRequest(m_server, path, "GET", items, absent);
}

void TestAssetsRequest::deviceTemplateList()
{
    auto owner = RequestFixture::account(m_server);
    AssetsRequest request(&m_manager, owner.get(), AssetsRequest::List, AssetsRequest::DeviceTemplates);
    const Outcome outcome = run(request);
    // Checked before the size, so that a failed request shows its error text instead of just a
    // wrong count.
    QCOMPARE(outcome.failure, QString());
    QCOMPARE(outcome.assets.size(), 3);
    const FileTransfer::AssetElement &first = outcome.assets.first();
    QCOMPARE(first.type, int(AssetsRequest::DeviceTemplates));
    QCOMPARE(first.name, QStringLiteral("Generic Linux Server.odt"));
    QCOMPARE(first.size, 18234);
    QCOMPARE(first.isDefault, true);
    QCOMPARE(first.hash, QStringLiteral("9c2f0b51"));
    // The first template is a default one and the last is not, so a flag fixed to either value
    // would fail.
    QCOMPARE(outcome.assets.last().isDefault, false);
    RequestFixture::compareOnlyRequest(
        m_server, QStringLiteral("/api/listassets.htm"), "GET", Items { { "assettype", "devicetemplates" } });
}

void TestAssetsRequest::listDates()
{
    // The raw dates count days from 1899-12-30. Day 25569 is 1970-01-01, which gives 0 ms since
    // the epoch, and 25569.5 is half a day later, 43200000 ms.
    m_server.setFault(QStringLiteral("/api/listassets.htm"),
        Fault::replacedBody(R"([{"name":"a","lastmodified_raw":25569},{"name":"b","lastmodified_raw":25569.5},)"
                            R"({"name":"c"}])"));
    auto owner = RequestFixture::account(m_server);
    // The raw values are read as UTC and the account's zone is only attached to the result: day
    // 25569 remains epoch 0 and shows as 02:00 local time. An offset east of UTC also keeps day
    // zero on the same calendar date, which the last check relies on.
    owner->setTimeZone(QStringLiteral("UTC+02:00"));
    AssetsRequest request(&m_manager, owner.get(), AssetsRequest::List, AssetsRequest::DeviceTemplates);
    const Outcome outcome = run(request);
    QCOMPARE(outcome.assets.size(), 3);
    QCOMPARE(outcome.assets.at(0).lastModified.toMSecsSinceEpoch(), 0);
    QCOMPARE(outcome.assets.at(0).lastModified.timeZone(), owner->timeZone());
    QCOMPARE(outcome.assets.at(1).lastModified.toMSecsSinceEpoch(), 12 * 3600 * 1000);
    // A missing date counts from the servers' day zero.
    QCOMPARE(outcome.assets.at(2).lastModified.date(), QDate(1899, 12, 30));
}

void TestAssetsRequest::listReplies_data()
{
    QTest::addColumn<int>("assetType");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // An empty expected message means that the error text is not compared, as for the malformed
    // reply below.
    const int templates = AssetsRequest::DeviceTemplates;
    QTest::newRow("empty list") << templates << Fault::replacedBody("[]") << -1 << QString();
    // Valid JSON, but the reply must be an array at its top level; an object around the list is
    // refused.
    QTest::newRow("object") << templates << Fault::replacedBody(R"({"assets":[]})") << int(VraxError::InvalidJson)
                            << "Unexpected Json format";
    QTest::newRow("no JSON") << templates << Fault::of(Fault::MalformedJson) << int(VraxError::InvalidJson)
                             << QString();
    // No fault is needed, since the request itself does not support listing configurations and
    // ends with InvalidOperation.
    QTest::newRow("list of configurations")
        << int(AssetsRequest::Config) << Fault() << int(VraxError::InvalidOperation) << "Not implemented yet!";
}

void TestAssetsRequest::listReplies()
{
    QFETCH(int, assetType);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(QString, message);
    m_server.setFault(QStringLiteral("/api/listassets.htm"), fault);
    auto owner = RequestFixture::account(m_server);
    AssetsRequest request(&m_manager, owner.get(), AssetsRequest::List, assetType);
    const Outcome outcome = run(request);
    QCOMPARE(outcome.code, code);
    if (!message.isEmpty())
        QCOMPARE(outcome.failure, message);
    // Holds for the failing rows and for the empty list alike: no element may be delivered.
    QVERIFY(outcome.assets.isEmpty());
}

void TestAssetsRequest::serverErrors_data()
{
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("valid");
    const QStringList known { QStringLiteral("Windows Server.odt") };
    // "&" and "#" inside a name stay in the one item; the server names the whole name in its refusal.
    QTest::newRow("unknown template") << QStringList { QStringLiteral("a&b#c.odt") } << Fault()
                                      << int(VraxError::AssetRequestError) << "Device template not found: a&amp;b#c.odt"
                                      << true;
    // The text inside the error element is used without the markup around it, and its line break
    // becomes a space.
    QTest::newRow("error element over lines")
        << known << Fault::replacedBody("<html>\n<error>Disk\nfull</error></html>", 404)
        << int(VraxError::AssetRequestError) << "Disk full" << true;
    // Without an error element the whole body serves as the message. Carriage return and line feed
    // are replaced one by one, hence the two spaces after "Gone".
    QTest::newRow("page without error element") << known << Fault::replacedBody("Gone\r\nfor good", 410)
                                                << int(VraxError::AssetRequestError) << "Gone  for good" << true;
    // Other failures take the common way; the account's state stays the status poll's.
    QTest::newRow("server failure") << known << Fault::httpStatus(500) << int(VraxError::Unknown) << QString() << true;
}

void TestAssetsRequest::serverErrors()
{
    QFETCH(QStringList, fileNames);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, valid);
    // A default Fault leaves the server to answer by itself; the unknown template row depends on
    // that to get the server's own refusal.
    m_server.setFault(QStringLiteral("/api/getasset.htm"), fault);
    auto owner = RequestFixture::account(m_server);
    AssetsRequest request(
        &m_manager, owner.get(), AssetsRequest::Get, AssetsRequest::DeviceTemplates, fileNames, host, port, token);
    const Outcome outcome = run(request);
    QCOMPARE(outcome.code, code);
    if (!message.isEmpty())
        QCOMPARE(outcome.failure, message);
    // A failed asset request must not mark the account as invalid.
    QCOMPARE(owner->isValid(), valid);
}

void TestAssetsRequest::transferLogHidesCredentials()
{
    // The spy has to be in place before the request runs, as the line is logged from go().
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    auto owner = RequestFixture::account(m_server);
    AssetsRequest request(&m_manager, owner.get(), AssetsRequest::TestLogin, token, host, port);
    run(request);
    QCOMPARE(lines.size(), 1);
    const QString line = lines.first().at(0).toString();
    QVERIFY2(line.contains(QLatin1String(" DEBG: AssetsRequest::go: ")), qPrintable(line));
    // The log keeps the item's name but masks its value; the next check makes sure that the hash
    // does not show up elsewhere in the line either.
    QVERIFY2(line.contains(QLatin1String("passhash=***")), qPrintable(line));
    QVERIFY(!line.contains(m_server.passhash()));
    QFile log(dataTransferLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Other requests may have logged to the same file before, so only its end is compared: the
    // signalled line plus a line feed.
    QVERIFY(log.readAll().endsWith(QByteArray(line.toUtf8() + '\n')));
}

// The test class with Q_OBJECT is defined in a source file, so its moc output has to be included
// after the definition.
VRAX_TEST_MAIN(TestAssetsRequest)
#include "tst_assetsrequest.moc"
