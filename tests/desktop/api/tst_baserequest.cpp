#include "desktop/api/BaseRequest.h"
#include "desktop/api/GetGraphSettings.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "support/ReservedPort.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <sys/resource.h>

using VraxSim::Fault;

// A classic-API read of any path, with or without an expected root key.
class PathRequest : public BaseRequest
{
public:
    PathRequest(QNetworkAccessManager *manager, Account *account, const QString &pathAndQuery,
        const QString &rootKey = QString(), QObject *parent = nullptr)
        : BaseRequest(manager, account, parent)
        , m_pathAndQuery(pathAndQuery)
        , m_rootKey(rootKey)
    { }

    using BaseRequest::go;
    void go() override
    {
        QNetworkRequest request = createNetworkRequest();
        request.setUrl(UrlFactory::addAuthentication(account(), account()->server() + m_pathAndQuery));
        if (m_verb == "POST") {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            post(request, QByteArray("{}"));
        } else if (m_rootKey.isEmpty()) {
            get(request);
        } else {
            getWithRootKey(request, m_rootKey);
        }
    }
    // GET, or POST with a small body.
    void setVerb(const QByteArray &verb) { m_verb = verb; }
    using BaseRequest::setDecidesValidity;
    using BaseRequest::setQuiet;
    qsizetype heldBytes() const { return replyBuffer().size(); }

private:
    QString m_pathAndQuery;
    QString m_rootKey;
    QByteArray m_verb = "GET";
};

namespace {
// What the server may have sent of a refused reply: what the socket buffers held when the call ended, not the rest.
constexpr qint64 sentPastARefusal = 32 * 1024 * 1024;
} // namespace

// A manager whose thread stalls as soon as a request for one path has left for the server, as a busy machine may
// stall it there: until the server has sent more than a refused reply may bring, or for a second. A request without a
// body leaves as it is made; the body of one with a body goes out through this thread's turns after it.
class StallingManager : public QNetworkAccessManager
{
public:
    StallingManager(const VraxSim::Faults &faults, const QString &path)
        : m_faults(faults)
        , m_path(path)
    { }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, data);
        if (request.url().path() != m_path)
            return reply;
        if (data)
            connect(reply, &QNetworkReply::requestSent, this, &StallingManager::stall);
        else
            stall();
        return reply;
    }

private:
    void stall() const
    {
        const qint64 before = m_faults.streamedBytes();
        QDeadlineTimer deadline(1000);
        while (!deadline.hasExpired() && m_faults.streamedBytes() - before < sentPastARefusal)
            QThread::msleep(5);
    }

    const VraxSim::Faults &m_faults;
    QString m_path;
};

class TestBaseRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sendsTheUserAgent();
    void failuresBecomeErrorCodes_data();
    void failuresBecomeErrorCodes();
    void refusedConnection();
    void timeoutIsTellFromAbort();
    void abortCancelsWithoutBlame();
    void quietRequestKeepsTheAccountValid();
    void onlyTheStatusAndRefusedLoginsChangeValidity_data();
    void onlyTheStatusAndRefusedLoginsChangeValidity();
    void successfulStatusMakesTheAccountValidAgain_data();
    void successfulStatusMakesTheAccountValidAgain();
    void refusedLoginOutlivesAStatusSentBeforeIt();
    void eachFailureHasItsOwnReason_data();
    void eachFailureHasItsOwnReason();
    void timeOutClosesAnEndlessReply();
    void oversizedRepliesAreRefusedAsTheyArrive_data();
    void oversizedRepliesAreRefusedAsTheyArrive();
    void oversizedStatusKeepsTheMemoryBounded();
    void aBusyClientHoldsTheServerBack();
    void replies_data();
    void replies();
    void aTableIsReadAsItComes_data();
    void aTableIsReadAsItComes();
    void newerSendDropsTheOlderReply();
    void lateReplyOfADeletedAccount();
    void aRequestFreedWhileItsErrorIsShownDoesNotCrash();
    void sortTexts_data();
    void sortTexts();
    void objectTypeNames();

private:
    std::unique_ptr<Account> account() const;

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
    // Bound and never listening: connections to it are refused, and no other program is handed it meanwhile.
    ReservedPort m_refusing;
};

