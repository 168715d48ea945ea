#include "RunningClient.h"
#include "SentRequests.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/ChartLegendItem.h"
#include "desktop/charts/SunburstGraphItem.h"
#include "desktop/charts/SunburstView.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/SunburstAndValuesWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/ClickableWidget.h"
#include "support/ApplicationTestMain.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <functional>

namespace {

enum class PageKind { Probe, Group, Device, Sensor };

} // namespace

// The pages of the real client's server window as the navigation opens them: the window mapped and then maximised as
// a window manager does, the object named by the navigation. With no status poll in between, the page reads its object
// once.
class tst_PageOpeningRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.start(QStringLiteral("Pages server"), RunningClient::Polls::OnDemand));
        // An administrator's pages show their History tabs.
        CentralInformationManager::instance()->account(m_client.accountId)->setIsAdmin(true);
        m_client.server.waitForQuietLog();
    }
    void cleanupTestCase() { m_client.stop(); }
    void cleanup() { m_client.closeWindows(); }

    // The page reads the object's status and its comment once: the view that the navigation selects the row in shows
    // the page as the row is selected, and the navigation does not show it again. A window that showed another
    // object first shows the page as well.
    void navigationOpensThePageOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("probeFirst");
        QTest::newRow("probe") << int(PageKind::Probe) << false;
        QTest::newRow("device after the probe") << int(PageKind::Device) << true;
        QTest::newRow("device in a fresh window") << int(PageKind::Device) << false;
    }

    void navigationOpensThePageOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, probeFirst);
        if (probeFirst)
            QVERIFY(openPage(PageKind::Probe));
        m_client.server.clearRequests();
        QVERIFY(openPage(PageKind(kind)));
        const int objId = objIdOf(PageKind(kind));
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        // Asked, and once within a poll: a status poll that comes meanwhile (a busy machine makes that likelier)
        // lets the page ask again for what it changed.
        QVERIFY(RunningClient::sentFor(requests, QStringLiteral("/api/objectstatus.json"), objId) >= 1);
        QVERIFY(RunningClient::sentFor(requests, QStringLiteral("/api/getobjectproperty.htm"), objId) >= 1);
        const QString id = QString::number(objId);
        // The sensors of a device: the navigation opens its node in the tree, the page shows them, and the first poll
        // of a fresh window reloads the tree with the sensors of its open nodes.
        const QStringList asked { QStringLiteral("GET /api/objectstatus.json?id=%1&").arg(id),
            QStringLiteral("GET /api/getobjectproperty.htm?show=text&id=%1&").arg(id),
            QStringLiteral("GET /api/table.json?output=json&sortby=probegroupdevice&content=sensors&") };
        QVERIFY(noneSentTwice(requests, asked));
    }

    // A tab of a page, as the user clicks it, reads what it shows once.
    void tabReadsItsTableOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("request");
        const QString table = QStringLiteral("GET /api/table.json?output=json&sortby=");
        QTest::newRow("sensor log") << int(PageKind::Sensor) << "Log" << table + "-datetime&content=messages&";
        QTest::newRow("device history") << int(PageKind::Device) << "History" << table + "-datetime&content=history&";
        QTest::newRow("sensor history") << int(PageKind::Sensor) << "History" << table + "-datetime&content=history&";
    }

    void tabReadsItsTableOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, tab);
        QFETCH(QString, request);
        QVERIFY(openTab(PageKind(kind), tab, true));
        QVERIFY(askedOnce(m_client.server.requests(), request));
    }

    // A status poll's refresh reloads the page and its tab once: the view that holds the page and the page itself
    // both hear the refresh.
    void pollRefreshesThePageOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("request");
        const QString messages = QStringLiteral("GET /api/table.json?output=json&sortby=-datetime&content=messages&");
        const QString sensor
            = QStringLiteral("GET /api/table.json?output=json&sortby=probegroupdevice&content=sensorxref&");
        QTest::newRow("sensor overview") << int(PageKind::Sensor) << "Overview" << sensor;
        QTest::newRow("sensor log") << int(PageKind::Sensor) << "Log" << messages;
        QTest::newRow("sensor log, its sensor") << int(PageKind::Sensor) << "Log" << sensor;
        QTest::newRow("device overview")
            << int(PageKind::Device) << "Overview"
            << QStringLiteral("GET /api/objectstatus.json?id=%1&").arg(objIdOf(PageKind::Device));
    }

    void pollRefreshesThePageOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, tab);
        QFETCH(QString, request);
        SingleServerWindow *window = openTab(PageKind(kind), tab, false);
        QVERIFY(window);
        m_client.server.clearRequests();
        VraxDesktopApplication::instance()->refreshAccount(m_client.accountId);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_client.server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty(), TestWaits::bound);
        QVERIFY(m_client.settle(window));
        m_client.server.waitForQuietLog(quietSpanMs);
        QVERIFY(askedOnce(m_client.server.requests(), request));
    }

    // A page that the click on another row of the tree replaced asks nothing at the next poll, whose refresh goes to
    // the page shown now; shown again, the page reads what that poll announced.
    void replacedPageAsksNothingAtAPoll_data()
    {
        QTest::addColumn<int>("replaced");
        QTest::addColumn<int>("shown");
        QTest::newRow("sensor replaced by the probe") << int(PageKind::Sensor) << int(PageKind::Probe);
        QTest::newRow("device replaced by the probe") << int(PageKind::Device) << int(PageKind::Probe);
        QTest::newRow("probe replaced by the sensor") << int(PageKind::Probe) << int(PageKind::Sensor);
    }

    void replacedPageAsksNothingAtAPoll()
    {
        QFETCH(int, replaced);
        QFETCH(int, shown);
        // The sensor's row is in the tree once the navigation to it has opened its parents.
        QVERIFY(openPage(PageKind::Sensor));
        SingleServerWindow *window = openPage(PageKind(replaced));
        QVERIFY(window);
        QVERIFY(RunningClient::clickTreeRow(window, m_client.server, objIdOf(PageKind(shown))));
        QTRY_VERIFY_WITH_TIMEOUT(showsPage(window, PageKind(shown)), TestWaits::bound);
        QVERIFY(m_client.settle(window));
        m_client.server.waitForQuietLog(quietSpanMs);
        m_client.server.clearRequests();
        m_client.poll(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_client.server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty(), TestWaits::bound);
        QVERIFY(m_client.settle(window));
        m_client.server.waitForQuietLog(quietSpanMs);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        const QByteArray sent = SentRequests::timeline(requests).join(QLatin1Char('\n')).toUtf8();
        QVERIFY2(askedFor(requests, objIdOf(PageKind(shown))), sent.constData());
        QVERIFY2(!askedFor(requests, objIdOf(PageKind(replaced))), sent.constData());
        m_client.server.clearRequests();
        QVERIFY(RunningClient::clickTreeRow(window, m_client.server, objIdOf(PageKind(replaced))));
        QTRY_VERIFY_WITH_TIMEOUT(showsPage(window, PageKind(replaced)), TestWaits::bound);
        QTRY_VERIFY_WITH_TIMEOUT(askedFor(m_client.server.requests(), objIdOf(PageKind(replaced))), TestWaits::bound);
    }

    // A tab opened while the timer's poll is on its way: the poll's refresh of the page leaves the tab, which was
    // read after the poll was sent, as it is.
    void tabOpenedDuringAPollReadsOnce_data() { tabReadsItsTableOnce_data(); }

    void tabOpenedDuringAPollReadsOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, tab);
        QFETCH(QString, request);
        SingleServerWindow *window = openPage(PageKind(kind));
        QVERIFY(window);
        QTabBar *tabs = shownTabBar(window);
        const int index = tabs ? tabIndex(tabs, tab) : -1;
        QVERIFY(index >= 0);
        m_client.server.setFault(QStringLiteral("/api/getstatus.htm"), VraxSim::Fault::delay(quietSpanMs));
        m_client.server.clearRequests();
        m_client.poll(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_client.server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty(), TestWaits::bound);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QTRY_VERIFY_WITH_TIMEOUT(wasAsked(m_client.server.requests(), request), TestWaits::bound);
        m_client.server.waitForQuietLog(2 * quietSpanMs);
        QVERIFY(m_client.settle(window));
        m_client.server.waitForQuietLog(quietSpanMs);
        m_client.server.clearFaults();
        QVERIFY(askedOnce(m_client.server.requests(), request));
    }

    // A tab the user chooses while the page that the navigation opened still loads: the tab reads its own data, and
    // the load's end leaves it as it is.
    void tabChosenWhileThePageLoadsReadsOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("pageLoad");
        // The Graphs tab's value tables, and the legend that the overview behind it would ask for too.
        const QString values = QStringLiteral("GET /api/table.json?output=json&sortby=-datetime&content=values&");
        const QString legend = QStringLiteral("GET /api/chartlegend.json?id=");
        const QString history = QStringLiteral("GET /api/table.json?output=json&sortby=-datetime&content=history&");
        const QString sensorLoad = QStringLiteral("/api/table.json");
        // The device and probe pages load their object's status.
        const QString statusLoad = QStringLiteral("/api/objectstatus.json");
        QTest::newRow("sensor graphs") << int(PageKind::Sensor) << "Graphs" << values << sensorLoad;
        QTest::newRow("sensor graphs, legend") << int(PageKind::Sensor) << "Graphs" << legend << sensorLoad;
        QTest::newRow("sensor history") << int(PageKind::Sensor) << "History" << history << sensorLoad;
        QTest::newRow("device graphs") << int(PageKind::Device) << "Graphs" << values << statusLoad;
        QTest::newRow("device graphs, legend") << int(PageKind::Device) << "Graphs" << legend << statusLoad;
        QTest::newRow("device history") << int(PageKind::Device) << "History" << history << statusLoad;
        QTest::newRow("probe graphs, legend") << int(PageKind::Probe) << "Graphs" << legend << statusLoad;
    }

    void tabChosenWhileThePageLoadsReadsOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, tab);
        QFETCH(QString, request);
        QFETCH(QString, pageLoad);
        // The page's own load answers late, as on a busy machine or a slow server.
        m_client.server.setFault(pageLoad, VraxSim::Fault::delay(quietSpanMs));
        m_client.server.clearRequests();
        SingleServerWindow *window
            = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objIdOf(PageKind(kind))));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(showsPage(window, PageKind(kind)) && shownTabBar(window), TestWaits::bound);
        QTabBar *tabs = shownTabBar(window);
        const int index = tabIndex(tabs, tab);
        QVERIFY(index >= 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QTRY_VERIFY_WITH_TIMEOUT(wasAsked(m_client.server.requests(), request), TestWaits::bound);
        m_client.server.waitForQuietLog(2 * quietSpanMs);
        m_client.server.clearFaults();
        QVERIFY(m_client.settle(window));
        m_client.server.waitForQuietLog(quietSpanMs);
        QVERIFY(askedOnce(m_client.server.requests(), request));
        // Back on the overview, its legend names the channels of its tiles.
        const int overview = tabIndex(tabs, QStringLiteral("Overview"));
        QVERIFY(overview >= 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(overview).center());
        QTRY_VERIFY_WITH_TIMEOUT(!shownLegendEntries(window).isEmpty(), TestWaits::bound);
    }

    // A status poll that crosses the load of a probe's page, which the navigation opens in a window that showed a
    // group: the object's status and the overview's pictures are each asked for once within the poll, and the overview
    // shows its pictures. A poll sent before the load announces nothing that the load does not show; one sent while the
    // page's status is on its way brings a refresh that asks for the status again, but the pictures were asked for
    // after the poll was sent.
    void pollDuringAProbeLoadAsksOnce_data()
    {
        QTest::addColumn<bool>("pollFirst");
        QTest::newRow("poll sent before the load") << true;
        QTest::newRow("poll sent while the page's status is on its way") << false;
    }

    void pollDuringAProbeLoadAsksOnce()
    {
        QFETCH(bool, pollFirst);
        const int probe = objIdOf(PageKind::Probe);
        SingleServerWindow *window = openPageCrossedByAPoll(probe, pollFirst);
        QVERIFY(window);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        QVERIFY(
            askedOnce(requests, QStringLiteral("GET /chart.png?type=graph&width=350&height=150&id=%1&").arg(probe)));
        QVERIFY(askedOnce(requests, QStringLiteral("GET /api/objectstatus.json?id=%1&").arg(probe)));
        const ProbeGroupWidget *page = RunningClient::shownPage<ProbeGroupWidget>(window);
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(shownPictures(page), 3, TestWaits::bound);
    }

    // The same for a device's page: its comment, its sensors and its pictures, which its load asks for once it has
    // the device's status, are each asked for once within the poll, also when the poll is answered while the comment
    // is still on its way; the poll's refresh asks for the status again when the poll was sent after the page had
    // asked for it, and the header shows the name that status brings. The overview shows its sensors and pictures.
    void pollDuringADeviceLoadAsksOnce_data()
    {
        QTest::addColumn<bool>("pollFirst");
        QTest::addColumn<QString>("heldBack");
        QTest::addColumn<int>("statusAsked");
        QTest::newRow("poll sent before the load") << true << QString() << 1;
        QTest::newRow("poll sent while the page's status is on its way") << false << QString() << 2;
        QTest::newRow("poll answered while the page's comment is on its way")
            << false << QStringLiteral("/api/getobjectproperty.htm") << 2;
    }

    void pollDuringADeviceLoadAsksOnce()
    {
        QFETCH(bool, pollFirst);
        QFETCH(QString, heldBack);
        QFETCH(int, statusAsked);
        const int device = objIdOf(PageKind::Device);
        const QString name = m_client.server.simulation().withState(
            [device](const VraxSim::DataSet &data, auto &, auto &) { return data.node(device)->name; });
        const QString renamed = QStringLiteral("Renamed after the poll");
        const auto rename = [this, device](const QString &to) {
            m_client.server.simulation().withState(
                [&](VraxSim::DataSet &data, auto &, auto &) { data.rename(device, to, QStringLiteral("vraxadmin")); });
        };
        // The server renames the device once the poll's answer has come: only a status asked for after that shows it.
        SingleServerWindow *window = openPageCrossedByAPoll(device, pollFirst, heldBack, [&] { rename(renamed); });
        rename(name);
        QVERIFY(window);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        const QString id = QString::number(device);
        QCOMPARE(RunningClient::sentFor(requests, QStringLiteral("/api/objectstatus.json"), device), statusAsked);
        QVERIFY(askedOnce(requests, QStringLiteral("GET /api/objectstatus.json?id=%1&").arg(id)));
        QVERIFY(askedOnce(requests, QStringLiteral("GET /api/getobjectproperty.htm?show=text&id=%1&").arg(id)));
        // Only the device's page asks for a sorted table of sensors here.
        QVERIFY(
            askedOnce(requests, QStringLiteral("GET /api/table.json?output=json&sortby=priority&content=sensors&")));
        QVERIFY(askedOnce(requests, QStringLiteral("GET /chart.png?type=graph&width=342&height=140&id=%1&").arg(id)));
        const DeviceWidget *page = RunningClient::shownPage<DeviceWidget>(window);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->overviewWidget()->sensorsTable()->model()->rowCount() > 0, TestWaits::bound);
        QTRY_COMPARE_WITH_TIMEOUT(shownDevicePictures(page), 3, TestWaits::bound);
        if (statusAsked > 1) {
            const auto *header = page->findChild<QLabel *>(QStringLiteral("nameLabel"));
            QVERIFY(header);
            QTRY_VERIFY_WITH_TIMEOUT(header->text().contains(renamed), TestWaits::bound);
        }
    }

    // A favourite device shown beside the Favourites list asks for its sensors once in each of a few polls.
    void favouriteDeviceAsksForItsSensorsOncePerPoll()
    {
        const int device = objIdOf(PageKind::Device);
        bool favourite = false;
        m_client.server.simulation().withState(
            [&](VraxSim::DataSet &data, auto &, auto &) { favourite = data.toggleFavorite(device); });
        QVERIFY(favourite);
        SingleServerWindow *window = m_client.serverWindow(Navigator::FavoriteDevices, nullptr);
        QVERIFY(window);
        m_client.poll(false);
        QTableView *list = nullptr;
        const auto listed = [&] {
            QWidget *view = window->navigator()->currentView();
            list = view ? view->findChild<QTableView *>(QStringLiteral("tableView")) : nullptr;
            return list && list->isVisible() && list->model()->rowCount() > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), TestWaits::bound);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QTRY_VERIFY_WITH_TIMEOUT(RunningClient::shownPage<DeviceWidget>(window), TestWaits::bound);
        QVERIFY(m_client.settle(window));
        m_client.server.waitForQuietLog(quietSpanMs);
        m_client.server.clearRequests();
        for (int poll = 1; poll <= 3; ++poll) {
            m_client.poll(true);
            QTRY_VERIFY_WITH_TIMEOUT(
                m_client.server.requests(QStringLiteral("/api/getstatus.htm")).size() == poll, TestWaits::bound);
            QVERIFY(m_client.settle(window));
            m_client.server.waitForQuietLog(quietSpanMs);
        }
        m_client.server.simulation().withState(
            [&](VraxSim::DataSet &data, auto &, auto &) { data.toggleFavorite(device); });
        QVERIFY(noneSentTwice(m_client.server.requests(),
            { QStringLiteral("GET /api/table.json?output=json&sortby=probegroupdevice&content=sensors&") }));
    }

