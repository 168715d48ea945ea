/*
 * Checks how VraxSsoStatusCheck turns a server address into a single-sign-on state by asking a
 * simulated server. Tests build their own check, hand it an address with updateServerUrl, then
 * read state() and mostly count stateChanged too. The server and the network manager are shared,
 * so init drops faults and recorded requests between tests; the SSO settings stay as the last
 * configure call left them, so a test that depends on them sets them first.
 */
#include "desktop/api/VraxSsoStatusCheck.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using VraxSim::Fault;

class TestSsoStatusCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void emptyAddressAsksNothing();
    void onlyTheLatestAddressIsAnswered();
    void failedQuestionStaysUnknown();

private:
    void configure(bool enabled, const QString &provider);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestSsoStatusCheck::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestSsoStatusCheck::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

void TestSsoStatusCheck::configure(bool enabled, const QString &provider)
{
    m_server.simulation().withState([&](auto &, auto &, VraxSim::ServerSettings &settings) {
        settings.ssoConfigured = enabled;
        settings.ssoProvider = provider;
        return 0;
    });
}

void TestSsoStatusCheck::answers_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<VraxSsoStatusCheck::SsoState>("state");
    QTest::newRow("offered") << true << "Entra ID" << VraxSsoStatusCheck::Available;
    QTest::newRow("not offered, provider named") << false << "Entra ID" << VraxSsoStatusCheck::NotAvailable;
}

void TestSsoStatusCheck::answers()
{
    QFETCH(bool, enabled);
    QFETCH(QString, provider);
    QFETCH(VraxSsoStatusCheck::SsoState, state);
    configure(enabled, provider);
    VraxSsoStatusCheck check(&m_manager);
    QSignalSpy changed(&check, &VraxSsoStatusCheck::stateChanged);
    check.updateServerUrl(m_server.url());
    // The answer can arrive once the event loop runs, so directly after the call the state still
    // reads Unknown.
    QCOMPARE(check.state(), VraxSsoStatusCheck::Unknown);
    QTRY_COMPARE(check.state(), state);
    // One signal for the reset to Unknown, sent although the state was Unknown already, and one
    // for the answer.
    QCOMPARE(changed.size(), 2);
}

void TestSsoStatusCheck::emptyAddressAsksNothing()
{
    // Built without a network manager: an empty address has to be settled without one.
    VraxSsoStatusCheck check;
    QSignalSpy changed(&check, &VraxSsoStatusCheck::stateChanged);
    check.updateServerUrl(QString());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(check.state(), VraxSsoStatusCheck::Unknown);
    QTest::qWait(100);
    QVERIFY(m_server.requests().isEmpty());
}

void TestSsoStatusCheck::onlyTheLatestAddressIsAnswered()
{
    configure(true, QStringLiteral("p"));
    // The first server answers late and as "not offered"; its answer must never arrive.
    SimulatedServer slow;
    QVERIFY(slow.start());
    slow.setFault(QStringLiteral("/public/sso.config.htm"), Fault::delay(300));
    VraxSsoStatusCheck check(&m_manager);
    QSignalSpy changed(&check, &VraxSsoStatusCheck::stateChanged);
    check.updateServerUrl(slow.url());
    check.updateServerUrl(m_server.url());
    QTRY_COMPARE(check.state(), VraxSsoStatusCheck::Available);
    // 500 ms outlasts the slow server's 300 ms delay, so a late answer that still counted would
    // show in the checks below.
    QTest::qWait(500);
    QCOMPARE(check.state(), VraxSsoStatusCheck::Available);
    // Two resets, one for each address, plus the single answer of the second server.
    QCOMPARE(changed.size(), 3);
}

void TestSsoStatusCheck::failedQuestionStaysUnknown()
{
    m_server.setFault(QStringLiteral("/public/sso.config.htm"), Fault::httpStatus(500));
    VraxSsoStatusCheck check(&m_manager);
    check.updateServerUrl(m_server.url());
    // Waits until the server has recorded the question. Without this the state could read Unknown
    // merely because nothing had been asked yet.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/public/sso.config.htm")).size(), 1);
    QTest::qWait(200);
    QCOMPARE(check.state(), VraxSsoStatusCheck::Unknown);
}

VRAX_TEST_MAIN(TestSsoStatusCheck)
#include "tst_ssostatuscheck.moc"
