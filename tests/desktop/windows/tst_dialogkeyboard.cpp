#include "EntryCensus.h"
#include "RunningClient.h"
#include "desktop/lifecycle/UpdateManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/windows/SettingsDialog.h"
#include "support/AccessibleNames.h"
#include "support/ApplicationTestMain.h"
#include "support/ShownWindows.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/UpdateService.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const QString separator = QStringLiteral(" › ");

// An entry's text as it shows: the mnemonic marks left out, a doubled one shown as one.
QString entryText(const QAction *action)
{
    return QString(action->text())
        .replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The entry at the end of the path of entry texts, through the submenus on the way.
QAction *entryAt(const QList<QAction *> &actions, const QStringList &path)
{
    for (QAction *action : actions) {
        if (entryText(action) != path.constFirst())
            continue;
        if (path.size() == 1)
            return action;
        if (action->menu())
            return entryAt(action->menu()->actions(), path.mid(1));
    }
    return nullptr;
}

// A control as a failure names it: its class, object name and accessible name.
QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), widget->accessibleName());
}

// Whether a screen reader says something of the control as the focus comes to it: its name, or, for a text to read
// (a licence, a tip), the text itself.
bool isHeardAtFocus(QWidget *widget)
{
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(widget);
    if (!shown)
        return false;
    if (!shown->text(QAccessible::Name).trimmed().isEmpty())
        return true;
    QAccessibleTextInterface *text = shown->textInterface();
    return shown->state().readOnly && text && !text->text(0, text->characterCount()).trimmed().isEmpty();
}

// What Tab stops at for the control: a choice among exclusive buttons (radio buttons, or tool buttons that act as
// such) is one stop, whichever of its buttons Tab lands on, as the arrow keys move between them.
const QObject *stopOf(const QWidget *widget)
{
    const auto *choice = qobject_cast<const QAbstractButton *>(widget);
    if (!choice || !choice->isCheckable())
        return widget;
    if (choice->group() && choice->group()->exclusive())
        return choice->group();
    return choice->autoExclusive() ? choice->parentWidget() : widget;
}

// The controls that Tab should reach in the window: shown, enabled, taking the focus by Tab, and not passing it on to
// a proxy (whose own control is counted instead).
QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops << widget;
    }
    return stops;
}

// How far Tab may go back up the window: to the next column, or along a row of controls of different heights.
constexpr int furthestStepUp = 40;

// Whether Tab went from one control up to another: higher in the window, and not to its right (a further column).
bool goesBackUp(QWidget *window, const QWidget *from, const QWidget *to)
{
    const QPoint before = from->mapTo(window, QPoint(0, 0));
    const QPoint after = to->mapTo(window, QPoint(0, 0));
    return before.y() - after.y() > furthestStepUp && before.x() >= after.x();
}

// Tab steps through the sections of a date and time before it moves on.
constexpr int mostSectionsOfOneControl = 6;

// Walks the window with Tab from its first control, as a user does, and says where it goes wrong: the focus leaves
// the window, a control keeps it (Tab typed into a field), a control is never reached, or the walk does not come back
// round to where it began, or it jumps back up the window more than once on its way round.
QStringList tabFaults(QWidget *window)
{
    const QList<QWidget *> stops = tabStops(window);
    if (stops.isEmpty())
        return {};
    QWidget *first = stops.constFirst();
    first->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }, TestWaits::bound))
        return { QStringLiteral("the first control %1 never took the focus (it went to %2)")
                     .arg(describe(first),
                         QApplication::focusWidget() ? describe(QApplication::focusWidget())
                                                     : QStringLiteral("no control")) };
    QSet<const QObject *> reached { stopOf(first) };
    QStringList faults;
    QStringList ups;
    int kept = 0;
    // Twice round at most, each control given the steps of its sections: Tab may take another order than the chain's.
    for (int step = 0; step < 2 * stops.size() * mostSectionsOfOneControl; ++step) {
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window)
            return faults << QStringLiteral("Tab from %1 leaves the window").arg(describe(before));
        // A screen reader says nothing of a stop without a name: the user hears the focus go nowhere.
        if (now != before && !isHeardAtFocus(now))
            faults << QStringLiteral("Tab stop without a name: %1").arg(describe(now));
        // Round the window, Tab goes back up once: from its last control to its first.
        if (goesBackUp(window, before, now))
            ups << QStringLiteral("from %1 to %2").arg(describe(before), describe(now));
        if (now == first && (now != before || stops.size() == 1))
            break;
        kept = now == before ? kept + 1 : 0;
        if (kept == mostSectionsOfOneControl)
            return faults << QStringLiteral("Tab stays in %1").arg(describe(before));
        reached.insert(stopOf(now));
    }
    if (QApplication::focusWidget() != first)
        faults << QStringLiteral("Tab does not come back round to %1").arg(describe(first));
    if (ups.size() > 1)
        faults << QStringLiteral("Tab jumps back up the window: ") + ups.join(QStringLiteral(", "));
    for (QWidget *stop : stops) {
        if (!reached.contains(stopOf(stop)))
            faults << QStringLiteral("Tab never reaches %1").arg(describe(stop));
    }
    return faults;
}

