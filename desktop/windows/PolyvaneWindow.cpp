/*
 * The main window that shows all servers together, with its pages in a central stack, the
 * navigation in a left dock, and the banner, search field and status bar in a top one. Navigation,
 * jumps and the stored view go through setView, which has showView make a page on first use and
 * bring it forward. The search page leaves m_currentView alone, so closing a search can return to
 * that view. Accounts are tracked by id and their statuses summed for the status bar. Geometry is
 * stored on each move, resize or state change, the dock layout and view on close.
 */
#include "desktop/windows/PolyvaneWindow.h"

#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/Clipboard.h"
#include "desktop/core/StatusStore.h"
#include "desktop/dashboard/DashboardWidgetModel.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/PolyvaneQmlResources.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/dashboard/PolyvaneSearchPage.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dashboard/QuickPageTabOut.h"
#include "desktop/dashboard/QuickSceneTeardown.h"
#include "desktop/dashboard/SensorsReportWidget.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/InfoBanner.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "desktop/windows/DrawnPageSurface.h"
#include "desktop/windows/MenuHelper.h"
#include "desktop/windows/StatusBar.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QQmlEngine>
#include <QQuickItem>
#include <QReadLocker>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtQuickWidgets/QQuickWidget>

namespace {

// The group and the keys below name values in the user's stored settings; under a changed name the
// old value is no longer found and the default applies.
const QString polyvaneWindowGroup = QStringLiteral("multiCore");
const QString polyvaneGeometryKey = QStringLiteral("polyvaneWindowGeometry");
const QString polyvaneMaximizedKey = QStringLiteral("polyvaneWindowMaximized");
const QString polyvaneStateKey = QStringLiteral("polyvaneWindowState");
const QString polyvaneViewKey = QStringLiteral("view");
// Given to both saveState and restoreState. Qt refuses a layout stored under another number, so
// raising it discards layouts that no longer fit the docks.
constexpr int polyvaneDockStateVersion = 1;
// The devices view of a server window.
constexpr int polyvaneDevicesObjectType = 6;

} // namespace

