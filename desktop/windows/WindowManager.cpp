/*
 * Creates, finds, raises and closes the application's top-level windows and stores which server
 * windows were open for the next start. A request for a server names an account id or a server
 * GUID; an open window is reused, otherwise a new one is created, registered and then shown in
 * front or behind. bringToFront and showBehind ask checkSsoAccess first, so a window can exist
 * without being shown. The QML dialogs share showQmlWindow, the event filter and closeQmlWindow.
 * m_restoring and m_quitting keep saveOpenWindows from overwriting the stored list while the
 * windows are being rebuilt or taken down.
 */
#include "WindowManager.h"

#include "desktop/admin/AssetTransferTest.h"
#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/MultiServerSettingsManager.h"
#include "desktop/admin/MultiServerSettingsResultsWindow.h"
#include "desktop/admin/TemplateTransferModel.h"
#include "desktop/admin/TreeWindow.h"
#include "desktop/api/FileTransferLog.h"
#include "desktop/api/SSOConnectionManager.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/QuickSceneTeardown.h"
#include "desktop/dialogs/ProductLinks.h"
#include "desktop/dialogs/QuickTipsDialog.h"
#include "desktop/dialogs/TrayManager.h"
#include "desktop/lifecycle/FirstRunWindow.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/viewkit/AlarmNavigationParameters.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/widgets/FirstExposeNotifier.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/WindowScreenFit.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/QuickWindowEscape.h"
#include "desktop/windows/SettingsDialog.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/TestUIComponentsDialog.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QWindow>
#include <utility>

namespace {

// The static inside the function is created at the first call, so the factory can be set from
// other initialisation code regardless of order. It starts empty, and openObjectWindow opens
// nothing until one is set.
WindowManager::ObjectWindowFactory &objectWindowFactory()
{
    static WindowManager::ObjectWindowFactory factory;
    return factory;
}

// A server GUID or id that no account has is reported to the user once, without a window behind it.
void reportMissingAccount(const QString &what)
{
    qWarning() << "No account for" << what << "- no window opened";
    auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Error"),
        QObject::tr("There is no account for this server anymore."), QMessageBox::Ok);
    // The box has no parent and no owner, so it deletes itself on closing. open() returns at once
    // and does not hold up the caller.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

// The QML files live in the static desktop library; nothing else makes the linker keep their initialiser. The
// windows share the "components" and "constants" modules, which come with the Polyvane pages.
static void initQmlWindowResources()
{
    // The initialiser of a local static runs at the first call only, so later calls cost nothing.
    // Q_INIT_RESOURCE must not be used inside a namespace, which is why this function stands
    // outside the unnamed one above.
    static const bool registered = [] {
        Q_INIT_RESOURCE(qml);
        Q_INIT_RESOURCE(polyvane_dashboard);
        return true;
    }();
    Q_UNUSED(registered)
}

static void initConfigShareResources()
{
    // Kept apart from the other resources, so that they are registered when the configuration
    // dialog is first opened.
    static const bool registered = [] {
        Q_INIT_RESOURCE(configshare);
        return true;
    }();
    Q_UNUSED(registered)
}

// Applies to windows opened from now on; those already open stay as they are.
void WindowManager::setObjectWindowFactory(const ObjectWindowFactory &factory)
{
    objectWindowFactory() = factory;
}

// The default alpha buffer counts for Quick windows created after the call, so it is set before
// this manager can create one.
WindowManager::WindowManager()
{
    // The single-sign-on status dialog draws its own card on a transparent window.
    QQuickWindow::setDefaultAlphaBuffer(true);
    SSOConnectionManager *sso = SSOConnectionManager::instance();
    // Losing the login gives checkSsoAccess(true), which takes the open windows down. When the
    // login becomes active, the check passes at its first test and nothing happens.
    connect(sso, &SSOConnectionManager::SSOActiveChanged, this, [this, sso] { checkSsoAccess(!sso->ssoActive()); });
    connect(MultiServerSettingsManager::instance(), &MultiServerSettingsManager::sessionFinished, this,
        &WindowManager::displaySettingsResult);
}

// Deletes directly instead of using deleteLater, since there may be no event loop left to carry
// that out. The QPointers are null for windows that have already gone, and deleting null does
// nothing.
WindowManager::~WindowManager()
{
    delete m_preparedServerWindow.data();
    delete m_polyvaneWindow.data();
    for (QPointer<QQuickView> *view :
        { &m_ssoStatusView, &m_exampleWizardView, &m_testQmlComponentsView, &m_testSsoView, &m_accountDebugView,
            &m_testApiV2View, &m_probeTransferView, &m_configShareView, &m_templateTransferView })
        delete view->data();
    delete m_firstRunWindow.data();
    delete m_testUIComponentsDialog;
    delete m_settingsResultsWindow.data();
    qDeleteAll(m_serverWindows);
    m_serverWindows.clear();
    // A window forgets itself as it goes: the list is emptied before the first of them goes.
    const QMap<QString, QPointer<QWidget>> objectWindows = std::exchange(m_objectWindows, {});
    for (const QPointer<QWidget> &window : objectWindows)
        delete window.data();
}

// Answers whether windows may be shown, and is more than a query: a refusal also brings up the
// sign-on status dialog. With closeWindowsWhenRefused, the tray icon and the open windows go
// first, and the dialog is told that a restart is required.
bool WindowManager::checkSsoAccess(bool closeWindowsWhenRefused)
{
    const SSOConnectionManager *sso = SSOConnectionManager::instance();
    if (!sso->authorizationEnforced() || sso->ssoActive())
        return true;
    if (closeWindowsWhenRefused) {
        VraxDesktopApplication::instance()->removeTrayManager();
        // false becomes the code 0, with which quitAll does not emit lastWindowClosed. As it also
        // switches off quitting on the last closed window, the application lives on to show the
        // dialog.
        quitAll(false);
    }
    showSsoStatusDialog(closeWindowsWhenRefused);
    return false;
}

// Returns false when access is refused; the window then still exists, in whatever state it had,
// and the caller keeps its pointer.
bool WindowManager::bringToFront(QWidget *window)
{
    if (!checkSsoAccess())
        return false;
    window->show();
    keepOnScreen(window);
    window->raise();
    // Clears the minimised bit alone, so a window that was maximised before it was minimised comes
    // back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->activateWindow();
    return true;
}

bool WindowManager::showBehind(QWidget *window)
{
    if (!checkSsoAccess())
        return false;
    // The attribute is set around show() only. If it stayed, a later show from bringToFront would
    // not activate the window either.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    keepOnScreen(window);
    window->lower();
    return true;
}

// Moves a window only when nothing of it lies in the usable area; one that is partly visible stays
// where the user put it. Take a window at (2500, 100) whose screen has been unplugged: no screen
// holds its corner, so the primary one is used. With an area of 1920 x 1040 at the origin it
// becomes 960 x 520 and moves to (480, 260).
void WindowManager::keepOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    if (!window->geometry().intersects(available)) {
        // Resized before it is centred: the position is worked out from the size the window really
        // took, which a minimum size may keep larger than half the screen.
        window->resize(available.width() / 2, available.height() / 2);
        // Centred on that screen, wherever the screen lies on the desktop.
        window->move(available.topLeft()
            + QPoint((available.width() - window->width()) / 2, (available.height() - window->height()) / 2));
    }
}

