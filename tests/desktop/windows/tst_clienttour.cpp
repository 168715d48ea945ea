#include "RunningClient.h"
#include "SentRequests.h"
#include "desktop/app/TypeRegistration.h"
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/lifecycle/FirstRunWindow.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/GraphDialog.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/TicketWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/AbstractSensorView.h"
#include "desktop/views/BaseView.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/TicketsView.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/SettingsDialog.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/SpinnerWidget.h"
#include "support/AccessibleNames.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/KeptPicture.h"
#include "support/LoadedRows.h"
#include "support/PolyvaneTreeRows.h"
#include "support/ScreenFit.h"
#include "support/ShownWindows.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"
#include "support/ThemedGallery.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The span the client is watched in at the end, with nothing changing on the server.
constexpr int quietMinuteMs = 60000;
constexpr int repeatSpanMs = 5000;
constexpr int allowedRepeats = 2;
constexpr double allowedCoreShare = 0.02;
// Longer than the windows' own short delays (the graphs' resize debounce is half a second): a request that such a
// delay sends comes before a stop's requests are counted.
constexpr int stopQuietMs = 800;

enum class Stop {
    View,
    Probe,
    Group,
    Device,
    Sensor,
    OtherPage,
    Ticket,
    TwoDevices,
    PolyvaneView,
    PolyvaneGroup,
    PolyvaneTwoDevices,
    MenuEntry,
    GraphWindow,
    FirstRun,
};

// CPU seconds a thread of this process used, by the name the thread carries.
double threadCpuSeconds(const QString &name)
{
    const long ticks = sysconf(_SC_CLK_TCK);
    double seconds = 0;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        if (QString::fromUtf8(comm.readAll()).trimmed() != name)
            continue;
        // The fields after the command's closing bracket; user and system time are the 12th and 13th.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        seconds += double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / ticks;
    }
    return seconds;
}

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Requests sent more often than allowed with the same parameters within the span, the status poll aside.
QStringList repeatedRequests(const QList<VraxSim::HttpRequest> &requests)
{
    QMap<QString, QList<qint64>> times;
    for (const VraxSim::HttpRequest &request : requests) {
        if (!SentRequests::isStatusPoll(request))
            times[SentRequests::requestKey(request)].append(request.receivedMs);
    }
    QStringList repeated;
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        const QList<qint64> &sent = it.value();
        for (int i = allowedRepeats; i < sent.size(); ++i) {
            if (sent.at(i) - sent.at(i - allowedRepeats) < repeatSpanMs) {
                repeated << QStringLiteral("%1 times in %2 ms: %3")
                                .arg(allowedRepeats + 1)
                                .arg(sent.at(i) - sent.at(i - allowedRepeats))
                                .arg(it.key().left(300));
                break;
            }
        }
    }
    return repeated;
}

QString screenName()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The language the tour takes the client in: English unless its CTest entry names a catalogue ("de").
QString tourLanguage()
{
    return qEnvironmentVariable("VRAX_TOUR_LANGUAGE", QStringLiteral("en"));
}

// The themes the tour takes the client in: both, unless its CTest entry names one ("light" or "dark").
QList<bool> tourThemes()
{
    const QString theme = qEnvironmentVariable("VRAX_TOUR_THEME");
    if (theme.isEmpty())
        return { false, true };
    return { theme == QLatin1String("dark") };
}

} // namespace

