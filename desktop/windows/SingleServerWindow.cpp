/*
 * Keeps one server account on screen: a stacked widget holds the views on one page and the server
 * error on the other. The form is built without an account; openAccount() then looks the account
 * up by its id, connects its signals, creates the navigator, restores the stored settings and
 * opens the first view. From there the account's signals drive the window: status updates reach
 * the status bar and the navigation, validity changes choose between views, error page and
 * certificate question. The account pointer is not kept, so methods look it up again and cope with
 * its absence.
 */
#include "SingleServerWindow.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/CertificateQuestion.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/Clipboard.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/GraphCachesizeHelper.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/views/NavigationWidget.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/windows/DrawnPageSurface.h"
#include "desktop/windows/MenuHelper.h"
#include "desktop/windows/SingleServerErrorWidget.h"
#include "desktop/windows/StatusBar.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMetaObject>
#include <QScreen>
#include <QShortcut>
#include <QSslCertificate>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

// The order counts: createShortcuts() and the connect below use the status bar that setupForm()
// makes. resizeEvent() needs the message container, which is created after the resize in
// setupForm(); Qt holds back the resize event of a hidden widget until it is shown, so the
// container exists by then.
SingleServerWindow::SingleServerWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_accountSqlId(-1)
    , m_clipboard(new Clipboard)
{
    setupForm();
    m_messageContainer = new AppMessageContainerWidget(this);
    m_messageContainer->hide();
    createShortcuts();
    connect(m_statusBar, &StatusBar::widgetClicked, this, &SingleServerWindow::navigateSensorsByType);
}

SingleServerWindow::SingleServerWindow(
    int accountSqlId, Navigator::Destination destination, BaseNavigationParameters *parameters, QWidget *parent)
    : SingleServerWindow(parent)
{
    openAccount(accountSqlId, destination, parameters);
}

// The steps build on each other: connectAccount() creates the navigator that navigateTo() needs
// and has to listen before pollAccount() brings news, and restoreSettings() must fill m_lastView
// before it is read. A second call would add another menu helper, navigator and set of
// connections.
void SingleServerWindow::openAccount(
    int accountSqlId, Navigator::Destination destination, BaseNavigationParameters *parameters)
{
    // Holds the parameters from the start, so they are let go on the early return and when the
    // last view is opened instead; neither path uses them.
    const NavigationParametersPointer keptUntilNavigation(parameters);
    m_accountSqlId = accountSqlId;
    m_eventBus = EventBus::instance();
    Account *account = CentralInformationManager::instance()->account(accountSqlId);
    // The account's device sync fills the device tree and sums the sensor states the status bar counts; it has to
    // run before the first view asks for the tree.
    if (account) {
        SyncRegistry::deviceSync(accountSqlId);
        // The graph spans the menus and graph windows offer come from the server.
        (new GraphCachesizeHelper(account, this))->start();
    }

    followEventBus(this, this, m_messageContainer);

    m_menuHelper = new MenuHelper(menuBar(), accountSqlId, this);
    if (CentralInformationManager::instance()->accountCount() > 1)
        m_menuHelper->accountsChanged();

    if (!account) {
        // The window manager opens windows of registered accounts only; one removed meanwhile leaves this window
        // empty rather than ending the application.
        qWarning() << "account was null. SqlId:" << accountSqlId;
        return;
    }
    connectAccount(account);
    // The window's status comes at once, not at the next minute. Nobody asked to read everything again: at a first
    // start the account's tree is on its way already, and the window's poll may reach the server after it.
    VraxDesktopApplication::instance()->pollAccount(accountSqlId);
    restoreSettings();
    // A given destination wins over the stored view. m_lastView starts as Devices, so a window
    // with nothing stored opens the devices.
    if (destination != Navigator::None)
        navigateTo(destination, keptUntilNavigation.data());
    else if (m_lastView != Navigator::None)
        navigateTo(Navigator::Destination(m_lastView), nullptr);
    // The question about an untrusted certificate is modal and runs its own event loop: asked from here, it would
    // run before whoever opens the window has it, and before the window is shown. The event loop asks it.
    const VraxError::ErrorCode code = account->errorCode();
    if (code == VraxError::SSL)
        QMetaObject::invokeMethod(this, &SingleServerWindow::accountValidityChanged, Qt::QueuedConnection);
    else if (code != VraxError::None)
        accountValidityChanged();
}