// Reaches the server windows open at this moment; nothing is kept here for those opened later.
void WindowManager::showAppMessage(int kind)
{
    for (SingleServerWindow *window : qAsConst(m_serverWindows))
        window->showAppMessage(kind);
}

void WindowManager::hideAppMessage(int kind)
{
    for (SingleServerWindow *window : qAsConst(m_serverWindows))
        window->hideAppMessage(kind);
}

// Builds one server window without an account ahead of time, if the stored list says that one will
// be wanted. createServerWindow takes it for the first window it makes, and showWindows deletes it
// if nobody did. A second call while one is waiting does nothing.
void WindowManager::prepareServerWindow()
{
    if (m_preparedServerWindow || storedServerWindows().isEmpty())
        return;
    m_preparedServerWindow = new SingleServerWindow;
    // Its window on the display too (not shown yet), which the first picture would otherwise wait for.
    m_preparedServerWindow->winId();
}

// Takes the first case that applies: raise the Polyvane window, raise the server windows, open the
// first-run window when there is no account, or restore the last session. The guard reads the
// pointer on leaving, and createServerWindow clears it on taking the prepared window, so a window
// in use is not deleted here.
void WindowManager::showWindows()
{
    // Whichever window the start shows, a prepared server window not taken by then is not needed.
    const auto dropPrepared = qScopeGuard([this] { delete m_preparedServerWindow.data(); });
    if (m_polyvaneWindow) {
        bringToFront(m_polyvaneWindow);
        return;
    }
    if (!m_serverWindows.isEmpty()) {
        restoreWindows();
        return;
    }
    if (!checkSsoAccess())
        return;
    if (VraxDesktopDatabase().accountCount() == 0) {
        openFirstRunWindow();
        return;
    }
    showFullWindow();
    if (QuickTipsDialog::showOnStartup())
        showStartupTips();
}

void WindowManager::showStartupTips()
{
    // Building the tips would hold up the first picture of the full window: they open over it once it is on screen.
    QWidget *window = m_polyvaneWindow ? static_cast<QWidget *>(m_polyvaneWindow)
                                       : (m_serverWindows.isEmpty() ? nullptr : m_serverWindows.first());
    // With no window to wait for, no first picture would ever come, so the tips open right away.
    if (!window) {
        showQuickTips(false);
        return;
    }
    FirstExposeNotifier::whenExposed(window, this, [this] { showQuickTips(false); });
}

