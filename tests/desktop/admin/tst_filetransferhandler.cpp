// The file transfer end to end: the client's handler asks the simulated server to call back, and the server's
// call-backs reach the client's local HTTPS server. The test runs in a private network namespace with two addresses
// of its own on a veth pair, so that the client has real (non-loopback) addresses to offer.
#include "desktop/admin/FileTransferHandler.h"
#include "desktop/admin/VraxDeviceTemplate.h"
#include "desktop/api/FileTransferLog.h"
#include "shared/AppSettings.h"
#include "shared/Paths.h"
#include "support/PrivateNetwork.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>
#include <optional>

using ElementPointer = std::shared_ptr<FileTransfer::FileTransferElement>;
using Element = FileTransfer::FileTransferElement;

// A config element the server uploads under its first file name.
class ConfigElement : public Element
{
public:
    using Element::Element;
    // For an empty list value(0) gives an empty name instead of reading past the end.
    QString fileName() const override { return fileNames().value(0); }
};

// A config element that says when it is destroyed.
class WatchedElement : public ConfigElement
{
public:
    // The 7 is the id under which initTestCase() registers the account.
    WatchedElement(const QStringList &fileNames, bool *gone)
        : ConfigElement(7, FileTransfer::Config, fileNames)
        , m_gone(gone)
    { }
    // Runs when the last shared pointer lets go, which is how a test sees whether the handler
    // still held the element.
    ~WatchedElement() override { *m_gone = true; }

private:
    // Not owned; the flag must outlive the element.
    bool *m_gone;
};

// Qt Test runs the slots in the order of their declaration. noTokenInAnyLog() has to stay last,
// since it searches the logs for the tokens that cleanup() gathered after each earlier test.
class TestFileTransferHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void testLoginCallsBack();
    void uploadLandsInTheLocalFile();
    void fetchPollsUntilFinished();
    void refusedAddressMovesToTheNext();
    void fullyRefusedListIsRebuilt();
    void registryTextEndsAtOnce();
    void serverThatNeverCallsTimesOut();
    void stalledUploadFailsTheElement();
    void preconditions_data();
    void preconditions();
    void portInUseFailsTheElement();
    void abortWithAndWithoutSignals();
    void hostileCalls_data();
    void hostileCalls();
    void peerRefusedTenTimesStaysRefused();
    void noTokenInAnyLog();

private:
    QString tokenOfLastCall(const QString &path) const;
    // The local address the client offered in its last call-back request.
    QString offeredHost() const;
    // The server's record of its call-back with that token, once the server has ended it; none when it never ends.
    std::optional<VraxSim::AssetTransfer> finishedTransfer(const QString &token);
    // One raw request to the local server over TLS, as a server would send it; returns the reply's status line and
    // body.
    static QByteArray call(const QString &host, const QByteArray &request);
    ElementPointer startWaitingUpload();

    // One server for all tests; init() clears its faults and its recorded requests.
    SimulatedServer m_server;
    // Shared as well, so preconditions() puts back the version and the rights it changes.
    Account *m_account = nullptr;
    // New for each test, so no waiting element or running local server is carried over.
    std::unique_ptr<FileTransfer::FileTransferHandler> m_handler;
    // Grows over the whole run. Requests without a token add an empty string, which
    // noTokenInAnyLog() takes out first.
    QStringList m_tokens;
    // One address for each end of the veth pair. They are in sorted order because
    // refusedAddressMovesToTheNext() compares them with a sorted list.
    const QStringList m_addresses { QStringLiteral("10.77.0.1"), QStringLiteral("10.88.0.1") };
};

void TestFileTransferHandler::initTestCase()
{
    // The pair has to exist before its ends can get addresses and be set up, so the commands run
    // in this order.
    for (const QString &command : { QStringLiteral("ip link add v0 type veth peer name v1"),
             QStringLiteral("ip addr add 10.77.0.1/24 dev v0"), QStringLiteral("ip addr add 10.88.0.1/24 dev v1"),
             QStringLiteral("ip link set v0 up"), QStringLiteral("ip link set v1 up") }) {
        // Stops at the first command that fails and names it; without the addresses the other
        // tests would fail for no visible reason.
        QVERIFY2(QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) == 0, qPrintable(command));
    }
    QVERIFY(m_server.start());
    m_account = registerSimulatedAccount(7, m_server);
    m_account->setIsAdmin(true);
    // High enough to pass the version checks, so that only preconditions() meets them.
    m_account->setVersion(QStringLiteral("24.2.96.1000"));
    m_account->setValidity(true, VraxError::None);
    qRegisterMetaType<ElementPointer>();
}

