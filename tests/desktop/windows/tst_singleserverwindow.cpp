#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/views/SensorsNavigationParameters.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/windows/NavigatableWidget.h"
#include "desktop/windows/SingleServerErrorWidget.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/StatusBar.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedServer.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

constexpr int accountId = 21;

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
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        QVERIFY(VraxDesktopDatabase().open());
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
    }

    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("single-server-window-%1").arg(accountId));
        settings.remove(QStringLiteral("restoreLastView"));
        m_server.clearFaults();
        m_account->setValidity(true, VraxError::None);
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
        QTRY_VERIFY_WITH_TIMEOUT(up->isVisible(), 10000);
        QCOMPARE(up->countText(), QString::number(totals.up));
        const auto *down = window.findChild<StatusWidget *>(QStringLiteral("downStatus"));
        QCOMPARE(down->isVisible(), totals.down > 0);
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
        QVERIFY(QTest::qWaitForWindowActive(&window));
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

    void cleanupTestCase()
    {
        SyncRegistry::shutdown();
        HierarchyStorageRegistry::shutdown();
    }

    void refusedLoginShowsTheErrorPageUntilValidAgain()
    {
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::httpStatus(401));
        requestStatus();
        QTRY_VERIFY(window.showsErrorPage());
        QCOMPARE(m_account->errorCode(), VraxError::InvalidPassword);
        QVERIFY(window.statusBar()->isHidden());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("errorTitle"))->text(),
            QStringLiteral("The login with the account Main has failed."));

        m_server.clearFaults();
        requestStatus();
        QTRY_VERIFY(!window.showsErrorPage());
        QVERIFY(window.statusBar()->isVisible());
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

private:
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
};

VRAX_APPLICATION_TEST_MAIN(tst_SingleServerWindow)
#include "tst_singleserverwindow.moc"