namespace {
const QString sensorTable = QStringLiteral("/api/table.json?content=sensors&columns=objid,lastvalue_raw&count=5");
}

void TestBaseRequest::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestBaseRequest::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

std::unique_ptr<Account> TestBaseRequest::account() const
{
    auto account = std::make_unique<Account>();
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    account->setValidity(true, VraxError::None);
    return account;
}

void TestBaseRequest::sendsTheUserAgent()
{
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    QSignalSpy done(&request, &BaseRequest::success);
    request.go();
    QVERIFY(done.wait(TestWaits::bound));
    const QList<VraxSim::HttpRequest> received = m_server.requests(QStringLiteral("/api/getstatus.htm"));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().header("User-Agent"), QByteArray("Vrax Desktop/26.3.0 (Windows)"));
}

void TestBaseRequest::failuresBecomeErrorCodes_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("401") << Fault::httpStatus(401) << int(VraxError::InvalidPassword) << "Invalid username or password";
    QTest::newRow("400") << Fault::httpStatus(400) << int(VraxError::InvalidOperation) << "Invalid operation";
    QTest::newRow("403") << Fault::httpStatus(403) << int(VraxError::InsufficientAccessRights)
                         << "Insufficient access rights";
    QTest::newRow("404") << Fault::httpStatus(404) << int(VraxError::BrokenServer)
                         << "The Vrax server is not responding properly";
    QTest::newRow("410") << Fault::httpStatus(410) << int(VraxError::BrokenServer)
                         << "The Vrax server is not responding properly";
    QTest::newRow("503") << Fault::httpStatus(503) << int(VraxError::Starting) << "Unknown";
    QTest::newRow("500") << Fault::httpStatus(500) << int(VraxError::Unknown) << "Unknown";
    QTest::newRow("dropped connection") << Fault::of(Fault::DropConnection) << int(VraxError::CouldNotConnect)
                                        << "The Vrax server closed the connection before its reply was complete.";
}

void TestBaseRequest::failuresBecomeErrorCodes()
{
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(QString, message);
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), fault);
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    request.setDecidesValidity(true);
    QSignalSpy failed(&request, &BaseRequest::error);
    QSignalSpy succeeded(&request, &BaseRequest::success);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), code);
    QCOMPARE(failed.first().at(1).toString(), message);
    QCOMPARE(succeeded.size(), 0);
    QVERIFY(!owner->isValid());
    QCOMPARE(int(owner->errorCode()), code);
}

void TestBaseRequest::refusedConnection()
{
    QVERIFY(m_refusing.port() != 0);
    auto owner = account();
    owner->setServer(QStringLiteral("http://127.0.0.1:%1").arg(m_refusing.port()));
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::CouldNotConnect));
}

void TestBaseRequest::timeoutIsTellFromAbort()
{
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::of(Fault::NoAnswer));
    auto owner = account();
    QSignalSpy timeouts(owner.get(), &Account::requestsTimeOutStatusUpdated);
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    request.setDecidesValidity(true);
    request.setTimeout(1);
    QSignalSpy failed(&request, &BaseRequest::error);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request failed due to internal timeout"));
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::CouldNotConnect));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Timed out"));
    QVERIFY(!owner->isValid());
    QCOMPARE(owner->errorReason(), QStringLiteral("Timed out."));
    QVERIFY(!timeouts.isEmpty());
    QCOMPARE(timeouts.first().at(0).toInt(), 1);
}

void TestBaseRequest::abortCancelsWithoutBlame()
{
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::of(Fault::NoAnswer));
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    request.setTimeout(1);
    QSignalSpy failed(&request, &BaseRequest::error);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 1);
    request.abort();
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::Cancelled));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Operation cancelled"));
    QVERIFY(owner->isValid());
    QTest::qWait(1500); // past the time-out: the stopped guard stays quiet
    QCOMPARE(failed.size(), 1);
    QCOMPARE(received.size(), 0);
}

void TestBaseRequest::quietRequestKeepsTheAccountValid()
{
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::httpStatus(404));
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    request.setQuiet(true);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::BrokenServer));
    QVERIFY(owner->isValid());
}

