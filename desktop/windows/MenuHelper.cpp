/*
 * Fills a menu bar and routes the chosen entries to dialogs, browser pages, the application or the
 * window manager. The constructor makes the fixed entries once; accountsChanged refills the
 * Servers menu and updateWindowMenu the Window menu as accounts and windows come and go. Entries
 * in those two menus mostly carry their target as action data, which a shared slot reads back
 * through sender(). Actions that must outlast a refill belong to the helper itself, not to a menu.
 * The window manager may be null, and entries that depend on it are then disabled or do nothing.
 */
#include "MenuHelper.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/AboutDialog.h"
#include "desktop/dialogs/FeedbackDialog.h"
#include "desktop/dialogs/ProductLinks.h"
#include "desktop/lifecycle/CheckForUpdatesDialog.h"
#include "desktop/lifecycle/ReleaseNotesDialog.h"
#include "desktop/pages/CompareWindow.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QUrl>
#include <algorithm>

// The cast leaves m_windowManager null when the application has no window manager or one of
// another type, so each use of it needs a check. It is looked up once and not refreshed later.
MenuHelper::MenuHelper(QMenuBar *menuBar, int accountId, QObject *parent)
    : QObject(parent)
    , m_menuBar(menuBar)
    , m_accountId(accountId)
    , m_windowManager(qobject_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager()))
{
    m_menuBar->setNativeMenuBar(true);

    // The menus open with Alt and their underlined letter; the marker shows as the underline, not as text.
    m_fileMenu = addMenu(tr("&File"));
    // The role matters on macOS, where Qt moves such an action into the application menu; on other
    // platforms the entry stays here.
    m_fileMenu->addAction(tr("Settings"), this, &MenuHelper::settingsTriggered)->setMenuRole(QAction::PreferencesRole);
    // The doubled ampersand shows as a single one; a lone one would be read as a shortcut mark and
    // vanish from the text.
    QAction *importExport
        = m_fileMenu->addAction(tr("Configuration Import && Export"), this, &MenuHelper::importExportTriggered);
    importExport->setMenuRole(QAction::ApplicationSpecificRole);
    importExport->setEnabled(m_windowManager);
    // A window of all servers has the id -1 and no server of its own whose setup page could open,
    // so it gets no such entry.
    if (m_accountId >= 0)
        m_fileMenu->addAction(tr("Open Vrax Setup"), this, &MenuHelper::coreSetupTriggered);
    m_fileMenu->addSeparator();
    QAction *exit = m_fileMenu->addAction(tr("Exit"), this, &MenuHelper::quitTriggered);
    exit->setMenuRole(QAction::QuitRole);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m_helpMenu = addMenu(tr("&Help"));
    QMenu *documentation = m_helpMenu->addMenu(tr("Help Center and Documentation"));
    documentation->addAction(tr("Vrax Help Center"), this, &MenuHelper::manualSearchTriggered);
    documentation->addAction(tr("Vrax Desktop Documentation"), this, &MenuHelper::documentationTriggered);
    documentation->addAction(tr("Vrax Desktop Release Notes"), this, &MenuHelper::releaseNotesTriggered);
    m_helpMenu->addAction(tr("Contact Support"), this, &MenuHelper::contactSupportTriggered);
    m_helpMenu->addAction(tr("Quick Tips"), this, &MenuHelper::quickTipsTriggered)->setEnabled(m_windowManager);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(tr("About"), this, &MenuHelper::aboutTriggered)->setMenuRole(QAction::AboutRole);

    // F10 opens the menu bar's first menu, as Alt and a menu's letter open theirs.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), m_menuBar->window());
    // Works only while the menu bar's own window is active, so several open windows can each have
    // an F10. The window is looked up once, just above, so the menu bar must already sit in it.
    menuKey->setContext(Qt::WindowShortcut);
    // A held key would otherwise fire again and again.
    menuKey->setAutoRepeat(false);
    connect(menuKey, &QShortcut::activated, this, &MenuHelper::openFirstMenu);

    m_windowMenu = addMenu(tr("&Window"));
    // Owned here, not by the menu: clearing the Window menu on every rebuild must not delete it.
    m_closeAllGraphs = new QAction(tr("Close all Graphs"), this);
    // Stays disabled until updateWindowMenu finds an object window open.
    m_closeAllGraphs->setEnabled(false);
    if (m_windowManager)
        connect(m_closeAllGraphs, &QAction::triggered, m_windowManager, &WindowManager::closeAllObjectWindows);

    m_extrasMenu = addMenu(tr("E&xtras"));
    m_extrasMenu->addAction(tr("Check for Update"), this, &MenuHelper::checkForUpdateTriggered);
    m_extrasMenu->addSeparator();
    // Read once, as the menu is built: a later change of the setting shows only in menu bars made
    // afterwards.
    if (AppSettings().employeeOfTheMonth()) {
        addUnavailable(m_extrasMenu, tr("Crash Application"));
        addWindowEntry(m_extrasMenu, tr("Test UI Components"), &WindowManager::openTestUIComponents);
        addWindowEntry(m_extrasMenu, tr("Test QML Components"), &WindowManager::openTestQmlComponents);
        addWindowEntry(m_extrasMenu, tr("Display Example Wizard"), &WindowManager::openExampleWizard);
        addWindowEntry(m_extrasMenu, tr("Display Account Debug"), &WindowManager::openAccountDebug);
        addWindowEntry(m_extrasMenu, tr("AssetTransfer Test"), &WindowManager::openAssetTransferTest);
    }
    // These three actions are made once here and placed in the Extras menu by accountsChanged. As
    // children of the helper they keep their connections for its whole life.
    m_probeTransfer = new QAction(tr("Probe Transfer"), this);
    m_configViewer = new QAction(tr("Configuration Viewer"), this);
    // Without this, Qt on macOS guesses a role from the text, and a text with "Config" in it can
    // be taken for the preferences entry.
    m_configViewer->setMenuRole(QAction::NoRole);
    m_templateTransfer = new QAction(tr("Template Transfer"), this);
    m_templateTransfer->setMenuRole(QAction::NoRole);
    // The action raises a signal of this class and that signal reaches the window manager, so the
    // same request can also be raised or observed without the action.
    connect(m_templateTransfer, &QAction::triggered, this, &MenuHelper::templateTransferTriggered);
    if (m_windowManager)
        connect(this, &MenuHelper::templateTransferTriggered, m_windowManager, &WindowManager::openTemplateTransfer);
    else
        m_templateTransfer->setEnabled(false);
    connect(m_probeTransfer, &QAction::triggered, this, &MenuHelper::probeTransferTriggered);
    if (m_windowManager)
        connect(this, &MenuHelper::probeTransferTriggered, m_windowManager, &WindowManager::openProbeTransfer);
    else
        m_probeTransfer->setEnabled(false);
    connect(m_configViewer, &QAction::triggered, this, &MenuHelper::configViewerTriggered);
    // The manager is also the connection's context, so Qt drops the connection when the manager is
    // destroyed and the captured pointer is not used after that.
    if (m_windowManager)
        connect(this, &MenuHelper::configViewerTriggered, m_windowManager,
            [manager = m_windowManager] { manager->activateConfigViewerWindow({}, false, false); });
    else
        m_configViewer->setEnabled(false);

    m_menuBar->addMenu(m_fileMenu);
    m_menuBar->addMenu(m_windowMenu);
    m_menuBar->addMenu(m_extrasMenu);
    m_menuBar->addMenu(m_helpMenu);
    // Not added to the bar here: accountsChanged inserts it before the Window menu, which gives
    // the order File, Servers, Window, Extras, Help.
    m_serversMenu = new QMenu(tr("&Servers"), m_menuBar);

    if (m_windowManager)
        connect(m_windowManager, &WindowManager::triggeredWindowChange, this, &MenuHelper::updateWindowMenu);
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MenuHelper::showingWindowMenu);
    // The first fill. It uses every menu but File and Help and the three Extras actions without
    // checking them, so it has to come after all of them are made.
    accountsChanged();
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &MenuHelper::accountsChanged);
}