// A tour of the real client as a new user takes it: the server window, the Polyvane window and the dialogs of the
// menus against the simulated server, maximised on the screen the test runs with (see the CMake entries), in both
// themes (or the one its entry names) and in the language its entry names. Every stop is checked for controls out of
// reach, combo lists that cut rows and markup shown as text, and every interactive control must have a name a screen
// reader can read (the counts are printed per stop); its picture is kept; at the end the client is watched for a quiet
// minute.
class tst_ClientTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The catalogue is installed before anything is built: views and menus take their texts at construction.
        if (tourLanguage() != QLatin1String("en")) {
            m_language = std::make_unique<InterfaceLanguage>(tourLanguage());
            QVERIFY2(m_language->isInstalled(), qPrintable(tourLanguage()));
        }
        QVERIFY(m_client.start(QStringLiteral("Tour server"), RunningClient::Polls::EveryMinute));
        // The server's user is an administrator, as the account form finds out when it adds the account: the pages
        // show their History tabs.
        CentralInformationManager::instance()->account(m_client.accountId)->setIsAdmin(true);
        m_probe = m_client.server.firstNode(VraxSim::NodeKind::Probe).id;
        m_sensor = m_client.server.firstNode(VraxSim::NodeKind::Sensor).id;
    }

    void cleanupTestCase() { m_client.stop(); }

    void stop_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("entry");

        for (const bool dark : tourThemes()) {
            const auto row = [dark](const QString &name) -> QTestData & {
                return ThemedGallery::themedRow(dark, "%s-%s", qPrintable(name));
            };
            const QList<QPair<const char *, Navigator::Destination>> views { { "devices", Navigator::Devices },
                { "libraries", Navigator::Libraries }, { "reports", Navigator::Reports },
                { "favorites", Navigator::FavoriteDevices }, { "sensors", Navigator::Sensors },
                { "alarms", Navigator::Alarms }, { "maps", Navigator::Maps }, { "logs", Navigator::Logs },
                { "tickets", Navigator::Tickets }, { "tools", Navigator::Tools } };
            for (const auto &[name, destination] : views)
                row(QLatin1String(name)) << int(Stop::View) << int(destination) << QString();
            row(QStringLiteral("probe")) << int(Stop::Probe) << 0 << QString();
            row(QStringLiteral("group")) << int(Stop::Group) << 0 << QString();
            row(QStringLiteral("device")) << int(Stop::Device) << 0 << QString();
            row(QStringLiteral("sensor")) << int(Stop::Sensor) << 0 << QString();
            // The sensors and alarms views open on one of their two pages; the other is a stop of its own.
            row(QStringLiteral("sensors-other-page")) << int(Stop::OtherPage) << int(Navigator::Sensors) << QString();
            row(QStringLiteral("alarms-other-page")) << int(Stop::OtherPage) << int(Navigator::Alarms) << QString();
            row(QStringLiteral("ticket")) << int(Stop::Ticket) << 0 << QString();
            row(QStringLiteral("multi-selection")) << int(Stop::TwoDevices) << 0 << QString();
            row(QStringLiteral("graph-window")) << int(Stop::GraphWindow) << 0 << QString();
            row(QStringLiteral("first-run")) << int(Stop::FirstRun) << 0 << QString();
            const QList<QPair<const char *, Navigator::Destination>> polyvane { { "polyvane-dashboard",
                                                                                    Navigator::PolyvaneDashboardPage },
                { "polyvane-details", Navigator::PolyvaneDetailsPage },
                { "polyvane-sets", Navigator::PolyvaneSetsPage },
                { "polyvane-statistics", Navigator::PolyvaneStatisticsPage },
                { "polyvane-overview", Navigator::PolyvaneDevicesPage } };
            for (const auto &[name, page] : polyvane)
                row(QLatin1String(name)) << int(Stop::PolyvaneView) << int(page) << QString();
            row(QStringLiteral("polyvane-group")) << int(Stop::PolyvaneGroup) << 0 << QString();
            row(QStringLiteral("polyvane-multi-selection")) << int(Stop::PolyvaneTwoDevices) << 0 << QString();
            // The dialogs the menus open; entries that start a web browser or ask the update service are left out.
            const QStringList entries { QStringLiteral("Settings"), QStringLiteral("Configuration Import && Export"),
                QStringLiteral("Quick Tips"), QStringLiteral("About"), QStringLiteral("Configuration Viewer"),
                QStringLiteral("Contact Support"), QStringLiteral("Probe Transfer"),
                QStringLiteral("Template Transfer") };
            for (const QString &entry : entries) {
                row(QStringLiteral("menu-")
                    + QString(entry).remove(QLatin1Char('&')).replace(QLatin1Char(' '), QLatin1Char('-')).toLower())
                    << int(Stop::MenuEntry) << 0 << entry;
            }
        }
    }

    void stop()
    {
        QFETCH(bool, dark);
        QFETCH(int, kind);
        QFETCH(int, target);
        QFETCH(QString, entry);

        useTheme(dark);
        m_faults.clear();
        m_stop = QString::fromLatin1(QTest::currentDataTag());
        // The requests of this stop alone, counted once the last of them has come; the minute's polls wait for the
        // checkpoints, so that a poll's refresh is counted on its own.
        m_countRequests = true;
        m_client.holdTicks(true);
        // A poll held at the last stop's end goes out before this stop's steps, which must not wait for it.
        if (m_client.hasHeldTick() && !m_client.pollHeldTick())
            QFAIL("the held poll's status was not applied");
        m_client.server.waitForQuietLog(stopQuietMs);
        m_client.server.clearRequests();
        switch (Stop(kind)) {
        case Stop::View:
            showServerView(Navigator::Destination(target));
            break;
        case Stop::Probe:
            showObjectPage<ProbeGroupWidget>(m_probe);
            break;
        case Stop::Group:
            showObjectPage<ProbeGroupWidget>(m_client.facts.sourceGroup);
            break;
        case Stop::Device:
            showObjectPage<DeviceWidget>(m_client.facts.devices.first());
            break;
        case Stop::Sensor:
            showObjectPage<SensorWidget>(m_sensor);
            break;
        case Stop::OtherPage:
            showOtherPage(Navigator::Destination(target));
            break;
        case Stop::Ticket:
            showTicket();
            break;
        case Stop::TwoDevices:
            showTwoDevices();
            break;
        case Stop::PolyvaneView:
            showPolyvaneView(Navigator::Destination(target));
            break;
        case Stop::PolyvaneGroup:
            showPolyvanePage<ProbeGroupWidget>({ m_client.facts.sourceGroup });
            break;
        case Stop::PolyvaneTwoDevices:
            showPolyvanePage<MultiSelectDetailsWidget>(m_client.facts.devices.mid(0, 2));
            break;
        case Stop::MenuEntry:
            openFromMenu(entry);
            break;
        case Stop::GraphWindow:
            openGraphWindow();
            break;
        case Stop::FirstRun:
            showFirstRunWindow();
            break;
        }
        if (QTest::currentTestFailed())
            return;
        for (const QString &fault : std::as_const(m_faults))
            qWarning().noquote() << fault;
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    }

    // With nothing changing on the server, the open windows ask for nothing twice in a row and leave the core idle.
    void quietMinute()
    {
        if (m_language)
            QSKIP("The quiet minute is watched in the English tour; a catalogue changes no request.");
        useTheme(false);
        m_countRequests = false;
        m_client.holdTicks(false);
        showObjectPage<DeviceWidget>(m_client.facts.devices.first());
        showPolyvaneView(Navigator::PolyvaneDashboardPage);
        m_client.server.waitForQuietLog();
        m_client.server.clearRequests();
        const double serverBefore = threadCpuSeconds(QStringLiteral("SimulatedServer"));
        const double before = processCpuSeconds();
        QElapsedTimer watched;
        watched.start();
        // Not a wait for a condition: the minute is what is measured. The client idles in its event loop, which sleeps
        // until something is due; QTest::qWait instead wakes every 10 ms to look for events, and those wakes alone
        // cost about 2 % of a core that the client would be charged for.
        QEventLoop idle;
        QTimer::singleShot(quietMinuteMs, &idle, &QEventLoop::quit);
        idle.exec();
        const double used
            = processCpuSeconds() - before - (threadCpuSeconds(QStringLiteral("SimulatedServer")) - serverBefore);
        const double share = used / (watched.elapsed() / 1000.0);
        const QStringList repeated = repeatedRequests(m_client.server.requests());
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QLatin1Char('\n'))));
        QVERIFY2(share < allowedCoreShare,
            qPrintable(QStringLiteral("%1 % of one core in the quiet minute").arg(share * 100, 0, 'f', 1)));
    }

