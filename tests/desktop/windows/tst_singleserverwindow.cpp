#include "desktop/api/CertificateQuestion.h"
#include "desktop/api/CertificateTrustDialog.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/views/NavigationWidget.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/controls/BadgedToolButton.h"
#include "desktop/windows/SingleServerErrorWidget.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/StatusBar.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"
#include "support/TestCertificates.h"
#include "support/TrustDialogAnswerer.h"

#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <memory>

namespace {

constexpr int accountId = 21;
// An account on a server that speaks HTTPS with a self-signed certificate.
constexpr int tlsAccountId = 22;
const QString statusPath = QStringLiteral("/api/getstatus.htm");

class TitledView : public NavigatableWidget
{
    Q_OBJECT
public:
    TitledView(Navigator::Destination destination, BaseNavigationParameters *parameters, QWidget *parent)
        : NavigatableWidget(parent)
        , parameters(parameters)
    {
        // Like the tools view, a view may keep no destination of its own.
        m_destination = destination == Navigator::Tools ? Navigator::None : destination;
        shownAs = destination;
    }
    void saveSettings() override { }
    QString title(bool) const override { return QVariant::fromValue(shownAs).toString(); }
    void refresh(bool) override { }

    Navigator::Destination shownAs;
    NavigationParametersPointer parameters;
};

} // namespace