void TestFileTransferHandler::init()
{
    // A fault without a limit on its times stays in force, so it would spoil the next test.
    m_server.clearFaults();
    m_server.clearRequests();
    m_handler = std::make_unique<FileTransfer::FileTransferHandler>();
    m_handler->init();
}

void TestFileTransferHandler::cleanup()
{
    // Collected here because init() of the next test clears the server's requests.
    for (const VraxSim::HttpRequest &request : m_server.requests())
        m_tokens << request.item(QStringLiteral("token"));
    m_handler.reset();
    // Carries out pending deleteLater() calls now, so that objects of this test do not die in the
    // middle of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The last request counts, since a repeated attempt carries a new token. Gives an empty string
// when there was no request.
QString TestFileTransferHandler::tokenOfLastCall(const QString &path) const
{
    const auto requests = m_server.requests(path);
    return requests.isEmpty() ? QString() : requests.last().item(QStringLiteral("token"));
}

std::optional<VraxSim::AssetTransfer> TestFileTransferHandler::finishedTransfer(const QString &token)
{
    // Looks the record up anew on each call, because the server changes it while the test waits.
    const auto record = [&] {
        return m_server.simulation().withState(
            [&](VraxSim::DataSet &data, auto &, auto &) { return data.assetTransfers().value(token); });
    };
    // The wait runs this thread's events, which the local server needs to answer the call-back
    // that is being waited for.
    if (!QTest::qWaitFor([&] { return record().done; }, TestWaits::bound))
        return std::nullopt;
    // Read once more after the end, so the steps and the content are complete.
    return record();
}

// The handler chooses which address to offer first, so the tests ask what it sent instead of
// assuming one.
QString TestFileTransferHandler::offeredHost() const
{
    const auto requests = m_server.requests(QStringLiteral("/api/getasset.htm"));
    return requests.isEmpty() ? QString() : requests.last().item(QStringLiteral("host"));
}

QByteArray TestFileTransferHandler::call(const QString &host, const QByteArray &request)
{
    // The local server runs on this thread: wait by running its events, never by blocking.
    QSslSocket socket;
    // Only the replies matter here, not whose certificate the local server shows.
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.connectToHostEncrypted(host, 44387);
    // A failure comes back as text in place of a reply. The callers compare the start of the reply
    // with a status line, so such a text fails their check.
    if (!QTest::qWaitFor([&socket] { return socket.isEncrypted(); }, TestWaits::bound))
        return "no connection: " + socket.errorString().toUtf8();
    socket.write(request);
    QByteArray reply;
    // The end of the connection marks the end of the reply. Data is gathered on each poll, since
    // it may come in parts.
    const bool closed = QTest::qWaitFor(
        [&] {
            reply += socket.readAll();
            // A socket that is still closing also ends the wait, so what is left is read once more
            // below.
            return socket.state() != QAbstractSocket::ConnectedState;
        },
        TestWaits::bound);
    if (!closed)
        return "the server never closed the connection after: " + reply;
    return reply + socket.readAll();
}

void TestFileTransferHandler::testLoginCallsBack()
{
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::testLoginReceived);
    QSignalSpy serverStates(m_handler.get(), &FileTransfer::FileTransferHandler::httpServerStatusChanged);
    m_handler->testLogin(m_account, true);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    const auto element = results.first().at(0).value<ElementPointer>();
    QCOMPARE(element->status(), int(Element::Success));
    const auto calls = m_server.requests(QStringLiteral("/api/getasset.htm"));
    // The first address offered was reached, so no second request may follow.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().item(QStringLiteral("testlogin")), QStringLiteral("1"));
    QVERIFY(m_addresses.contains(calls.first().item(QStringLiteral("host"))));
    QCOMPARE(calls.first().item(QStringLiteral("port")), QStringLiteral("44387"));
    const QString token = calls.first().item(QStringLiteral("token"));
    // Eight lower-case hexadecimal digits. The wrong tokens in the later tests have the same form,
    // so they are refused for their value and not for their shape.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(token).hasMatch(), qPrintable(token));
    const std::optional<VraxSim::AssetTransfer> transfer = finishedTransfer(token);
    QVERIFY(transfer);
    // A login test ends after the login; no file request may follow it.
    QCOMPARE(transfer->steps, QStringList { QStringLiteral("GET /login 202") });
    QCOMPARE(element->hostAddress().toString(), calls.first().item(QStringLiteral("host")));
    // The server runs only while an element waits.
    QTRY_COMPARE(serverStates.size(), 2);
    // The first signal tells of the start and the second of the stop.
    QCOMPARE(serverStates.at(1).at(0).toBool(), false);
}

