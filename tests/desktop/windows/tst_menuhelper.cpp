/*
 * Checks the menu bar that MenuHelper fills, by building real menus, triggering their entries and
 * looking at what follows: windows, message boxes, opened addresses, the end of the application.
 * Helpers turn a menu into indented text lines and find menus or entries by their words. Some
 * tests build a MenuHelper on a bare menu bar, others open server windows through a WindowManager
 * and read the menu bar of such a window. That manager is made anew before each test and destroyed
 * after it, while the accounts 4 and 9 and the recorder of opened addresses last for the whole
 * run. Closed windows are often deleted later, so tests send the pending deletions themselves
 * before they look at what is left.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/FeedbackDialog.h"
#include "desktop/pages/CompareWindow.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"
#include "desktop/widgets/WindowScreenFit.h"
#include "desktop/windows/MenuHelper.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/TestUIComponentsDialog.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecordingServices.h"
#include "support/ShownText.h"
#include "support/TestWaits.h"
#include "support/UrlRecorder.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QQuickView>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <tuple>

namespace {

// The text as a user reads it, without the marks of shortcuts: "Configuration Import && Export"
// becomes "Configuration Import & Export".
QString shownText(const QAction *action)
{
    return shownMnemonicText(action->text());
}

// One line per entry, indented by menu depth; disabled entries, data and check state in brackets.
void dumpMenu(const QList<QAction *> &actions, int depth, QStringList &lines)
{
    // Depth first, so a submenu's lines follow its own title. An entry "Site 4" at depth 1 with
    // data 4 and an empty check box gives "  Site 4 [4] [ ]".
    for (const QAction *action : actions) {
        QString line = QString(depth * 2, QLatin1Char(' '));
        // Separators are written at the indent of their menu and skip the rest, so they never show
        // a state.
        if (action->isSeparator()) {
            lines.append(line + QStringLiteral("---"));
            continue;
        }
        line += shownText(action);
        if (!action->isEnabled())
            line += QStringLiteral(" [disabled]");
        // The data tells apart entries that share a text: "Polyvane" in the Servers menu has none,
        // the one in the Window menu shows [-2].
        if (action->data().isValid())
            line += QStringLiteral(" [%1]").arg(action->data().toString());
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        lines.append(line);
        if (action->menu())
            dumpMenu(action->menu()->actions(), depth + 1, lines);
    }
}

// The titles of the menu bar stand at depth 0, their entries at depth 1, hence the two leading
// spaces in the expected lines.
QStringList dump(const QMenuBar *menuBar)
{
    QStringList lines;
    dumpMenu(menuBar->actions(), 0, lines);
    return lines;
}

// Compares the shown text, so callers pass "File" whatever letter is underlined. Null when no
// title matches.
QMenu *menuNamed(QMenuBar *menuBar, const QString &title)
{
    for (QAction *action : menuBar->actions()) {
        if (shownText(action) == title)
            return action->menu();
    }
    return nullptr;
}

// The menu must exist, as the result of the search is used unchecked. Its entries are at depth 0
// here, so these lines have no indent, unlike those of dump.
QStringList dumpMenuNamed(QMenuBar *menuBar, const QString &title)
{
    QStringList lines;
    dumpMenu(menuNamed(menuBar, title)->actions(), 0, lines);
    return lines;
}

// Searches submenus too, which is how "Vrax Help Center" is found from the Help menu. It compares
// the raw text, not the shown one: an entry with an "&" has to be asked for as it is written in
// the action. The first match in menu order wins, null when there is none.
QAction *entryNamed(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction *inner = entryNamed(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

// The form is opened by a menu entry that hands back no pointer, so it is looked for among the
// application's top-level windows. Callers put the result in a unique_ptr, which deletes it when
// the test ends and keeps it from being found by a later test.
FeedbackDialog *shownFeedbackDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<FeedbackDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class tst_MenuHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the client does before its first window.
        WindowScreenFit::install();
        // These two accounts stay for the whole run; the expected menus below count on exactly
        // them. An account's id is also the port of its address, so an opened address tells which
        // account it came from.
        for (int id : { 4, 9 }) {
            auto *account = new Account;
            account->setSqlId(id);
            // A "&" in a name is text, not the mark of a shortcut.
            account->setName(QStringLiteral("Site %1").arg(id == 9 ? QStringLiteral("R&D 9") : QString::number(id)));
            // Nothing listens there: the views of their windows ask no server beyond this machine.
            account->setServer(QStringLiteral("https://127.0.0.1:%1").arg(id));
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
        // From here on, https addresses go to the recorder instead of a browser. Plain http has no
        // handler until a test asks for one.
        m_urls.handle(QStringLiteral("https"));
    }

    // A new manager starts without windows, so no test sees those of the one before. The recorded
    // addresses are emptied for the same reason: tests compare the whole list.
    void init()
    {
        m_manager = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
        m_urls.urls.clear();
    }

    void cleanup()
    {
        // The application lets go of the manager before it is destroyed, so that it never holds a
        // dangling pointer.
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_manager.reset();
        // Objects passed to deleteLater wait for an event loop to delete them. Sending these
        // events here finishes the deletions before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void menuTreeOfAServerWindow()
    {
        // Both windows are open before the dump, so the Window menu has to list both, whichever of
        // the two the menu bar belongs to.
        m_manager->openServerWindow(4);
        m_manager->openServerWindow(9);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        // The whole tree is compared, so a new, renamed or moved entry anywhere in the menus has
        // to be entered here as well. The "R&D" line shows that an "&" in an account's name
        // survives.
        const QStringList expected {
            "File",
            "  Settings",
            "  Configuration Import & Export",
            "  Open Vrax Setup",
            "  ---",
            "  Exit",
            "Servers",
            "  Polyvane",
            "  ---",
            "  Site 4 [4]",
            "  Site R&D 9 [9]",
            "Window",
            "  Close all Graphs [disabled]",
            "  ---",
            "  Site 4 [4] [ ]",
            "  Site R&D 9 [9] [ ]",
            "Extras",
            "  Check for Update",
            "  ---",
            "  Probe Transfer",
            "  Template Transfer",
            "  Configuration Viewer",
            "Help",
            "  Help Center and Documentation",
            "    Vrax Help Center",
            "    Vrax Desktop Documentation",
            "    Vrax Desktop Release Notes",
            "  Contact Support",
            "  Quick Tips",
            "  ---",
            "  About",
        };
        QCOMPARE(dump(window->menuBar()), expected);
    }

    void altAndTheUnderlinedLetterOpenTheMenu_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("key");
        // The key is the underlined letter, which need not be the first one: Extras opens with X.
        QTest::newRow("File") << QStringLiteral("File") << int(Qt::Key_F);
        QTest::newRow("Window") << QStringLiteral("Window") << int(Qt::Key_W);
        QTest::newRow("Extras") << QStringLiteral("Extras") << int(Qt::Key_X);
        QTest::newRow("Help") << QStringLiteral("Help") << int(Qt::Key_H);
    }

    void altAndTheUnderlinedLetterOpenTheMenu()
    {
        QFETCH(QString, title);
        QFETCH(int, key);
        QMainWindow window;
        MenuHelper helper(window.menuBar(), -1, nullptr);
        window.show();
        window.activateWindow();
        // Qt matches shortcuts against the active window, so a key sent earlier could go
        // unnoticed.
        QVERIFY(QTest::qWaitForWindowActive(&window, TestWaits::bound));
        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        QMenu *menu = menuNamed(window.menuBar(), title);
        QVERIFY(menu);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(menu));
        // Closed before the window on the stack goes, so that no popup stays open for the next
        // row.
        menu->close();
    }

    // F10 alone opens the menu bar's first menu from a control of the window, as Alt and its letter do.
    void f10OpensTheFirstMenu()
    {
        QMainWindow window;
        auto *field = new QLineEdit(&window);
        window.setCentralWidget(field);
        MenuHelper helper(window.menuBar(), -1, nullptr);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, TestWaits::bound));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // The key is sent to the line edit, not to the window: the test would fail if a focused
        // control swallowed it.
        QTest::keyClick(field, Qt::Key_F10);
        QMenu *menu = menuNamed(window.menuBar(), QStringLiteral("File"));
        QVERIFY(menu);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(menu));
        menu->close();
    }

    void serverPagesOpenInTheBrowser()
    {
        QMenuBar menuBar;
        // No window manager is needed, as these entries take the address from account 9.
        MenuHelper helper(&menuBar, 9, nullptr);
        const QMenu *file = menuNamed(&menuBar, QStringLiteral("File"));
        for (QAction *action : file->actions()) {
            if (action->text() == QLatin1String("Open Vrax Setup"))
                action->trigger();
        }
        helper.manualSearchTriggered();
        // The order is that of the calls above: first the setup page from the File menu, then the
        // help page from the direct call.
        QCOMPARE(m_urls.urls,
            (QList<QUrl> { QUrl(QStringLiteral("https://127.0.0.1:9/setup.htm?tabid=1")),
                QUrl(QStringLiteral("https://127.0.0.1:9/help.htm")) }));
    }

    // On a desktop without a web browser the entries that open one say so instead of doing nothing.
    void withoutABrowserTheEntriesSaySo()
    {
        // Without the recorder, Qt turns to the desktop for a browser. The PATH below leads to an
        // empty directory and the two variables are unset, so that a browser installed on the test
        // machine is not found.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QTemporaryDir noPrograms;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(noPrograms.path()));
        for (const char *name : { "BROWSER", "DEFAULT_BROWSER" })
            qunsetenv(name);
        // Runs on a failed check too, since those return from the function early. Without it,
        // later tests would neither find programs nor record https addresses.
        const auto restore = qScopeGuard([this, path] {
            qputenv("PATH", path);
            m_urls.handle(QStringLiteral("https"));
        });
        MessageBoxAnswerer boxes;
        QMenuBar menuBar;
        MenuHelper helper(&menuBar, 9, nullptr);
        entryNamed(menuNamed(&menuBar, QStringLiteral("File")), QStringLiteral("Open Vrax Setup"))->trigger();
        const QMenu *help = menuNamed(&menuBar, QStringLiteral("Help"));
        entryNamed(help, QStringLiteral("Vrax Help Center"))->trigger();
        entryNamed(help, QStringLiteral("Vrax Desktop Documentation"))->trigger();
        // One box for each of the three triggered entries. The wait allows for boxes that appear
        // after the trigger has returned.
        QTRY_COMPARE(boxes.shown().size(), 3);
        for (const MessageBoxAnswerer::Shown &box : boxes.shown()) {
            QVERIFY2(
                box.text.startsWith(QLatin1String("No web browser was found to open https://")), qPrintable(box.text));
            // Plain text keeps the address from being read as markup.
            QCOMPARE(box.textFormat, Qt::PlainText);
        }
        // The setup entry was triggered first, so its box is the first one.
        QVERIFY(boxes.shown().at(0).text.contains(QLatin1String("/setup.htm")));
        QVERIFY(m_urls.urls.isEmpty());
    }

    // Developers get the test windows; those whose windows are part of the client open through the window manager.
    void developerEntriesOfTheExtrasMenu()
    {
        // The setting is there just while MenuHelper builds its menus. It is removed before the
        // first check, because a failed check returns at once and would leave the developer
        // entries to the following tests.
        AppSettings().setValue(QStringLiteral("employeeOfTheMonth"), true);
        QMenuBar menuBar;
        MenuHelper helper(&menuBar, 9, nullptr);
        AppSettings().remove(QStringLiteral("employeeOfTheMonth"));
        QStringList extras;
        for (const QAction *action : menuNamed(&menuBar, QStringLiteral("Extras"))->actions())
            extras.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [disabled]")));
        // The empty string is the separator, which has no text.
        QCOMPARE(extras,
            (QStringList { "Check for Update", QString(), "Crash Application [disabled]", "Test UI Components",
                "Test QML Components", "Display Example Wizard", "Display Account Debug", "AssetTransfer Test",
                "Probe Transfer", "Template Transfer", "Configuration Viewer" }));
    }

    // One gallery: later uses raise the same window, also from the minimised or closed state.
    void controlGalleryOpensOnceAndIsRaised()
    {
        AppSettings().setValue(QStringLiteral("employeeOfTheMonth"), true);
        QMenuBar menuBar;
        // This helper gets the window manager, since the gallery is opened through it and asked
        // for from it below.
        MenuHelper helper(&menuBar, 9, m_manager.get());
        AppSettings().remove(QStringLiteral("employeeOfTheMonth"));
        QAction *entry = nullptr;
        for (QAction *action : menuNamed(&menuBar, QStringLiteral("Extras"))->actions()) {
            if (action->text() == QLatin1String("Test UI Components"))
                entry = action;
        }
        QVERIFY(entry);
        entry->trigger();
        QPointer<TestUIComponentsDialog> gallery = m_manager->testUIComponentsDialog();
        QVERIFY(gallery);
        QVERIFY(gallery->isVisible());
        // The second trigger has to bring back the same dialog and take it out of the minimised
        // state.
        gallery->showMinimized();
        entry->trigger();
        QCOMPARE(m_manager->testUIComponentsDialog(), gallery.data());
        QVERIFY(!(gallery->windowState() & Qt::WindowMinimized));
        gallery->close();
        // A dialog that deleted itself on closing would be gone after this. The third trigger thus
        // shows that the closed gallery was kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        entry->trigger();
        QCOMPARE(m_manager->testUIComponentsDialog(), gallery.data());
        QVERIFY(gallery->isVisible());
        // Once the gallery is really deleted, the manager has to answer null rather than a pointer
        // to the dead dialog.
        delete gallery.data();
        QVERIFY(!m_manager->testUIComponentsDialog());
    }

    void importExportEntryOpensTheShareDialog()
    {
        m_manager->openServerWindow(4);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        QMenu *file = menuNamed(window->menuBar(), QStringLiteral("File"));
        // Taken by its place, right after Settings; the check of its text below catches a change
        // of order.
        QAction *entry = file->actions().at(1);
        QCOMPARE(entry->text(), QStringLiteral("Configuration Import && Export"));
        entry->trigger();
        const QStringList titles = [] {
            QStringList found;
            // The share dialog is a QQuickView, thus a QWindow and no widget, so it is looked for
            // among the windows of QGuiApplication. Hidden ones are left out.
            for (QWindow *shown : QGuiApplication::topLevelWindows()) {
                if (qobject_cast<QQuickView *>(shown) && shown->isVisible())
                    found.append(shown->title());
            }
            return found;
        }();
        QCOMPARE(titles, QStringList { QStringLiteral("Configuration Import & Export") });
    }

    void polyvaneEntryOpensTheWindowOfAllServers()
    {
        m_manager->openServerWindow(4);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        QMenu *servers = menuNamed(window->menuBar(), QStringLiteral("Servers"));
        QAction *polyvane = servers->actions().constFirst();
        QCOMPARE(polyvane->text(), QStringLiteral("Polyvane"));
        polyvane->trigger();
        QVERIFY(m_manager->polyvaneWindow());
        // The line with [-2] and a check box is the one of the Window menu. The entry in the
        // Servers menu gives "  Polyvane" alone and would not match, so this shows that the open
        // window is listed.
        QVERIFY(dump(window->menuBar()).contains(QStringLiteral("  Polyvane [-2] [ ]")));
    }

    // The Window menu lists the Compare Sensors window exactly while it is open.
    void compareSensorsEntryWhileTheWindowIsOpen()
    {
        m_manager->openServerWindow(4);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        CompareWindow *compare = CompareWindow::instance();
        compare->showAndRaise();
        // The compare window was opened directly and not through the manager, so the change is
        // announced by hand to have the menu rebuilt. The same goes for closing it.
        m_manager->notifyWindowChange();
        QVERIFY(dump(window->menuBar()).contains(QStringLiteral("  Compare Sensors")));
        compare->close();
        m_manager->notifyWindowChange();
        QVERIFY(!dump(window->menuBar()).contains(QStringLiteral("  Compare Sensors")));
    }

    // Open viewers are listed among the windows, through the same action the Extras menu holds.
    void configurationViewerListedWhileAViewerIsOpen()
    {
        m_manager->openServerWindow(4);
        QMenuBar *menuBar = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst())->menuBar();
        // The menu without a viewer, compared before opening one and again after closing it, so
        // that a leftover entry or separator is noticed.
        const QStringList closed { "Close all Graphs [disabled]", "---", "Site 4 [4] [ ]" };
        QCOMPARE(dumpMenuNamed(menuBar, QStringLiteral("Window")), closed);

        m_manager->activateConfigViewerWindow(QVariant(), false, false);
        QCOMPARE(m_manager->configViewerWindows().size(), 1);
        QPointer<QWidget> viewer = m_manager->configViewerWindows().constFirst();
        QCOMPARE(dumpMenuNamed(menuBar, QStringLiteral("Window")),
            (QStringList { "Close all Graphs [disabled]", "---", "Configuration Viewer", "---", "Site 4 [4] [ ]" }));
        entryNamed(menuNamed(menuBar, QStringLiteral("Window")), QStringLiteral("Configuration Viewer"))->trigger();
        // The entry leads to the viewer that is already open: the list still holds the same single
        // window.
        QCOMPARE(m_manager->configViewerWindows(), QList<QWidget *> { viewer.data() });

        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The viewer is deleted on closing, but only once the deferred deletion has been sent.
        QVERIFY(!viewer);
        QCOMPARE(dumpMenuNamed(menuBar, QStringLiteral("Window")), closed);
        // The Window menu has dropped the action by now; the Extras menu must still have it, which
        // fails if the rebuild deletes the shared action.
        QVERIFY(entryNamed(menuNamed(menuBar, QStringLiteral("Extras")), QStringLiteral("Configuration Viewer")));
    }

    void helpAndSupportFromTheWindowOfAllServers_data()
    {
        QTest::addColumn<bool>("serverWindowActive");
        QTest::addColumn<QUrl>("helpCenter");
        QTest::addColumn<QString>("supportAccount");
        // Account 2 comes first but cannot be reached; account 3 is the first that can.
        QTest::newRow("its own window active")
            << false << QUrl(QStringLiteral("http://127.0.0.1:7/help.htm")) << QStringLiteral("Site 3");
        QTest::newRow("a server window active")
            << true << QUrl(QStringLiteral("http://127.0.0.1:5/help.htm")) << QStringLiteral("Site 5");
    }

    // The window of all servers has no account of its own: help and support take the active window's.
    void helpAndSupportFromTheWindowOfAllServers()
    {
        // With the window of all servers active, account 2 is skipped as not valid and account 3
        // gives port 7. With the window of account 5 active, that account is taken although it is
        // not valid either, which gives port 5.
        QFETCH(bool, serverWindowActive);
        QFETCH(QUrl, helpCenter);
        QFETCH(QString, supportAccount);
        const auto sites = { std::make_tuple(2, "http://127.0.0.1:9", false),
            std::make_tuple(3, "http://127.0.0.1:7", true), std::make_tuple(5, "http://127.0.0.1:5", false) };
        for (const auto &[id, server, valid] : sites) {
            auto *account = new Account;
            account->setSqlId(id);
            account->setName(QStringLiteral("Site %1").arg(id));
            account->setServer(QString::fromLatin1(server));
            account->setValidity(valid, VraxError::None);
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
        // The three extra accounts would otherwise appear in the menus that other tests compare
        // line by line. The guard is declared after the list it walks through, so the list still
        // exists when it runs.
        const auto removeAccounts = qScopeGuard([sites] {
            for (const auto &site : sites)
                CentralInformationManager::instance()->removeAccount(std::get<0>(site));
        });
        // These accounts have http addresses, and so far the recorder handles https alone.
        m_urls.handle(QStringLiteral("http"));
        QVERIFY(m_manager->openPolyvaneWindow());
        auto *polyvane = static_cast<QMainWindow *>(m_manager->polyvaneWindow());
        QWidget *active = polyvane;
        if (serverWindowActive) {
            m_manager->openServerWindow(5);
            active = m_manager->serverWindows().constFirst();
        }
        // Set directly instead of waiting for the desktop to do it, as the outcome depends on
        // which window is active. The next line makes sure that it took effect.
        QApplication::setActiveWindow(active);
        QCOMPARE(QApplication::activeWindow(), active);

        const QMenu *help = menuNamed(polyvane->menuBar(), QStringLiteral("Help"));
        entryNamed(help, QStringLiteral("Vrax Help Center"))->trigger();
        QCOMPARE(m_urls.urls, QList<QUrl> { helpCenter });
        entryNamed(help, QStringLiteral("Contact Support"))->trigger();
        const std::unique_ptr<FeedbackDialog> support(shownFeedbackDialog());
        QVERIFY(support);
        QCOMPARE(support->findChild<QComboBox *>(QStringLiteral("comBoxAccount"))->currentText(), supportAccount);
    }

    // The support form is taller than a laptop screen (and than the test's screen): it opens within the screen's
    // available area and scrolls inside, its Send and Cancel buttons in reach.
    void supportFormOpensWithinTheScreen()
    {
        m_manager->openServerWindow(4);
        auto *window = static_cast<QMainWindow *>(m_manager->serverWindows().constFirst());
        entryNamed(menuNamed(window->menuBar(), QStringLiteral("Help")), QStringLiteral("Contact Support"))->trigger();
        const std::unique_ptr<FeedbackDialog> support(shownFeedbackDialog());
        QVERIFY(support);
        // The frame around the window is known once the window is on the screen, and the
        // comparison below includes that frame.
        QVERIFY(QTest::qWaitForWindowExposed(support.get(), TestWaits::bound));
        const QRect available = support->screen()->availableGeometry();
        QVERIFY2(available.contains(support->frameGeometry()),
            qPrintable(QDebug::toString(support->frameGeometry()) + QDebug::toString(available)));
        auto *buttons = support->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        // The position of the buttons is translated into the dialog's own coordinates. If they
        // were scrolled away with the form, their rectangle would lie partly or wholly outside the
        // dialog's.
        QVERIFY(support->rect().contains(QRect(buttons->mapTo(support.get(), QPoint(0, 0)), buttons->size())));
    }

    void windowOfAllServersHasNoSetupEntry()
    {
        QMenuBar menuBar;
        // The id -1 belongs to no account, so there is no server whose setup could be opened.
        MenuHelper helper(&menuBar, -1, nullptr);
        QVERIFY(!dump(&menuBar).contains(QStringLiteral("  Open Vrax Setup")));
    }

    void rebuildingKeepsActionsInUseAndLeaksNone()
    {
        m_manager->openServerWindow(4);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        QMenu *windows = menuNamed(window->menuBar(), QStringLiteral("Window"));
        // Watched through a QPointer to see whether the rebuilds keep this very object instead of
        // making a new one.
        QPointer<QAction> closeAllGraphs = windows->actions().constFirst();
        // Actions still waiting for deletion from opening the window would be counted below and
        // make the final comparison wrong.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int actionsBefore = window->findChildren<QAction *>().size();
        // A window change announced while an entry's own signal still runs rebuilds the menu under that entry.
        connect(windows, &QMenu::triggered, m_manager.get(), &WindowManager::notifyWindowChange);
        for (int round = 0; round < 5; ++round) {
            // The last entry is that of the open server window; it is replaced at each rebuild.
            QPointer<QAction> entry = windows->actions().constLast();
            entry->trigger();
            // The rebuild ran inside the entry's own signal. The entry has to be out of the menu
            // by then but still alive, as its trigger call had yet to return. It is deleted with
            // the deferred deletions.
            QVERIFY(entry);
            QVERIFY(!windows->actions().contains(entry.data()));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!entry);
        }
        // Adds an entry for a second window and takes it away again, so that the number of actions
        // should be back where it was.
        m_manager->openServerWindow(9);
        m_manager->closeServerWindow(9);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closeAllGraphs);
        QCOMPARE(windows->actions().constFirst(), closeAllGraphs.data());
        // Counts the actions at every depth below the window. A rebuild that forgot to delete its
        // old entries would raise the number with each round.
        QCOMPARE(window->findChildren<QAction *>().size(), actionsBefore);
    }

    void exitEndsTheApplicationWhateverTheTray()
    {
        m_manager->openServerWindow(4);
        auto *window = static_cast<SingleServerWindow *>(m_manager->serverWindows().constFirst());
        // A tray manager is set because an application with a tray icon may live on without
        // windows; Exit has to end it all the same.
        QPointer<RecordingTrayManager> tray = new RecordingTrayManager;
        VraxDesktopApplication::instance()->setTrayManager(tray);
        QAction *exit = menuNamed(window->menuBar(), QStringLiteral("File"))->actions().constLast();
        QCOMPARE(exit->text(), QStringLiteral("Exit"));

        // Queued, so that it runs inside exec() below. An exit called before the loop has started
        // would have no effect on it.
        QTimer::singleShot(0, exit, &QAction::trigger);
        // Should the exit not end the loop, the loop ends with another code.
        QTimer::singleShot(TestWaits::bound, qApp, [] { QCoreApplication::exit(7); });
        // Code 0 comes from the entry, 7 from the time limit above, so a failing exit shows up as
        // a wrong code and not as a hanging test.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!VraxDesktopApplication::instance()->hasTrayManager());
        // Exit also deletes the tray manager and closes the server windows, while the window
        // manager itself lives until cleanup.
        QVERIFY(!tray);
        QVERIFY(m_manager->serverWindows().isEmpty());
    }

private:
    // Exists from init to cleanup, thus for one test.
    std::unique_ptr<WindowManager> m_manager;
    // Kept for the whole run because the handlers refer to it; init empties its list.
    UrlRecorder m_urls;
};

VRAX_APPLICATION_TEST_MAIN(tst_MenuHelper)
#include "tst_menuhelper.moc"