class tst_SingleServerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Status replies are stored in the local database.
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_server.start());
        m_account = new Account;
        m_account->setSqlId(accountId);
        m_account->setName(QStringLiteral("Main"));
        m_account->setServer(m_server.url());
        m_account->setUsername(m_server.user());
        m_account->setPasshash(m_server.passhash());
        CentralInformationManager::instance()->addOrUpdateAccount(m_account);
        for (auto destination : { Navigator::Devices, Navigator::Sensors, Navigator::Alarms, Navigator::Tools }) {
            Navigator::registerViewFactory(destination,
                [destination](Account *, EventBus *, BaseNavigationParameters *parameters, QWidget *parent) {
                    return new TitledView(destination, parameters, parent);
                });
        }
        for (TestCertificate *certificate : { &m_trusted, &m_changed }) {
            *certificate = createTestCertificate();
            QVERIFY(certificate->isValid());
        }
        QVERIFY(m_tlsServer.startTls(m_trusted));
        m_tlsAccount = new Account;
        m_tlsAccount->setSqlId(tlsAccountId);
        m_tlsAccount->setServer(m_tlsServer.url());
        m_tlsAccount->setUsername(m_tlsServer.user());
        m_tlsAccount->setPasshash(m_tlsServer.passhash());
        CentralInformationManager::instance()->addOrUpdateAccount(m_tlsAccount);
        m_updateThread = new UpdateThread(this);
    }

    void cleanup()
    {
        VraxDesktopApplication::instance()->setUpdateThread(nullptr);
        m_updateThread->stopTasks(TestWaits::bound);
        // The TLS account's tree load that a test's last poll started may still be on its way, and the next test
        // trusts another certificate before it restarts the server: that load's handshake with the old server, read
        // late on a busy machine, would tell the account of a certificate its new server does not show, and the next
        // window would ask about it. The account's syncs end here as a removed account's do, and the next window
        // starts them afresh.
        SyncRegistry::removeAccount(tlsAccountId);
        HierarchyStorageRegistry::removeAccount(tlsAccountId);
    }

    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("single-server-window-%1").arg(accountId));
        settings.remove(QStringLiteral("restoreLastView"));
        m_server.clearFaults();
        m_account->setValidity(true, VraxError::None);
        m_account->setReadOnly(false);
        m_account->setReadOnlyAcknowledge(false);
    }

    // The first test: the account's device sync starts with this window, and no other test announced counts yet.
    void countersShowTheServersSensorStates()
    {
        VraxSim::Counts totals;
        m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) { totals = data.totals(); });
        QVERIFY(totals.up > 0);
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        // Nothing but the window itself starts the account's device sync; the status update the window asks for
        // (answered here without the client's poll thread) has the sync sum the states of the server's tree.
        requestStatus();
        const auto *up = window.findChild<StatusWidget *>(QStringLiteral("upStatus"));
        QTRY_VERIFY_WITH_TIMEOUT(up->isVisible(), TestWaits::bound);
        QCOMPARE(up->countText(), QString::number(totals.up));
        const auto *down = window.findChild<StatusWidget *>(QStringLiteral("downStatus"));
        QCOMPARE(down->isVisible(), totals.down > 0);
    }

    // The window's own poll as it opens is no user's refresh: a tree the account's sync has just loaded covers it, as
    // it covers the minute's poll. At a first start the sync loads the tree as the account comes, and a busy machine
    // lets that load reach the server before the window's poll.
    void windowOpenedAfterTheTreeCameAsksForNoSecondTree()
    {
        constexpr int freshAccountId = 23;
        // As an account handed over at a first start comes: with the server id of the status it was made with.
        RequestFixture::registeredAccount(m_server, freshAccountId, QString(), m_server.guid());
        VraxDesktopApplication::instance()->setUpdateThread(m_updateThread);
        const int treesBefore = deviceTreeRequests(m_server);
        int refreshes = 0;
        const QMetaObject::Connection counting = connect(SyncRegistry::deviceSync(freshAccountId),
            &DeviceSync::refreshComplete, this, [&refreshes] { ++refreshes; });
        const auto forget = qScopeGuard([counting] {
            disconnect(counting);
            SyncRegistry::removeAccount(freshAccountId);
            HierarchyStorageRegistry::removeAccount(freshAccountId);
            CentralInformationManager::instance()->removeAccount(freshAccountId);
        });
        QTRY_COMPARE_WITH_TIMEOUT(refreshes, 1, TestWaits::bound);
        SingleServerWindow window(freshAccountId, Navigator::None, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(refreshes, 2, TestWaits::bound);
        QCOMPARE(deviceTreeRequests(m_server) - treesBefore, 1);
    }

    void lastViewRoundTrip_data()
    {
        QTest::addColumn<bool>("restoreLastView");
        QTest::addColumn<Navigator::Destination>("closedOn");
        QTest::addColumn<Navigator::Destination>("requested");
        QTest::addColumn<Navigator::Destination>("reopenedOn");

        QTest::newRow("last view") << true << Navigator::Alarms << Navigator::None << Navigator::Alarms;
        QTest::newRow("tools count as devices") << true << Navigator::Tools << Navigator::None << Navigator::Devices;
        QTest::newRow("restoring switched off") << false << Navigator::Alarms << Navigator::None << Navigator::Devices;
        QTest::newRow("requested destination wins")
            << true << Navigator::Alarms << Navigator::Sensors << Navigator::Sensors;
    }

    void lastViewRoundTrip()
    {
        QFETCH(bool, restoreLastView);
        QFETCH(Navigator::Destination, closedOn);
        QFETCH(Navigator::Destination, requested);
        QFETCH(Navigator::Destination, reopenedOn);

        AppSettings().setValue(QStringLiteral("restoreLastView"), restoreLastView);
        {
            SingleServerWindow first(accountId, Navigator::None, nullptr);
            QCOMPARE(shownView(first)->shownAs, Navigator::Devices);
            first.navigateTo(closedOn, nullptr);
            first.close();
        }
        SingleServerWindow second(accountId, requested, nullptr);
        QCOMPARE(shownView(second)->shownAs, reopenedOn);
        QCOMPARE(second.windowTitle(), QStringLiteral("Main"));
        QCOMPARE(second.findChild<QLabel *>(QStringLiteral("nameLabel"))->text(),
            QStringLiteral("Main > <b>%1</b>").arg(QVariant::fromValue(reopenedOn).toString()));
    }

    void programCloseIsIgnoredButAnnounced()
    {
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, TestWaits::bound));
        QSignalSpy closing(&window, &SingleServerWindow::windowClosing);
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(closing.count(), 1);
        // The window manager deletes the window; the close itself was not taken.
        QVERIFY(window.isVisible());
    }

    void counterClickOpensSensorsOfThatState()
    {
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        EventBus::instance()->updateStatus(accountId, StatusStore { 0, 3, 0, 0, 0, 0, 0, 0 }, false);
        QTest::mouseClick(window.findChild<StatusWidget *>(QStringLiteral("downStatus")), Qt::LeftButton);
        TitledView *view = shownView(window);
        QCOMPARE(view->shownAs, Navigator::Sensors);
        const auto *parameters = dynamic_cast<SensorsNavigationParameters *>(view->parameters.data());
        QVERIFY(parameters);
        QCOMPARE(parameters->primarySelection(), 0);
        QCOMPARE(parameters->secondarySelection(), 3);
    }

    void navigationPaneOffersBuiltViewsAndFollowsTheNavigator()
    {
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        NavigationWidget *pane = window.navigationWidget();
        QVERIFY(pane->isVisible());
        // Only the views this test registered exist.
        for (auto destination : { Navigator::Devices, Navigator::Sensors, Navigator::Alarms, Navigator::Tools })
            QVERIFY(pane->button(destination)->isEnabled());
        for (auto destination : { Navigator::FavoriteDevices, Navigator::Libraries, Navigator::Maps, Navigator::Logs })
            QVERIFY(!pane->button(destination)->isEnabled());
        QVERIFY(pane->findChild<QToolButton *>(QStringLiteral("allDevicesButton"))->isChecked());

        pane->button(Navigator::Alarms)->click();
        QCOMPARE(shownView(window)->shownAs, Navigator::Alarms);
        QVERIFY(!shownView(window)->parameters);
        // A navigation from elsewhere (a status counter, the window manager) moves the mark too.
        window.navigateTo(Navigator::Sensors, nullptr);
        QVERIFY(pane->button(Navigator::Sensors)->isChecked());
        QVERIFY(!pane->button(Navigator::Alarms)->isChecked());
        window.navigator()->goBack();
        QCOMPARE(shownView(window)->shownAs, Navigator::Alarms);
        QVERIFY(pane->button(Navigator::Alarms)->isChecked());
    }

    void ticketsFollowTheAccountsRights_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("readOnlyAcknowledge");
        QTest::addColumn<QByteArray>("ticketUser");
        QTest::addColumn<bool>("shown");
        QTest::newRow("ticket user") << false << false << QByteArray("true") << true;
        QTest::newRow("no ticket user") << false << false << QByteArray("false") << false;
        QTest::newRow("read-only") << true << false << QByteArray("true") << false;
        QTest::newRow("read-only with acknowledge") << false << true << QByteArray("true") << false;
    }

    void ticketsFollowTheAccountsRights()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, readOnlyAcknowledge);
        QFETCH(QByteArray, ticketUser);
        QFETCH(bool, shown);
        m_account->setReadOnly(readOnly);
        m_account->setReadOnlyAcknowledge(readOnlyAcknowledge);
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        QToolButton *tickets = window.navigationWidget()->button(Navigator::Tickets);
        // Read-only accounts lose the destination at once, before any status arrives.
        QCOMPARE(tickets->isHidden(), readOnly || readOnlyAcknowledge);
        // The status carries the rights again; it is what later changes them.
        const QJsonObject status { { QStringLiteral("UpSens"), QStringLiteral("1") },
            { QStringLiteral("ReadOnlyUser"), readOnly ? QStringLiteral("true") : QStringLiteral("false") },
            { QStringLiteral("ReadOnlyAllowAcknowledge"),
                readOnlyAcknowledge ? QStringLiteral("true") : QStringLiteral("false") },
            { QStringLiteral("TicketUser"), QString::fromLatin1(ticketUser) } };
        m_account->applyStatus(Status(QJsonDocument(status).toJson()), false);
        QCOMPARE(!tickets->isHidden(), shown);
    }

    void ticketCountReachesTheBadge()
    {
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        BadgedToolButton *tickets = window.navigationWidget()->ticketsButton();
        m_account->setTicketCount(7);
        QTRY_VERIFY(tickets->isBadgeVisible());
        QCOMPARE(tickets->badgeText(), QStringLiteral("7"));
        m_account->setTicketCount(0);
        QTRY_VERIFY(!tickets->isBadgeVisible());
    }

    void cleanupTestCase()
    {
        SyncRegistry::shutdown();
        HierarchyStorageRegistry::shutdown();
    }

    void refusedLoginShowsTheErrorPageUntilValidAgain()
    {
        // Refused before the window opens: a status request the window starts itself must not answer "valid" after
        // the refusal.
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::httpStatus(401));
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        requestStatus();
        QTRY_VERIFY(window.showsErrorPage());
        QCOMPARE(m_account->errorCode(), VraxError::InvalidPassword);
        QVERIFY(window.statusBar()->isHidden());
        QVERIFY(window.navigationWidget()->isHidden());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("errorTitle"))->text(),
            QStringLiteral("The login with the account Main has failed."));

        m_server.clearFaults();
        requestStatus();
        QTRY_VERIFY(!window.showsErrorPage());
        QVERIFY(window.statusBar()->isVisible());
        QVERIFY(window.navigationWidget()->isVisible());
    }

    void gatewayErrorKeepsTheViewsAndSaysSo_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("stopped server: bad gateway") << 502;
        QTest::newRow("hanging server: gateway time-out") << 504;
    }

    // A proxy in front of a stopped or hanging server answers with a gateway error: the window keeps the views of
    // the last good poll and says that their data are from it, until a poll succeeds again.
    void gatewayErrorKeepsTheViewsAndSaysSo()
    {
        QFETCH(int, status);
        SingleServerWindow window(accountId, Navigator::Devices, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        auto *lastGoodPoll = window.findChild<QLabel *>(QStringLiteral("lastGoodPollLabel"));
        QVERIFY(lastGoodPoll);
        QVERIFY(!lastGoodPoll->isVisible());
        m_server.setFault(QStringLiteral("*"), VraxSim::Fault::httpStatus(status));
        requestStatus();
        QTRY_VERIFY(lastGoodPoll->isVisible());
        QVERIFY(!window.showsErrorPage());
        QVERIFY(shownView(window));
        QCOMPARE(lastGoodPoll->text(), QStringLiteral("Data of the last good poll"));
        m_server.clearFaults();
        requestStatus();
        QTRY_VERIFY(!lastGoodPoll->isVisible());
    }

    // A server that answers 503 to everything: the error page asks for its status once every five seconds for as long
    // as the server answers so, however often the account's error is told again meanwhile. Counted over three
    // retries, each spaced from the one before by the page's delay as the server's log measures it.
    void startingServerIsAskedOncePerRetry()
    {
        m_server.setFault(QStringLiteral("*"), VraxSim::Fault::httpStatus(503));
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        m_server.clearRequests();
        requestStatus();
        QTRY_VERIFY(window.showsErrorPage());
        // Another request of the account fails in its own words a moment later, as the tree's load beside the poll
        // does: the window fills its error page again.
        m_account->setValidity(false, VraxError::Starting, QStringLiteral("Service Unavailable"));
        const auto statusTimes = [this] {
            QList<qint64> times;
            for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/getstatus.htm")))
                times.append(request.receivedMs);
            return times;
        };
        QTRY_VERIFY_WITH_TIMEOUT(statusTimes().size() >= 4, TestWaits::bound);
        const QList<qint64> times = statusTimes().mid(0, 4);
        // A timer may fire a little early; a second round of retries sends within milliseconds of the first.
        const qint64 leastGap = SingleServerErrorWidget::startingRetryMs * 9 / 10;
        for (int i = 1; i < times.size(); ++i) {
            QVERIFY2(times.at(i) - times.at(i - 1) >= leastGap,
                qPrintable(QStringLiteral("status requests %1 ms apart").arg(times.at(i) - times.at(i - 1))));
        }
    }

    void accountFailingAtOpeningOpensOnTheErrorPage()
    {
        m_account->setValidity(false, VraxError::CouldNotConnect);
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        QVERIFY(window.showsErrorPage());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("errorTitle"))->text(),
            m_server.url() + QStringLiteral(": Connection refused."));
    }

    void statusMessagesFollowTheServer_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QString>("notice");

        QTest::newRow("overload protection")
            << QByteArray(R"("Overloadprotection":true,"VraxUpdateAvailable":true)") << "Overload protection is active";
        QTest::newRow("server update") << QByteArray(R"("VraxUpdateAvailable":true,"EditionType":"C")")
                                       << "A Vrax server update is available";
        QTest::newRow("hosted servers get no update notice")
            << QByteArray(R"("VraxUpdateAvailable":true,"EditionType":"H")") << QString();
        QTest::newRow("nothing to say") << QByteArray(R"("VraxUpdateAvailable":false)") << QString();
    }

    void statusMessagesFollowTheServer()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QString, notice);

        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        const QByteArray body = R"({"Alarms":"0","PartialAlarms":"0","AckAlarms":"0","UnusualSens":"0","UpSens":"0",
            "WarnSens":"0","PausedSens":"0","UnknownSens":"0",)"
            + flags + "}";
        m_account->applyStatus(Status(body), false);
        auto *label = window.findChild<QLabel *>(QStringLiteral("additionalMessageLabel"));
        QCOMPARE(label->isVisible() ? label->text() : QString(), notice);
    }

    void changedCertificateIsAskedAboutAndTrustedAtOnce()
    {
        // Answered from the start: a question that opened without an answer would wait for good.
        TrustDialogAnswerer answerer(true, 0);
        auto window = openOnTrustedCertificate();
        QVERIFY(window);
        QCOMPARE(answerer.questions(), 0);
        QVERIFY(restartTlsServer(m_changed));
        m_tlsServer.clearRequests();
        // The poll of the running account meets the new certificate: the question comes at once, not at the next
        // start, and tells the new certificate from the one trusted before.
        m_updateThread->update(tlsAccountId, false);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.questions(), 1, TestWaits::bound);
        QCOMPARE(answerer.changedFingerprints(), (QStringList { fingerprint(m_trusted), fingerprint(m_changed) }));
        // Trusted, it takes the old one's place, and the account is polled again without a restart.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tlsServer.requests(statusPath).isEmpty(), TestWaits::bound);
        QTRY_VERIFY_WITH_TIMEOUT(m_tlsAccount->isValid(), TestWaits::bound);
        QVERIFY(!window->showsErrorPage());
        QCOMPARE(TrustManager::instance()->certificates().value(host()), m_changed.certificate);
        QCOMPARE(answerer.questions(), 1);
    }

    void refusedChangedCertificateKeepsTheAccountUntrustedUntilRetried()
    {
        std::unique_ptr<SingleServerWindow> window;
        {
            // Answered from the start: a question that opened without an answer would wait for good.
            TrustDialogAnswerer refusal(false, 0);
            window = openOnTrustedCertificate();
            QVERIFY(window);
            QCOMPARE(refusal.questions(), 0);
            QVERIFY(restartTlsServer(m_changed));
            m_updateThread->update(tlsAccountId, false);
            QTRY_VERIFY_WITH_TIMEOUT(window->showsErrorPage(), TestWaits::bound);
            QCOMPARE(refusal.questions(), 1);
            QCOMPARE(m_tlsAccount->errorCode(), VraxError::SSL);
            QCOMPARE(window->findChild<QLabel *>(QStringLiteral("errorTitle"))->text(),
                m_tlsServer.url() + QStringLiteral(": SSL error"));
            QCOMPARE(window->findChild<QLabel *>(QStringLiteral("errorMessage"))->text(),
                QStringLiteral("The Vrax server uses a certificate that cannot be validated. Vrax Desktop does not "
                               "trust this certificate."));

            // The polls go on and meet the refused certificate again, without asking again.
            int told = 0;
            const QMetaObject::Connection telling
                = connect(m_tlsAccount, &Account::validityChanged, window.get(), [&told] { ++told; });
            const auto untold = qScopeGuard([&telling] { disconnect(telling); });
            m_updateThread->update(tlsAccountId, false);
            QTRY_VERIFY_WITH_TIMEOUT(told > 0 && m_updateThread->runningTasks() == 0, TestWaits::bound);
            QCoreApplication::processEvents();
            QCOMPARE(refusal.questions(), 1);
            QVERIFY(window->showsErrorPage());
            QCOMPARE(TrustManager::instance()->certificates().value(host()), m_trusted.certificate);
        }
        // The error page's Retry asks again.
        TrustDialogAnswerer answerer(true, 0);
        auto *buttons = window->findChild<SingleServerErrorWidget *>()->findChild<QDialogButtonBox *>();
        QPushButton *retry = buttons->button(QDialogButtonBox::Retry);
        QVERIFY(retry->isVisible());
        retry->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.questions(), 1, TestWaits::bound);
        // A request of the sync threads that met the certificate while the question was open tells of it after the
        // answer, and the window, finding it trusted now, takes the account back at once without asking.
        QTRY_VERIFY_WITH_TIMEOUT(!window->showsErrorPage() && m_tlsAccount->isValid(), TestWaits::bound);
        QCOMPARE(answerer.questions(), 1);
        QCOMPARE(TrustManager::instance()->certificates().value(host()), m_changed.certificate);
    }

    // A window opened on an account whose certificate went untrusted asks about it once it is open, not while it is
    // being built: the question runs its own event loop, which would run before the opener has the window.
    void windowOpenedOnAnUntrustedCertificateAsksOnceOpen()
    {
        TrustManager::instance()->add(host(), m_trusted.certificate);
        CertificateQuestion::askAgain(host());
        QVERIFY(restartTlsServer(m_changed));
        VraxDesktopApplication::instance()->setUpdateThread(m_updateThread);
        m_tlsAccount->setValidity(true, VraxError::None);
        // A poll without a window meets the new certificate: nobody asks, and the account keeps it for its window.
        m_updateThread->update(tlsAccountId, false);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_updateThread->runningTasks() == 0 && m_tlsAccount->errorCode() == VraxError::SSL, TestWaits::bound);
        QVERIFY(!m_tlsAccount->pendingCertificate().isNull());

        TrustDialogAnswerer refusal(false, 0);
        auto window = std::make_unique<SingleServerWindow>(tlsAccountId, Navigator::None, nullptr);
        QCOMPARE(refusal.questions(), 0);
        window->show();
        QTRY_COMPARE_WITH_TIMEOUT(refusal.questions(), 1, TestWaits::bound);
        QTRY_VERIFY_WITH_TIMEOUT(window->showsErrorPage(), TestWaits::bound);
        QCOMPARE(refusal.changedFingerprints(), (QStringList { fingerprint(m_trusted), fingerprint(m_changed) }));
    }

