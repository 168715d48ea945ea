#include "desktop/api/CertificateQuestion.h"
#include "desktop/api/CertificateTrustDialog.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/TrustManager.h"
#include "shared/Paths.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"
#include "support/TrustDialogAnswerer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// What a status request reported when it ran on a thread of its own with its own network access manager.
struct WorkerOutcome
{
    bool status = false;
    QList<int> codes;
    QStringList messages;
};

class TestCertificateTrust : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void untrustedCertificateFailsOffTheGuiThread();
    void acceptedCertificateIsStoredForItsHost();
    void trustedCertificateServesWorkerThreads();
    void trustIsPinnedToTheHost();
    void refusedCertificateWaitsForTheUsersRetry();
    void requestsMeetingOneCertificateShareItsQuestion();
    void handshakeReadAfterTheTrustChangedKeepsTheNewerAnswer();

private:
    std::unique_ptr<Account> account(const QString &host) const;
    WorkerOutcome runOnWorker(Account *account);

    SimulatedServer m_server;
    TestCertificate m_certificate;
};

void TestCertificateTrust::initTestCase()
{
    m_certificate = createTestCertificate(QStringLiteral("/CN=127.0.0.1/O=Vrax Test"));
    QVERIFY(m_certificate.isValid());
    QVERIFY(m_server.startTls(m_certificate));
    TrustManager::instance()->load();
    QVERIFY(TrustManager::instance()->certificates().isEmpty());
}

std::unique_ptr<Account> TestCertificateTrust::account(const QString &host) const
{
    auto account = std::make_unique<Account>();
    account->setServer(QStringLiteral("https://%1:%2").arg(host).arg(m_server.port()));
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    account->setValidity(true, VraxError::None);
    return account;
}

WorkerOutcome TestCertificateTrust::runOnWorker(Account *account)
{
    WorkerOutcome outcome;
    QThread thread;
    thread.start();
    QObject context;
    context.moveToThread(&thread);
    QEventLoop loop;
    QMetaObject::invokeMethod(&context, [&] {
        auto *manager = new QNetworkAccessManager(&context);
        auto *request = new GetStatusRequest(manager, account, manager);
        const auto finish = [&loop, manager] {
            manager->deleteLater();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        };
        connect(request, &GetStatusRequest::statusReceived, request, [&outcome, finish] {
            outcome.status = true;
            finish();
        });
        connect(request, &BaseRequest::error, request, [&outcome, finish](VraxError::ErrorCode code, QString text) {
            outcome.codes << code;
            outcome.messages << text;
            finish();
        });
        request->go();
    });
    QTimer::singleShot(TestWaits::bound, &loop, &QEventLoop::quit);
    loop.exec();
    thread.quit();
    thread.wait();
    return outcome;
}