void TestFileTransferHandler::uploadLandsInTheLocalFile()
{
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::fileReceived);
    auto element = std::make_shared<ConfigElement>(
        7, FileTransfer::Config, QStringList { QStringLiteral("Vrax Configuration.dat") });
    m_handler->getFile(element);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    QCOMPARE(element->status(), int(Element::Success));
    const QString token = tokenOfLastCall(QStringLiteral("/api/getasset.htm"));
    // The client can report success before the server has noted the end of its call, so the record
    // is waited for.
    const std::optional<VraxSim::AssetTransfer> transfer = finishedTransfer(token);
    QVERIFY(transfer);
    // One token serves both calls, the login first and then the upload.
    QCOMPARE(transfer->steps, QStringList({ QStringLiteral("GET /login 202"), QStringLiteral("POST /file 200") }));
    QFile local(element->localFile());
    QVERIFY(local.open(QIODevice::ReadOnly));
    QCOMPARE(local.readAll(), transfer->uploaded);
    QVERIFY(!transfer->uploaded.isEmpty());
    // The private folder of the transfer files is the owner's alone.
    QCOMPARE(QFileInfo(QFileInfo(element->localFile()).path()).permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QVERIFY(element->removeLocalFile());
}

void TestFileTransferHandler::fetchPollsUntilFinished()
{
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::fileSent);
    auto element = std::make_shared<FileTransfer::VraxDeviceTemplate>(7, QStringList { "devicetemplates.zip" });
    QFile file(element->localFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // With the two leading letters this makes 300002 bytes, enough that the body is not likely to
    // travel in one piece.
    const QByteArray archive = QByteArray("PK").append(300000, 'a');
    file.write(archive);
    // Closed before sending, so that the whole content is on disk when the server fetches it.
    file.close();
    m_handler->sendFile(element);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    QCOMPARE(element->status(), int(Element::Success));
    const QString token = tokenOfLastCall(QStringLiteral("/api/retrieveasset.htm"));
    const std::optional<VraxSim::AssetTransfer> transfer = finishedTransfer(token);
    QVERIFY(transfer);
    QCOMPARE(transfer->steps, QStringList({ QStringLiteral("GET /login 202"), QStringLiteral("GET /file 200") }));
    QCOMPARE(transfer->fetched, archive);
    // The request to fetch and the questions about its progress go to the same path. Only the
    // latter carry status=1.
    int polls = 0;
    for (const auto &request : m_server.requests(QStringLiteral("/api/retrieveasset.htm")))
        polls += request.item(QStringLiteral("status")) == QLatin1String("1") ? 1 : 0;
    // How many there are depends on timing, so only the first one is required.
    QVERIFY(polls >= 1);
    QVERIFY(element->removeLocalFile());
}

void TestFileTransferHandler::refusedAddressMovesToTheNext()
{
    VraxSim::Fault refusal = VraxSim::Fault::httpStatus(400);
    // Only the first request is refused; the second, with the other address, goes through.
    refusal.times = 1;
    m_server.setFault(QStringLiteral("/api/getasset.htm"), refusal);
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::testLoginReceived);
    m_handler->testLogin(m_account, true);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    QCOMPARE(results.first().at(0).value<ElementPointer>()->status(), int(Element::Success));
    const auto calls = m_server.requests(QStringLiteral("/api/getasset.htm"));
    QCOMPARE(calls.size(), 2);
    QStringList hosts { calls.at(0).item(QStringLiteral("host")), calls.at(1).item(QStringLiteral("host")) };
    // Which address comes first is up to the handler, so the two are sorted before they are
    // compared.
    hosts.sort();
    QCOMPARE(hosts, m_addresses);
    // A token belongs to one attempt; the refused one is not used again.
    QVERIFY(calls.at(0).item(QStringLiteral("token")) != calls.at(1).item(QStringLiteral("token")));
}