// A failed secondary call (the logs of one object, say) is that call's own error: it must not stop the polling of
// the account. Only the status poll's answer and a refused login change the account's validity.
void TestBaseRequest::onlyTheStatusAndRefusedLoginsChangeValidity_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("decides");
    QTest::addColumn<int>("code"); // the account's code afterwards
    QTest::newRow("404 of a secondary call") << Fault::httpStatus(404) << false << int(VraxError::None);
    QTest::newRow("500 of a secondary call") << Fault::httpStatus(500) << false << int(VraxError::None);
    QTest::newRow("403 of a secondary call") << Fault::httpStatus(403) << false << int(VraxError::None);
    QTest::newRow("dropped secondary call") << Fault::of(Fault::DropConnection) << false << int(VraxError::None);
    QTest::newRow("401 of a secondary call") << Fault::httpStatus(401) << false << int(VraxError::InvalidPassword);
    QTest::newRow("404 of the status") << Fault::httpStatus(404) << true << int(VraxError::BrokenServer);
}

void TestBaseRequest::onlyTheStatusAndRefusedLoginsChangeValidity()
{
    QFETCH(Fault, fault);
    QFETCH(bool, decides);
    QFETCH(int, code);
    m_server.setFault(QStringLiteral("/api/table.json"), fault);
    auto owner = account();
    QSignalSpy changed(owner.get(), &Account::validityChanged);
    PathRequest request(&m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    request.setDecidesValidity(decides);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(int(owner->errorCode()), code);
    QCOMPARE(owner->isValid(), code == VraxError::None);
    QCOMPARE(changed.size(), code == VraxError::None ? 0 : 1);
}

void TestBaseRequest::successfulStatusMakesTheAccountValidAgain_data()
{
    QTest::addColumn<bool>("decides");
    QTest::newRow("status") << true;
    QTest::newRow("secondary call") << false;
}

void TestBaseRequest::successfulStatusMakesTheAccountValidAgain()
{
    QFETCH(bool, decides);
    auto owner = account();
    owner->setValidity(false, VraxError::CouldNotConnect, QStringLiteral("Timed out."));
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    request.setDecidesValidity(decides);
    QSignalSpy done(&request, &BaseRequest::success);
    request.go();
    QVERIFY(done.wait(TestWaits::bound));
    QCOMPARE(owner->isValid(), decides);
    QCOMPARE(owner->errorCode(), decides ? VraxError::None : VraxError::CouldNotConnect);
    QCOMPARE(owner->errorReason(), decides ? QString() : QStringLiteral("Timed out."));
}

// The window asks for the status and the graph settings together. A refused login on the settings stays: the status
// answered just after it had been asked before the refusal, and says nothing about the login. A status asked for
// afterwards does.
void TestBaseRequest::refusedLoginOutlivesAStatusSentBeforeIt()
{
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::delay(1500));
    m_server.setFault(QStringLiteral("/api/table.xml"), Fault::httpStatus(401));
    auto owner = account();
    GetStatusRequest status(&m_manager, owner.get());
    QSignalSpy statusFailed(&status, &BaseRequest::error);
    QSignalSpy received(&status, &GetStatusRequest::statusReceived);
    status.go();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(QStringLiteral("/api/getstatus.htm")).size(), 1, 30000);
    GetGraphSettings settings(&m_manager, owner.get());
    QSignalSpy refused(&settings, &BaseRequest::error);
    settings.go();
    QVERIFY(refused.wait(30000));
    QCOMPARE(refused.first().first().value<VraxError::ErrorCode>(), VraxError::InvalidPassword);
    QVERIFY(!owner->isValid());

    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() || !statusFailed.isEmpty(), 30000);
    QVERIFY(statusFailed.isEmpty());
    QVERIFY(!owner->isValid());
    QCOMPARE(owner->errorCode(), VraxError::InvalidPassword);

    m_server.clearFaults();
    GetStatusRequest later(&m_manager, owner.get());
    QSignalSpy laterReceived(&later, &GetStatusRequest::statusReceived);
    later.go();
    QVERIFY(laterReceived.wait(30000));
    QVERIFY(owner->isValid());
    QCOMPARE(owner->errorCode(), VraxError::None);
}