// The order matters: the dashboard model reaches the singleton before a page can be made,
// setupForm makes the widgets used by the rest, restoreSettings only chooses the view, and setView
// shows it at the end, when the accounts are in.
PolyvaneWindow::PolyvaneWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_manager(CentralInformationManager::instance())
    , m_clipboard(new Clipboard)
{
    connect(this, &PolyvaneWindow::enqueUpdateForId, &m_updateQueue, &UpdateQueue::onEnqueUpdateForId);
    connect(this, &PolyvaneWindow::enqueUpdateForIds, &m_updateQueue, &UpdateQueue::onEnqueUpdateForIds);

    // Made before setupForm, because resizeEvent and showPage use it without a check.
    m_messageContainer = new AppMessageContainerWidget(this);
    m_messageContainer->hide();
    followEventBus(this, this, m_messageContainer);

    // The pages take the theme once, as the window opens.
    PolyvaneSingleton::instance()->setDarkThemeInUse(VraxDesktopApplication::instance()->darkModeActive());
    m_dashboardModel = new DashboardWidgetModel(this);
    PolyvaneSingleton::instance()->setDashboardWidgetModel(m_dashboardModel);

    setupForm();
    restoreSettings();
    m_searchController = new PolyvaneSearchController(this);
    m_searchController->attachSearchField(m_searchInput);
    // The search connections are queued, so the page changes only after the controller has
    // finished its own work and returned to the event loop.
    connect(m_searchController, &PolyvaneSearchController::jumpTo, this, &PolyvaneWindow::jumpToObject,
        Qt::QueuedConnection);
    connect(m_searchController, &PolyvaneSearchController::searchActivated, this, &PolyvaneWindow::showSearchPage,
        Qt::QueuedConnection);
    // Reads m_currentView when it runs, not when the signal is sent. If navigationChanged has
    // ended the search and set another view by then, that new view is the one shown.
    connect(
        m_searchController, &PolyvaneSearchController::searchClosed, this, [this] { setView(m_currentView); },
        Qt::QueuedConnection);

    auto *find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    find->setAutoRepeat(false);
    connect(find, &QShortcut::activated, m_searchInput, [this] { focusFromShortcut(m_searchInput); });
    const QString findKeys = QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText);
    // With Ctrl+F as the find key the field reads "Ctrl+F to search"; on a platform without such a
    // key it keeps the hint given in setupForm.
    if (!findKeys.isEmpty())
        m_searchInput->setPlaceholderText(tr("%1 to search").arg(findKeys));

    m_statusBar->clearViewName();
    m_statusBar->setServerContentVisible(true);
    m_statusBar->setSearchVisible(false);
    m_statusBar->setOverallMode(true);
    m_statusBar->hideBackButton();

    setStyleSheet(qApp->styleSheet());
    m_topDock->setStyleSheet(qApp->styleSheet());

    // The id -1 marks a window of all servers: its File menu has no setup entry, and its Servers
    // menu opens any server chosen.
    m_menuHelper = new MenuHelper(menuBar(), -1, this);
    m_menuHelper->accountsChanged();

    auto *closeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeShortcut->setContext(Qt::WindowShortcut);
    closeShortcut->setAutoRepeat(false);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);

    for (Account *account : m_manager->accounts())
        addAccount(account);
    // Queued, so it runs once the event loop is reached, after addAccount has asked for the set
    // sync of the accounts present now.
    QMetaObject::invokeMethod(PolyvaneSetStorage::instance(), &PolyvaneSetStorage::init, Qt::QueuedConnection);
    // Accounts already known were added by the loop above; addAccount ignores one that is reported
    // a second time.
    connect(m_manager, &CentralInformationManager::accountsChanged, this, &PolyvaneWindow::updatedAccounts);
    connect(
        m_navigationWidget, &NavigationMulticoreWidget::navigationChanged, this, &PolyvaneWindow::navigationChanged);
    connect(m_navigationWidget, &NavigationMulticoreWidget::configShareRequested, this, [] {
        // A window without the application's window manager (in a test) has nothing to open it with.
        if (auto *manager = qobject_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager()))
            manager->openConfigShareDialog();
    });

    AppSettings settings;
    settings.beginGroup(polyvaneWindowGroup);
    // Needs the docks from setupForm, since Qt matches a stored layout to docks by their object
    // names. On a first start the stored value is empty and the layout stays as built.
    restoreState(settings.value(polyvaneStateKey).toByteArray(), polyvaneDockStateVersion);
    settings.endGroup();
    setView(m_currentView);
}

PolyvaneWindow::~PolyvaneWindow()
{
    // Done while the scenes still exist, so before the pages are deleted below.
    for (QQuickWidget *page : m_pages->findChildren<QQuickWidget *>())
        QuickSceneTeardown::hideEveryItem(page->quickWindow(), page->rootObject());
    // The pages go before the dashboard's model, which the dashboard's page still reads.
    delete m_pages;
    // The model is a child of this window and is freed after this body has run; the singleton must
    // not keep its address.
    PolyvaneSingleton::instance()->setDashboardWidgetModel(nullptr);
}

// Decides which navigation entries are enabled and whether a stored view may be reopened. A type
// accepted here needs a branch in createView, or showView gets no page and the previous one stays
// in front.
bool PolyvaneWindow::isViewAvailable(int type)
{
    return type == DASHBOARD_VIEW || type == DETAILS_VIEW || type == STATISTICS_VIEW || type == SETS_VIEW
        || type == DEVICES_VIEW;
}

void PolyvaneWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PolyvaneWindow"));
    // The size for a first start; restoreSettings replaces it when a geometry has been stored.
    resize(884, 609);
    // The dashboard, sets and search pages are Qt Quick pages; the details' sensor page shows web pages.
    DrawnPageSurface::prepare(this);
    setMinimumSize(0, 0);
    setLayoutDirection(Qt::LeftToRight);
    setDockNestingEnabled(false);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    setWindowTitle(QStringLiteral("Polyvane"));

    // Every page lives in this stack from its making to the window's end. A Qt Quick page taken out of the window,
    // even for a moment, gets a new scene window from Qt, and the accessible objects a screen reader holds of the
    // old one would point at nothing.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(m_pages);

    m_navigationWidget = new NavigationMulticoreWidget(this);
    m_navigationWidget->setObjectName(QStringLiteral("navigationMulticoreWidget"));
    m_navigationWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A destination is PolyvaneDashboardPage plus the view's number, and navigationChanged
    // subtracts it again, so both enumerations must keep their values in the same order.
    for (int type = DASHBOARD_VIEW; type <= DEVICES_VIEW; ++type)
        m_navigationWidget->setDestinationEnabled(
            Navigator::Destination(Navigator::PolyvaneDashboardPage + type), isViewAvailable(type));
    m_navigationDock
        = addPlainDock(this, QStringLiteral("navigationDockWidget"), m_navigationWidget, Qt::LeftDockWidgetArea);

    auto *topContents = new QWidget;
    topContents->setObjectName(QStringLiteral("topDockWidgetContents"));
    auto *topLayout = new QVBoxLayout(topContents);
    topLayout->setObjectName(QStringLiteral("topDockWidgetContentsLayout"));
    topLayout->setSpacing(10);
    topLayout->setSizeConstraint(QLayout::SetMaximumSize);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_infoBanner = new InfoBanner(topContents);
    m_infoBanner->setObjectName(QStringLiteral("infoBanner"));
    m_infoBanner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_infoBanner->setSizeIncrement(0, 68);
    m_infoBanner->setBaseSize(0, 68);
    topLayout->addWidget(m_infoBanner);
    auto *bar = new QWidget(topContents);
    bar->setObjectName(QStringLiteral("statusAndSearchBar"));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    // Takes up the spare width and so pushes the search field, at most 450 wide, and the status
    // bar to the right edge.
    barLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_searchInput = new SearchLineEdit(bar);
    m_searchInput->setObjectName(QStringLiteral("searchInput"));
    m_searchInput->setMaximumSize(450, QWIDGETSIZE_MAX);
    m_searchInput->setClearButtonEnabled(true);
    setFieldHint(m_searchInput, tr("Search"));
    barLayout->addWidget(m_searchInput);
    m_statusBar = new StatusBar(bar);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_statusBar->setBaseSize(0, 0);
    barLayout->addWidget(m_statusBar);
    topLayout->addWidget(bar);
    m_topDock = addPlainDock(this, QStringLiteral("topDockWidget"), topContents, Qt::TopDockWidgetArea);
}

void PolyvaneWindow::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(polyvaneWindowGroup);
    const bool maximized = settings.value(polyvaneMaximizedKey, false).toBool();
    // The stored geometry is the one of the normal window, also for a window that opens maximised: it is where the
    // window goes when it is no longer maximised.
    restoreGeometry(settings.value(polyvaneGeometryKey).toByteArray());
    // Only remembered here: the page is not made until the constructor calls setView at its end.
    m_currentView = settings.value(polyvaneViewKey, DASHBOARD_VIEW).toInt();
    settings.endGroup();
    // A stored view this build cannot show opens the details instead; values outside the views are left to
    // setView, which reports them.
    if (m_currentView >= DASHBOARD_VIEW && m_currentView <= DEVICES_VIEW && !isViewAvailable(m_currentView))
        m_currentView = DETAILS_VIEW;
    if (!maximized)
        return;
    // Maximising waits for the event loop, and until then isMaximized() is false. The flag makes
    // writeGeometry count the window as maximised meanwhile; without it, a move or resize in
    // between would store the window as normal.
    m_maximizePending = true;
    // With this window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_maximizePending = false;
        showMaximized();
    });
}

void PolyvaneWindow::saveGeometrySettings()
{
    AppSettings settings;
    settings.beginGroup(polyvaneWindowGroup);
    writeGeometry(settings);
    settings.endGroup();
    settings.sync();
}

