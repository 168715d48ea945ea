/*
 * Runs WebWindow against a simulated server and watches its stacked widget, whose index goes from
 * 0 to 1 once the page is there. The first two tests look at loading, profile, title and closing.
 * The link test clicks an anchor inside the page and compares what reaches a recording window
 * manager and a recording URL handler. The server and the account registered in initTestCase serve
 * the whole class, so a test has to undo what it changes on them.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/web/WebTestSupport.h"
#include "desktop/web/WebWindow.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/RecordingServices.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/UrlRecorder.h"

#include <QDesktopServices>
#include <QStackedWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>

// A server page in a real web engine: it loads from the simulated server, replaces the spinner and names the window.
namespace {
// The account is registered under this id and guid once. The link test fetches it by the id and
// expects the guid in the navigation calls.
constexpr int accountId = 61;
const QString serverGuid = QStringLiteral("{web-window-server}");
} // namespace

class tst_WebWindowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server has to run before an account is registered on it. If this fails, Qt Test runs
        // none of the test functions.
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, accountId, QString(), serverGuid);
    }

    void serverPageLoadsIntoTheWindow()
    {
        // Created on the heap without a parent, because the window deletes itself after it is
        // closed.
        auto *window = new WebWindow({ m_server.url() + QStringLiteral("/welcome.htm") }, QString(), nullptr);
        QPointer<WebWindow> watched(window);
        window->show();
        auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        // No event has been processed since show(), so the page can't have arrived yet and index 0
        // is certain to be seen.
        QCOMPARE(stack->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 1, TestWaits::bound);
        QTRY_VERIFY(window->windowTitle().contains(QStringLiteral("Welcome")));
        QCOMPARE(m_server.requests(QStringLiteral("/welcome.htm")).size(), 1);

        // Pages are kept in the client's own profile on disk, not in a private one that forgets them.
        const QWebEngineProfile *profile = window->page()->profile();
        QCOMPARE(profile->storageName(), QStringLiteral("vraxdesktop"));
        QVERIFY(!profile->isOffTheRecord());

        // The web engine paints in its own time, so a picture taken right after loading could
        // still be blank.
        QTest::qWait(500);
        keepPicture(window->grab().toImage(), QStringLiteral("web-window"));
        window->close();
        // The deletion comes through the event loop after close(), so the guarded pointer is
        // polled until it turns null.
        QTRY_VERIFY(!watched);
    }

    // A page without a title of its own is named after its address, which carries the login: the window's title
    // never shows it.
    void untitledPageKeepsTheLoginOffTheTitle()
    {
        const QString passhash = m_server.passhash();
        // Every string contains the empty string, so an empty hash would make the title check
        // below fail for the wrong reason.
        QVERIFY(!passhash.isEmpty());
        // This window lives on the stack and must not be closed, since closing makes a WebWindow
        // delete itself. Both values go into one arg() call, so a "%2" inside the user name would
        // not be replaced.
        WebWindow window(
            { m_server.url()
                + QStringLiteral("/getdesktoptoken.htm?username=%1&passhash=%2").arg(m_server.user(), passhash) },
            QString(), nullptr);
        window.show();
        auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 1, 30000);
        // Waiting for the page's name first gives the next check its meaning: a title that is
        // still empty holds no hash either.
        QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains(QLatin1String("getdesktoptoken")), 30000);
        QVERIFY2(!window.windowTitle().contains(passhash), qPrintable(window.windowTitle()));
    }

    void followedLinksLeadIntoTheClient_data()
    {
        // A link that begins with a slash gets the server's address in front and the id of a real
        // sensor for %1. An empty navigation means that no call is expected.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("navigation");
        QTest::addColumn<bool>("toBrowser");
        QTest::addColumn<bool>("lookupFails");

        const QString devices = QStringLiteral("navigateServerWindow %1 %2").arg(serverGuid).arg(Navigator::Devices);
        QTest::newRow("object of the server") << "/sensor.htm?id=%1" << devices << false << false;
        // The server knows no parent: the client stays where it is.
        QTest::newRow("unknown object") << "/sensor.htm?id=987654" << QString() << false << false;
        // Without an answer the object is still opened, without a parent to fall back on.
        QTest::newRow("lookup refused") << "/sensor.htm?id=987654" << devices << false << true;
        QTest::newRow("sensors of a state")
            << "/sensors.htm?filter_status=5"
            << QStringLiteral("navigateServerWindow %1 %2").arg(serverGuid).arg(Navigator::Sensors) << false << false;
        QTest::newRow("page without object") << "/welcome.htm" << QString() << false << false;
        QTest::newRow("other site") << "http://other.invalid/page" << QString() << true << false;
        QTest::newRow("other site, not a web address") << "ftp://other.invalid/file" << QString() << false << false;
    }

    void followedLinksLeadIntoTheClient()
    {
        QFETCH(QString, link);
        QFETCH(QString, navigation);
        QFETCH(bool, toBrowser);
        QFETCH(bool, lookupFails);

        const VraxSim::Node sensor = m_server.firstNode(VraxSim::NodeKind::Sensor);
        // With sensor id 2001, "/sensor.htm?id=%1" becomes the server's address followed by
        // "/sensor.htm?id=2001". Links to other sites are used as written.
        const QString href = link.startsWith(QLatin1Char('/')) ? m_server.url() + link.arg(sensor.id) : link;
        RecordingWindowManager windows;
        QList<QPair<int, int>> targets;
        // The callback owns the parameters it receives, so it copies the two ids before deleting
        // them. Parameters of another type, as for a list of sensors, leave targets empty.
        windows.takeNavigation = [&targets](BaseNavigationParameters *parameters) {
            if (auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters))
                targets.append({ devices->objId(), devices->fallbackObjId() });
            delete parameters;
        };
        VraxDesktopApplication::instance()->setWindowManager(&windows);
        UrlRecorder browser;
        // Both schemes are caught, so nothing opens on the machine running the test, and the ftp
        // row can prove that no request was made.
        browser.handle(QStringLiteral("http"));
        browser.handle(QStringLiteral("ftp"));

        WebWindow window({ m_server.url() + QStringLiteral("/welcome.htm") }, QString(),
            CentralInformationManager::instance()->account(accountId));
        window.show();
        auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 1, TestWaits::bound);
        const QUrl shown = window.page()->url();
        // Set only after the page has loaded, so that the fault hits the lookup caused by the
        // click and not the loading of the window.
        if (lookupFails)
            m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::httpStatus(500));
        // The click happens inside the page, so the engine handles it as a followed link. The
        // address is put between single quotes and must not contain one.
        runScript(window.page(),
            QStringLiteral("var a = document.createElement('a'); a.href = '%1'; a.textContent = 'link';"
                           " document.body.appendChild(a); a.click(); true")
                .arg(href));

        if (!navigation.isEmpty())
            QTRY_COMPARE(windows.calls, QStringList { navigation });
        // Gives a second call or a late page change time to show up. For rows that expect no
        // navigation this is the only wait before the checks.
        QTest::qWait(500);
        QCOMPARE(windows.calls, navigation.isEmpty() ? QStringList() : QStringList { navigation });
        QCOMPARE(window.page()->url(), shown); // the window never follows a link itself
        QCOMPARE(browser.urls, toBrowser ? QList<QUrl> { QUrl(href) } : QList<QUrl>());
        // The unfilled link tells the rows apart: a real sensor must bring its own id and its
        // parent's, while the refused lookup brings 987654 with 0 for no parent.
        if (link.contains(QLatin1String("id=%1")))
            QCOMPARE(targets, (QList<QPair<int, int>> { { sensor.id, m_server.parentId(sensor) } }));
        else if (lookupFails)
            QCOMPARE(targets, (QList<QPair<int, int>> { { 987654, 0 } }));
        m_server.clearFaults();
        // The recorders end with this function, so the application and the desktop services let go
        // of them before the next row installs its own.
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("ftp"));
    }

private:
    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(tst_WebWindowPage)
#include "tst_webwindowpage.moc"