void MenuHelper::checkForUpdateTriggered()
{
    // Can live on the stack because exec() returns only after the dialog is closed.
    CheckForUpdatesDialog dialog;
    dialog.exec();
}

void MenuHelper::contactSupportTriggered()
{
    // Frees itself once closed and no send is under way.
    auto *dialog = new FeedbackDialog(currentAccount());
    // Set before show(), since changing the modality of a visible window has no effect.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void MenuHelper::aboutTriggered()
{
    AboutDialog dialog;
    dialog.exec();
}

void MenuHelper::quickTipsTriggered()
{
    if (m_windowManager)
        m_windowManager->showQuickTips(true);
}

void MenuHelper::releaseNotesTriggered()
{
    ReleaseNotesDialog dialog;
    dialog.exec();
}

void MenuHelper::clearMenu(QMenu *menu)
{
    // An entry may be rebuilt away from inside its own triggered signal (choosing a window changes the window
    // list), so the entries the menu owns are released later rather than deleted at once.
    const QList<QAction *> entries = menu->actions();
    // The list is a copy, so taking entries out of the menu does not disturb the loop.
    for (QAction *entry : entries) {
        menu->removeAction(entry);
        // Window entries, server entries and separators are children of the menu and go. The
        // actions owned by the helper, such as the one that closes all graphs, are only taken out
        // and can be added again.
        if (entry->parent() == menu)
            entry->deleteLater();
    }
}

// The menu bar becomes the parent and frees the menu, but the menu does not show in the bar until
// it is added there, which is how the constructor sets the order.
QMenu *MenuHelper::addMenu(const QString &title)
{
    return new QMenu(title, m_menuBar);
}

// The target is a member function pointer, so its signature is checked at compile time; the
// checked flag of triggered is dropped because the target takes no arguments.
QAction *MenuHelper::addWindowEntry(QMenu *menu, const QString &text, void (WindowManager::*open)())
{
    QAction *action = menu->addAction(text);
    if (m_windowManager)
        connect(action, &QAction::triggered, m_windowManager, open);
    else
        action->setEnabled(false);
    return action;
}

QAction *MenuHelper::addUnavailable(QMenu *menu, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setEnabled(false);
    return action;
}

// Has to give the same result when called repeatedly: the Servers menu is inserted only if absent,
// its entries are cleared before the refill, and the Extras actions are added only if they are not
// there yet.
void MenuHelper::accountsChanged()
{
    if (!m_menuBar->actions().contains(m_serversMenu->menuAction()))
        m_menuBar->insertMenu(m_windowMenu->menuAction(), m_serversMenu);
    clearMenu(m_serversMenu);
    m_serversMenu->addAction(QStringLiteral("Polyvane"), VraxDesktopApplication::instance(),
        &VraxDesktopApplication::activatePolyvaneWindow);
    m_serversMenu->addSeparator();
    for (const Account *account : CentralInformationManager::instance()->accounts()) {
        QAction *entry = m_serversMenu->addAction(
            withoutShortcutMarks(account->displayName()), this, &MenuHelper::accountMenuItemTriggered);
        // Only the id is kept, so an entry never holds a pointer to an account that has since been
        // deleted.
        entry->setData(account->sqlId());
    }
    for (QAction *action : { m_probeTransfer, m_templateTransfer, m_configViewer }) {
        if (!m_extrasMenu->actions().contains(action))
            m_extrasMenu->addAction(action);
    }
    // The Window menu shows account names too and leaves out windows whose account is gone, so it
    // follows the same change.
    updateWindowMenu();
}

// Must be reached through an entry's signal: called directly, sender() is null and nothing
// happens.
void MenuHelper::accountMenuItemTriggered()
{
    const auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    const int id = entry->data().toInt();
    // A server window ignores its own entry. With m_accountId 3, entry 3 does nothing and entry 5
    // opens its window; with -1 every entry opens one.
    if (m_accountId < 0 || m_accountId != id)
        VraxDesktopApplication::instance()->openServerWindow(id);
}

// The data decides what a click does: polyvaneEntry for the window of all servers, any other int
// for a server window by account id, a string for an object window by key.
QAction *MenuHelper::windowEntry(const QString &text, const QVariant &data, bool checkable)
{
    // Parented to the Window menu, so the next rebuild's clear releases it. The text names an account or an object.
    auto *entry = new QAction(withoutShortcutMarks(text), m_windowMenu);
    entry->setData(data);
    entry->setCheckable(checkable);
    connect(entry, &QAction::triggered, this, &MenuHelper::windowEntryTriggered);
    return entry;
}

// Gathers the new entries in a list first, in which a null pointer stands for a separator, and
// puts them into the menu after the old ones are cleared.
void MenuHelper::updateWindowMenu()
{
    QList<QAction *> entries;
    if (m_windowManager && m_windowManager->polyvaneWindow())
        entries.append(windowEntry(QStringLiteral("Polyvane"), polyvaneEntry, true));
    if (CompareWindow *compare = CompareWindow::openInstance()) {
        // Parented to the Window menu, so the next rebuild's clear releases it.
        auto *entry = new QAction(tr("Compare Sensors"), m_windowMenu);
        // Connected straight to the window, so the entry needs no data. If that window is
        // destroyed before the next rebuild, Qt drops the connection and the entry does nothing.
        connect(entry, &QAction::triggered, compare, &CompareWindow::showAndRaise);
        entries.append(entry);
    }
    // The same action as the Extras entry, which brings the open viewers to the front.
    if (m_windowManager && !m_windowManager->configViewerWindows().isEmpty())
        entries.append(m_configViewer);
    if (!entries.isEmpty())
        entries.append(nullptr);
    if (m_windowManager) {
        for (QWidget *widget : m_windowManager->serverWindows()) {
            // The unchecked cast relies on serverWindows() holding nothing but SingleServerWindow
            // objects.
            const auto *window = static_cast<SingleServerWindow *>(widget);
            const Account *account = CentralInformationManager::instance()->account(window->sqlId());
            if (!account)
                continue;
            QAction *entry = windowEntry(account->displayName(), window->sqlId(), true);
            entry->setChecked(window->isActiveWindow());
            entries.append(entry);
        }
    }
    const QMap<QString, QWidget *> objectWindows
        = m_windowManager ? m_windowManager->objectWindows() : QMap<QString, QWidget *>();
    m_closeAllGraphs->setEnabled(!objectWindows.isEmpty());
    if (!objectWindows.isEmpty()) {
        // The map is ordered by key, but the user sees titles, so the pairs are sorted by title.
        // Keeping pairs lets two windows with the same title both be listed. The comparison is
        // case sensitive: "Zeta" comes before "alpha".
        QList<QPair<QString, QString>> titled;
        for (auto it = objectWindows.cbegin(); it != objectWindows.cend(); ++it)
            titled.append({ it.value()->windowTitle(), it.key() });
        std::sort(titled.begin(), titled.end(),
            [](const auto &a, const auto &b) { return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0; });
        entries.append(nullptr);
        for (const auto &[title, key] : qAsConst(titled))
            entries.append(windowEntry(title, key, true));
    }
    // The new entries already have this menu as parent, yet survive the clear, because clearMenu
    // goes by the entries listed in the menu and these are not added until below.
    clearMenu(m_windowMenu);
    m_windowMenu->addAction(m_closeAllGraphs);
    m_windowMenu->addSeparator();
    for (QAction *entry : qAsConst(entries)) {
        if (entry)
            m_windowMenu->addAction(entry);
        else
            m_windowMenu->addSeparator();
    }
}

void MenuHelper::windowEntryTriggered()
{
    const auto *entry = qobject_cast<QAction *>(sender());
    if (!entry || !m_windowManager)
        return;
    const QVariant data = entry->data();
    // The type is checked as well, because toInt() would also convert a string. A key is
    // recognised by a space in it: the int 3 becomes "3", has none, and opens the window of server
    // 3.
    if (data.toInt() == polyvaneEntry && data.typeId() == QMetaType::Int)
        m_windowManager->openPolyvaneWindow();
    else if (data.toString().contains(QLatin1Char(' ')))
        m_windowManager->activateObjectWindow(data.toString());
    else
        m_windowManager->openServerWindow(data.toInt());
}

// Sets the marks afresh just before the menu opens, since a change of active window need not cause
// a rebuild and a click on a checkable action flips its mark by itself.
void MenuHelper::showingWindowMenu()
{
    for (QAction *entry : m_windowMenu->actions()) {
        if (!entry->isCheckable())
            continue;
        entry->setChecked(false);
        const QVariant data = entry->data();
        // Entries of object windows hold a string key, so they stop here and stay unmarked.
        if (data.typeId() != QMetaType::Int || !m_windowManager)
            continue;
        const int id = data.toInt();
        if (id == polyvaneEntry)
            entry->setChecked(m_windowManager->polyvaneWindow() && m_windowManager->polyvaneWindow()->isActiveWindow());
        else
            entry->setChecked(m_windowManager->isServerWindowActive(id));
    }
}

// Tries the window's own account, then that of an active server window, then, if the window of all
// servers is active, the first valid account. With an invalid account listed before a valid one,
// the valid one is returned. The result is null if nothing fits.
Account *MenuHelper::currentAccount() const
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    if (Account *own = registry->account(m_accountId))
        return own;
    QWidget *active = QApplication::activeWindow();
    if (const auto *window = qobject_cast<SingleServerWindow *>(active))
        return registry->account(window->sqlId());
    if (!qobject_cast<PolyvaneWindow *>(active))
        return nullptr;
    const QList<Account *> accounts = registry->accounts();
    const auto valid
        = std::find_if(accounts.cbegin(), accounts.cend(), [](const Account *account) { return account->isValid(); });
    return valid == accounts.cend() ? nullptr : *valid;
}