void WindowManager::showQuickTips(bool all)
{
    if (!checkSsoAccess())
        return;
    if (!m_quickTipsDialog) {
        m_quickTipsDialog = new QuickTipsDialog;
        connect(m_quickTipsDialog, &QuickTipsDialog::windowClosing, this, [this] { m_quickTipsDialog = nullptr; });
    }
    // Whether there are unseen tips can only be asked of the dialog itself, so it is built first
    // and dismissed unseen if there is nothing new. A request for all tips skips this test.
    if (!all && !m_quickTipsDialog->hasUnseenTips()) {
        m_quickTipsDialog->deleteLater();
        return;
    }
    m_quickTipsDialog->show();
    m_quickTipsDialog->setWindowState((m_quickTipsDialog->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_quickTipsDialog->activateWindow();
    if (all)
        m_quickTipsDialog->browseAll();
    else
        m_quickTipsDialog->browseNew();
}

QuickTipsDialog *WindowManager::quickTipsDialog() const
{
    return m_quickTipsDialog;
}

// Raises what exists before it opens anything: the server windows, else the first-run window. With
// neither, the number of accounts decides: none leads to the first-run window, otherwise the
// stored windows are restored.
void WindowManager::restoreWindows()
{
    if (!m_serverWindows.isEmpty()) {
        for (SingleServerWindow *window : qAsConst(m_serverWindows))
            bringToFront(window);
        return;
    }
    if (m_firstRunWindow) {
        bringToFront(m_firstRunWindow);
        return;
    }
    if (!checkSsoAccess())
        return;
    const int count = VraxDesktopDatabase().accountCount();
    qDebug() << "Found " << count << " accounts";
    if (count == 0)
        openFirstRunWindow();
    else
        ensureSingleServerWindowVisible();
}

void WindowManager::openFirstRunWindow()
{
    if (m_firstRunWindow) {
        bringToFront(m_firstRunWindow);
        return;
    }
    if (!checkSsoAccess())
        return;
    // The first-run window is designed for the light theme only, whatever the settings say.
    applyTheme(false);
    m_firstRunWindow = new FirstRunWindow;
    connect(m_firstRunWindow, &FirstRunWindow::accountAdded, this, &WindowManager::accountAdded);
    // Plain show() is enough, as access was checked a few steps above.
    m_firstRunWindow->show();
}

FirstRunWindow *WindowManager::firstRunWindow() const
{
    return m_firstRunWindow;
}

// Ends the first run: stores the tray choice, sets up the tray, switches the theme and opens the
// session. The theme comes before showFullWindow so that the new windows are built with it.
void WindowManager::accountAdded(bool showTray)
{
    AppSettings settings;
    settings.setValue(showTrayKey, showTray);
    settings.sync();
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    // Needs all three: the user wants the icon, the system offers a tray, and no tray manager
    // exists yet, as it may when an account is added later.
    if (showTray && QSystemTrayIcon::isSystemTrayAvailable() && !application->hasTrayManager())
        application->setTrayManager(new TrayManager(application));
    // Only the first-run window is light by design: the windows of the session that goes on have the chosen theme.
    applyTheme(darkModeSetting());
    // Opened before the first-run window goes, so that the client never runs without a visible window.
    showFullWindow();
    // Hidden rather than deleted, because this slot runs inside that window's own accountAdded
    // signal.
    if (m_firstRunWindow)
        m_firstRunWindow->hide();
}

// Restores the last session: the stored server windows, then the Polyvane window if it was open.
// If neither yields a window, the first account gets one; an id of -1 means there is no account.
void WindowManager::showFullWindow()
{
    const int firstId = CentralInformationManager::instance()->firstSqlId();
    AppSettings settings;
    const bool showPolyvane
        = settings.value(windowManagerSettingsGroup + QLatin1Char('/') + showMultiCoreKey, false).toBool();
    // Each window registered below asks for the list to be saved. Without this flag, a stored list
    // of 3, 5 and 8 would be overwritten with just 3 once the first window is open. The list is
    // saved once at the end instead.
    m_restoring = true;
    restoreSingleServerWindows();
    const bool opened = showPolyvane && openPolyvaneWindow();
    if (m_serverWindows.isEmpty() && !opened) {
        qDebug() << "WindowManager::showFullWindow(): Account list is empty, activating first window ID";
        if (firstId == -1)
            qCritical() << "WindowManager::showFullWindow() found no account to show";
        else
            openServerWindow(firstId);
    }
    m_restoring = false;
    saveOpenWindows();
}

QVariantList WindowManager::storedServerWindows()
{
    AppSettings settings;
    settings.beginGroup(windowManagerSettingsGroup);
    return settings.value(activeAccountsKey).toList();
}

// Works on its own copy of the stored ids, so a save triggered by a window opened in the loop
// cannot shorten the run. Ids without an account are passed over.
void WindowManager::restoreSingleServerWindows()
{
    const QVariantList stored = storedServerWindows();
    for (const QVariant &entry : stored) {
        const int sqlId = entry.toInt();
        // Tested here although createServerWindow tests it too: there, an unknown id brings up a
        // message box, which a start with several outdated ids would repeat.
        if (!CentralInformationManager::instance()->contains(sqlId)) {
            qDebug() << "WindowManager::restoreSingleServerWindows(): The account is missing from CIM";
            continue;
        }
        openServerWindow(sqlId);
    }
}

// Raises the open server windows, or restores the stored ones, or falls back to the first account.
// Unlike showFullWindow it does not set m_restoring, so the list is saved with each window opened.
void WindowManager::ensureSingleServerWindowVisible()
{
    if (!m_serverWindows.isEmpty()) {
        for (SingleServerWindow *window : qAsConst(m_serverWindows))
            bringToFront(window);
        return;
    }
    restoreSingleServerWindows();
    if (!m_serverWindows.isEmpty())
        return;
    const int firstId = CentralInformationManager::instance()->firstSqlId();
    if (firstId == -1)
        qWarning() << "WindowManager::ensureSingleServerWindowVisible(): no account available";
    else
        openServerWindow(firstId);
}

// Null is the normal answer for an account without a window, and callers take it as the cue to
// create one. The manager keeps ownership of the window returned.
SingleServerWindow *WindowManager::serverWindow(int sqlId) const
{
    for (SingleServerWindow *window : m_serverWindows) {
        if (window->sqlId() == sqlId)
            return window;
    }
    return nullptr;
}

SingleServerWindow *WindowManager::serverWindow(const QString &serverGuid) const
{
    for (SingleServerWindow *window : m_serverWindows) {
        if (window->serverGuid() == serverGuid)
            return window;
    }
    return nullptr;
}

// Creates a window even if one for this account exists, so callers look with serverWindow first.
// The navigation parameters pass to the window. When access is refused, the window is registered
// and returned all the same, but stays hidden.
SingleServerWindow *WindowManager::createServerWindow(
    int sqlId, int destination, BaseNavigationParameters *parameters, bool inFront)
{
    if (!CentralInformationManager::instance()->contains(sqlId)) {
        // No window will take the parameters over, so this local pointer releases them on return.
        NavigationParametersPointer released(parameters);
        reportMissingAccount(QString::number(sqlId));
        return nullptr;
    }
    SingleServerWindow *window = m_preparedServerWindow.data();
    // Cleared at once: the prepared window serves for a single account, and the next call must
    // build its own.
    m_preparedServerWindow.clear();
    if (window)
        window->openAccount(sqlId, Navigator::Destination(destination), parameters);
    else
        window = new SingleServerWindow(sqlId, Navigator::Destination(destination), parameters, nullptr);
    // The account has to be set by now, because registering saves the list and reads the window's
    // sqlId for it.
    registerServerWindow(window);
    if (inFront)
        bringToFront(window);
    else
        showBehind(window);
    emit triggeredWindowChange();
    return window;
}

void WindowManager::registerServerWindow(SingleServerWindow *window)
{
    // After quitAll, saving is blocked. A new window starts a session again, so its changes have
    // to be stored.
    m_quitting = false;
    connect(window, &SingleServerWindow::windowClosing, this, &WindowManager::singleServerWindowClosing);
    m_serverWindows.append(window);
    saveOpenWindows();
}

void WindowManager::openServerWindow(int sqlId)
{
    if (SingleServerWindow *window = serverWindow(sqlId))
        bringToFront(window);
    else
        createServerWindow(sqlId, Navigator::None, nullptr);
}

// A window already visible keeps its place in the stacking order; just a hidden one is shown,
// behind the others.
void WindowManager::openServerWindowBehind(int sqlId)
{
    if (SingleServerWindow *window = serverWindow(sqlId)) {
        if (!window->isVisible())
            showBehind(window);
        return;
    }
    createServerWindow(sqlId, Navigator::None, nullptr, false);
}

void WindowManager::navigateServerWindow(int sqlId, int destination, BaseNavigationParameters *parameters)
{
    if (SingleServerWindow *window = serverWindow(sqlId)) {
        // Navigates before raising, so the window comes forward with the requested view instead of
        // switching under the user's eyes.
        window->navigateTo(Navigator::Destination(destination), parameters);
        bringToFront(window);
        return;
    }
    createServerWindow(sqlId, destination, parameters);
}

// An open window is looked for first, and the account only when there is none. A negative id means
// that no account has this GUID; the user is told, and the parameters are released as in
// createServerWindow.
void WindowManager::navigateServerWindow(
    const QString &serverGuid, int destination, BaseNavigationParameters *parameters)
{
    if (SingleServerWindow *window = serverWindow(serverGuid)) {
        window->navigateTo(Navigator::Destination(destination), parameters);
        bringToFront(window);
        return;
    }
    const int sqlId = CentralInformationManager::instance()->sqlIdForServerGuid(serverGuid);
    if (sqlId < 0) {
        NavigationParametersPointer released(parameters);
        reportMissingAccount(serverGuid);
        return;
    }
    createServerWindow(sqlId, destination, parameters);
}

bool WindowManager::openObject(const QString &serverGuid, int objId, int objectType)
{
    // Every sensor opens in the alarms view, which shows it and selects its row once listed; any other object is
    // selected in the devices tree. The view keeps the status filter the user chose.
    if (objectType == Vrax::SensorType)
        navigateServerWindow(
            serverGuid, Navigator::Alarms, createAlarmNavigationParameters()->clearRequestTypes()->setSensorId(objId));
    else
        openObjectInTree(serverGuid, objId, objId);
    // Tells whether the server has an account, not whether the object was found or the window
    // shown. For an unknown server the navigation above has already told the user.
    return CentralInformationManager::instance()->sqlIdForServerGuid(serverGuid) >= 0;
}

// objId names the object to go to and selectId the one to select; openObject passes the same id
// for both. For an unknown server the id in the parameters is negative, but navigateServerWindow
// discards them before a window is opened.
void WindowManager::openObjectInTree(const QString &serverGuid, int objId, int selectId)
{
    const int sqlId = CentralInformationManager::instance()->sqlIdForServerGuid(serverGuid);
    navigateServerWindow(
        serverGuid, Navigator::Devices, DevicesNavigationParameters::create()->setObject(sqlId, objId, selectId));
}

// An open window changes its sensor filter itself, while a new one gets the same type through its
// navigation parameters.
void WindowManager::openSensorsOfType(const QString &serverGuid, int type)
{
    const auto flag = Vrax::SensorsRequestType(Vrax::toSensorsRequestType(type));
    if (SingleServerWindow *window = serverWindow(serverGuid)) {
        window->navigateSensorsByType(flag);
        bringToFront(window);
        return;
    }
    navigateServerWindow(serverGuid, Navigator::Sensors,
        SensorsNavigationParameters::create()->setPrimarySelection(0)->setSecondarySelectionFromRequestType(flag));
}

bool WindowManager::openPolyvaneWindow()
{
    if (!checkSsoAccess())
        return false;
    if (m_polyvaneWindow)
        return bringToFront(m_polyvaneWindow);
    m_polyvaneWindow = new PolyvaneWindow;
    // The flag is kept apart from the pointer, because it is what saveOpenWindows stores and it
    // may stay set after the window has closed.
    m_polyvaneWindowOpen = true;
    m_quitting = false;
    connect(m_polyvaneWindow, &PolyvaneWindow::windowClosing, this, &WindowManager::polyvaneWindowClosing);
    bringToFront(m_polyvaneWindow);
    // The Window menus of the open windows list it from now on.
    emit triggeredWindowChange();
    return true;
}

void WindowManager::polyvaneWindowClosing()
{
    // Deleted later, since the window is still sending the signal handled here. The pointer is
    // cleared at once, so that the save below does not ask a closing window for its settings.
    if (m_polyvaneWindow)
        m_polyvaneWindow->deleteLater();
    m_polyvaneWindow.clear();
    // Reopened at the next start only when it was the last window.
    m_polyvaneWindowOpen = m_serverWindows.isEmpty();
    emit triggeredWindowChange();
    saveOpenWindows();
}

QWidget *WindowManager::polyvaneWindow()
{
    return m_polyvaneWindow;
}

void WindowManager::closeServerWindow(int sqlId)
{
    if (SingleServerWindow *window = serverWindow(sqlId))
        closeServerWindow(window);
}

// close() may already lead to singleServerWindowClosing, which removes and deletes the window as
// well. Repeating the steps does no harm: deleteLater deletes once, and removing an absent entry
// changes nothing. hide() covers a window that does not go by close() alone.
void WindowManager::closeServerWindow(SingleServerWindow *window)
{
    window->close();
    window->hide();
    window->deleteLater();
    m_serverWindows.removeOne(window);
}

// Finds the window through sender(), so this slot works only when a window's signal calls it.
void WindowManager::singleServerWindowClosing()
{
    auto *window = qobject_cast<SingleServerWindow *>(sender());
    if (!window)
        return;
    // Counted before the removal, so 1 means that the window now closing is the last server
    // window.
    if (m_serverWindows.size() == 1)
        emit qApp->lastWindowClosed();
    m_serverWindows.removeOne(window);
    window->deleteLater();
    emit triggeredWindowChange();
    saveOpenWindows();
}

void WindowManager::notifyWindowChange()
{
    emit triggeredWindowChange();
}

// Does nothing while the session is being restored or taken down, as the list is incomplete then
// and would replace the full one. Otherwise it writes the ids in the order in which the windows
// were opened.
void WindowManager::saveOpenWindows()
{
    if (m_restoring || m_quitting)
        return;
    AppSettings settings;
    settings.beginGroup(windowManagerSettingsGroup);
    QVariantList ids;
    // With windows for accounts 3 and 5, the ids 3 and 5 are stored. With none but the Polyvane
    // flag set, an empty list is stored, so that the next start brings up the Polyvane window
    // alone.
    for (const SingleServerWindow *window : qAsConst(m_serverWindows))
        ids.append(window->sqlId());
    // An empty list is not stored: closing the last window keeps it for the next start.
    if (!ids.isEmpty() || m_polyvaneWindowOpen)
        settings.setValue(activeAccountsKey, ids);
    settings.setValue(showMultiCoreKey, m_polyvaneWindowOpen);
    settings.endGroup();
    // Written out at once, so the list does not depend on an orderly exit.
    settings.sync();
    if (m_polyvaneWindow)
        m_polyvaneWindow->saveSettings();
}

// Closes the session's windows without ending the process itself. The state is saved first, since
// m_quitting blocks any save from then on. A code other than 0 also emits lastWindowClosed;
// checkSsoAccess passes 0 because the application has to go on.
void WindowManager::quitAll(int code)
{
    saveOpenWindows();
    m_quitting = true;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (PolyvaneWindow *window = m_polyvaneWindow) {
        // Cuts the signal off from all receivers. Otherwise polyvaneWindowClosing would run during
        // close() and work out the open flag anew.
        disconnect(window, &PolyvaneWindow::windowClosing, nullptr, nullptr);
        window->close();
        window->hide();
        window->deleteLater();
        m_polyvaneWindow.clear();
    }
    for (SingleServerWindow *window : qAsConst(m_serverWindows)) {
        // Without this, singleServerWindowClosing would take windows out of the list while this
        // loop is going through it.
        disconnect(window, &SingleServerWindow::windowClosing, this, &WindowManager::singleServerWindowClosing);
        window->close();
        window->hide();
        window->deleteLater();
    }
    m_serverWindows.clear();
    // close() reaches eventFilter, which runs the exit method of the view; that clears the pointer
    // and has the view deleted later.
    for (QPointer<QQuickView> *view :
        { &m_exampleWizardView, &m_testQmlComponentsView, &m_testSsoView, &m_accountDebugView }) {
        if (*view)
            (*view)->close();
    }
    if (m_testUIComponentsDialog)
        m_testUIComponentsDialog->close();
    if (m_settingsResultsWindow)
        m_settingsResultsWindow->close();
    if (code)
        emit qApp->lastWindowClosed();
}

// A single results window serves all sessions and changes to the one just finished before it is
// raised.
void WindowManager::displaySettingsResult(const QUuid &settingsSessionId)
{
    if (!m_settingsResultsWindow)
        m_settingsResultsWindow = new MultiServerSettingsResultsWindow;
    m_settingsResultsWindow->showSessionResults(settingsSessionId);
    bringToFront(m_settingsResultsWindow);
}

// Returns the view only when it was created by this call; for one already open it shows it and
// returns null. Callers rely on this to connect the root item's signals exactly once. The given
// member is the sole reference and turns null when the view is destroyed.
QQuickView *WindowManager::showQmlWindow(
    QPointer<QQuickView> &member, const QmlWindow &window, void (WindowManager::*exited)())
{
    if (member) {
        member->show();
        return nullptr;
    }
    initQmlWindowResources();
    QuickSurface::registerQtQuickTypes();
    auto *view = new QQuickView;
    member = view;
    view->setFlags(window.replaceFlags ? window.flags : view->flags() | window.flags);
    view->setModality(window.modality);
    // The import path and the context properties must be in place before setSource, which loads
    // the QML and evaluates its bindings. The theme is passed as a plain value, so an open window
    // keeps the one it started with.
    view->engine()->addImportPath(QStringLiteral("qrc:/imports"));
    view->rootContext()->setContextProperty(
        QStringLiteral("vraxDarkTheme"), VraxDesktopApplication::instance()->darkModeActive());
    view->rootContext()->setContextProperty(QStringLiteral("vraxManualUrl"), ProductLinks::desktopManual());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(window.size);
    // A default QSize is invalid, which means no limit here.
    if (window.minimum.isValid())
        view->setMinimumSize(window.minimum);
    if (window.maximum.isValid())
        view->setMaximumSize(window.maximum);
    view->setSource(QUrl(QString::fromLatin1(window.source)));
    // Loading errors are logged and the window is shown nevertheless. It may have no root item
    // then, so callers test rootObject() before using it.
    for (const QQmlError &error : view->errors())
        qWarning() << "QML window" << window.source << error.toString();
    view->setTitle(window.title);
    view->installEventFilter(this);
    new QuickWindowEscape(view);
    if (exited) {
        // Lets eventFilter find the exit method by the object being closed. The entry goes with
        // the view, because a later object could be given the same address. A quit from within the
        // QML runs the same method.
        m_qmlWindowExits.insert(view, exited);
        connect(view, &QObject::destroyed, this, [this, view] { m_qmlWindowExits.remove(view); });
        connect(view->engine(), &QQmlEngine::quit, this, exited);
    }
    view->show();
    return view;
}

// Sees the close events of the views created by showQmlWindow. An exit method may run right here,
// since closeQmlWindow leaves the deletion to the event loop. The event itself goes on to the base
// class in either case.
bool WindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // Queued: the dialog must not be deleted while its close is still being handled.
        if (watched == m_ssoStatusView.data())
            QMetaObject::invokeMethod(this, &WindowManager::onSSODialogClosing, Qt::QueuedConnection);
        else if (const auto exited = m_qmlWindowExits.value(watched))
            (this->*exited)();
    }
    return BaseWindowManager::eventFilter(watched, event);
}