void TestCertificateTrust::untrustedCertificateFailsOffTheGuiThread()
{
    TrustDialogAnswerer answerer(true, 0);
    auto owner = account(QStringLiteral("127.0.0.1"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::errorReply"));
    const WorkerOutcome outcome = runOnWorker(owner.get());
    QVERIFY(!outcome.status);
    QCOMPARE(outcome.codes, QList<int> { VraxError::BrokenServer });
    QCOMPARE(outcome.messages, QStringList { QStringLiteral("SSL handshake failed") });
    QCOMPARE(answerer.questions(), 0);
    QVERIFY(!TrustManager::instance()->contains(QStringLiteral("127.0.0.1")));
}

void TestCertificateTrust::acceptedCertificateIsStoredForItsHost()
{
    // The answer takes longer than the request's time-out: the question holds the time-out off.
    TrustDialogAnswerer answerer(true, 1500);
    auto owner = account(QStringLiteral("127.0.0.1"));
    QNetworkAccessManager manager;
    GetStatusRequest request(&manager, owner.get());
    request.setTimeout(1);
    QSignalSpy received(&request, &GetStatusRequest::statusReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(answerer.questions(), 1);
    QCOMPARE(answerer.commonName(), QStringLiteral("127.0.0.1"));

    TrustManager reread(appDataFolderPath());
    reread.load();
    QCOMPARE(reread.certificates().keys(), QStringList { QStringLiteral("127.0.0.1") });
    QVERIFY(reread.matches(QStringLiteral("127.0.0.1"), m_certificate.certificate));
}

void TestCertificateTrust::trustedCertificateServesWorkerThreads()
{
    TrustDialogAnswerer answerer(false, 0);
    auto owner = account(QStringLiteral("127.0.0.1"));
    const WorkerOutcome outcome = runOnWorker(owner.get());
    QVERIFY(outcome.status);
    QCOMPARE(outcome.codes, QList<int>());
    QCOMPARE(answerer.questions(), 0);
}

void TestCertificateTrust::trustIsPinnedToTheHost()
{
    // The same certificate, trusted for 127.0.0.1, is a stranger under another name of the same server.
    TrustDialogAnswerer answerer(false, 0);
    auto owner = account(QStringLiteral("localhost"));
    QNetworkAccessManager manager;
    GetStatusRequest request(&manager, owner.get());
    QSignalSpy received(&request, &GetStatusRequest::statusReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::errorReply"));
    request.go();
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, TestWaits::bound);
    QCOMPARE(answerer.questions(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(VraxError::SSL));
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("SSL error"));
    QCOMPARE(failed.at(1).at(0).toInt(), int(VraxError::BrokenServer));
    QCOMPARE(received.size(), 0);
    QVERIFY(!TrustManager::instance()->contains(QStringLiteral("localhost")));
    // The account shows why: its server's certificate is not trusted, and it keeps the certificate to ask again.
    QCOMPARE(owner->errorCode(), VraxError::SSL);
    QCOMPARE(owner->pendingCertificate(), m_certificate.certificate);
}

void TestCertificateTrust::refusedCertificateWaitsForTheUsersRetry()
{
    const QString host = QStringLiteral("localhost");
    CertificateQuestion::askAgain(host);
    auto owner = account(host);
    const auto questionsOfOneRequest = [&owner](bool trust) {
        TrustDialogAnswerer answerer(trust, 0);
        QNetworkAccessManager manager;
        GetStatusRequest request(&manager, owner.get());
        QSignalSpy received(&request, &GetStatusRequest::statusReceived);
        QSignalSpy failed(&request, &BaseRequest::error);
        request.go();
        // A refused certificate fails twice: with the refusal, then with the handshake.
        const bool ended
            = QTest::qWaitFor([&] { return received.size() == 1 || failed.size() == 2; }, TestWaits::bound);
        return ended ? answerer.questions() : -1;
    };
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::errorReply"));
    QCOMPARE(questionsOfOneRequest(false), 1);
    // Refused once, the certificate fails every later call without asking until the user tries the server again.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::errorReply"));
    QCOMPARE(questionsOfOneRequest(true), 0);
    QCOMPARE(owner->errorCode(), VraxError::SSL);
    CertificateQuestion::askAgain(host);
    QCOMPARE(questionsOfOneRequest(true), 1);
    QVERIFY(TrustManager::instance()->matches(host, m_certificate.certificate));
    TrustManager::instance()->remove(host);
}

void TestCertificateTrust::requestsMeetingOneCertificateShareItsQuestion()
{
    // Each request on a manager of its own, so that each handshake runs while the other's question is open.
    const QString host = QStringLiteral("localhost");
    CertificateQuestion::askAgain(host);
    TrustDialogAnswerer answerer(true, 1000);
    auto owner = account(host);
    QNetworkAccessManager firstManager;
    QNetworkAccessManager secondManager;
    GetStatusRequest first(&firstManager, owner.get());
    GetStatusRequest second(&secondManager, owner.get());
    QSignalSpy firstReceived(&first, &GetStatusRequest::statusReceived);
    QSignalSpy secondReceived(&second, &GetStatusRequest::statusReceived);
    first.go();
    second.go();
    QTRY_VERIFY_WITH_TIMEOUT(firstReceived.size() == 1 && secondReceived.size() == 1, TestWaits::bound);
    QCOMPARE(answerer.questions(), 1);
    TrustManager::instance()->remove(host);
}

// A server that changed its certificate: the user trusted the new one while a request sent before still had the
// old one's handshake to read, as on a busy machine. The late handshake fails without a question, the account keeps
// no certificate to ask about, and the user's newer answer stands.
void TestCertificateTrust::handshakeReadAfterTheTrustChangedKeepsTheNewerAnswer()
{
    const QString host = QStringLiteral("localhost");
    const TestCertificate replacement = createTestCertificate(QStringLiteral("/CN=localhost/O=Vrax Test"));
    QVERIFY(replacement.isValid());
    TrustDialogAnswerer answerer(true, 0);
    auto owner = account(host);
    QNetworkAccessManager manager;
    GetStatusRequest request(&manager, owner.get());
    QSignalSpy received(&request, &GetStatusRequest::statusReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    TrustManager::instance()->add(host, m_certificate.certificate);
    const auto untrust = qScopeGuard([&host] { TrustManager::instance()->remove(host); });
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::errorReply"));
    request.go();
    // Before the event loop reads the handshake.
    TrustManager::instance()->add(host, replacement.certificate);
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() || !received.isEmpty(), TestWaits::bound);
    QCOMPARE(received.size(), 0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(VraxError::BrokenServer));
    QCOMPARE(answerer.questions(), 0);
    QVERIFY(owner->pendingCertificate().isNull());
    QCOMPARE(owner->errorCode(), VraxError::None);
    QVERIFY(TrustManager::instance()->matches(host, replacement.certificate));
}

VRAX_TEST_MAIN(TestCertificateTrust)
#include "tst_certificatetrust.moc"