private:
    // The tab bar of the page the window shows; null without one.
    static QTabBar *shownTabBar(QWidget *window)
    {
        const QList<QTabBar *> bars = window->findChildren<QTabBar *>(QStringLiteral("tabBar"));
        const auto shown = std::find_if(bars.cbegin(), bars.cend(), [](QTabBar *bar) { return bar->isVisible(); });
        return shown == bars.cend() ? nullptr : *shown;
    }

    // The entries of the legends the window shows.
    static QList<ChartLegendItem *> shownLegendEntries(QWidget *window)
    {
        QList<ChartLegendItem *> shown;
        QList<ChartLegendItem *> entries = window->findChildren<ChartLegendItem *>();
        // A probe's or group's overview holds its legend in the sunburst's scene, outside the window's own widgets.
        const ProbeGroupWidget *page = RunningClient::shownPage<ProbeGroupWidget>(window);
        const SunburstAndValuesWidget *overview = page ? page->overviewWidget() : nullptr;
        if (overview && overview->isVisible() && overview->legend())
            entries << overview->legend()->findChildren<ChartLegendItem *>();
        std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(shown),
            [](const ChartLegendItem *entry) { return entry->isVisible(); });
        return shown;
    }

    // The pictures in the side column of a probe's or group's overview.
    static int shownPictures(const ProbeGroupWidget *page)
    {
        const QList<QGraphicsItem *> items = page->overviewWidget()->sunburstView()->scene()->items();
        return int(std::count_if(items.cbegin(), items.cend(),
            [](QGraphicsItem *item) { return dynamic_cast<SunburstGraphItem *>(item) != nullptr; }));
    }

    // The pictures a device's overview shows.
    static int shownDevicePictures(const DeviceWidget *page)
    {
        int shown = 0;
        for (int graphId = 1; graphId <= 3; ++graphId) {
            const auto *label = page->overviewWidget()->graphWidget(graphId)->findChild<QLabel *>();
            shown += label && label->isVisible() && !label->pixmap().isNull() ? 1 : 0;
        }
        return shown;
    }

    // The object's page as the navigation opens it in a window that showed a group, with a status poll that crosses
    // its load: sent before the load, or once the page's status is on its way. Both answer late, the poll later than
    // the page's status: the page's reply comes before the poll's. What the path held back names answers later still,
    // after the poll; pollApplied runs once the poll's answer has come. The log holds the requests from just before the
    // navigation on, once the poll's refresh of the page has loaded too; null when the page did not show.
    SingleServerWindow *openPageCrossedByAPoll(
        int objId, bool pollFirst, const QString &heldBack = QString(), const std::function<void()> &pollApplied = {})
    {
        SingleServerWindow *window = openPage(PageKind::Group);
        if (!window)
            return nullptr;
        const QString status = QStringLiteral("/api/objectstatus.json");
        const QString poll = QStringLiteral("/api/getstatus.htm");
        m_client.server.setFault(status, VraxSim::Fault::delay(quietSpanMs));
        m_client.server.setFault(poll, VraxSim::Fault::delay(2 * quietSpanMs));
        if (!heldBack.isEmpty())
            m_client.server.setFault(heldBack, VraxSim::Fault::delay(3 * quietSpanMs));
        m_client.server.clearRequests();
        const auto sendPoll = [&] {
            m_client.poll(true);
            return QTest::qWaitFor([&] { return !m_client.server.requests(poll).isEmpty(); }, TestWaits::bound);
        };
        const auto statusAsked = [&] {
            return QTest::qWaitFor(
                [&] { return RunningClient::sentFor(m_client.server.requests(), status, objId) == 1; },
                TestWaits::bound);
        };
        const Account *account = CentralInformationManager::instance()->account(m_client.accountId);
        const bool crossed = (!pollFirst || sendPoll())
            && m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objId)) == window && statusAsked()
            && (pollFirst || sendPoll())
            && QTest::qWaitFor(
                [account] { return account->appliedStatusPoll() == account->statusPolls(); }, TestWaits::bound);
        if (crossed && pollApplied)
            pollApplied();
        // The poll's refresh of the page, and the late reply of what it asks.
        m_client.server.waitForQuietLog(2 * quietSpanMs);
        m_client.server.clearFaults();
        if (!crossed || !m_client.settle(window))
            return nullptr;
        m_client.server.waitForQuietLog(quietSpanMs);
        return window;
    }

    static int tabIndex(const QTabBar *tabs, const QString &text)
    {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index) == text)
                return index;
        }
        return -1;
    }

    // The object's page with the tab clicked, once it has loaded; the log holds the requests of the click alone when
    // asked to. Null when the tab could not be shown.
    SingleServerWindow *openTab(PageKind kind, const QString &tab, bool clickRequestsOnly)
    {
        SingleServerWindow *window = openPage(kind);
        QTabBar *tabs = window ? shownTabBar(window) : nullptr;
        const int index = tabs ? tabIndex(tabs, tab) : -1;
        if (index < 0)
            return nullptr;
        if (clickRequestsOnly)
            m_client.server.clearRequests();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        if (tabs->currentIndex() != index || !m_client.settle(window))
            return nullptr;
        m_client.server.waitForQuietLog(quietSpanMs);
        return window;
    }

    // Whether a request names the object.
    static bool askedFor(const QList<VraxSim::HttpRequest> &requests, int objId)
    {
        return std::any_of(requests.cbegin(), requests.cend(), [objId](const VraxSim::HttpRequest &sent) {
            return sent.item(QStringLiteral("id")) == QString::number(objId);
        });
    }

    static bool wasAsked(const QList<VraxSim::HttpRequest> &requests, const QString &start)
    {
        return std::any_of(requests.cbegin(), requests.cend(),
            [&](const VraxSim::HttpRequest &sent) { return SentRequests::requestKey(sent).startsWith(start); });
    }

    // True when the request was sent, and not twice within a poll.
    static bool askedOnce(const QList<VraxSim::HttpRequest> &requests, const QString &start)
    {
        const bool asked = wasAsked(requests, start);
        if (!asked)
            qWarning().noquote() << "not asked:" << start;
        return asked && noneSentTwice(requests, { start });
    }

    // True when no request that starts as one of these was sent twice within a poll; the doubles are printed.
    static bool noneSentTwice(const QList<VraxSim::HttpRequest> &requests, const QStringList &starts)
    {
        const QStringList twice = SentRequests::sentTwiceWithinAPoll(requests);
        const bool any = std::any_of(twice.cbegin(), twice.cend(), [&starts](const QString &key) {
            return std::any_of(
                starts.cbegin(), starts.cend(), [&key](const QString &start) { return key.startsWith(start); });
        });
        if (any)
            qWarning().noquote() << twice.join(QLatin1Char('\n'));
        return !any;
    }

    int objIdOf(PageKind kind)
    {
        switch (kind) {
        case PageKind::Probe:
            return m_client.server.firstNode(VraxSim::NodeKind::Probe).id;
        case PageKind::Group:
            return m_client.facts.sourceGroup;
        case PageKind::Device:
            return m_client.facts.devices.first();
        case PageKind::Sensor:
            break;
        }
        return m_client.server.firstNode(VraxSim::NodeKind::Sensor).id;
    }

    static bool showsPage(SingleServerWindow *window, PageKind kind)
    {
        switch (kind) {
        case PageKind::Probe:
        case PageKind::Group:
            return RunningClient::shownPage<ProbeGroupWidget>(window) != nullptr;
        case PageKind::Device:
            return RunningClient::shownPage<DeviceWidget>(window) != nullptr;
        case PageKind::Sensor:
            break;
        }
        return RunningClient::shownPage<SensorWidget>(window) != nullptr;
    }

    // The server window with the object's page, as the navigation opens it, once the page has loaded; null when it
    // did not open.
    SingleServerWindow *openPage(PageKind kind)
    {
        SingleServerWindow *window
            = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objIdOf(kind)));
        if (!window)
            return nullptr;
        const auto shown = [window, kind] { return showsPage(window, kind); };
        if (!QTest::qWaitFor(shown, TestWaits::bound) || !m_client.settle(window))
            return nullptr;
        m_client.server.waitForQuietLog(quietSpanMs);
        return window;
    }

    // Longer than every delay of the pages' own.
    static constexpr int quietSpanMs = 2000;

    RunningClient m_client;
};

VRAX_APPLICATION_TEST_MAIN(tst_PageOpeningRequests)
#include "tst_pageopeningrequests.moc"