// The caller must have opened the window's settings group, as the keys are written relative to it.
void PolyvaneWindow::writeGeometry(AppSettings &settings) const
{
    // The geometry of a maximised window is not the one to return to.
    const bool maximized = isMaximized() || isFullScreen() || m_maximizePending;
    // If a window of 900 by 600 is maximised, the stored geometry stays at 900 by 600 and only the
    // flag turns true.
    if (!maximized)
        settings.setValue(polyvaneGeometryKey, saveGeometry());
    settings.setValue(polyvaneMaximizedKey, maximized);
}

// Runs on close. While search results are showing, m_currentView still names the view beneath
// them, so that is the view stored.
void PolyvaneWindow::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(polyvaneWindowGroup);
    writeGeometry(settings);
    settings.setValue(polyvaneStateKey, saveState(polyvaneDockStateVersion));
    settings.setValue(polyvaneViewKey, m_currentView);
    settings.endGroup();
}

void PolyvaneWindow::setView(int type)
{
    m_currentView = type;
    // A number outside the views brings no page forward: the previous page stays and the search
    // field is hidden.
    if (type < DASHBOARD_VIEW || type > DEVICES_VIEW) {
        qDebug() << "ViewType not supported: " << ViewType(type);
        m_searchInput->setVisible(false);
        return;
    }
    m_navigationWidget->setCurrentDestination(Navigator::Destination(Navigator::PolyvaneDashboardPage + type));
    showView(ViewType(type));
    // The search field is offered on the devices view alone.
    const bool searchShown = type == DEVICES_VIEW;
    m_searchInput->setVisible(searchShown);
    if (searchShown) {
        m_searchInput->clearFocus();
        m_searchInput->repaint();
    }
}

// A page is made the first time its view is asked for and then reused, so it keeps its state
// between visits. When createView has no page for the type, the current page stays.
void PolyvaneWindow::showView(ViewType type)
{
    QWidget *view = m_views.value(type);
    if (!view) {
        view = createView(type);
        if (!view)
            return;
        m_views.insert(type, view);
        m_pages->addWidget(view);
    }
    showPage(view);
}

void PolyvaneWindow::showPage(QWidget *page)
{
    // The page must already be in the stack, as setCurrentWidget does not add it.
    m_pages->setCurrentWidget(page);
    // A view made after the first notice would otherwise lie above the notices.
    m_messageContainer->raise();
}

void PolyvaneWindow::showSearchPage()
{
    // The call arrives queued, and the search may have ended in the meantime.
    if (!m_searchController->isSearchActive())
        return;
    if (!m_searchPage) {
        // Comes before the page is made, in the same order as in createQuickPage.
        QuickSurface::prepare();
        m_searchPage = new PolyvaneSearchPage(m_searchController, m_pages);
        m_pages->addWidget(m_searchPage);
    }
    showPage(m_searchPage);
    // A search started in the field leaves the keyboard on no control (the field gives it up as its popup closes):
    // it goes on at the results' first stop, as Tab into the page would put it.
    if (!QApplication::focusWidget())
        m_searchPage->setFocus(Qt::TabFocusReason);
}

QWidget *PolyvaneWindow::currentPage() const
{
    return m_pages->currentWidget();
}

// Pages get the stack as parent from the start, so they are never moved into the window later. The
// result is null for a type without a page.
QWidget *PolyvaneWindow::createView(ViewType type)
{
    if (type == DASHBOARD_VIEW)
        return createDashboardPage();
    if (type == DETAILS_VIEW)
        return new PolyvaneDetailsView(m_pages);
    if (type == DEVICES_VIEW)
        return new PolyvaneDevicesView(m_pages);
    if (type == SETS_VIEW)
        return createQuickPage(QStringLiteral("qrc:/polyvane/polyvanesets.qml"), QStringLiteral("polyvaneSetsPage"))
            .first;
    if (type == STATISTICS_VIEW)
        return createStatisticsPage();
    return nullptr;
}