SingleServerWindow::~SingleServerWindow() = default;

// Page 0 of the stacked widget takes the views and page 1 the error widget. showsErrorPage(),
// showErrorPage() and retryLastRequest() use these numbers, so the order of the two addWidget()
// calls must stay.
void SingleServerWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SingleServerWindow"));
    resize(800, 600);
    m_centralWidget = new QStackedWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *contentWidget = new QWidget(m_centralWidget);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_contentLayout = new QVBoxLayout(contentWidget);
    m_contentLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_centralWidget->addWidget(contentWidget);
    auto *errorPage = new QWidget(m_centralWidget);
    errorPage->setObjectName(QStringLiteral("errorWidgetPage"));
    auto *errorLayout = new QVBoxLayout(errorPage);
    errorLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_errorWidget = new SingleServerErrorWidget(errorPage);
    m_errorWidget->setObjectName(QStringLiteral("errorWidget"));
    m_errorWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    errorLayout->addWidget(m_errorWidget, 0, Qt::AlignHCenter);
    m_centralWidget->addWidget(errorPage);
    m_centralWidget->setCurrentIndex(0);
    setCentralWidget(m_centralWidget);

    m_navigationWidget = new NavigationWidget(this);
    m_navigationWidget->setObjectName(QStringLiteral("navigationWidget"));
    m_navigationWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_navigationDock = addPlainDock(this, QStringLiteral("dockWidget"), m_navigationWidget, Qt::LeftDockWidgetArea);

    m_statusBar = new StatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_statusDock = addPlainDock(this, QStringLiteral("dockWidget_2"), m_statusBar, Qt::TopDockWidgetArea);
    // The maps, reports and libraries views show web pages. Last: the form needs no OpenGL, and the driver's
    // libraries, loaded ahead on a worker, have its time to arrive before the surface's OpenGL context needs them.
    DrawnPageSurface::prepare(this);
}

void SingleServerWindow::createShortcuts()
{
    const auto add = [this](const QKeySequence &keys, auto receiver, auto slot) {
        auto *shortcut = new QShortcut(keys, this);
        // WindowShortcut lets the key work whichever child of the window has the focus; without
        // auto repeat a key held down acts once.
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, receiver, slot);
    };
    add(QKeySequence::Find, m_statusBar, &StatusBar::activateSearchField);
    add(QKeySequence(Qt::CTRL | Qt::Key_Left), this, [this] {
        if (m_navigator)
            m_navigator->goBack();
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_W), this, &QWidget::close);
    add(QKeySequence(Qt::CTRL | Qt::Key_M), VraxDesktopApplication::instance(),
        &VraxDesktopApplication::activatePolyvaneWindow);
    m_statusBar->setSearchPlaceholderText(
        tr("%1 to search").arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));
}