// A time-out, a connection closed mid-reply, a refused connection and an unknown name each keep their own words.
// Qt's HTTP layer ends some replies cut short as successes (about one run in eight when the machine is busy): the
// closed row caught that as a success reported for 64 KB of a promised 1 MB.
void TestBaseRequest::eachFailureHasItsOwnReason_data()
{
    QTest::addColumn<QString>("server"); // empty: the simulated server
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");
    QVERIFY(m_refusing.port() != 0);
    const QString closedPort = QStringLiteral("http://127.0.0.1:%1").arg(m_refusing.port());
    QTest::newRow("refused") << closedPort << Fault() << int(VraxError::CouldNotConnect)
                             << "Could not connect to Vrax. Check the entered URL and the protocol and port settings."
                             << "";
    QTest::newRow("closed mid-reply") << QString() << Fault::streamedBody(64 * 1024, 1024 * 1024)
                                      << int(VraxError::CouldNotConnect)
                                      << "The Vrax server closed the connection before its reply was complete."
                                      << "Connection closed by the server.";
    QTest::newRow("timed out") << QString() << Fault::of(Fault::NoAnswer) << int(VraxError::CouldNotConnect)
                               << "Timed out"
                               << "Timed out.";
    // A TLS handshake that a plain-HTTP server answers fails at once, and says what the server speaks.
    QString plainServer = m_server.url();
    plainServer.replace(QStringLiteral("http://"), QStringLiteral("https://"));
    QTest::newRow("HTTPS to a plain-HTTP server")
        << plainServer << Fault() << int(VraxError::CouldNotConnect)
        << "The Vrax server answers in plain HTTP, not in HTTPS. Choose HTTP as the protocol."
        << "The server speaks HTTP, not HTTPS.";
    QTest::newRow("name not resolved") << QStringLiteral("http://vraxsim-nowhere.invalid") << Fault()
                                       << int(VraxError::InvalidHostname) << "Invalid hostname"
                                       << "";
    // A proxy in front of a stopped or hanging server: no words of the client's own, so the server's answer.
    QTest::newRow("bad gateway") << QString() << Fault::httpStatus(502) << int(VraxError::Unknown) << "Unknown"
                                 << "HTTP 502 Bad Gateway";
    QTest::newRow("gateway time-out") << QString() << Fault::httpStatus(504) << int(VraxError::Unknown) << "Unknown"
                                      << "HTTP 504 Gateway Timeout";
}

void TestBaseRequest::eachFailureHasItsOwnReason()
{
    QFETCH(QString, server);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), fault);
    auto owner = account();
    if (!server.isEmpty())
        owner->setServer(server);
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    request.setDecidesValidity(true);
    request.setTimeout(2);
    QSignalSpy failed(&request, &BaseRequest::error);
    if (fault.kind == Fault::NoAnswer)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request failed due to internal timeout"));
    request.go();
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), TestWaits::bound);
    QCOMPARE(failed.first().at(0).toInt(), code);
    QCOMPARE(failed.first().at(1).toString(), message);
    QCOMPARE(int(owner->errorCode()), code);
    QCOMPARE(owner->errorReason(), reason);
}

// A reply that keeps flowing after the time-out must be cut off: the connection closes, the server stops sending.
void TestBaseRequest::timeOutClosesAnEndlessReply()
{
    VraxSim::Faults &faults = m_server.simulation().faults();
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::drippingBody(20));
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    request.setTimeout(1);
    QSignalSpy failed(&request, &BaseRequest::error);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request failed due to internal timeout"));
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Timed out"));
    QTRY_COMPARE_WITH_TIMEOUT(faults.openStreams(), 0, TestWaits::bound);
    const qint64 sent = faults.streamedBytes();
    QTest::qWait(500);
    QCOMPARE(faults.streamedBytes(), sent);
}