void WindowManager::closeQmlWindow(QPointer<QQuickView> &member)
{
    QQuickView *view = member;
    if (!view)
        return;
    // Cleared before anything else happens to the view: a second call returns early, and the
    // window can be opened anew while the old view still waits for its deletion.
    member.clear();
    view->hide();
    QuickSceneTeardown::hideEveryItem(view, view->rootObject());
    view->deleteLater();
}

// Passes no exit method, as eventFilter treats this view separately. The result is false, matching
// the refusal that led here.
bool WindowManager::showSsoStatusDialog(bool restartRequired)
{
    static const QmlWindow window { "qrc:/imports/components/SSOStatusDialog.qml", QSize(613, 544), QSize(), QSize(),
        QString(), Qt::Window | Qt::FramelessWindowHint, true, Qt::ApplicationModal };
    if (QQuickView *view = showQmlWindow(m_ssoStatusView, window, nullptr)) {
        view->setColor(Qt::transparent);
        // Picks the version without an argument, which asks for a restart.
        connect(view->engine(), &QQmlEngine::quit, this, qOverload<>(&WindowManager::onCloseSSODialog));
        // Declared in QML, so only known by name; queued like the close above.
        if (QQuickItem *root = view->rootObject())
            connect(root, SIGNAL(closeDialog(bool)), this, SLOT(onCloseSSODialog(bool)), Qt::QueuedConnection);
    }
    // Set on each call and not just for a new view, so a dialog already open learns when a restart
    // has become necessary.
    if (QQuickItem *root = m_ssoStatusView->rootObject())
        root->setProperty("restartRequired", restartRequired);
    m_ssoStatusView->raise();
    m_ssoStatusView->show();
    return false;
}

