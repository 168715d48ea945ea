#include "RunningClient.h"
#include "desktop/app/VraxDesktopRunner.h"
#include "desktop/lifecycle/FirstRunWindow.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/windows/StatusBar.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/FirstRunLogin.h"
#include "support/NginxProxy.h"
#include "support/TestCertificates.h"
#include "support/TrustDialogAnswerer.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

// The client against a server behind nginx, as such servers are often run: added over HTTPS through the first-run
// window, its tree and a graph loaded through the proxy, then the server stopped (the proxy answers 502) and hung
// (504 after the proxy's read time-out). Each time the server's row says what the proxy answered and the status bar
// that the data are from the last good poll, while the tree stays; once the server is back both go and the data
// are new.
class tst_ProxiedServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        // Nothing of the start-up may reach out to the network on its own.
        AppSettings().setValue(QStringLiteral("enableAutoUpdate"), false);
        m_certificate = createTestCertificate();
        QVERIFY(m_certificate.isValid());
        QVERIFY(m_server.start());
        QVERIFY2(m_proxy.start(m_server.port(), m_certificate), qPrintable(m_proxy.error()));
    }

    void gatewayErrorsAreToldAndGo()
    {
        QTimer::singleShot(0, this, [this] {
            walkThrough();
            // exit, not quit: an open server window may veto a quit to stay in the tray.
            QCoreApplication::exit(0);
        });
        VraxDesktopRunner runner(nullptr);
    }

private:
    // The user's way through the client, run inside the client's own event loop.
    void walkThrough()
    {
        auto *manager = static_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager());
        FirstRunWindow *firstRun = manager->firstRunWindow();
        QVERIFY(firstRun && QTest::qWaitForWindowExposed(firstRun, TestWaits::bound));
        TrustDialogAnswerer answerer(true, 0);
        typeFirstRunLogin(
            firstRun, true, QStringLiteral("127.0.0.1"), m_proxy.port(), m_server.user(), m_server.password());
        QTest::mouseClick(firstRun->findChild<QPushButton *>(QStringLiteral("btnLogin")), Qt::LeftButton);
        QTRY_COMPARE(manager->serverWindows().size(), 1);
        // The proxy's certificate was asked about once, at the login.
        QCOMPARE(answerer.questions(), 1);
        auto *window = static_cast<SingleServerWindow *>(manager->serverWindows().value(0));
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window, TestWaits::bound));
        VraxTreeView *tree = RunningClient::deviceTree(window);
        QVERIFY(tree);
        QTRY_VERIFY(tree->model()->rowCount(tree->model()->index(0, 0)) > 0);

        const int deviceId = m_server.firstNode(VraxSim::NodeKind::Device).id;
        QVERIFY(RunningClient::openGraphsTab(window, m_server, deviceId, false));
        // The graph's pictures came from the server through the proxy, and its JSON replies were compressed there.
        QVERIFY(RunningClient::sentFor(m_server.requests(), QStringLiteral("/chart.png"), deviceId) > 0);
        const QStringList log = m_proxy.accessLog();
        QVERIFY2(log.contains(QStringLiteral("200 - GET /chart.png")), qPrintable(log.join(QLatin1Char('\n'))));
        const QRegularExpression compressedJson(QStringLiteral(R"(^200 \d+\.\d+ GET /api/\w+\.json$)"));
        QVERIFY2(!log.filter(compressedJson).isEmpty(), qPrintable(log.join(QLatin1Char('\n'))));

        const quint16 upstream = m_server.port();
        m_server.stop();
        expectGatewayError(window, tree, QStringLiteral("HTTP 502 Bad Gateway"));
        QVERIFY(m_server.start(upstream));
        m_server.setFault(QStringLiteral("*"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        expectGatewayError(window, tree, QStringLiteral("HTTP 504 Gateway Timeout"));

        // Back again, with a sensor gone down meanwhile: the next poll brings it.
        const int sensorId = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        VraxSim::Counts totals;
        m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
            data.setSensorStatus(sensorId, VraxSim::Status::Down, QStringLiteral("No answer"));
            totals = data.totals();
        });
        m_server.clearFaults();
        refresh(window);
        auto *lastGoodPoll = window->findChild<QLabel *>(QStringLiteral("lastGoodPollLabel"));
        QTRY_VERIFY(!lastGoodPoll->isVisible());
        QTRY_VERIFY(!accountRow(tree).contains(QLatin1String(" - ")));
        const auto *down = window->findChild<StatusWidget *>(QStringLiteral("downStatus"));
        QTRY_COMPARE(down->countText(), QString::number(totals.down));
    }

    // A poll that the proxy answers with the error: the server's row names it after the general words, the status
    // bar says the data are from the last good poll, and the tree and its view stay.
    void expectGatewayError(SingleServerWindow *window, VraxTreeView *tree, const QString &answer)
    {
        const int devicesShown = tree->model()->rowCount(tree->model()->index(0, 0));
        refresh(window);
        const QString words = QStringLiteral(" - An unknown error occurred. (%1)").arg(answer);
        QTRY_VERIFY2(accountRow(tree).endsWith(words), qPrintable(accountRow(tree)));
        auto *lastGoodPoll = window->findChild<QLabel *>(QStringLiteral("lastGoodPollLabel"));
        QTRY_VERIFY(lastGoodPoll->isVisible());
        QCOMPARE(lastGoodPoll->text(), QStringLiteral("Data of the last good poll"));
        QVERIFY(!window->showsErrorPage());
        QCOMPARE(tree->model()->rowCount(tree->model()->index(0, 0)), devicesShown);
    }

    // The refresh key: the status bar's button turns while a poll runs and takes clicks again only once a poll
    // succeeded, while the key asks for a poll at any time.
    static void refresh(SingleServerWindow *window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, TestWaits::bound));
        QTest::keyClick(window, Qt::Key_F5);
    }

    static QString accountRow(VraxTreeView *tree) { return tree->model()->index(0, 0).data().toString(); }

    TestCertificate m_certificate;
    SimulatedServer m_server;
    NginxProxy m_proxy;
};

VRAX_APPLICATION_TEST_MAIN(tst_ProxiedServer)
#include "tst_proxiedserver.moc"