// Expects a registered account and m_accountSqlId already set, since the navigator is made from
// the id. The navigator has to exist before the status bar and the navigation lambda refer to it,
// and viewCreated is connected before any navigation so that the first view also sets the view
// name.
void SingleServerWindow::connectAccount(Account *account)
{
    m_statusBar->setServerName(account->displayName());
    setWindowTitle(account->displayName());
    connect(account, &Account::statusUpdated, this, &SingleServerWindow::statusUpdated);
    connect(account, &Account::ticketCountUpdated, this, &SingleServerWindow::ticketCountUpdated);
    connect(account, &Account::validityChanged, this, &SingleServerWindow::accountValidityChanged);
    connect(account, &Account::backgroundTasksVraxUpdated, this, &SingleServerWindow::backgroundTasksVraxUpdated);
    m_navigator = new Navigator(m_accountSqlId, m_eventBus, m_contentLayout, this);
    connect(m_navigator, &Navigator::viewCreated, this, &SingleServerWindow::viewCreated);
    m_statusBar->setAccount(account);
    m_statusBar->setNavigator(m_navigator);
    connect(m_navigationWidget, &NavigationWidget::navigationChanged, this,
        [this](Navigator::Destination destination) { m_navigator->navigateTo(destination, nullptr); });
    if (account->readOnly() || account->readOnlyAcknowledge())
        m_navigationWidget->hideDestination(Navigator::Tickets);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SingleServerWindow::aboutToQuit);
    connect(m_errorWidget, &SingleServerErrorWidget::retryLastRequest, this, &SingleServerWindow::retryLastRequest);
}

QString SingleServerWindow::serverGuid() const
{
    const Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    return account ? account->serverGuid() : QString();
}

// The navigator exists once an account has been opened. Without it the parameters go into a
// pointer that ends at once, so the caller hands them over in either case and need not release
// them.
void SingleServerWindow::navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters)
{
    if (m_navigator)
        m_navigator->navigateTo(destination, parameters);
    else
        NavigationParametersPointer released(parameters);
}

// One group per account, for example single-server-window-7 for id 7, so the windows of different
// accounts keep their own geometry and last view.
QString SingleServerWindow::settingsGroup() const
{
    return QStringLiteral("single-server-window-%1").arg(m_accountSqlId);
}

void SingleServerWindow::restoreSettings()
{
    AppSettings settings;
    // Read before beginGroup(), because this switch is one for all windows; inside the group the
    // key would be looked up among the account's own settings. An absent key counts as true.
    const bool restoreLastView = settings.value(QStringLiteral("restoreLastView"), true).toBool();
    settings.beginGroup(settingsGroup());
    // restoreGeometry() fails on the empty array that a first start yields. The window is then
    // placed on its screen from its current size, 800 by 600 as setupForm() left it.
    if (!restoreGeometry(settings.value(QStringLiteral("singleServerWindowGeometry")).toByteArray()) && screen())
        setGeometry(firstWindowGeometry(screen()->availableGeometry(), size()));
    // The 0 is the layout version and must equal the one given to saveState(); Qt refuses a state
    // saved under another number.
    restoreState(settings.value(QStringLiteral("singleServerWindowState")).toByteArray(), 0);
    if (restoreLastView && settings.contains(QStringLiteral("lastview")))
        m_lastView = settings.value(QStringLiteral("lastview")).toInt();
    settings.endGroup();
}

void SingleServerWindow::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(settingsGroup());
    settings.setValue(QStringLiteral("singleServerWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("singleServerWindowState"), saveState(0));
    if (m_navigator && m_navigator->currentView()) {
        const int destination = m_navigator->currentView()->destination();
        // Only destinations 1 to 17 are stored as they are: 5 stays 5, while 0 or 18 becomes
        // Devices, so the next start does not try to open a view outside that range.
        settings.setValue(
            QStringLiteral("lastview"), destination >= 1 && destination <= 17 ? destination : Navigator::Devices);
    }
    settings.endGroup();
    settings.sync();
}

void SingleServerWindow::saveAll()
{
    saveSettings();
    if (m_navigator)
        m_navigator->saveViewSettings();
}

// Everything is saved before windowClosing goes out, whatever its receivers then do with the
// window. m_closing tells aboutToQuit() that the saving is done.
void SingleServerWindow::closeEvent(QCloseEvent *event)
{
    saveAll();
    m_closing = true;
    emit windowClosing();
    if (event->spontaneous())
        event->accept();
    else
        event->ignore();
}

void SingleServerWindow::aboutToQuit()
{
    if (!m_closing)
        saveAll();
}

// The message container is in no layout here, so it has to be placed anew after each change of
// size.
void SingleServerWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_messageContainer->updatePosition();
}