void TestFileTransferHandler::fullyRefusedListIsRebuilt()
{
    VraxSim::Fault refusal = VraxSim::Fault::httpStatus(404);
    // Two refusals use up both addresses, and the third request is answered normally.
    refusal.times = 2;
    m_server.setFault(QStringLiteral("/api/getasset.htm"), refusal);
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::testLoginReceived);
    m_handler->testLogin(m_account);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    // The element fails only when no address is left, and one error stands for both refusals.
    QCOMPARE(results.first().at(0).value<ElementPointer>()->detailedErrors(),
        QList<Element::DetailedError> { Element::ConnectionFailed });
    // Every address was refused; the next test starts over instead of offering no host at all.
    m_handler->testLogin(m_account);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, TestWaits::bound);
    QCOMPARE(results.at(1).at(0).value<ElementPointer>()->status(), int(Element::Success));
    const auto calls = m_server.requests(QStringLiteral("/api/getasset.htm"));
    // Two refused requests from the first test and one from the second, which succeeds at its
    // first address.
    QCOMPARE(calls.size(), 3);
    QVERIFY(m_addresses.contains(calls.last().item(QStringLiteral("host"))));
}

void TestFileTransferHandler::registryTextEndsAtOnce()
{
    // A plain 400 makes the handler try the next address, as in refusedAddressMovesToTheNext().
    // With this body it has to give up after one request. The fault has no limit, so a second
    // request would show in the count below.
    VraxSim::Fault refusal = VraxSim::Fault::httpStatus(400);
    refusal.body = "configuration file transfer DISABLED by registry";
    m_server.setFault(QStringLiteral("/api/getasset.htm"), refusal);
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::fileReceived);
    auto element = std::make_shared<ConfigElement>(7, FileTransfer::Config, QStringList { QStringLiteral("c.dat") });
    m_handler->getFile(element);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    QCOMPARE(element->status(), int(Element::Failed));
    QCOMPARE(element->detailedErrors(), QList<Element::DetailedError> { Element::ConnectionFailed });
    // The server's own text is kept as it came, upper case included.
    QCOMPARE(element->serverMessage(), QString::fromUtf8(refusal.body));
    QCOMPARE(m_server.requests(QStringLiteral("/api/getasset.htm")).size(), 1);
}

void TestFileTransferHandler::serverThatNeverCallsTimesOut()
{
    m_server.setFault(QStringLiteral("/api/getasset.htm"), VraxSim::Fault::of(VraxSim::Fault::NoCallBack));
    // Shortened so that the test need not wait for the handler's normal limit.
    m_handler->setElementTimeout(500);
    // The caller keeps no reference of its own: the handler's list of waiting elements is the only owner.
    bool gone = false;
    // Recorded inside the slot, because that is the moment when the element could already be gone
    // if the handler dropped its entry before the signal.
    bool wholeAtResult = false;
    ElementPointer element;
    connect(m_handler.get(), &FileTransfer::FileTransferHandler::fileReceived, this, [&](const ElementPointer &result) {
        wholeAtResult = !gone && result->direction() == Element::Receive;
        // Takes a reference, so that the errors can still be read after the handler has let go.
        element = result;
    });
    // The temporary pointer ends with this statement, which leaves the handler as the owner.
    m_handler->getFile(std::make_shared<WatchedElement>(QStringList { QStringLiteral("c.dat") }, &gone));
    QTRY_VERIFY_WITH_TIMEOUT(element, TestWaits::bound);
    QVERIFY(wholeAtResult);
    QCOMPARE(element->detailedErrors(), QList<Element::DetailedError> { Element::RequestTimeout });
    QCOMPARE(element->detailedErrorTexts(Element::RequestTimeout),
        QStringList { QStringLiteral("Request to system took too long.") });
}