void WindowManager::ssoStatusDialogExited()
{
    closeQmlWindow(m_ssoStatusView);
}

// Closes the dialog and then looks at the login again. If access is granted by now, the session
// goes on and ssoDialogClosed is emitted; otherwise the application restarts or quits, depending
// on the argument.
void WindowManager::onCloseSSODialog(bool restart)
{
    ssoStatusDialogExited();
    const SSOConnectionManager *sso = SSOConnectionManager::instance();
    if (!sso->authorizationEnforced() || sso->ssoActive()) {
        emit ssoDialogClosed();
        return;
    }
    // Without a valid login there is nothing to return to.
    if (restart)
        VraxDesktopApplication::instance()->restart(false);
    else
        QCoreApplication::quit();
}

// A quit from within the QML counts as a request to restart.
void WindowManager::onCloseSSODialog()
{
    onCloseSSODialog(true);
}

// Closing the window itself counts as giving up: without a valid login the application quits.
void WindowManager::onSSODialogClosing()
{
    onCloseSSODialog(false);
}

void WindowManager::openExampleWizard()
{
    // Static, so the title is translated once, at the first call, and stays in that language.
    static const QmlWindow window { "qrc:/imports/wizard/ExampleWizard.qml", QSize(1200, 815), QSize(),
        QSize(1200, 815), tr("Vrax - Test Wizard Title"), {}, false, Qt::ApplicationModal };
    if (checkSsoAccess())
        showQmlWindow(m_exampleWizardView, window, &WindowManager::wizardWindowExited);
}