// What a screen reader misses in the window: controls without a name, and views with rows that show it none.
QStringList nameFaults(QObject *window, const QString &place)
{
    const AccessibleNames::Census census = AccessibleNames::census(window);
    qInfo().noquote() << QStringLiteral("accessible names of %1: %2 controls, %3 unnamed")
                             .arg(place)
                             .arg(census.controls)
                             .arg(census.unnamed.size());
    QStringList faults;
    for (const QString &control : census.unnamed)
        faults << QStringLiteral("no accessible name: ") + control;
    for (const QString &control : census.detached)
        faults << QStringLiteral("not among its parent's children: ") + control;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(view);
        if (view->isVisible() && view->model() && view->model()->rowCount(view->rootIndex()) > 0 && shown
            && shown->childCount() == 0)
            faults << QStringLiteral("a view with rows shows a screen reader none: ") + describe(view);
    }
    return faults;
}

// The window an entry opened: a modal dialog over a window of its own (the configuration viewer's) first, else a new
// dialog, main window or QML window (not the parts of a closing window that show for a moment on their own).
QObject *openedWindow(const QSet<QObject *> &before)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && !before.contains(modal))
        return modal;
    const QSet<QObject *> shown = ShownWindows::all();
    for (QObject *window : shown) {
        if (!before.contains(window)
            && (qobject_cast<QDialog *>(window) || qobject_cast<QMainWindow *>(window)
                || qobject_cast<QQuickWindow *>(window)))
            return window;
    }
    return nullptr;
}

} // namespace

