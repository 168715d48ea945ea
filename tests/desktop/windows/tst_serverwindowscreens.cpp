/*
 * Opens a window on one account, sends that account's status request to a simulated server and
 * checks what the window makes of the outcome. The server and the account are shared: they are set
 * up once, and init undoes the faults and the error left by the row before. A test applies its
 * theme first, then builds and shows the window, and only then fetches, so that an open window
 * reacts to the reply. The picture is kept last, after the checks have passed.
 */
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/windows/SingleServerWindow.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

constexpr int accountId = 31;

} // namespace

// The single-server window against the simulated server in both themes: its counts, and its error page.
class tst_ServerWindowScreens : public QObject
{
    Q_OBJECT

private slots:
    // The windows are opened by accountId alone, so the account must be registered under that id,
    // with the server's address and login, before the first of them is built.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = new Account;
        m_account->setSqlId(accountId);
        m_account->setName(QStringLiteral("Simulated server"));
        m_account->setServer(m_server.url());
        m_account->setUsername(m_server.user());
        m_account->setPasshash(m_server.passhash());
        CentralInformationManager::instance()->addOrUpdateAccount(m_account);
    }

    void init()
    {
        m_server.clearFaults();
        // The error tests leave the account failed; without this the next window would start from
        // that error.
        m_account->setValidity(true, VraxError::None);
    }

    void windowShowsTheServersCounts_data() { ThemedGallery::addThemeRows(); }

    void windowShowsTheServersCounts()
    {
        QFETCH(bool, dark);
        applyTheme(dark);
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.resize(1280, 720);
        window.show();
        const Status status = fetchStatus();
        QVERIFY(status.isValid());
        // The account's device sync reports its sums this way.
        EventBus::instance()->updateStatus(accountId, StatusStore::fromStatus(status), false);

        const QList<QPair<const char *, int>> counts { { "downStatus", status.alarms() },
            { "upStatus", status.upSens() }, { "warnStatus", status.warnSens() },
            { "pausedStatus", status.pausedSens() } };
        for (const auto &[name, count] : counts) {
            const auto *counter = window.findChild<StatusWidget *>(QLatin1String(name));
            // A count of 0 must leave its counter invisible, a count of 3 must show it. isVisible
            // also needs the window itself on screen, hence the show() above.
            QCOMPARE(counter->isVisible(), count != 0);
        }
        // With nothing but zeros the loop would pass on four invisible counters; this makes sure
        // that at least one had to appear.
        QVERIFY(status.upSens() > 0);
        QVERIFY(window.menuBar()->isVisible());
        keepPicture(window.grab().toImage(),
            dark ? QStringLiteral("server-window-dark") : QStringLiteral("server-window-light"));
    }

    void refusedLoginShowsTheErrorPage_data() { ThemedGallery::addThemeRows(); }

    void refusedLoginShowsTheErrorPage()
    {
        QFETCH(bool, dark);
        applyTheme(dark);
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.resize(1280, 720);
        window.show();
        // Set after the window is built and before the fetch, so the request below is sure to meet
        // the 401. init takes the fault away again before the next row.
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::httpStatus(401));
        fetchStatus();
        QTRY_VERIFY(window.showsErrorPage());
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("errorTitle"))->isVisible());
        keepPicture(
            window.grab().toImage(), dark ? QStringLiteral("error-page-dark") : QStringLiteral("error-page-light"));
    }

    void closedConnectionShowsItsReason_data() { ThemedGallery::addThemeRows(); }

    // A connection the server closes mid-reply is named as such on the error page, not as a refused one.
    void closedConnectionShowsItsReason()
    {
        QFETCH(bool, dark);
        applyTheme(dark);
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.resize(1280, 720);
        window.show();
        m_server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::streamedBody(1024, 4096));
        fetchStatus();
        QTRY_VERIFY(window.showsErrorPage());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("errorTitle"))->text(),
            m_server.url() + QStringLiteral(": Connection closed by the server."));
        keepPicture(window.grab().toImage(),
            dark ? QStringLiteral("closed-connection-dark") : QStringLiteral("closed-connection-light"));
    }

private:
    // Both settings belong to the application, not to a window, and last until the next row
    // applies its own theme.
    static void applyTheme(bool dark)
    {
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        applyApplicationStyleSheet(VraxDesktopApplication::instance(), dark);
    }

    // Sends one status request and runs the event loop until it has either succeeded or failed. A
    // failure gives a default Status, which the error tests ignore because they look at the window
    // instead.
    Status fetchStatus()
    {
        GetStatusRequest request(VraxClient::instance(), m_account);
        QSignalSpy received(&request, &GetStatusRequest::statusReceived);
        QSignalSpy failed(&request, &BaseRequest::error);
        request.go();
        // QTRY_VERIFY leaves by a plain return, which a function returning a Status cannot have,
        // so the lambda takes it. After a time-out the failure is recorded, but the code below
        // still runs, with nothing received.
        [&] { QTRY_VERIFY(received.count() + failed.count() > 0); }();
        return received.isEmpty() ? Status() : received.first().first().value<Status>();
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(tst_ServerWindowScreens)
#include "tst_serverwindowscreens.moc"