// Replies are bounded as their bytes arrive, and a length a server announces reserves nothing: a reply past the
// bound fails with its own message, long before the whole of it could have been read.
void TestBaseRequest::oversizedRepliesAreRefusedAsTheyArrive_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<bool>("stalled");
    constexpr qint64 mebibyte = 1024 * 1024;
    QTest::newRow("chunked, without end") << Fault::streamedBody(-1) << mebibyte << QByteArray("GET") << false;
    QTest::newRow("chunked, 64 MB") << Fault::streamedBody(64 * mebibyte) << mebibyte << QByteArray("GET") << false;
    QTest::newRow("64 MB with its length")
        << Fault::streamedBody(64 * mebibyte, 64 * mebibyte) << mebibyte << QByteArray("GET") << false;
    QTest::newRow("2 GB promised, 1 KB sent") << Fault::streamedBody(1024, 2048 * mebibyte)
                                              << BaseRequest::defaultMaxReplyBytes << QByteArray("GET") << false;
    // The bound holds whatever the timing of the threads: also when this one stalls as the request leaves it.
    QTest::newRow("chunked, without end, stalled after sending")
        << Fault::streamedBody(-1) << mebibyte << QByteArray("GET") << true;
    QTest::newRow("64 MB with its length, stalled after sending")
        << Fault::streamedBody(64 * mebibyte, 64 * mebibyte) << mebibyte << QByteArray("GET") << true;
    QTest::newRow("chunked, without end, to a POST, stalled after sending")
        << Fault::streamedBody(-1) << mebibyte << QByteArray("POST") << true;
}

void TestBaseRequest::oversizedRepliesAreRefusedAsTheyArrive()
{
    QFETCH(Fault, fault);
    QFETCH(qint64, bound);
    QFETCH(QByteArray, verb);
    QFETCH(bool, stalled);
    VraxSim::Faults &faults = m_server.simulation().faults();
    const qint64 before = faults.streamedBytes();
    m_server.setFault(QStringLiteral("/api/table.json"), fault);
    StallingManager stalling(faults, QStringLiteral("/api/table.json"));
    auto owner = account();
    PathRequest request(stalled ? &stalling : &m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    request.setVerb(verb);
    request.setMaxReplyBytes(bound);
    QSignalSpy failed(&request, &BaseRequest::error);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(received.size(), 0);
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::BrokenServer));
    QCOMPARE(failed.first().at(1).toString(),
        QStringLiteral("The reply of the Vrax server is larger than %1 MB.").arg(bound / (1024 * 1024)));
    QVERIFY(owner->isValid());
    QTRY_COMPARE_WITH_TIMEOUT(faults.openStreams(), 0, TestWaits::bound);
    QVERIFY2(faults.streamedBytes() - before < sentPastARefusal, qPrintable(QString::number(faults.streamedBytes())));
}

namespace {
qint64 peakResidentKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

// The status poll's reply with its own bound: half a gigabyte from the server leaves the client's memory as it was.
void TestBaseRequest::oversizedStatusKeepsTheMemoryBounded()
{
    const qint64 peakBefore = peakResidentKilobytes();
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::streamedBody(512 * 1024 * 1024));
    auto owner = account();
    GetStatusRequest request(&m_manager, owner.get());
    QSignalSpy failed(&request, &BaseRequest::error);
    QSignalSpy received(&request, &GetStatusRequest::statusReceived);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(received.size(), 0);
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::BrokenServer));
    QCOMPARE(owner->errorCode(), VraxError::BrokenServer);
    const qint64 grown = peakResidentKilobytes() - peakBefore;
    qInfo("Peak resident memory: %lld kB, grown by %lld kB while the server sent %lld kB", peakResidentKilobytes(),
        grown, m_server.simulation().faults().streamedBytes() / 1024);
    QVERIFY(grown < 128 * 1024);
    // The next test counts the server's bytes from its start: this stream must have ended by then.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.simulation().faults().openStreams(), 0, TestWaits::bound);
}