// QMainWindow would offer a context menu for switching its docks on and off. A null menu means
// none appears, so navigation and status bar cannot be hidden that way.
QMenu *SingleServerWindow::createPopupMenu()
{
    return nullptr;
}

void SingleServerWindow::viewCreated(Navigator::Destination destination, NavigatableWidget *view)
{
    m_statusBar->setViewName(view->title(true));
    m_navigationWidget->setDestination(destination);
}

void SingleServerWindow::statusUpdated()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    bool overload = false;
    bool update = false;
    Vrax::EditionType edition = Vrax::UnknownEdition;
    {
        // The values are copied under the account's read lock, which ends with the block so that
        // it is not held during the widget calls below.
        QReadLocker locker(account->lock());
        overload = account->currentStatus()->overloadProtection();
        update = account->currentStatus()->updateAvailable();
        edition = account->editionType();
    }
    if (overload)
        showAppMessage(Vrax::OverloadProtection);
    else
        hideAppMessage(Vrax::OverloadProtection);
    // Hosted servers are updated by the maker, not by the user.
    if (update && edition != Vrax::HostedEdition && edition != Vrax::HostedTrialEdition)
        showAppMessage(Vrax::ServerUpdateAvailable);
    else
        hideAppMessage(Vrax::ServerUpdateAvailable);
    // Tickets are offered only when all three checks pass: an account that may write still loses
    // the entry when isTicketUser() is false. The entry comes back once a later status passes.
    if (account->readOnly() || account->readOnlyAcknowledge() || !account->isTicketUser())
        m_navigationWidget->hideDestination(Navigator::Tickets);
    else
        m_navigationWidget->showDestination(Navigator::Tickets);
}

void SingleServerWindow::showAppMessage(int kind)
{
    switch (kind) {
    case Vrax::OverloadProtection:
        m_statusBar->setOverloadProtectionActive(true);
        break;
    case Vrax::ServerUpdateAvailable:
        m_statusBar->setServerUpdateAvailable(true);
        break;
    case Vrax::NewVersion:
        // Without the installer download of this build the notice offers no button.
        showWindowMessage(this, tr("New Version"), tr("A new version of Vrax Desktop is available"), QString(),
            QString(), Vrax::NewVersion, m_messageContainer);
        break;
    default:
        break;
    }
}

// Not the mirror image of showAppMessage(): every kind other than the two status bar notices goes
// to the message container, so this can also hide messages that were shown from elsewhere.
void SingleServerWindow::hideAppMessage(int kind)
{
    switch (kind) {
    case Vrax::OverloadProtection:
        m_statusBar->setOverloadProtectionActive(false);
        break;
    case Vrax::ServerUpdateAvailable:
        m_statusBar->setServerUpdateAvailable(false);
        break;
    default:
        m_messageContainer->hideMessage(Vrax::AppMessageType(kind));
        break;
    }
}

// Slot for the account's validityChanged, and also started by openAccount() for an account that
// already has an error, because the window was not yet listening when that error arose.
void SingleServerWindow::accountValidityChanged()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    bool valid = false;
    VraxError::ErrorCode code = VraxError::None;
    {
        QReadLocker locker(account->lock());
        valid = account->isValid();
        code = account->errorCode();
    }
    qInfo() << "Account validity changed to" << valid;
    if (valid) {
        m_statusBar->setServerName(account->displayName());
        setWindowTitle(account->displayName());
        if (showsErrorPage())
            showErrorPage(false);
        return;
    }
    // The codes of the first group replace the views by the error page. Codes without a case leave
    // the views up, and the status bar marks their data as that of the last good poll.
    switch (code) {
    case VraxError::InvalidPassword:
    case VraxError::InvalidHostname:
    case VraxError::CouldNotConnect:
    case VraxError::InvalidOperation:
    case VraxError::Starting:
    case VraxError::BrokenServer:
        showErrorPage(true);
        break;
    case VraxError::SSL:
        askToTrustCertificate(account);
        break;
    default:
        qInfo() << "Unhandled error:" << code;
        break;
    }
}

