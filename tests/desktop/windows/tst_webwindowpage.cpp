#include "desktop/windows/WebWindow.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServer.h"

#include <QStackedWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>

// A server page in a real web engine: it loads from the simulated server, replaces the spinner and names the window.
class tst_WebWindowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    void serverPageLoadsIntoTheWindow()
    {
        auto *window = new WebWindow({ m_server.url() + QStringLiteral("/welcome.htm") }, QString(), nullptr);
        QPointer<WebWindow> watched(window);
        window->show();
        auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), 1, 30000);
        QTRY_VERIFY(window->windowTitle().contains(QStringLiteral("Welcome")));
        QCOMPARE(m_server.requests(QStringLiteral("/welcome.htm")).size(), 1);

        // Pages are kept in the client's own profile on disk, not in a private one that forgets them.
        const QWebEngineProfile *profile = window->page()->profile();
        QCOMPARE(profile->storageName(), QStringLiteral("vraxdesktop"));
        QVERIFY(!profile->isOffTheRecord());

        QTest::qWait(500);
        keepPicture(window->grab().toImage(), QStringLiteral("web-window"));
        window->close();
        QTRY_VERIFY(!watched);
    }

private:
    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(tst_WebWindowPage)
#include "tst_webwindowpage.moc"