void TestFileTransferHandler::stalledUploadFailsTheElement()
{
    // Half of the body, then nothing: after the local server's read time-out (30 s) the connection ends.
    m_server.setFault(QStringLiteral("/api/getasset.htm"), VraxSim::Fault::of(VraxSim::Fault::SlowCallBack));
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::fileReceived);
    auto element = std::make_shared<ConfigElement>(7, FileTransfer::Config, QStringList { QStringLiteral("c.dat") });
    m_handler->getFile(element);
    // The bound has to be longer than the read time-out of 30 seconds, or the test would give up
    // before the handler does.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    QCOMPARE(element->detailedErrors(), QList<Element::DetailedError> { Element::TransferFailed });
    // The half that did arrive must not be left behind as if it were a whole file.
    QVERIFY(!QFile::exists(element->localFile()));
    const QString token = tokenOfLastCall(QStringLiteral("/api/getasset.htm"));
    // The client's result can come before the server has read the reply, so its record is polled
    // before the steps are compared.
    QTRY_VERIFY(m_server.simulation().withState(
        [&](VraxSim::DataSet &data, auto &, auto &) { return data.assetTransfers().value(token).done; }));
    const QStringList steps = m_server.simulation().withState(
        [&](VraxSim::DataSet &data, auto &, auto &) { return data.assetTransfers().value(token).steps; });
    // The login went through and the upload was answered with 408, so the local server replied
    // before it ended the connection.
    QCOMPARE(steps, QStringList({ QStringLiteral("GET /login 202"), QStringLiteral("POST /file 408") }));
}

void TestFileTransferHandler::preconditions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("assetType");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QList<Element::DetailedError>>("errors");
    using Errors = QList<Element::DetailedError>;
    QTest::newRow("below the minimum") << "23.4.90" << int(FileTransfer::DeviceTemplates) << true
                                       << Errors { Element::VersionTooLow };
    // Has the same third segment as the refused 23.4.90, so the difference lies in the segments
    // before it.
    QTest::newRow("every segment counts") << "24.1.90" << int(FileTransfer::DeviceTemplates) << true << Errors {};
    // The minimum for configurations has a placeholder as its second segment. Read as 22.0.75, it
    // lets 22.1.76 pass and stops 21.9.99.
    QTest::newRow("placeholder counts as 0") << "22.1.76" << int(FileTransfer::Config) << true << Errors {};
    QTest::newRow("below 22.0.75") << "21.9.99" << int(FileTransfer::Config) << true
                                   << Errors { Element::VersionTooLow };
    // An unknown version is refused as too low, not let through.
    QTest::newRow("no version") << "" << int(FileTransfer::DeviceTemplates) << true
                                << Errors { Element::VersionTooLow };
    // The version is high enough here, so the missing rights are the only error.
    QTest::newRow("no admin") << "24.2.96" << int(FileTransfer::DeviceTemplates) << false
                              << Errors { Element::NoAdminRights };
}

void TestFileTransferHandler::preconditions()
{
    QFETCH(QString, version);
    QFETCH(int, assetType);
    QFETCH(bool, admin);
    QFETCH(QList<Element::DetailedError>, errors);
    // Changes the shared account, which is why the values are put back below.
    m_account->setVersion(version);
    m_account->setIsAdmin(admin);
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::fileReceived);
    const ElementPointer element = assetType == FileTransfer::DeviceTemplates
        ? ElementPointer(
            std::make_shared<FileTransfer::VraxDeviceTemplate>(7, QStringList { "Generic Linux Server.odt" }))
        : ElementPointer(std::make_shared<ConfigElement>(7, assetType, QStringList { QStringLiteral("c.dat") }));
    m_handler->getFile(element);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, TestWaits::bound);
    // Done before the checks that follow, because a failed check returns at once and would leave
    // the changed account to the next tests.
    m_account->setVersion(QStringLiteral("24.2.96.1000"));
    m_account->setIsAdmin(true);
    if (errors.isEmpty()) {
        QCOMPARE(element->status(), int(Element::Success));
        return;
    }
    QCOMPARE(element->status(), int(Element::Failed));
    QCOMPARE(element->detailedErrors(), errors);
    // The element was refused on the client's side, before any request went out.
    QVERIFY(m_server.requests(QStringLiteral("/api/getasset.htm")).isEmpty());
}