// Without an account nothing opens. The path is appended to the server's address as it stands, so
// it brings its own leading slash.
void MenuHelper::openServerPage(const QString &path) const
{
    if (const Account *account = currentAccount())
        openInBrowser(QUrl(account->server() + path));
}

void MenuHelper::coreSetupTriggered()
{
    openServerPage(QStringLiteral("/setup.htm?tabid=1"));
}

void MenuHelper::manualSearchTriggered()
{
    openServerPage(QStringLiteral("/help.htm"));
}

void MenuHelper::documentationTriggered()
{
    openInBrowser(QUrl(ProductLinks::desktopManual()));
}

void MenuHelper::settingsTriggered()
{
    // Uses the base class, so settings open even when the manager is not the type m_windowManager
    // needs.
    if (BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager())
        windowManager->openSettingsDialog(0);
}

void MenuHelper::importExportTriggered()
{
    if (m_windowManager)
        m_windowManager->openConfigShareDialog();
}

void MenuHelper::quitTriggered()
{
    // Exit means the whole application, also while the tray icon is there.
    VraxDesktopApplication::instance()->exitApplication();
}

// Passes over hidden and disabled menus; if none is left, the key does nothing.
void MenuHelper::openFirstMenu()
{
    const QList<QAction *> menus = m_menuBar->actions();
    const auto first = std::find_if(
        menus.cbegin(), menus.cend(), [](const QAction *menu) { return menu->isVisible() && menu->isEnabled(); });
    if (first != menus.cend())
        m_menuBar->setActiveAction(*first);
}

#include "moc_MenuHelper.cpp"