QWidget *PolyvaneWindow::createStatisticsPage()
{
    auto *page = new SensorsReportWidget(m_pages);
    // Connected before loadAccounts, so that update requests raised while loading also reach the
    // window's queue.
    connect(page, &SensorsReportWidget::enqueUpdateForId, &m_updateQueue, &UpdateQueue::onEnqueUpdateForId);
    connect(page, &SensorsReportWidget::enqueUpdateForIds, &m_updateQueue, &UpdateQueue::onEnqueUpdateForIds);
    page->loadAccounts();
    return page;
}

// Returns the widget together with the root item of its scene. The root is null when the QML fails
// to load, so a caller that needs it must check; the widget is returned in either case.
QPair<QWidget *, QQuickItem *> PolyvaneWindow::createQuickPage(const QString &source, const QString &objectName)
{
    initPolyvaneQmlResources();
    PolyvaneGlobals::registerQmlTypes();
    PolyvaneGlobals::registerQmlSingletons();
    // Drawn as a widget, not as a window of its own, so the notices and the search popup show above the page.
    QuickSurface::prepare();
    auto *page = new QQuickWidget(m_pages);
    page->setObjectName(objectName);
    // Has to precede setSource, which loads the page and resolves its imports. The type
    // registrations above come first for the same reason.
    page->engine()->addImportPath(QStringLiteral("qrc:/imports"));
    page->setResizeMode(QQuickWidget::SizeRootObjectToView);
    page->setSource(QUrl(source));
    new QuickPageTabOut(page);
    for (const QQmlError &error : page->errors())
        qWarning() << objectName << error.toString();
    return { page, page->rootObject() };
}

QWidget *PolyvaneWindow::createDashboardPage()
{
    const auto [page, root]
        = createQuickPage(QStringLiteral("qrc:/polyvane/dashboard.qml"), QStringLiteral("polyvaneDashboardPage"));
    if (root) {
        // The signals are declared in QML, so they can only be connected by text, matched at run
        // time. If a name or parameter type differs, Qt prints a warning and the action on the
        // page has no effect, without a compile error.
        connect(root, SIGNAL(jumpTo(int, int, int, int)), this, SLOT(jumpTo(int, int, int, int)));
        DashboardWidgetStorage *storage = m_dashboardModel->widgetStorage();
        connect(root, SIGNAL(addStatusCountWidget(QString, int, QVariant, QVariant)), storage,
            SLOT(addStatusCountWidget(QString, int, QVariant, QVariant)));
        connect(root, SIGNAL(updateStatusCountWidget(int, QString, int, QVariant, QVariant)), storage,
            SLOT(updateStatusCountWidget(int, QString, int, QVariant, QVariant)));
        connect(root, SIGNAL(addSensorChannelWidget(QString, int, int, QVariant)), storage,
            SLOT(addSensorChannelWidget(QString, int, int, QVariant)));
        connect(root, SIGNAL(updateSensorChannelWidget(int, QString, int, int, QVariant)), storage,
            SLOT(updateSensorChannelWidget(int, QString, int, int, QVariant)));
        connect(root, SIGNAL(removeWidget(int)), storage, SLOT(removeWidget(int)));
    }
    return page;
}

void PolyvaneWindow::navigationChanged(Navigator::Destination destination)
{
    // The search ends first, because its results page would otherwise remain the active search
    // behind the chosen view.
    if (m_searchController->isSearchActive())
        m_searchController->exitSearch();
    // PolyvaneDashboardPage + 2 gives view 2. A destination outside the views falls back to the
    // dashboard.
    int type = destination - Navigator::PolyvaneDashboardPage;
    if (type < DASHBOARD_VIEW || type > DEVICES_VIEW) {
        qDebug() << "This Navigator::Destination is not implemented for Polyvane: " << int(destination);
        type = DASHBOARD_VIEW;
    }
    setView(type);
}

void PolyvaneWindow::closeEvent(QCloseEvent *event)
{
    // Stored before windowClosing goes out, while the window is still whole, since its receiver
    // may begin to take it down.
    saveSettings();
    emit windowClosing();
    // A close of the program's own (Ctrl+W) is left to the window manager, which deletes the window either way.
    if (event->spontaneous())
        event->accept();
    else
        event->ignore();
}

