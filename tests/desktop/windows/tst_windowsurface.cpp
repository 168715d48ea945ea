#include "RunningClient.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "support/ApplicationTestMain.h"

#include <QWebEngineView>

namespace {

// How often each of the application's windows was given a native window: once as it is first shown, and again each
// time the toolkit makes it anew.
class NativeWindowCount : public QObject
{
public:
    NativeWindowCount() { qApp->installEventFilter(this); }
    int of(QWidget *window) const { return m_counts.value(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window that gives up its native window hears of its id going too: only new ids count. Every object's
        // events pass here, also those of the web engine's objects, whose classes carry no type information: the
        // kind is read without a virtual call.
        if (event->type() != QEvent::WinIdChange || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->internalWinId())
            ++m_counts[widget];
        return false;
    }

private:
    QHash<QObject *, int> m_counts;
};

enum class Opening { MapPage, PolyvaneWindow };

} // namespace

// The windows that hold web pages and drawn pages keep their native window while such a page first opens in them: a
// window made anew loses its place and its maximised state with the window manager, and flickers.
class tst_WindowSurface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.start(QStringLiteral("Surface server"), RunningClient::Polls::OnDemand));
        m_client.server.waitForQuietLog();
    }
    void cleanupTestCase() { m_client.stop(); }
    void cleanup() { m_client.closeWindows(); }

    void serverWindowKeepsItsWindow_data()
    {
        QTest::addColumn<int>("opening");
        QTest::newRow("map page") << int(Opening::MapPage);
        QTest::newRow("Polyvane window") << int(Opening::PolyvaneWindow);
    }

    void serverWindowKeepsItsWindow()
    {
        QFETCH(int, opening);
        NativeWindowCount made;
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(window);
        if (Opening(opening) == Opening::MapPage) {
            window->navigateTo(Navigator::Maps, MapsNavigationParameters::create()->setMapId(810));
            QWebEngineView *web = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (web = window->findChild<QWebEngineView *>()) && web->isVisible(), TestWaits::bound);
            QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("Network Overview"), TestWaits::bound);
        } else {
            QVERIFY(m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage));
            QVERIFY(m_client.settle(m_client.windows->polyvaneWindow()));
        }
        expectMadeOnce(made, window);
    }

    // The window opens on the page it showed last, and then shows another.
    void polyvaneWindowKeepsItsWindow_data()
    {
        QTest::addColumn<Navigator::Destination>("first");
        QTest::addColumn<Navigator::Destination>("then");
        QTest::newRow("dashboard, details") << Navigator::PolyvaneDashboardPage << Navigator::PolyvaneDetailsPage;
        QTest::newRow("statistics, dashboard") << Navigator::PolyvaneStatisticsPage << Navigator::PolyvaneDashboardPage;
        QTest::newRow("statistics, details") << Navigator::PolyvaneStatisticsPage << Navigator::PolyvaneDetailsPage;
        QTest::newRow("devices, sets") << Navigator::PolyvaneDevicesPage << Navigator::PolyvaneSetsPage;
    }

    void polyvaneWindowKeepsItsWindow()
    {
        QFETCH(Navigator::Destination, first);
        QFETCH(Navigator::Destination, then);
        QVERIFY(m_client.polyvaneWindow(first));
        m_client.windows->polyvaneWindow()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.windows->polyvaneWindow(), TestWaits::bound);
        NativeWindowCount made;
        PolyvaneWindow *window = m_client.polyvaneWindow(then);
        QVERIFY(window);
        QVERIFY(m_client.settle(window));
        expectMadeOnce(made, window);
    }

private:
    static void expectMadeOnce(const NativeWindowCount &made, QWidget *window)
    {
        // The drawn children that the page's first frames make are made and shown by now.
        QCoreApplication::processEvents();
        QCOMPARE(made.of(window), 1);
        QVERIFY(window->isMaximized());
    }

    RunningClient m_client;
};

VRAX_APPLICATION_TEST_MAIN(tst_WindowSurface)
#include "tst_windowsurface.moc"