// While this thread is busy, nothing may read a reply on its behalf: the bytes would pile up unchecked (and keep
// coming after an abort). The server is held back instead until the reply is read and refused.
void TestBaseRequest::aBusyClientHoldsTheServerBack()
{
    VraxSim::Faults &faults = m_server.simulation().faults();
    // The bytes counted are this reply's alone.
    QCOMPARE(faults.openStreams(), 0);
    const qint64 before = faults.streamedBytes();
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::streamedBody(-1));
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    request.setMaxReplyBytes(8 * 1024 * 1024);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // The request leaves at this thread's next turn; one pass over the queue sends it.
    QCoreApplication::processEvents();
    // Busy from the request on: this thread handles no event until the reply is waited for. (Waiting for the
    // stream through events let the reply be read and refused before the busy spell, and before the wait for its
    // failure began.)
    const QDeadlineTimer streaming(TestWaits::bound);
    while (faults.streamedBytes() == before && !streaming.hasExpired())
        QThread::msleep(5);
    QVERIFY(faults.streamedBytes() > before);
    QThread::msleep(500);
    const qint64 sentWhileBusy = faults.streamedBytes() - before;
    qInfo("The server sent %lld kB while the client was busy, in %d stream(s)", sentWhileBusy / 1024,
        faults.openStreams());
    QVERIFY2(sentWhileBusy < 32 * 1024 * 1024, qPrintable(QString::number(sentWhileBusy)));
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::BrokenServer));
    QTRY_COMPARE_WITH_TIMEOUT(faults.openStreams(), 0, TestWaits::bound);
}

void TestBaseRequest::replies_data()
{
    QTest::addColumn<QString>("rootKey");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("batchRows");
    QTest::addColumn<bool>("offered");
    // Read whole, with the table in batches of two rows, and with every other batch taken by a batch reader: all
    // must end the same.
    const char *suffixes[] = { "", ", in batches", ", in batches offered to a reader" };
    for (const int mode : { 0, 1, 2 }) {
        const int batchRows = mode > 0 ? 2 : 0;
        const auto row = [mode, &suffixes](const char *name) { return &QTest::addRow("%s%s", name, suffixes[mode]); };
        *row("no root key reads nothing")
            << QString() << Fault::of(Fault::MalformedJson) << "success" << batchRows << (mode == 2);
        *row("rows") << "sensors" << Fault() << "json" << batchRows << (mode == 2);
        *row("non-finite numbers repaired")
            << "sensors" << Fault::of(Fault::NonFiniteNumbers) << "json" << batchRows << (mode == 2);
        *row("no array under the key") << "nothere" << Fault() << "error:Invalid JSON" << batchRows << (mode == 2);
        *row("cut reply") << "sensors" << Fault::of(Fault::TruncatedJson) << "error:" << batchRows << (mode == 2);
        *row("not JSON") << "sensors" << Fault::of(Fault::MalformedJson) << "error:" << batchRows << (mode == 2);
    }
}

void TestBaseRequest::replies()
{
    QFETCH(QString, rootKey);
    QFETCH(Fault, fault);
    QFETCH(QString, outcome);
    QFETCH(int, batchRows);
    QFETCH(bool, offered);
    m_server.setFault(QStringLiteral("/api/table.json"), fault);
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), sensorTable, rootKey);
    request.setTableBatchRows(batchRows);
    QSignalSpy succeeded(&request, &BaseRequest::success);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    QJsonArray batchedRows;
    int takenBatches = 0;
    if (offered) {
        request.setTableBatchReader(
            [&batchedRows, &takenBatches, offers = 0](QByteArrayView bytes, const QList<QByteArrayView> &) mutable {
                QJsonParseError error;
                const QJsonArray rows = QJsonDocument::fromJson("[" + bytes.toByteArray() + "]", &error).array();
                if (offers++ % 2 == 1 || error.error != QJsonParseError::NoError)
                    return false;
                for (const QJsonValue &row : rows)
                    batchedRows.append(row);
                ++takenBatches;
                return true;
            });
    }
    connect(&request, &BaseRequest::tableReadStarted, this, [&batchedRows] { batchedRows = QJsonArray(); });
    connect(&request, &BaseRequest::tableRowsReceived, this, [&batchedRows](const QJsonArray &rows) {
        QVERIFY(rows.size() <= 2);
        for (const QJsonValue &row : rows)
            batchedRows.append(row);
    });
    if (fault.kind == Fault::NonFiniteNumbers)
        QTest::ignoreMessage(QtWarningMsg, "BaseRequest::successReply fixing JSON Error (INF)");
    if (outcome == QLatin1String("error:"))
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::successReply JSON Error:"));
    request.go();
    QTRY_COMPARE(succeeded.size() + received.size() + failed.size(), 1);

    if (outcome == QLatin1String("success")) {
        QCOMPARE(succeeded.size(), 1);
    } else if (outcome == QLatin1String("json")) {
        QCOMPARE(received.size(), 1);
        const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("sensors")).toArray();
        if (batchRows == 0) {
            QVERIFY(!rows.isEmpty());
            return;
        }
        // The root comes with the table emptied; the rows are those of the whole read of the same reply.
        QVERIFY(rows.isEmpty());
        PathRequest whole(&m_manager, owner.get(), sensorTable, rootKey);
        QSignalSpy wholeReceived(&whole, &AbstractRequest::jsonReceived);
        if (fault.kind == Fault::NonFiniteNumbers)
            QTest::ignoreMessage(QtWarningMsg, "BaseRequest::successReply fixing JSON Error (INF)");
        whole.go();
        QTRY_COMPARE(wholeReceived.size(), 1);
        const QJsonArray wholeRows
            = wholeReceived.first().at(0).toJsonObject().value(QLatin1String("sensors")).toArray();
        QVERIFY(wholeRows.size() > 2);
        QCOMPARE(batchedRows, wholeRows);
        if (fault.kind == Fault::None)
            QCOMPARE(takenBatches > 0, offered);
    } else {
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
        const QString message = outcome.mid(6);
        if (!message.isEmpty())
            QCOMPARE(failed.first().at(1).toString(), message);
        else
            QVERIFY(!failed.first().at(1).toString().isEmpty()); // the parser's own text
    }
}

