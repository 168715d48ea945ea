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
#include <functional>

// What a status request with a network access manager of its own reported.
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
    void certificateReplacedWhileTheCallWasOnItsWayIsNoNews_data();
    void certificateReplacedWhileTheCallWasOnItsWayIsNoNews();

private:
    std::unique_ptr<Account> account(const QString &host) const;
    // A status request with a network access manager of its own, on a thread of its own or on this one; sent runs
    // right after the request went out, before anything of its reply is read.
    WorkerOutcome runStatusRequest(Account *account, bool onWorker, const std::function<void()> &sent = {});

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

WorkerOutcome TestCertificateTrust::runStatusRequest(Account *account, bool onWorker, const std::function<void()> &sent)
{
    WorkerOutcome outcome;
    QThread thread;
    QObject context;
    if (onWorker) {
        thread.start();
        context.moveToThread(&thread);
    }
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
        if (sent)
            sent();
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
    const WorkerOutcome outcome = runStatusRequest(owner.get(), true);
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
    const WorkerOutcome outcome = runStatusRequest(owner.get(), true);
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

void TestCertificateTrust::certificateReplacedWhileTheCallWasOnItsWayIsNoNews_data()
{
    QTest::addColumn<bool>("onWorker");
    QTest::newRow("sync thread") << true;
    QTest::newRow("gui thread") << false;
}

void TestCertificateTrust::certificateReplacedWhileTheCallWasOnItsWayIsNoNews()
{
    QFETCH(bool, onWorker);
    // The call sets out while the server's certificate is trusted, and before its handshake is read the user trusts
    // another one in its place, as when a busy sync thread reads a handshake with the server of before late. The
    // certificate the user set aside is no change to tell the account of, nor to ask about: the call fails alone.
    const QString host = QStringLiteral("127.0.0.1");
    const TestCertificate replacement = createTestCertificate();
    QVERIFY(replacement.isValid());
    CertificateQuestion::askAgain(host);
    TrustManager::instance()->add(host, m_certificate.certificate);
    const auto untrusted = qScopeGuard([&host] { TrustManager::instance()->remove(host); });
    TrustDialogAnswerer answerer(true, 0);
    auto owner = account(host);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^BaseRequest::errorReply"));
    const WorkerOutcome outcome = runStatusRequest(
        owner.get(), onWorker, [&host, &replacement] { TrustManager::instance()->add(host, replacement.certificate); });
    QVERIFY(!outcome.status);
    QCOMPARE(outcome.codes, QList<int> { VraxError::BrokenServer });
    QCOMPARE(answerer.questions(), 0);
    QCOMPARE(owner->errorCode(), VraxError::None);
    QVERIFY(owner->pendingCertificate().isNull());
    QVERIFY(TrustManager::instance()->matches(host, replacement.certificate));
}

VRAX_TEST_MAIN(TestCertificateTrust)
#include "tst_certificatetrust.moc"