void WindowManager::wizardWindowExited()
{
    closeQmlWindow(m_exampleWizardView);
}

void WindowManager::openProbeTransfer()
{
    static const QmlWindow window { "qrc:/probetransfer/probetransfer.qml", QSize(1024, 768), QSize(1200, 815),
        QSize(1200, 815), tr("Probe Transfer"), Qt::Dialog, false, Qt::ApplicationModal };
    if (!checkSsoAccess())
        return;
    // The wizard's resources must be registered before showQmlWindow loads the page from them.
    VraxConfigDataTransfer::DataTransferModel::initWizardResources();
    FileTransfer::Log::write(QStringLiteral("Logging started for ProbeTransfer."), FileTransfer::Log::Info);
    if (QQuickView *view = showQmlWindow(m_probeTransferView, window, &WindowManager::probeTransferExited)) {
        if (QQuickItem *root = view->rootObject()) {
            // Declared in QML, so only known by name.
            connect(root, SIGNAL(openConfigViewer(QVariant, bool, bool)), this,
                SLOT(activateConfigViewerWindow(QVariant, bool, bool)));
        }
    }
}

void WindowManager::probeTransferExited()
{
    // The close event and a quit from the QML both lead here. On the second call the pointer is
    // already null, so the log run is not ended twice.
    if (!m_probeTransferView)
        return;
    closeQmlWindow(m_probeTransferView);
    // Other threads may still write to the log: the run ends with its closing line, the log object stays.
    FileTransfer::Log::finishRun();
}