void TestBaseRequest::aTableIsReadAsItComes_data()
{
    QTest::addColumn<QByteArray>("brokenRow");
    QTest::newRow("whole table") << QByteArray();
    QTest::newRow("a broken row after rows went out") << QByteArray(R"({"objid":1,})");
    QTest::newRow("a separator missing after rows went out") << QByteArray(R"({"objid":1} {"objid":2})");
}

// A table of several megabytes goes out a batch at a time while its bytes come: the request never holds the whole
// of it. A failure past the rows handed out is the reply's, with the parser's own message for the whole reply.
void TestBaseRequest::aTableIsReadAsItComes()
{
    QFETCH(QByteArray, brokenRow);
    constexpr int rowCount = 160000;
    QByteArray body = R"({"treesize":160000,"sensors":[)";
    for (int i = 0; i < rowCount; ++i) {
        body += (i > 0 ? "," : "") + QByteArray(R"({"objid":)") + QByteArray::number(i)
            + R"(,"name":"Ping \"main\" {[,]}","status":3})";
        if (i == rowCount * 3 / 4 && !brokenRow.isEmpty())
            body += "," + brokenRow;
    }
    body += R"(],"x":1})";
    QJsonParseError wholeError;
    const QJsonDocument whole = QJsonDocument::fromJson(body, &wholeError);
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::cannedBody(body));
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    request.setTableBatchRows(500);
    // The reader below parses the rows once more, which takes long in a sanitizer build: the reply may take as long
    // as the test waits for it, not only the request's own time-out.
    request.setTimeout(TestWaits::bound / 1000);
    QJsonArray rows;
    qsizetype mostHeld = 0;
    bool rowsApart = true;
    request.setTableBatchReader([&](QByteArrayView bytes, const QList<QByteArrayView> &eachRow) {
        mostHeld = std::max(mostHeld, request.heldBytes());
        QJsonParseError error;
        const QJsonDocument batch = QJsonDocument::fromJson("[" + bytes.toByteArray() + "]", &error);
        for (const QJsonValue &row : batch.array())
            rows.append(row);
        // Each row's own bytes hold that row alone: the rows at both ends of each batch, where a split goes wrong,
        // and every sixteenth between (all rows alike; all of them took minutes in a sanitizer build).
        rowsApart = rowsApart && eachRow.size() == batch.array().size();
        for (qsizetype i = 0; rowsApart && i < eachRow.size(); ++i) {
            if (i % 16 == 0 || i == eachRow.size() - 1)
                rowsApart = QJsonDocument::fromJson("[" + eachRow.at(i).toByteArray() + "]").array()
                    == QJsonArray { batch.array().at(i) };
        }
        return error.error == QJsonParseError::NoError;
    });
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    if (!brokenRow.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::successReply JSON Error:"));
    request.go();
    QTRY_COMPARE_WITH_TIMEOUT(received.size() + failed.size(), 1, TestWaits::bound);

    QVERIFY2(mostHeld < body.size() / 4, qPrintable(QStringLiteral("%1 of %2 bytes").arg(mostHeld).arg(body.size())));
    if (brokenRow.isEmpty()) {
        QCOMPARE(received.size(), 1);
        QJsonObject rest = whole.object();
        QCOMPARE(rows, rest.take(QStringLiteral("sensors")).toArray());
        QVERIFY(rowsApart);
        rest.insert(QStringLiteral("sensors"), QJsonArray());
        QCOMPARE(received.first().at(0).toJsonObject(), rest);
    } else {
        QVERIFY(!rows.isEmpty());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
        QCOMPARE(failed.first().at(1).toString(), wholeError.errorString());
    }
}