void TestFileTransferHandler::portInUseFailsTheElement()
{
    // Takes the port before the handler can, and gives it back when the test ends.
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::AnyIPv4, 44387));
    QSignalSpy serverStates(m_handler.get(), &FileTransfer::FileTransferHandler::httpServerStatusChanged);
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::testLoginReceived);
    m_handler->testLogin(m_account);
    // Compared without waiting: the failure is reported before testLogin() returns.
    QCOMPARE(results.size(), 1);
    const auto element = results.first().at(0).value<ElementPointer>();
    QCOMPARE(element->detailedErrors(), QList<Element::DetailedError> { Element::TransferFailed });
    // A server that never started must not report a start or a stop.
    QCOMPARE(serverStates.size(), 0);
}

void TestFileTransferHandler::abortWithAndWithoutSignals()
{
    m_server.setFault(QStringLiteral("/api/getasset.htm"), VraxSim::Fault::of(VraxSim::Fault::NoCallBack));
    QSignalSpy results(m_handler.get(), &FileTransfer::FileTransferHandler::fileReceived);
    auto quiet = std::make_shared<ConfigElement>(7, FileTransfer::Config, QStringList { QStringLiteral("c.dat") });
    m_handler->getFile(quiet);
    // Waits until the request has arrived, so that the abort meets an element that is waiting for
    // its call-back.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getasset.htm")).size(), 1);
    m_handler->abortActions(false);
    // Without signals the element still has to end as failed; only the announcement is left out.
    QTRY_COMPARE(quiet->status(), int(Element::Failed));
    // Gives a signal that comes late the time to show up before the count is checked.
    QTest::qWait(100);
    QCOMPARE(results.size(), 0);
    auto loud = std::make_shared<ConfigElement>(7, FileTransfer::Config, QStringList { QStringLiteral("c.dat") });
    m_handler->getFile(loud);
    // The requests are not cleared within a test, so the second upload makes the count 2.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getasset.htm")).size(), 2);
    m_handler->abortActions(true);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(loud->detailedErrors(), QList<Element::DetailedError> { Element::Aborted });
}

// Leaves an upload waiting with a valid token, so that a test can play the server through call().
// The returned pointer lets the test read the status even after the handler has dropped the
// element.
ElementPointer TestFileTransferHandler::startWaitingUpload()
{
    m_server.setFault(QStringLiteral("/api/getasset.htm"), VraxSim::Fault::of(VraxSim::Fault::NoCallBack));
    auto element = std::make_shared<ConfigElement>(7, FileTransfer::Config, QStringList { QStringLiteral("c.dat") });
    m_handler->getFile(element);
    // None when the server never hears of the upload.
    if (!QTest::qWaitFor(
            [this] { return !m_server.requests(QStringLiteral("/api/getasset.htm")).isEmpty(); }, TestWaits::bound))
        return nullptr;
    return element;
}

void TestFileTransferHandler::hostileCalls_data()
{
    QTest::addColumn<QList<QByteArray>>("requests");
    // Belongs to the last request of the row; replies to earlier ones are not checked by
    // themselves.
    QTest::addColumn<QByteArray>("lastStatus");
    QTest::addColumn<int>("elementStatus");
    // False sends the requests to the client's other address, which the server was not told of.
    QTest::addColumn<bool>("onOfferedAddress");
    // "%T" stands for the waiting element's token.
    const QByteArray login = "GET /login?token=%T HTTP/1.1\r\nConnection: close\r\n\r\n";
    // An unknown token must leave the waiting element as it was.
    QTest::newRow("wrong token")
        << QList<QByteArray> { "GET /login?token=0badf00d HTTP/1.1\r\nConnection: close\r\n\r\n" } << QByteArray("401")
        << int(Element::WaitingForLogin) << true;
    // The token is right, but this method has no handling, which gives 400 instead of 401.
    QTest::newRow("no route") << QList<QByteArray> { "HEAD /login?token=%T HTTP/1.1\r\nConnection: close\r\n\r\n" }
                              << QByteArray("400") << int(Element::WaitingForLogin) << true;
    // The right token is not enough for an upload; the login has to come first. The request does
    // not ask for the connection to be closed, so the local server must close it after refusing.
    QTest::newRow("upload before login")
        << QList<QByteArray> { "POST /file?token=%T&filename=c.dat HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc" }
        << QByteArray("401") << int(Element::WaitingForLogin) << true;
    // The first login moves the element on. The second is refused and must not move it back or
    // fail it.
    QTest::newRow("login twice") << QList<QByteArray> { login, login } << QByteArray("401") << int(Element::LoggedIn)
                                 << true;
    // After a login, a file name that was not asked for ends the element as failed.
    QTest::newRow("name is a path") << QList<QByteArray> { login,
        "POST /file?token=%T&filename=../c.dat HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc" }
                                    << QByteArray("404") << int(Element::Failed) << true;
    // The element asked for c.dat, so upper and lower case make no difference in the name.
    QTest::newRow("upload") << QList<QByteArray> { login,
        "POST /file?token=%T&filename=C.DAT HTTP/1.1\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc" }
                            << QByteArray("200") << int(Element::Success) << true;
    // The same login succeeds on the offered address, so here the address alone is the reason for
    // the refusal.
    QTest::newRow("another local address")
        << QList<QByteArray> { login } << QByteArray("401") << int(Element::WaitingForLogin) << false;
}