// The notices are placed again for the new size before the base class handles the event.
void PolyvaneWindow::resizeEvent(QResizeEvent *event)
{
    m_messageContainer->updatePosition();
    QMainWindow::resizeEvent(event);
    saveGeometrySettings();
}

void PolyvaneWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    saveGeometrySettings();
}

// A window system may resize the window before it reports it maximised: the state is stored when it changes.
void PolyvaneWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        saveGeometrySettings();
}

// Does nothing for null or for an account already tracked, so repeated calls cannot double the
// connections and with them the updates.
void PolyvaneWindow::addAccount(Account *account)
{
    if (!account || m_trackedAccounts.contains(account->sqlId()))
        return;
    const int sqlId = account->sqlId();
    connect(account, &Account::statusUpdated, this, &PolyvaneWindow::accountStatusChanged);
    connect(account, &Account::validityChanged, this, &PolyvaneWindow::accountValidityChanged);
    // The id is captured by value because, when destroyed is sent, only the QObject part of the
    // account is left and it can no longer be asked for its id.
    connect(account, &QObject::destroyed, this, [this, sqlId] { removeAccount(sqlId); });
    SyncRegistry::polyvaneSetSync(sqlId);
    SyncRegistry::sensorChannelListSync(sqlId);
    m_trackedAccounts.insert(sqlId);
    updateAccountStatus(account->currentStatus(), sqlId);
    emit enqueUpdateForId(sqlId);
}

// Both the notice of removal and the account's destruction can lead here; the second call finds
// the id gone and returns.
void PolyvaneWindow::removeAccount(int sqlId)
{
    if (!m_trackedAccounts.remove(sqlId))
        return;
    // Taken out before the totals are summed, because statusTotals reads through the stored
    // pointers.
    m_statusMap.remove(sqlId);
    // Its counts leave the totals at once, not with the next status of another server.
    m_statusBar->showCounts(statusTotals());
}

StatusStore PolyvaneWindow::statusTotals() const
{
    StatusStore totals;
    for (auto it = m_statusMap.cbegin(); it != m_statusMap.cend(); ++it) {
        const Account *owner = m_manager->account(it.key());
        // Without the account there is no lock to take, and its status may be gone too. With
        // servers 1 and 2 in the map and 2 no longer registered, the totals hold the counts of 1
        // alone.
        if (!owner)
            continue;
        // Status replies fill the counters on the poll threads.
        QReadLocker locker(owner->lock());
        totals += StatusStore::fromStatus(*it.value());
    }
    return totals;
}

// The map keeps the address of the status, not a copy, so each sum reads the current counters. A
// null status, an unknown account or an invalid one takes the entry out, and the status bar is
// refreshed in every case.
void PolyvaneWindow::updateAccountStatus(Status *status, int sqlId)
{
    const Account *account = m_manager->account(sqlId);
    if (account && account->isValid() && status)
        m_statusMap.insert(sqlId, status);
    else
        m_statusMap.remove(sqlId);
    m_statusBar->updateStatus(sqlId, statusTotals(), true);
}

void PolyvaneWindow::accountStatusChanged(bool automatic)
{
    Q_UNUSED(automatic)
    if (const auto *account = qobject_cast<Account *>(sender()))
        updateAccountStatus(account->currentStatus(), account->sqlId());
}

// Handles only the turn to invalid, by passing a null status so that the counts leave the totals.
// An account that becomes valid comes back with its next statusUpdated.
void PolyvaneWindow::accountValidityChanged()
{
    const auto *account = qobject_cast<Account *>(sender());
    if (account && !account->isValid())
        updateAccountStatus(nullptr, account->sqlId());
}