void TestBaseRequest::newerSendDropsTheOlderReply()
{
    Fault slow = Fault::delay(800);
    slow.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), slow);
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), sensorTable, QStringLiteral("sensors"));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 1);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QTest::qWait(1200); // the first reply's time to answer has passed
    QCOMPARE(received.size(), 1);
    QCOMPARE(failed.size(), 0);
}

void TestBaseRequest::lateReplyOfADeletedAccount()
{
    Fault slow = Fault::httpStatus(404);
    slow.delayMs = 300;
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), slow);
    auto owner = account();
    PathRequest request(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    owner.reset();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::BrokenServer));
}

// An error handler that frees the request and then shows a box: the box's event loop frees the request and its
// reply while the reply's error signal is still being delivered.
void TestBaseRequest::aRequestFreedWhileItsErrorIsShownDoesNotCrash()
{
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::httpStatus(500));
    auto owner = account();
    QPointer<BaseRequest> request = new PathRequest(&m_manager, owner.get(), QStringLiteral("/api/getstatus.htm?id=0"));
    bool reported = false;
    connect(request, &BaseRequest::error, this, [&request, &reported] {
        reported = true;
        request->deleteLater();
        QEventLoop box;
        QTimer::singleShot(100, &box, &QEventLoop::quit);
        box.exec();
    });
    request->go();
    QTRY_VERIFY(reported);
    QTRY_VERIFY(request.isNull());
}

void TestBaseRequest::sortTexts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("ascending");
    QTest::addColumn<QString>("descending");
    QTest::newRow("name") << 1 << "name"
                          << "-name";
    QTest::newRow("down since turns round") << 4 << "-downtimesince"
                                            << "downtimesince";
    QTest::newRow("priority turns round") << 7 << "-priority"
                                          << "priority";
    QTest::newRow("probe, group, device") << 8 << "probegroupdevice"
                                          << "-probegroupdevice";
    QTest::newRow("uptime time") << 16 << "uptimetime"
                                 << "-uptimetime";
    QTest::newRow("none") << 0 << ""
                          << "";
    QTest::newRow("past the table") << 18 << ""
                                    << "";
}

void TestBaseRequest::sortTexts()
{
    QFETCH(int, key);
    QFETCH(QString, ascending);
    QFETCH(QString, descending);
    QCOMPARE(BaseRequest::toString(key, Qt::AscendingOrder), ascending);
    QCOMPARE(BaseRequest::toString(key, Qt::DescendingOrder), descending);
}

void TestBaseRequest::objectTypeNames()
{
    QTest::ignoreMessage(
        QtCriticalMsg, "BaseRequest::toString() Subclass passed its own class-specific key to base class!");
    QCOMPARE(BaseRequest::toString(17, Qt::AscendingOrder), QString());
    QCOMPARE(BaseRequest::objectTypeName(BaseRequest::ObjectType::Probe), QStringLiteral("probenode"));
    QCOMPARE(BaseRequest::objectTypeName(BaseRequest::ObjectType::Ticket), QStringLiteral("ticket"));
    QCOMPARE(BaseRequest::objectTypeName(BaseRequest::ObjectType::All), QString());
}

VRAX_TEST_MAIN(TestBaseRequest)
#include "tst_baserequest.moc"