private:
    static QString fingerprint(const TestCertificate &certificate)
    {
        return formatFingerprint(certificate.certificate.digest(QCryptographicHash::Sha1));
    }

    QString host() const { return QUrl(m_tlsServer.url()).host(); }

    bool restartTlsServer(const TestCertificate &certificate)
    {
        const quint16 port = m_tlsServer.port();
        m_tlsServer.stop();
        return m_tlsServer.startTls(certificate, port);
    }

    // The TLS account's window with the polls of the client, after one poll on the certificate the user trusted.
    std::unique_ptr<SingleServerWindow> openOnTrustedCertificate()
    {
        TrustManager::instance()->add(host(), m_trusted.certificate);
        CertificateQuestion::askAgain(host());
        if (!restartTlsServer(m_trusted))
            return nullptr;
        VraxDesktopApplication::instance()->setUpdateThread(m_updateThread);
        m_tlsAccount->setValidity(true, VraxError::None);
        auto window = std::make_unique<SingleServerWindow>(tlsAccountId, Navigator::None, nullptr);
        window->show();
        m_tlsServer.clearRequests();
        m_updateThread->update(tlsAccountId, false);
        const bool polled = QTest::qWaitFor([this] { return m_updateThread->runningTasks() == 0; }, TestWaits::bound);
        if (!polled || m_tlsServer.requests(statusPath).isEmpty() || !m_tlsAccount->isValid())
            return nullptr;
        return window;
    }

    static TitledView *shownView(const SingleServerWindow &window)
    {
        return qobject_cast<TitledView *>(window.navigator()->currentView());
    }

    void requestStatus()
    {
        auto *request = new GetStatusRequest(VraxClient::instance(), m_account);
        connect(request, &GetStatusRequest::statusReceived, request, &QObject::deleteLater);
        connect(request, &BaseRequest::error, request, &QObject::deleteLater);
        request->go();
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
    SimulatedServer m_tlsServer;
    TestCertificate m_trusted;
    TestCertificate m_changed;
    Account *m_tlsAccount = nullptr;
    UpdateThread *m_updateThread = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_SingleServerWindow)
#include "tst_singleserverwindow.moc"