void TestFileTransferHandler::hostileCalls()
{
    QFETCH(QList<QByteArray>, requests);
    QFETCH(QByteArray, lastStatus);
    QFETCH(int, elementStatus);
    QFETCH(bool, onOfferedAddress);
    const ElementPointer element = startWaitingUpload();
    QVERIFY(element);
    const QByteArray token = tokenOfLastCall(QStringLiteral("/api/getasset.htm")).toUtf8();
    QVERIFY(!token.isEmpty());
    // Two addresses without the offered one leave the single other address.
    QStringList others = m_addresses;
    others.removeAll(offeredHost());
    const QString host = onOfferedAddress ? offeredHost() : others.value(0);
    QByteArray reply;
    // Each request is a copy, because replace() changes it, and each goes over a connection of its
    // own.
    for (QByteArray request : requests)
        reply = call(host, request.replace("%T", token));
    // The space after the code makes sure that the whole number is compared.
    QVERIFY2(reply.startsWith(QByteArray("HTTP/1.1 " + lastStatus + ' ')), reply.constData());
    QCOMPARE(element->status(), elementStatus);
    if (elementStatus == Element::Success) {
        QFile file(element->localFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("abc"));
    }
    // Ends an element that is still waiting, without a signal nobody here listens for.
    m_handler->abortActions(false);
}

void TestFileTransferHandler::peerRefusedTenTimesStaysRefused()
{
    const ElementPointer element = startWaitingUpload();
    QVERIFY(element);
    const QByteArray token = tokenOfLastCall(QStringLiteral("/api/getasset.htm")).toUtf8();
    // Each of these uses a new connection, so the refusals are counted for the peer and not for
    // the connection.
    for (int i = 0; i < 10; ++i)
        QVERIFY(call(offeredHost(), "GET /login?token=00000000 HTTP/1.1\r\nConnection: close\r\n\r\n")
                    .startsWith("HTTP/1.1 401 "));
    // The eleventh call has the right token, and in hostileCalls() the same request logs in. Here
    // the ten refusals before it decide.
    QVERIFY(call(offeredHost(), QByteArray("GET /login?token=" + token + " HTTP/1.1\r\nConnection: close\r\n\r\n"))
                .startsWith("HTTP/1.1 401 "));
    // The refused peer does not cost the element its state: it still waits for a login.
    QCOMPARE(element->status(), int(Element::WaitingForLogin));
    m_handler->abortActions(false);
}

void TestFileTransferHandler::noTokenInAnyLog()
{
    // Any text contains the empty string, so one left in the list would make the search below
    // fail.
    m_tokens.removeAll(QString());
    // Makes sure that the earlier tests left enough tokens to look for. Run alone, this test fails
    // here.
    QVERIFY(m_tokens.size() >= 5);
    for (const QString &path : { dataTransferLogPath(), debugLogPath() }) {
        QFile file(path);
        // A log that does not exist holds no token and is passed over; the transfer log must
        // exist, which is checked below.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        for (const QString &token : std::as_const(m_tokens))
            QVERIFY2(!content.contains(token.toUtf8()), qPrintable(path + QLatin1Char(' ') + token));
    }
    QFile log(dataTransferLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The masked form proves that requests were logged at all, so that the search above did not
    // pass merely because the log was empty.
    QVERIFY(log.readAll().contains("token=***"));
}

VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestFileTransferHandler)

#include "support/TestWaits.h"
#include "tst_filetransferhandler.moc"