// The account of an added id may be null here, which addAccount accepts. Other kinds of update
// change nothing in this window.
void PolyvaneWindow::updatedAccounts(CentralInformationManager::UpdateType updateType, int sqlId)
{
    if (updateType == CentralInformationManager::Added)
        addAccount(m_manager->account(sqlId));
    else if (updateType == CentralInformationManager::Removed)
        removeAccount(sqlId);
}

// The arguments select the target: (0, 4, -1, -1) opens the devices of server 4, (0, 4, 2, -1) its
// sensors of status type 2, and (0, 4, -1, 2001) shows sensor 2001 in the details. With a set, (7,
// 0, -1, -1) shows the sets view and (7, 0, 2, -1) the details filtered by type 2.
void PolyvaneWindow::jumpTo(int sqlIdOfSet, int sqlIdOfAccount, int statusType, int sensorId)
{
    // Checked first, so a server without a sensor wins even if a set id is given as well.
    if (sqlIdOfAccount > 0 && sensorId == -1) {
        const Account *account = m_manager->account(sqlIdOfAccount);
        if (!account)
            return;
        if (statusType < 0)
            VraxDesktopApplication::instance()->openObject(account->serverGuid(), -1, polyvaneDevicesObjectType);
        else
            VraxDesktopApplication::instance()->openSensorsOfType(account->serverGuid(), statusType);
        return;
    }
    if (sqlIdOfSet <= 0) {
        // With neither a set nor a positive sensor id there is nothing to show, and the view stays
        // as it is.
        if (sensorId <= 0)
            return;
        // Comes before view() is asked for the page, because setView makes the page on first use.
        setView(DETAILS_VIEW);
        if (auto *details = qobject_cast<PolyvaneDetailsView *>(view(DETAILS_VIEW)))
            details->showSensor(sqlIdOfAccount, sensorId);
        return;
    }
    setView(statusType < 0 ? SETS_VIEW : DETAILS_VIEW);
    auto *details = qobject_cast<PolyvaneDetailsView *>(view(DETAILS_VIEW));
    if (statusType >= 0 && details)
        details->setStatusFilter(Vrax::SensorsRequestTypes(QFlag(Vrax::toSensorsRequestType(statusType))));
}

void PolyvaneWindow::jumpToObject(const VraxObject &object)
{
    setView(DEVICES_VIEW);
    // Held in a named pointer so that the parameters last through the navigation call below, which
    // is given only their raw address.
    const NavigationParametersPointer parameters(
        DevicesNavigationParameters::create()->setObject(object.accountSqlId(), object.objId(), object.parentId()));
    auto *devices = qobject_cast<PolyvaneDevicesView *>(view(DEVICES_VIEW));
    if (!devices)
        return;
    devices->navigateToDestination(Navigator::Devices, parameters.data());
    // The results page the keyboard was on is gone: the keyboard goes on at the object opened, in the tree, rather
    // than at the control that happens to follow the page (the status filter).
    devices->treeView()->setFocus(Qt::OtherFocusReason);
}

void PolyvaneWindow::newVersionClicked()
{
    // The notice carries no button while this build has no installer download.
}

void PolyvaneWindow::clearClipboard()
{
    m_clipboard->clear();
    // Either notice may be showing, and neither applies once the clipboard is cleared.
    m_messageContainer->hideMessage(Vrax::ClipboardRefused);
    m_messageContainer->hideMessage(Vrax::ClipboardCopied);
}

void PolyvaneWindow::showSystemStatus()
{
    // Opens one web window for each tracked server that is still registered.
    for (int sqlId : qAsConst(m_trackedAccounts)) {
        const Account *account = m_manager->account(sqlId);
        if (!account)
            continue;
        const QUrl url = WebWindow::systemStatusUrl(account->server(), account->username(), account->passhash());
        // Fully encoded, so that a space or a letter outside ASCII in the user name stays
        // percent-encoded when the address becomes a string.
        openWebWindow(url.toString(QUrl::FullyEncoded), QString());
    }
    m_messageContainer->hideMessage(Vrax::BackgroundTasks);
    m_messageContainer->hideMessage(Vrax::BackgroundTasksUpdate);
}

#include "moc_PolyvaneWindow.cpp"