// The dialogs that the menus open, each as a keyboard and a screen reader user meet it: every control named, Tab
// reaching every enabled control and coming back round, and Escape closing the dialog.
class tst_DialogKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.start(QStringLiteral("Keyboard server"), RunningClient::Polls::OnDemand));
        UpdateManager::setManifestUrl(m_updates.url("/manifest.json"));
        m_updates.routes.insert("/manifest.json", { 200, R"({"version":"26.4.0","releaseNotes":"notes.txt"})" });
        m_updates.routes.insert("/notes.txt", { 200, "Keyboard notes" });
    }

    void cleanupTestCase()
    {
        EntryCensus::closePopups();
        m_client.stop();
    }

    void dialog_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("entry");
        const QList<QPair<QString, QString>> entries {
            { QStringLiteral("menu bar"), QStringLiteral("File › Settings") },
            { QStringLiteral("menu bar"), QStringLiteral("Help › Quick Tips") },
            { QStringLiteral("menu bar"), QStringLiteral("Help › About") },
            { QStringLiteral("menu bar"), QStringLiteral("Help › Contact Support") },
            { QStringLiteral("menu bar"),
                QStringLiteral("Help › Help Center and Documentation › Vrax Desktop Release Notes") },
            { QStringLiteral("menu bar"), QStringLiteral("Extras › Check for Update") },
            { QStringLiteral("menu bar"), QStringLiteral("Extras › Configuration Viewer") },
            { QStringLiteral("menu bar"), QStringLiteral("File › Configuration Import & Export") },
            { QStringLiteral("menu bar"), QStringLiteral("Extras › Probe Transfer") },
            { QStringLiteral("menu bar"), QStringLiteral("Extras › Template Transfer") },
            { QStringLiteral("device"), QStringLiteral("Pause › Pause Indefinitely...") },
            { QStringLiteral("device"), QStringLiteral("Edit › Rename...") },
            { QStringLiteral("device"), QStringLiteral("Edit › Notification Triggers...") },
            { QStringLiteral("device"), QStringLiteral("Add Ticket...") },
            { QStringLiteral("device"), QStringLiteral("Find Duplicates...") },
            { QStringLiteral("device"), QStringLiteral("Historic Data › Last 2 days...") },
            { QStringLiteral("group"), QStringLiteral("Delete...") },
            { QStringLiteral("sensor"), QStringLiteral("Historic Data › View Historic Data...") },
            { QStringLiteral("sensor"), QStringLiteral("Add to Compare Sensors...") },
            { QStringLiteral("settings accounts"), QStringLiteral("addButton") },
            { QStringLiteral("settings device tools"), QStringLiteral("addButton") },
        };
        for (const auto &[place, entry] : entries)
            QTest::addRow("%s: %s", qPrintable(place), qPrintable(entry)) << place << entry;
    }

    // The window the entry opens, checked while it is open (a modal one runs its own loop).
    void dialog()
    {
        QFETCH(QString, place);
        QFETCH(QString, entry);
        // The server window stays open from one dialog to the next: what opens beside it is the dialog.
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(window);
        QVERIFY(m_client.settle(window));
        const QSet<QObject *> before = ShownWindows::all();
        QStringList faults;
        bool visited = false;
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, [&] {
            QObject *opened = openedWindow(before);
            if (!opened)
                return;
            poll.stop();
            faults = check(opened);
            visited = true;
        });
        poll.start();
        QVERIFY2(open(place, entry), "the entry was not found");
        QTRY_VERIFY2_WITH_TIMEOUT(visited, "no window opened", TestWaits::bound);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each page of the settings: its controls and the page buttons, reached by Tab and named.
    void settingsPage_data()
    {
        QTest::addColumn<int>("page");
        const QList<QPair<const char *, SettingsDialog::Page>> pages { { "accounts", SettingsDialog::Accounts },
            { "certificates", SettingsDialog::Certificates }, { "user-interface", SettingsDialog::UserInterface },
            { "notifications", SettingsDialog::Notifications }, { "sso", SettingsDialog::Sso },
            { "device-tools", SettingsDialog::DeviceTools } };
        for (const auto &[name, page] : pages)
            QTest::newRow(name) << int(page);
    }

    void settingsPage()
    {
        QFETCH(int, page);
        SettingsDialog settings;
        settings.show();
        settings.selectPage(page);
        QVERIFY(QTest::qWaitForWindowExposed(&settings, TestWaits::bound));
        settings.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&settings, TestWaits::bound));
        QStringList faults = nameFaults(&settings, QLatin1String(QTest::currentDataTag()));
        faults << tabFaults(&settings);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    bool open(const QString &place, const QString &entry)
    {
        if (place == QLatin1String("menu bar"))
            return openFromMenuBar(entry.split(separator));
        if (place.startsWith(QLatin1String("settings ")))
            return openFromSettings(place, entry);
        return openFromRowMenu(place, entry.split(separator));
    }

    bool openFromMenuBar(const QStringList &path)
    {
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        QAction *action = window ? entryAt(window->menuBar()->actions(), path) : nullptr;
        if (!action)
            return false;
        window->activateWindow();
        action->trigger();
        return true;
    }

    int objectOf(const QString &kind)
    {
        if (kind == QLatin1String("group"))
            return m_client.facts.sourceGroup;
        if (kind == QLatin1String("sensor"))
            return m_client.server.firstNode(VraxSim::NodeKind::Sensor).id;
        return m_client.facts.devices.first();
    }

    // The entry of the context menu of the object's row in the devices tree, chosen as the menu chooses it: the menus
    // go first, so that the keys reach the window the entry opens.
    bool openFromRowMenu(const QString &kind, const QStringList &path)
    {
        const int objId = objectOf(kind);
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objId));
        if (!window || !m_client.settle(window))
            return false;
        VraxTreeView *tree = RunningClient::shownPage<VraxTreeView>(window);
        QModelIndex row;
        const auto found = [tree, objId, &row] {
            const QAbstractItemModel *model = tree->model();
            row = model
                      ->match(
                          model->index(0, 0), ObjectRoles::ObjIdRole, objId, 1, Qt::MatchExactly | Qt::MatchRecursive)
                      .value(0);
            return row.isValid();
        };
        if (!tree || !QTest::qWaitFor(found, TestWaits::bound))
            return false;
        tree->scrollTo(row);
        tree->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QMenu *menu = EntryCensus::popupAfterContextEvent(tree->viewport(), tree->visualRect(row).center());
        QAction *action = menu ? entryAt(menu->actions(), path) : nullptr;
        if (!action)
            return false;
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->hide();
        action->trigger();
        return true;
    }

    // A button of a settings page, clicked with the settings open.
    bool openFromSettings(const QString &place, const QString &button)
    {
        auto *settings = new SettingsDialog;
        settings->setAttribute(Qt::WA_DeleteOnClose);
        settings->show();
        settings->selectPage(
            place.endsWith(QLatin1String("accounts")) ? SettingsDialog::Accounts : SettingsDialog::DeviceTools);
        QPushButton *found = nullptr;
        for (QPushButton *candidate : settings->findChildren<QPushButton *>(button)) {
            if (candidate->isVisible())
                found = candidate;
        }
        if (!found)
            return false;
        // The settings stay behind the dialog and go once it is checked.
        connect(this, &tst_DialogKeyboard::checked, settings, &QWidget::close);
        QTimer::singleShot(0, found, &QPushButton::click);
        return true;
    }

    QStringList check(QObject *opened)
    {
        const QString place = QLatin1String(QTest::currentDataTag());
        QStringList faults;
        if (auto *quick = qobject_cast<QQuickWindow *>(opened)) {
            // A QML window may be deleted as it closes.
            const QPointer<QQuickWindow> shown(quick);
            faults << escapeFaults(quick, [shown] { return shown && shown->isVisible(); });
            if (shown)
                shown->close();
        } else if (auto *widget = qobject_cast<QWidget *>(opened)) {
            // A dialog may delete itself as it closes.
            const QPointer<QWidget> shown(widget);
            widget->activateWindow();
            if (!QTest::qWaitForWindowActive(widget, TestWaits::bound))
                return { QStringLiteral("%1 never became active").arg(describe(widget)) };
            m_client.settle(widget);
            faults << nameFaults(widget, place) << tabFaults(widget);
            if (qobject_cast<QDialog *>(widget))
                faults << escapeFaults(widget->windowHandle(), [shown] { return shown && shown->isVisible(); });
            if (auto *dialog = qobject_cast<QDialog *>(shown))
                dialog->reject();
            if (shown)
                shown->close();
        }
        emit checked();
        return faults;
    }

    // Escape, pressed where the focus is, closes the window.
    static QStringList escapeFaults(QWindow *window, const std::function<bool()> &shown)
    {
        QString where = QStringLiteral("the window");
        if (QWidget *focus = QApplication::focusWidget(); focus && focus->window()->windowHandle() == window) {
            where = describe(focus);
            QTest::keyClick(focus, Qt::Key_Escape);
        } else {
            QTest::keyClick(window, Qt::Key_Escape);
        }
        if (QTest::qWaitFor([&shown] { return !shown(); }, TestWaits::bound))
            return {};
        return { QStringLiteral("Escape in %1 does not close the window").arg(where) };
    }

signals:
    void checked();

private:
    RunningClient m_client;
    UpdateService m_updates;
};

VRAX_APPLICATION_TEST_MAIN(tst_DialogKeyboard)
#include "tst_dialogkeyboard.moc"