// A yes clears the pending certificate, refreshes the account and reloads the current view. A no,
// or having no certificate to show, ends on the error page.
void SingleServerWindow::askToTrustCertificate(Account *account)
{
    const QSslCertificate certificate = account->pendingCertificate();
    if (certificate.isNull()
        || !CertificateQuestion::ask(CertificateQuestion::hostOf(account->server()), certificate)) {
        showErrorPage(true);
        return;
    }
    // Cleared before the refresh starts, so a certificate that the new attempt leaves pending is
    // not thrown away with the answered one.
    account->clearPendingCertificate();
    VraxDesktopApplication::instance()->refreshAccount(m_accountSqlId);
    if (m_navigator && m_navigator->currentView())
        m_navigator->currentView()->refresh(false);
}

bool SingleServerWindow::showsErrorPage() const
{
    return m_centralWidget->currentIndex() == 1;
}

// Switches the docks together with the page. Calling it with true while the error page is already
// up refills the page from the account's present error code.
void SingleServerWindow::showErrorPage(bool show)
{
    m_navigationDock->setVisible(!show);
    m_navigationWidget->setVisible(!show);
    m_statusDock->setVisible(!show);
    m_statusBar->setVisible(!show);
    m_statusBar->setServerContentVisible(!show);
    m_centralWidget->setCurrentIndex(show ? 1 : 0);
    // Coming back to the views this way counts as recovery, so automatic retries are allowed again
    // for the next error.
    if (!show) {
        m_errorWidget->resetRetryState();
        return;
    }
    if (Account *account = CentralInformationManager::instance()->account(m_accountSqlId))
        m_errorWidget->setAccount(account);
}

// Returns to the views before the outcome is known; the error page comes back through
// accountValidityChanged(). Unlike showErrorPage(false) this leaves the error widget's retry state
// alone, because an attempt is not yet a recovery.
void SingleServerWindow::retryLastRequest()
{
    m_statusBar->show();
    m_statusBar->setServerContentVisible(true);
    m_statusDock->show();
    m_navigationWidget->show();
    m_navigationDock->show();
    m_centralWidget->setCurrentIndex(0);
    VraxDesktopApplication::instance()->refreshAccount(m_accountSqlId);
}

void SingleServerWindow::ticketCountUpdated(int ticketCount)
{
    m_navigationWidget->setTicketCount(ticketCount);
}

// Passes BackgroundTasksUpdate where a click on the bar's button passes BackgroundTasks, so the
// two notices stay distinct; showSystemStatus() hides both.
void SingleServerWindow::backgroundTasksVraxUpdated()
{
    m_statusBar->updateBackgroundTasks(Vrax::BackgroundTasksUpdate);
}

void SingleServerWindow::navigateSensorsByType(Vrax::SensorsRequestType type)
{
    navigateTo(Navigator::Sensors,
        SensorsNavigationParameters::create()->setPrimarySelection(0)->setSecondarySelectionFromRequestType(type));
}

void SingleServerWindow::newVersionClicked()
{
    // The notice carries no button while this build has no installer download.
}

void SingleServerWindow::clearClipboard()
{
    m_clipboard->clear();
    m_messageContainer->hideMessage(Vrax::ClipboardRefused);
    m_messageContainer->hideMessage(Vrax::ClipboardCopied);
}

void SingleServerWindow::showSystemStatus()
{
    const Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    const QUrl url = WebWindow::systemStatusUrl(account->server(), account->username(), account->passhash());
    // Fully encoded, so a user name with spaces or reserved characters survives the way through a
    // string.
    openWebWindow(url.toString(QUrl::FullyEncoded), QString());
    m_messageContainer->hideMessage(Vrax::BackgroundTasks);
    m_messageContainer->hideMessage(Vrax::BackgroundTasksUpdate);
}

#include "moc_SingleServerWindow.cpp"