void WindowManager::openConfigShareDialog()
{
    static const QmlWindow window { "qrc:/imports/configshare/ConfigShareDialog.qml", QSize(900, 475), QSize(900, 475),
        QSize(), tr("Configuration Import & Export"), Qt::Window, true, Qt::ApplicationModal };
    // Registered first, because the page opened below lies in these resources.
    initConfigShareResources();
    if (QQuickView *view = showQmlWindow(m_configShareView, window, &WindowManager::configShareDialogExited)) {
        if (QQuickItem *root = view->rootObject()) {
            // Declared in QML, so only known by name.
            connect(root, SIGNAL(dialogFinished()), this, SLOT(configShareDialogExited()));
            // Finishing and cancelling are handled alike: the manager closes the window and does
            // not learn which it was.
            connect(root, SIGNAL(dialogCanceled()), this, SLOT(configShareDialogExited()));
        }
    }
}

void WindowManager::configShareDialogExited()
{
    closeQmlWindow(m_configShareView);
}

void WindowManager::openTemplateTransfer()
{
    static const QmlWindow window { "qrc:/templatetransfer/templatetransfer.qml", QSize(1200, 815), QSize(),
        QSize(1200, 815), tr("Template Transfer"), {}, false, Qt::ApplicationModal };
    if (!checkSsoAccess())
        return;
    VraxConfigDataTransfer::DataTransferModel::initWizardResources();
    FileTransfer::Log::write(QStringLiteral("Logging started for TemplateTransfer."), FileTransfer::Log::Info);
    showQmlWindow(m_templateTransferView, window, &WindowManager::templateTransferExited);
}

void WindowManager::templateTransferExited()
{
    closeQmlWindow(m_templateTransferView);
}

void WindowManager::openTestQmlComponents()
{
    // Built anew on each call, so the title follows the language in use at that time.
    const QmlWindow window { "qrc:/imports/components/TestQmlComponentsWindow.qml", QSize(1024, 1024),
        QSize(1024, 1024), QSize(), tr("QML Component test"), {}, false, Qt::NonModal };
    if (checkSsoAccess())
        showQmlWindow(m_testQmlComponentsView, window, &WindowManager::testQmlComponentsDialogExited);
}