private:
    // Windows are built in the theme of the start, as the client builds them: a change of theme opens them anew.
    void useTheme(bool dark)
    {
        if (m_theme && m_dark == dark)
            return;
        m_client.closeWindows();
        m_theme.reset();
        m_theme = std::make_unique<ThemedGallery::Run>(dark);
        m_theme->stopCollecting();
        m_dark = dark;
    }

    void settle(QWidget *window)
    {
        if (!m_client.settle(window))
            m_faults << QStringLiteral("%1: still loading after %2 s").arg(m_stop).arg(TestWaits::bound / 1000);
    }

    void checkpoint(QWidget *window, const QString &place = QString())
    {
        settle(window);
        const QString name = place.isEmpty() ? m_stop : m_stop + QLatin1Char('-') + place;
        countRequests(name);
        for (const QString &fault : ScreenFit::allFaults(window))
            addFault(name, fault);
        checkNames(window, name);
        keepPicture(window->grab().toImage(), pictureName(name));
        pollHeldTick(name, [this, window] { settle(window); });
    }

    // The minute's poll that came while the step to the checkpoint was under way goes out now, and the requests of
    // its refresh are counted on their own: a step's requests never race a poll, whose boundary the request rule
    // cannot read (a request asked just before a poll may reach the server after the poll's answer).
    void pollHeldTick(const QString &checkpoint, const std::function<void()> &settleWindow)
    {
        if (!m_countRequests || !m_client.hasHeldTick())
            return;
        if (!m_client.pollHeldTick())
            m_faults << QStringLiteral("%1: the poll's status not applied after %2 s")
                            .arg(checkpoint)
                            .arg(TestWaits::bound / 1000);
        settleWindow();
        countRequests(checkpoint + QStringLiteral("-poll"));
    }

    // The requests that the step to the checkpoint caused, from the stop's start or the last checkpoint on: none is
    // sent twice within one poll.
    void countRequests(const QString &checkpoint)
    {
        // The quiet minute watches its requests in a span of its own.
        if (!m_countRequests)
            return;
        m_client.server.waitForQuietLog(stopQuietMs);
        const QList<VraxSim::HttpRequest> requests = m_client.server.requests();
        m_client.server.clearRequests();
        qInfo().noquote() << QStringLiteral("requests of %1: %2").arg(checkpoint).arg(requests.size());
        const QStringList twice = SentRequests::sentTwiceWithinAnAnsweredPoll(requests);
        for (const QString &request : twice)
            addFault(checkpoint, QStringLiteral("sent twice within one poll: %1").arg(request));
        // The order in which they came shows where the polls lay between the two.
        if (!twice.isEmpty()) {
            for (const QString &line : SentRequests::timeline(requests))
                qInfo().noquote() << QStringLiteral("requests of %1: %2").arg(checkpoint, line);
        }
    }

    void addFault(const QString &checkpoint, const QString &fault)
    {
        m_faults << QStringLiteral("%1: %2").arg(checkpoint, fault);
    }

    static QString pictureName(const QString &stop)
    {
        return QStringLiteral("%1-%2-%3").arg(screenName(), tourLanguage(), stop);
    }

    void checkNames(QObject *window, const QString &name)
    {
        const AccessibleNames::Census census = AccessibleNames::census(window);
        qInfo().noquote() << QStringLiteral("accessible names of %1: %2 controls, %3 unnamed")
                                 .arg(name)
                                 .arg(census.controls)
                                 .arg(census.unnamed.size());
        for (const QString &control : census.unnamed)
            m_faults << QStringLiteral("%1: no accessible name: %2").arg(name, control);
        for (const QString &control : census.detached)
            m_faults << QStringLiteral("%1: not among its parent's children: %2").arg(name, control);
    }

    // A QML window has loaded once no busy indicator of it runs.
    static bool quickBusy(QQuickWindow *window)
    {
        QList<QQuickItem *> pending { window->contentItem() };
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickBusyIndicator") && item->property("running").toBool())
                return true;
            pending << item->childItems();
        }
        return false;
    }

    void checkpoint(QQuickWindow *window)
    {
        settle(window);
        countRequests(m_stop);
        for (const QString &fault : ScreenFit::allFaults(window))
            addFault(m_stop, fault);
        checkNames(window, m_stop);
        keepPicture(window->grabWindow(), pictureName(m_stop));
        pollHeldTick(m_stop, [this, window] { settle(window); });
    }

    void settle(QQuickWindow *window)
    {
        if (!QTest::qWaitFor([window] { return !quickBusy(window); }, TestWaits::bound))
            m_faults << QStringLiteral("%1: still loading after %2 s").arg(m_stop).arg(TestWaits::bound / 1000);
    }

    // Every tab of the page once, each a checkpoint of its own. The tab bar stays where it is while the page below it
    // changes: a bar that moved would leave the next click where it was on nothing.
    void visitTabs(QWidget *window, QWidget *page)
    {
        auto *tabs = page->findChild<QTabBar *>(QStringLiteral("tabBar"));
        QVERIFY(tabs);
        std::optional<QPoint> first;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            const QString place = tabs->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
            checkpoint(window, place);
            const QPoint at = tabs->mapTo(window, QPoint(0, 0));
            if (!first)
                first = at;
            else if (at != *first)
                addFault(m_stop + QLatin1Char('-') + place,
                    QStringLiteral("the tab bar moved from x %1, y %2 to x %3, y %4")
                        .arg(first->x())
                        .arg(first->y())
                        .arg(at.x())
                        .arg(at.y()));
        }
        tabs->setCurrentIndex(0);
    }

    void showServerView(Navigator::Destination destination)
    {
        SingleServerWindow *window = m_client.serverWindow(destination, nullptr);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->navigator()->currentView(), TestWaits::bound);
        checkpoint(window);
    }

    template<typename Page> void showObjectPage(int objId)
    {
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objId));
        QVERIFY(window);
        Page *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = RunningClient::shownPage<Page>(window)) != nullptr, TestWaits::bound);
        visitTabs(window, page);
    }

    // The view the window shows, once it shows one of that class; null when it does not.
    template<typename View> static View *currentView(SingleServerWindow *window)
    {
        View *view = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (view = qobject_cast<View *>(window->navigator()->currentView())) != nullptr; },
            TestWaits::bound);
        return shown ? view : nullptr;
    }

    // The page of the view that it does not open on: the table when it opens on the list, and the other way round.
    void showOtherPage(Navigator::Destination destination)
    {
        SingleServerWindow *window = m_client.serverWindow(destination, nullptr);
        QVERIFY(window);
        auto *view = currentView<AbstractSensorView>(window);
        QVERIFY(view);
        auto *toggle = view->findChild<QToolButton *>(QStringLiteral("viewButton"));
        QVERIFY(toggle);
        toggle->click();
        checkpoint(window);
        // The next tour finds the view as a user left it before.
        toggle->click();
    }

    // A ticket opened from the list, its page beside the list.
    void showTicket()
    {
        SingleServerWindow *window = m_client.serverWindow(Navigator::Tickets, nullptr);
        QVERIFY(window);
        auto *view = currentView<TicketsView>(window);
        QVERIFY(view);
        auto *list = view->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->model() && hasLoadedRows(list->model()), TestWaits::bound);
        list->selectionModel()->select(
            list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTRY_VERIFY_WITH_TIMEOUT(RunningClient::shownPage<TicketWidget>(window), TestWaits::bound);
        checkpoint(window);
    }

    void showTwoDevices()
    {
        SingleServerWindow *window
            = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(m_client.facts.devices.at(0)));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(RunningClient::shownPage<DeviceWidget>(window), TestWaits::bound);
        auto *view = qobject_cast<BaseView *>(window->navigator()->currentView());
        QVERIFY(view && view->selectionModel());
        QItemSelectionModel *selection = view->selectionModel();
        QModelIndex second;
        QTRY_VERIFY_WITH_TIMEOUT(
            (second = findObject(selection->model(), m_client.facts.devices.at(1))).isValid(), TestWaits::bound);
        selection->select(second, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        MultiSelectDetailsWidget *pane = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (pane = RunningClient::shownPage<MultiSelectDetailsWidget>(window)) != nullptr, TestWaits::bound);
        visitTabs(window, pane);
    }

    static QModelIndex findObject(const QAbstractItemModel *model, int objId)
    {
        const QModelIndexList found
            = model->match(model->index(0, 0), ObjectRoles::ObjIdRole, objId, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }

    void showPolyvaneView(Navigator::Destination page)
    {
        PolyvaneWindow *window = m_client.polyvaneWindow(page);
        QVERIFY(window);
        checkpoint(window);
    }

    // The page the Overview of the Polyvane window shows for these objects of the source group, tab by tab.
    template<typename Page> void showPolyvanePage(const QList<int> &objIds)
    {
        PolyvaneWindow *window = m_client.polyvaneWindow(Navigator::PolyvaneDevicesPage);
        QVERIFY(window);
        auto *devices = qobject_cast<PolyvaneDevicesView *>(window->currentPage());
        QVERIFY(devices);
        QTRY_VERIFY_WITH_TIMEOUT(
            openTowards(devices, m_client.accountId, m_client.facts.sourceGroup), TestWaits::bound);
        QItemSelectionModel *selection = devices->treeView()->selectionModel();
        selection->clear();
        for (const int objId : objIds) {
            QModelIndex row;
            QTRY_VERIFY_WITH_TIMEOUT(
                (row = devices->proxy()->mapFromSource(devices->model()->indexForObject(objId, m_client.accountId)))
                    .isValid(),
                TestWaits::bound);
            selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        Page *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = RunningClient::shownPage<Page>(window)) != nullptr, TestWaits::bound);
        visitTabs(window, page);
    }

    // The new window a menu entry opened, checked while it is open (a modal one runs its own loop) and closed.
    void openFromMenu(const QString &entry)
    {
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(window);
        QAction *action = menuEntry(window->menuBar()->actions(), entry);
        QVERIFY2(action, qPrintable(entry));
        QVERIFY2(action->isEnabled(), qPrintable(entry));
        const QSet<QObject *> before = ShownWindows::all();
        bool visited = false;
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, [&] {
            QObject *opened = ShownWindows::newOne(before);
            if (!opened)
                return;
            poll.stop();
            if (auto *settings = qobject_cast<SettingsDialog *>(opened)) {
                visitSettingsPages(settings);
                settings->reject();
            } else if (auto *widget = qobject_cast<QWidget *>(opened)) {
                checkpoint(widget);
                if (auto *dialog = qobject_cast<QDialog *>(widget))
                    dialog->reject();
                widget->close();
            } else if (auto *quick = qobject_cast<QQuickWindow *>(opened)) {
                if (!QTest::qWaitForWindowExposed(quick, TestWaits::bound))
                    m_faults << QStringLiteral("%1: the window never showed").arg(m_stop);
                m_client.server.waitForQuietLog();
                checkpoint(quick);
                quick->close();
            }
            visited = true;
        });
        poll.start();
        action->trigger();
        QTRY_VERIFY2_WITH_TIMEOUT(visited, qPrintable(entry), TestWaits::bound);
    }

    // Every page of the settings, each a checkpoint of its own.
    void visitSettingsPages(SettingsDialog *settings)
    {
        const QList<QPair<const char *, SettingsDialog::Page>> pages { { "accounts", SettingsDialog::Accounts },
            { "certificates", SettingsDialog::Certificates }, { "user-interface", SettingsDialog::UserInterface },
            { "notifications", SettingsDialog::Notifications }, { "sso", SettingsDialog::Sso },
            { "device-tools", SettingsDialog::DeviceTools } };
        for (const auto &[name, page] : pages) {
            settings->selectPage(page);
            checkpoint(settings, QLatin1String(name));
        }
    }

    // The window of a first start, beside the server's; it needs nothing but itself.
    void showFirstRunWindow()
    {
        FirstRunWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        checkpoint(&window);
    }

    static QAction *menuEntry(const QList<QAction *> &actions, const QString &text)
    {
        for (QAction *action : actions) {
            if (action->text() == text || action->text() == QCoreApplication::translate("MenuHelper", qPrintable(text)))
                return action;
            if (action->menu()) {
                if (QAction *found = menuEntry(action->menu()->actions(), text))
                    return found;
            }
        }
        return nullptr;
    }

    // The live graph window of a device, as a click on a graph of its overview opens it.
    void openGraphWindow()
    {
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(window);
        const QSet<QObject *> before = ShownWindows::all();
        m_client.windows->openObjectWindow(m_client.accountId, m_client.facts.devices.first(),
            { { QStringLiteral("liveInterval"), 60 }, { QStringLiteral("objectText"), QStringLiteral("Tour server") },
                { QStringLiteral("secondText"), serverName(m_client.server, m_client.facts.devices.first()) },
                { QStringLiteral("status"), 0 }, { QStringLiteral("graphIndex"), 0 },
                { QStringLiteral("flagA"), false }, { QStringLiteral("flagB"), false },
                { QStringLiteral("parent"), QVariant::fromValue<QWidget *>(window) } });
        QObject *opened = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((opened = ShownWindows::newOne(before)) != nullptr, TestWaits::bound);
        auto *graph = qobject_cast<QWidget *>(opened);
        QVERIFY(graph);
        // Its picture comes once the legend and the window's size have settled.
        const auto *picture = graph->findChild<QLabel *>(QStringLiteral("graphContainer"));
        QVERIFY(picture);
        QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap().isNull(), TestWaits::bound);
        checkpoint(graph);
        graph->close();
    }

    std::unique_ptr<InterfaceLanguage> m_language;
    RunningClient m_client;
    std::unique_ptr<ThemedGallery::Run> m_theme;
    bool m_dark = false;
    int m_probe = -1;
    int m_sensor = -1;
    QString m_stop;
    bool m_countRequests = false;
    QStringList m_faults;
};

VRAX_APPLICATION_TEST_MAIN(tst_ClientTour)
#include "tst_clienttour.moc"