void WindowManager::openTestUIComponents()
{
    if (!checkSsoAccess())
        return;
    // Closing just hides this dialog, so the next call finds it with the state the user left in
    // its controls.
    if (!m_testUIComponentsDialog) {
        m_testUIComponentsDialog = new TestUIComponentsDialog;
        // Told from its destructor: only the reference is left to drop.
        connect(m_testUIComponentsDialog, &TestUIComponentsDialog::windowClosing, this,
            [this] { m_testUIComponentsDialog = nullptr; });
    }
    m_testUIComponentsDialog->show();
    m_testUIComponentsDialog->setWindowState(
        (m_testUIComponentsDialog->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_testUIComponentsDialog->activateWindow();
}

void WindowManager::testQmlComponentsDialogExited()
{
    closeQmlWindow(m_testQmlComponentsView);
}

void WindowManager::openTestSso()
{
    const QmlWindow window { "qrc:/imports/components/TestSSODialog.qml", QSize(1500, 775), QSize(), QSize(),
        tr("Test SSO"), {}, false, Qt::NonModal };
    if (checkSsoAccess())
        showQmlWindow(m_testSsoView, window, &WindowManager::testSSODialogExited);
}

void WindowManager::testSSODialogExited()
{
    closeQmlWindow(m_testSsoView);
}

void WindowManager::openAccountDebug()
{
    const QmlWindow window { "qrc:/imports/components/TestAccountDialog.qml", QSize(1600, 800), QSize(), QSize(),
        tr("Account Debug"), {}, false, Qt::NonModal };
    if (checkSsoAccess())
        showQmlWindow(m_accountDebugView, window, &WindowManager::accountDebugDialogExited);
}

void WindowManager::accountDebugDialogExited()
{
    closeQmlWindow(m_accountDebugView);
}

void WindowManager::openTestApiV2()
{
    static const QmlWindow window { "qrc:/imports/components/TestAPIv2Window.qml", QSize(1200, 1000), QSize(1200, 1000),
        QSize(), QStringLiteral("API v2"), {}, false, Qt::NonModal };
    showQmlWindow(m_testApiV2View, window, &WindowManager::testAPIv2DialogExited);
}

void WindowManager::testAPIv2DialogExited()
{
    closeQmlWindow(m_testApiV2View);
}

void WindowManager::openAssetTransferTest()
{
    if (!checkSsoAccess())
        return;
    FileTransfer::Log::write(QStringLiteral("Logging started for AssetTransfer TestWindow."), FileTransfer::Log::Info);
    // No reference is kept: every call that gets this far opens another dialog, which deletes
    // itself on closing.
    auto *dialog = new FileTransfer::AssetTransferTest;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The log object itself stays: transfers on other threads may still be writing to it.
    connect(dialog, &QObject::destroyed, this, [] { FileTransfer::Log::finishRun(); });
    bringToFront(dialog);
}

// Account 3, object 2045 and graph 1 give "3 2045 1". The blanks keep apart numbers that would
// otherwise run together, such as 1 and 23 against 12 and 3.
QString WindowManager::objectWindowKey(int sqlId, int objectId, int graphIndex)
{
    QString key;
    QTextStream(&key) << sqlId << ' ' << objectId << ' ' << graphIndex;
    return key;
}

// Staggers new windows by 20 pixels to the right and 30 down for each visible top-level window
// plus one. With two visible, n is 3, so an active window at (100, 50) gives (160, 140).
// framePositionWithin then gets this rectangle and the screen's usable area. Without an active
// window, counting starts from (0, 0) on the primary screen.
QPoint WindowManager::objectWindowPosition(const QWidget *window, const QWidget *activeWindow)
{
    int visible = 0;
    for (const QWidget *topLevel : QApplication::topLevelWidgets())
        visible += topLevel->isVisible() && topLevel->isWindow() ? 1 : 0;
    const int n = visible + 1;
    const QPoint origin = activeWindow ? activeWindow->pos() : QPoint();
    QScreen *screen = activeWindow ? activeWindow->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    return WindowScreenFit::framePositionWithin(
        QRect(origin + QPoint(20 * n, 30 * n), window->frameGeometry().size()), available);
}

// One window is kept per account, object and graph, and a repeated request activates the open one.
// A missing graphIndex counts as 0. Nothing opens for an unknown account or before a factory has
// been set.
void WindowManager::openObjectWindow(int sqlId, int objId, const QVariantMap &displayArguments)
{
    if (!checkSsoAccess())
        return;
    const QString key = objectWindowKey(sqlId, objId, displayArguments.value(QStringLiteral("graphIndex")).toInt());
    if (QWidget *open = m_objectWindows.value(key)) {
        open->activateWindow();
        return;
    }
    Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account || !objectWindowFactory())
        return;
    auto *parent = displayArguments.value(QStringLiteral("parent")).value<QWidget *>();
    QWidget *window = objectWindowFactory()(account, objId, displayArguments, parent);
    // Removes the entry by its key, since the QPointer in the map no longer leads to the window
    // once destroyed is sent.
    connect(window, &QObject::destroyed, this, [this, key] {
        m_objectWindows.remove(key);
        emit triggeredWindowChange();
    });
    // Asked before show(), after which the new window could be the active one itself.
    QWidget *activeWindow = QApplication::activeWindow();
    window->show();
    // Moved after it is shown: the size including the frame is not known before. The new window
    // therefore counts itself among the visible ones.
    window->move(objectWindowPosition(window, activeWindow));
    m_objectWindows.insert(key, window);
    emit triggeredWindowChange();
}

// Unless a new instance is forced, viewers already open are simply raised and the given file list
// is not read. A new viewer owns itself and is deleted on closing; the list here holds plain
// pointers, which the destroyed handler removes.
void WindowManager::activateConfigViewerWindow(
    const QVariant &selectedFilesList, bool blockingWindow, bool forceNewInstance)
{
    if (!forceNewInstance && !m_configViewerWindows.isEmpty()) {
        for (QWidget *window : qAsConst(m_configViewerWindows))
            bringToFront(window);
        return;
    }
    VraxConfigViewer::SelectedFilesList files;
    for (const QVariant &entry : selectedFilesList.toList()) {
        const QVariantMap map = entry.toMap();
        // An entry without a local path names nothing to open and is left out. A missing display
        // name is passed on as an empty string.
        if (map.contains(QStringLiteral("localFilePath")))
            files.append({ map.value(QStringLiteral("localFilePath")).toString(),
                map.value(QStringLiteral("displayFileName")).toString() });
    }
    auto *window = new VraxConfigViewer::TreeWindow(files, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(blockingWindow ? Qt::ApplicationModal : Qt::NonModal);
    m_configViewerWindows.append(window);
    connect(window, &QObject::destroyed, this, [this, window] {
        m_configViewerWindows.removeOne(window);
        emit triggeredWindowChange();
    });
    bringToFront(window);
    emit triggeredWindowChange();
}

QList<QWidget *> WindowManager::configViewerWindows() const
{
    return m_configViewerWindows;
}

void WindowManager::activateObjectWindow(const QString &key)
{
    if (!checkSsoAccess())
        return;
    if (QWidget *window = m_objectWindows.value(key))
        window->activateWindow();
}

// The map is emptied at once, while the windows go when control returns to the event loop. Their
// destroyed handlers then find no entry to remove, but still announce the change.
void WindowManager::closeAllObjectWindows()
{
    for (const QPointer<QWidget> &window : qAsConst(m_objectWindows)) {
        if (window)
            window->deleteLater();
    }
    m_objectWindows.clear();
}

// Leaves out entries whose window has gone. The plain pointers returned are for immediate use, as
// a window can be deleted at any later turn of the event loop.
QMap<QString, QWidget *> WindowManager::objectWindows() const
{
    QMap<QString, QWidget *> windows;
    for (auto it = m_objectWindows.cbegin(); it != m_objectWindows.cend(); ++it) {
        if (it.value())
            windows.insert(it.key(), it.value());
    }
    return windows;
}

bool WindowManager::isServerWindowActive(int sqlId) const
{
    const SingleServerWindow *window = serverWindow(sqlId);
    return window && window->isActiveWindow();
}

void WindowManager::openSettingsDialog(int page)
{
    if (!checkSsoAccess())
        return;
    // The open dialog may have gone behind another window: it comes back as the user left it, on its own page.
    if (m_settingsDialog) {
        bringToFront(m_settingsDialog);
        return;
    }
    // Makes sure a main window is open before the dialog appears, so the dialog is shown last and
    // does not end up behind windows being restored.
    showWindows();
    auto *dialog = new SettingsDialog;
    m_settingsDialog = dialog;
    connect(dialog, &QDialog::finished, this, &BaseWindowManager::settingsDialogClosed);
    // The page is chosen before show(), so the dialog does not appear on another page first.
    dialog->selectPage(page);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

QWidget *WindowManager::settingsDialog() const
{
    return m_settingsDialog;
}

bool WindowManager::hasServerWindow(int sqlId)
{
    return serverWindow(sqlId) != nullptr;
}

// Builds a new list, so a caller can go through it while windows close and leave the manager's own
// list. It does not keep the windows alive.
QList<QWidget *> WindowManager::serverWindows()
{
    QList<QWidget *> windows;
    for (SingleServerWindow *window : qAsConst(m_serverWindows))
        windows.append(window);
    return windows;
}

#include "moc_WindowManager.cpp"
