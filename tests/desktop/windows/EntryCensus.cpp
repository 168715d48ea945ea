#include "EntryCensus.h"

#include "desktop/core/Clipboard.h"
#include "desktop/core/EventBus.h"
#include "desktop/views/VraxTreeInterface.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/SingleServerWindow.h"
#include "shared/AppSettings.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QWidgetAction>
#include <QWindow>
#include <QtQuickWidgets/QQuickWidget>
#include <QtTest>
#include <algorithm>

namespace {

// Every warning of the process while a census lives, in order; the test's own handler still prints them.
QStringList &loggedWarnings()
{
    static QStringList warnings;
    return warnings;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void collectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        loggedWarnings().append(QStringLiteral("%1: %2").arg(QLatin1String(context.category), message));
    if (previousHandler())
        previousHandler()(type, context, message);
}

// Messages of Qt itself that no entry can cause and that say nothing about the client, each with its reason.
bool isQtNoise(const QString &warning)
{
    static const QStringList noise {
        // The offscreen platform of the tests has no window system to give focus or place windows.
        QStringLiteral("This plugin does not support"),
        // The test machine has no sound server for Qt Multimedia to connect to.
        QStringLiteral("PulseAudioService: pa_context_connect() failed"),
        // The simulated data set has sensors without channels, whose empty graph legend the client reports when a
        // page reloads their graphs.
        QStringLiteral("GetChartLegendRequest::successReply: channel items array is wrong: 0"),
        // The test machine has no remote desktop program; the client says so in a notice, which the census sees.
        QStringLiteral("The remote desktop program \"xfreerdp\" was not found."),
        // A screen reader asked a table for a cell by the count it read before the table's rows changed; Qt answers
        // with no cell.
        QStringLiteral("QAccessibleTable::child: Invalid index at:"),
    };
    return std::any_of(
        noise.cbegin(), noise.cend(), [&warning](const QString &text) { return warning.contains(text); });
}

// Whether a question is about deleting, removing, overwriting or restarting something: its Yes or OK destroys.
bool isDestructive(const QString &question)
{
    static const QStringList verbs { QStringLiteral("delete"), QStringLiteral("remove"), QStringLiteral("overwrite"),
        QStringLiteral("replace"), QStringLiteral("restart") };
    return std::any_of(verbs.cbegin(), verbs.cend(),
        [&question](const QString &verb) { return question.contains(verb, Qt::CaseInsensitive); });
}

// The widget an entry shows in place of a text (a row of stars, for instance), or null.
QWidget *entryWidget(const QAction *action)
{
    const auto *widgetAction = qobject_cast<const QWidgetAction *>(action);
    return widgetAction ? widgetAction->defaultWidget() : nullptr;
}

// The control of an entry's widget that takes the user's click: the widget itself when it is a button, else its
// innermost control.
QWidget *entryControl(const QAction *action)
{
    QWidget *widget = entryWidget(action);
    if (!widget || qobject_cast<QAbstractButton *>(widget))
        return widget;
    const QList<QWidget *> inner = widget->findChildren<QWidget *>();
    return inner.isEmpty() ? widget : inner.constLast();
}

// An entry's text as the user reads it: mnemonic marks gone, a doubled ampersand shown as one; an entry without a
// text is named by its widget.
QString shownText(const QAction *action)
{
    QString text = action->text();
    if (QWidget *widget = entryWidget(action); text.isEmpty() && widget) {
        const QList<QWidget *> inner = widget->findChildren<QWidget *>();
        return QStringLiteral("[%1]").arg(
            QLatin1String((inner.isEmpty() ? widget : inner.constLast())->metaObject()->className()));
    }
    text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The paths of texts that lead to every entry of the menu that is not itself a submenu.
QList<QStringList> entryPaths(QMenu *menu, const QStringList &prefix = {})
{
    QList<QStringList> paths;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QStringList path = prefix + QStringList { shownText(action) };
        if (QMenu *submenu = action->menu()) {
            // Submenus that fill themselves when they open.
            emit submenu->aboutToShow();
            paths << entryPaths(submenu, path);
        } else {
            paths << path;
        }
    }
    return paths;
}

QAction *entryAt(QMenu *menu, const QStringList &path)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || shownText(action) != path.constFirst())
            continue;
        if (path.size() == 1)
            return action;
        return action->menu() ? entryAt(action->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

// Chooses the entry from the keyboard, as a user does: each submenu on the way opened with Return, then the entry.
void chooseFromKeyboard(QMenu *root, const QStringList &path)
{
    QPointer<QMenu> menu(root);
    for (const QString &text : path) {
        QAction *action = menu ? entryAt(menu, { text }) : nullptr;
        if (!action)
            return;
        if (QWidget *target = entryControl(action)) {
            // Its control takes the click at its far end, as a user picks the highest of a row of choices.
            const int end = qMin(target->width(), target->sizeHint().width()) - 3;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(end, target->height() / 2));
            return;
        }
        const QPointer<QMenu> submenu = action->menu();
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        if (!submenu || !QTest::qWaitFor([&submenu] { return !submenu || submenu->isVisible(); }, TestWaits::bound))
            return;
        menu = submenu;
    }
}

// What a view shows: its rows as far as they are open, the current row and the selection.
QString viewState(QAbstractItemView *view)
{
    if (!view->model())
        return {};
    const int selected = view->selectionModel() ? int(view->selectionModel()->selectedRows().size()) : 0;
    return QStringList { QString::number(EntryCensus::shownRows(view).size()), view->currentIndex().data().toString(),
        QString::number(selected) }
        .join(QLatin1Char('|'));
}

QString widgetName(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The items of the scene under the item, the item included, that are shown; an item is shown with all above it.
QList<QQuickItem *> visibleItems(QQuickItem *item)
{
    QList<QQuickItem *> items;
    if (!item || !item->isVisible())
        return items;
    items << item;
    for (QQuickItem *child : item->childItems())
        items << visibleItems(child);
    return items;
}

// A web view draws its page through a scene of its own, whose items are the web engine's, not the client's.
bool insideWebView(const QWidget *widget)
{
    for (const QWidget *above = widget; above; above = above->parentWidget()) {
        if (above->inherits("QWebEngineView"))
            return true;
    }
    return false;
}

QList<QQuickItem *> sceneItems(QQuickWidget *page)
{
    return page->quickWindow() ? visibleItems(page->quickWindow()->contentItem()) : QList<QQuickItem *>();
}

// A button of a scene by its text, or its object's name or class, after the title of the tile it sits on.
QString quickButtonName(const QQuickItem *button)
{
    QString name = button->property("text").toString();
    if (name.isEmpty())
        name = button->objectName().isEmpty() ? QLatin1String(button->metaObject()->className()) : button->objectName();
    for (const QQuickItem *up = button->parentItem(); up; up = up->parentItem()) {
        const QVariant title = up->property("shownTitle");
        if (title.isValid())
            return QStringLiteral("%1 › %2").arg(title.toString(), name);
    }
    return name;
}

QList<QQuickItem *> quickButtons(QQuickWidget *page)
{
    QList<QQuickItem *> buttons;
    for (QQuickItem *item : sceneItems(page)) {
        if (item->inherits("QQuickAbstractButton") && item->isEnabled() && item->width() > 0 && item->height() > 0)
            buttons << item;
    }
    return buttons;
}

// Closes the popups of the scene (dialogs, menus) that an earlier button opened.
void closeQuickPopups(QQuickWidget *page)
{
    if (!page->rootObject())
        return;
    for (QObject *object : page->rootObject()->findChildren<QObject *>()) {
        if (object->inherits("QQuickPopup") && object->property("visible").toBool())
            QMetaObject::invokeMethod(object, "close");
    }
}

// The state of a window a user can see change: the page and view shown, their tabs and rows, the buttons checked,
// the notices on it and what it holds to paste.
QStringList windowState(QWidget *window)
{
    if (!window)
        return {};
    QStringList state { window->windowTitle() };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            state << QStringLiteral("rows of %1: %2").arg(widgetName(view), viewState(view));
        else if (const auto *tabs = qobject_cast<QTabBar *>(widget))
            state << QStringLiteral("tab of %1: %2").arg(widgetName(tabs), tabs->tabText(tabs->currentIndex()));
        else if (const auto *stack = qobject_cast<QStackedWidget *>(widget))
            state << QStringLiteral("page of %1: %2").arg(widgetName(stack), widgetName(stack->currentWidget()));
        else if (const auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            state << QStringLiteral("%1 checked: %2").arg(widgetName(button)).arg(button->isChecked());
        else if (widget->inherits("AppMessageWidget"))
            state << QStringLiteral("notice %1").arg(widgetName(widget));
        else if (const auto *edit = qobject_cast<QDateTimeEdit *>(widget))
            state << QStringLiteral("time of %1: %2").arg(widgetName(edit), edit->dateTime().toString(Qt::ISODate));
        else if (qobject_cast<QLabel *>(widget) && !widget->objectName().isEmpty())
            // A named label that shows up is a message of the view (a host that was not found, for instance).
            state << QStringLiteral("label %1").arg(widgetName(widget));
        else if (auto *page = qobject_cast<QQuickWidget *>(widget); page && !insideWebView(page))
            state << QStringLiteral("items shown on %1: %2").arg(widgetName(page)).arg(sceneItems(page).size());
    }
    QSharedPointer<Clipboard> clipboard;
    if (const auto *server = qobject_cast<SingleServerWindow *>(window))
        clipboard = server->clipboard();
    else if (const auto *polyvane = qobject_cast<PolyvaneWindow *>(window))
        clipboard = polyvane->clipboard();
    if (clipboard && clipboard->hasMimeData())
        state << QStringLiteral("holds to paste: %1").arg(clipboard->mimeData()->formats().join(QLatin1Char(' ')));
    return state;
}

QMap<QString, QVariant> settingsState()
{
    AppSettings settings;
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The first line of the later state that the earlier one does not have, or the first it lost.
QString firstChange(const QStringList &before, const QStringList &after)
{
    for (const QString &line : after) {
        if (!before.contains(line))
            return line;
    }
    // A notice that goes away goes by its own timer, whatever the entry did.
    for (const QString &line : before) {
        if (!after.contains(line) && !line.startsWith(QLatin1String("notice ")))
            return QStringLiteral("no more ") + line;
    }
    return {};
}

} // namespace

bool EntryCensus::isOpen(QAbstractItemView *view, const QModelIndex &row)
{
    if (const auto *tree = qobject_cast<QTreeView *>(view))
        return tree->isExpanded(row);
    const auto *tree = dynamic_cast<VraxTreeInterface *>(view);
    return tree && tree->isExpanded(row);
}

void EntryCensus::open(QAbstractItemView *view, const QModelIndex &row)
{
    if (auto *tree = qobject_cast<QTreeView *>(view))
        tree->expand(row);
    else if (auto *tree = dynamic_cast<VraxTreeInterface *>(view))
        tree->expand(row, -1);
}

bool EntryCensus::isTree(QAbstractItemView *view)
{
    return qobject_cast<QTreeView *>(view) || dynamic_cast<VraxTreeInterface *>(view);
}

QModelIndexList EntryCensus::shownRows(QAbstractItemView *view, const QModelIndex &parent)
{
    QModelIndexList rows;
    const QAbstractItemModel *model = view->model();
    for (int i = 0; i < model->rowCount(parent); ++i) {
        const QModelIndex row = model->index(i, 0, parent);
        rows << row;
        if (isOpen(view, row))
            rows << shownRows(view, row);
    }
    return rows;
}

QModelIndexList EntryCensus::shownRows(QAbstractItemView *view)
{
    return shownRows(view, view->rootIndex());
}

struct EntryCensus::Snapshot
{
    qsizetype requests = 0;
    qsizetype urls = 0;
    int clipboardChanges = 0;
    qsizetype toasts = 0;
    qsizetype warnings = 0;
    QPointer<QWidget> front;
    QStringList window;
    QMap<QString, QVariant> settings;
};

EntryCensus::EntryCensus(SimulatedServer &server)
    : m_server(server)
{
    m_clock.start();
    previousHandler() = qInstallMessageHandler(collectWarning);
    for (const char *scheme : { "http", "https", "mailto", "file" })
        m_urls.handle(QLatin1String(scheme));
    QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::dataChanged, &m_receiver, [this] { ++m_clipboardChanges; });
    QObject::connect(EventBus::instance(), &EventBus::showToast, &m_receiver,
        [this](const QString &title, const QString &message) { m_toasts << title + QStringLiteral(": ") + message; });
}

EntryCensus::~EntryCensus()
{
    qInstallMessageHandler(previousHandler());
    for (const char *scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

QMenu *EntryCensus::popupAfterContextEvent(QWidget *widget, const QPoint &pos)
{
    closePopups();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    QMenu *menu = nullptr;
    const bool opened = QTest::qWaitFor(
        [&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; },
        TestWaits::bound);
    return opened ? menu : nullptr;
}

void EntryCensus::closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EntryCensus::visitMenu(const QString &windowName, const QString &menu, QWidget *observed,
    const std::function<QMenu *()> &open, Choice choice)
{
    if (const Known *none = find(m_inert, windowName, menu, noMenu())) {
        record(windowName, menu, noMenu(), QStringLiteral("no menu: ") + none->reason);
        return;
    }
    QMenu *shown = open();
    if (!shown) {
        m_faults << QStringLiteral("%1 › %2: the menu did not open").arg(windowName, menu);
        return;
    }
    QList<QStringList> paths = entryPaths(shown);
    // Entries that take the object out of the rows (from the favourites) come last, so that the others still find
    // its row.
    std::stable_partition(paths.begin(), paths.end(),
        [](const QStringList &path) { return !path.constLast().startsWith(QLatin1String("Remove ")); });
    closePopups();
    const QPointer<QWidget> window(observed);
    for (const QStringList &path : paths) {
        const QString entry = path.join(QStringLiteral(" › "));
        m_server.waitForQuietLog();
        m_front = QApplication::activeWindow();
        const QPointer<QMenu> root = open();
        QPointer<QAction> action = root ? entryAt(root, path) : nullptr;
        if (!action) {
            // An earlier entry changed what the menu offers (a paused object offers Resume instead).
            record(windowName, menu, entry, QStringLiteral("(not offered any more after the entries before it)"));
            closePopups();
            continue;
        }
        if (choice == Choice::Triggered) {
            // A menu bar's entry runs with its window in front; the test platform hands that to a popup menu.
            closePopups();
            if (window) {
                window->activateWindow();
                if (!QTest::qWaitForWindowActive(window, TestWaits::bound))
                    m_faults << QStringLiteral("%1 › %2: the window did not come to the front").arg(windowName, menu);
            }
            m_front = QApplication::activeWindow();
            visit(windowName, menu, entry, action->isEnabled(), window, [action] {
                if (action)
                    action->trigger();
            });
            continue;
        }
        visit(windowName, menu, entry, action->isEnabled(), window,
            [this, root, path, where = windowName + menu + entry] {
                if (root)
                    chooseFromKeyboard(root, path);
                else
                    m_faults << where + QStringLiteral(": the menu closed before the entry was chosen");
            });
        closePopups();
    }
}

void EntryCensus::visitButtons(
    const QString &window, const QString &menu, QWidget *area, const std::function<bool(QAbstractButton *)> &pick)
{
    const auto name = [](const QAbstractButton *button) {
        for (const QString &text : { button->accessibleName(), button->text(), button->toolTip() }) {
            if (!text.isEmpty())
                return QString(text).remove(QLatin1Char('&'));
        }
        return widgetName(button);
    };
    QStringList names;
    for (QAbstractButton *button : area->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && pick(button) && !names.contains(name(button)))
            names << name(button);
    }
    for (const QString &text : std::as_const(names)) {
        QAbstractButton *button = nullptr;
        for (QAbstractButton *candidate : area->findChildren<QAbstractButton *>()) {
            if (candidate->isVisible() && pick(candidate) && name(candidate) == text)
                button = candidate;
        }
        if (!button) {
            record(window, menu, text, QStringLiteral("(not shown any more after the buttons before it)"));
            continue;
        }
        const auto *tool = qobject_cast<QToolButton *>(button);
        if (tool && tool->menu()) {
            QMenu *buttonMenu = tool->menu();
            visitMenu(window, menu + QStringLiteral(" › ") + text, area->window(), [button, buttonMenu] {
                // What pressing the button does, without the blocking loop of QToolButton::showMenu.
                buttonMenu->popup(button->mapToGlobal(button->rect().bottomLeft()));
                return buttonMenu;
            });
            continue;
        }
        m_server.waitForQuietLog();
        m_front = QApplication::activeWindow();
        // A button's menu may run its own loop: it is recorded and closed like a window.
        visit(
            window, menu, text, button->isEnabled(), area->window(), [button] { button->click(); }, true);
    }
}

void EntryCensus::visitQuickButtons(
    const QString &window, const QString &menu, QQuickWidget *page, const std::function<void()> &reshow)
{
    QStringList names;
    for (const QQuickItem *button : quickButtons(page)) {
        if (!names.contains(quickButtonName(button)))
            names << quickButtonName(button);
    }
    const QPointer<QQuickWidget> shown(page);
    for (const QString &text : std::as_const(names)) {
        if (shown && !shown->isVisible()) {
            reshow();
            if (!QTest::qWaitFor([&shown] { return !shown || shown->isVisible(); }, TestWaits::bound))
                m_faults << QStringList { window, menu, text }.join(QStringLiteral(" › "))
                        + QStringLiteral(": its page did not come back");
        }
        const QList<QQuickItem *> buttons = shown ? quickButtons(shown) : QList<QQuickItem *>();
        const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
            [&text](const QQuickItem *button) { return quickButtonName(button) == text; });
        if (found == buttons.cend()) {
            record(window, menu, text, QStringLiteral("(not shown any more after the buttons before it)"));
            continue;
        }
        m_server.waitForQuietLog();
        m_front = QApplication::activeWindow();
        const QPointer<QQuickItem> button(*found);
        visit(window, menu, text, true, page->window(), [button] {
            if (button)
                QMetaObject::invokeMethod(button, "clicked");
        });
        if (shown)
            closeQuickPopups(shown);
    }
}

void EntryCensus::print() const
{
    QMap<QString, int> counts;
    for (const Row &row : m_rows)
        ++counts[row.window + QStringLiteral(" | ") + row.menu.section(QStringLiteral(" › "), 0, 0)];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        qInfo().noquote() << QStringLiteral("census count | %1 | %2").arg(it.key()).arg(it.value());
    qInfo().noquote() << QStringLiteral("census total | %1 entries").arg(m_rows.size());
}

void EntryCensus::visit(const QString &window, const QString &menu, const QString &entry, bool enabled,
    QWidget *observed, const std::function<void()> &trigger, bool closingMenus)
{
    const QString where = QStringList { window, menu, entry }.join(QStringLiteral(" › "));
    const Known *inert = find(m_inert, window, menu, entry);
    if (!enabled) {
        if (!inert)
            m_faults << where + QStringLiteral(": disabled, and no reason is listed");
        record(window, menu, entry, QStringLiteral("disabled: ") + (inert ? inert->reason : QString()));
        return;
    }
    if (inert && inert->reason.startsWith(QLatin1String("not triggered"))) {
        record(window, menu, entry, inert->reason);
        return;
    }
    // An entry may close the window it belongs to.
    const QPointer<QWidget> shown(observed);
    const Snapshot before = snapshot(observed);
    m_boxes.clear();
    // Questions are answered No: a restart, a deletion or a quit would end what the census looks at.
    for (int i = 0; i < 3; ++i)
        m_boxes.answerNext(QMessageBox::No);
    m_windows.start(closingMenus);
    trigger();
    const auto effects = [&] { return effectsSince(before, observed, observed && shown.isNull()); };
    if (!inert && !QTest::qWaitFor([&] { return !effects().isEmpty(); }, m_patienceMs))
        m_faults << where + QStringLiteral(": did nothing");
    m_server.waitForQuietLog();
    m_windows.closeNewWindows();
    m_windows.stop();
    const QStringList done = effects();
    for (const QString &unsafe : unsafeQuestions())
        m_faults << where + QStringLiteral(": ") + unsafe;
    const QStringList warnings = warningsSince(int(before.warnings));
    if (!warnings.isEmpty())
        m_faults << where + QStringLiteral(": logged ") + warnings.join(QLatin1String("; "));
    if (inert) {
        record(window, menu, entry,
            QStringLiteral("inert: %1%2")
                .arg(inert->reason,
                    done.isEmpty() ? QString() : QStringLiteral(" (yet: %1)").arg(done.join(QLatin1String(", ")))));
        return;
    }
    record(window, menu, entry, done.isEmpty() ? QStringLiteral("NOTHING") : done.join(QLatin1String(", ")));
}

const EntryCensus::Known *EntryCensus::find(
    const QList<Known> &known, const QString &window, const QString &menu, const QString &entry) const
{
    for (const Known &candidate : known) {
        const bool inMenu = candidate.menu.isEmpty() || candidate.menu == menu
            || menu.endsWith(QStringLiteral(" › ") + candidate.menu);
        if ((candidate.window.isEmpty() || candidate.window == window) && inMenu && candidate.entry == entry)
            return &candidate;
    }
    return nullptr;
}

EntryCensus::Snapshot EntryCensus::snapshot(QWidget *observed) const
{
    return { m_server.requests().size(), m_urls.urls.size(), m_clipboardChanges, m_toasts.size(),
        loggedWarnings().size(), m_front, windowState(observed), settingsState() };
}

QStringList EntryCensus::effectsSince(const Snapshot &before, QWidget *observed, bool observedGone) const
{
    QStringList effects;
    for (const WindowAnswerer::Shown &shown : m_windows.shown()) {
        effects << QStringLiteral("window %1 \"%2\"%3")
                       .arg(shown.className, shown.title,
                           shown.stayedOpen ? QStringLiteral(" (stayed open)") : QString());
    }
    for (const MessageBoxAnswerer::Shown &box : m_boxes.shown())
        effects << QStringLiteral("asks \"%1\"").arg(box.text.left(80));
    const QList<VraxSim::HttpRequest> requests = m_server.requests();
    QStringList paths;
    for (qsizetype i = before.requests; i < requests.size(); ++i) {
        const VraxSim::HttpRequest &request = requests.at(i);
        const QString content = request.item(QStringLiteral("content"));
        const QString path = content.isEmpty() ? request.path : request.path + QStringLiteral("?content=") + content;
        if (!paths.contains(path))
            paths << path;
    }
    for (const QString &path : std::as_const(paths))
        effects << QStringLiteral("request %1").arg(path);
    for (qsizetype i = before.urls; i < m_urls.urls.size(); ++i)
        effects << QStringLiteral("opens %1").arg(m_urls.urls.at(i).toString(QUrl::RemoveQuery));
    if (m_clipboardChanges != before.clipboardChanges)
        effects << QStringLiteral("clipboard");
    for (qsizetype i = before.toasts; i < m_toasts.size(); ++i)
        effects << QStringLiteral("notice \"%1\"").arg(m_toasts.at(i).left(80));
    // A window that comes to the front; the front going to nobody is the offscreen platform closing a dialog.
    QWidget *front = QApplication::activeWindow();
    if (front && front != before.front && front->windowType() != Qt::Popup)
        effects << QStringLiteral("brings \"%1\" to the front").arg(front->windowTitle());
    if (observedGone)
        effects << QStringLiteral("closes the window");
    else if (const QString change = firstChange(before.window, windowState(observed)); !change.isEmpty())
        effects << QStringLiteral("shows %1").arg(change);
    const QMap<QString, QVariant> settings = settingsState();
    if (settings != before.settings) {
        for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
            if (before.settings.value(it.key()) != it.value()) {
                effects << QStringLiteral("setting %1").arg(it.key());
                break;
            }
        }
    }
    return effects;
}

QStringList EntryCensus::unsafeQuestions() const
{
    QStringList unsafe;
    const auto check = [&unsafe](const QString &question, const DialogAnswers &answers) {
        if (isDestructive(question) && !answers.safe())
            unsafe << QStringLiteral("the question \"%1\" opens with \"%2\" as its default and \"%3\" focused")
                          .arg(question.left(80), answers.defaultText, answers.focusedText);
    };
    for (const MessageBoxAnswerer::Shown &box : m_boxes.shown())
        check(QStringList { box.title, box.text, box.informativeText }.join(QLatin1Char(' ')).trimmed(), box.answers);
    for (const WindowAnswerer::Shown &window : m_windows.shown())
        check(window.title, window.answers);
    return unsafe;
}

QStringList EntryCensus::warningsSince(int logged) const
{
    QStringList warnings;
    for (qsizetype i = logged; i < loggedWarnings().size(); ++i) {
        if (!isQtNoise(loggedWarnings().at(i)))
            warnings << loggedWarnings().at(i);
    }
    return warnings;
}

void EntryCensus::record(const QString &window, const QString &menu, const QString &entry, const QString &effect)
{
    qInfo().noquote()
        << QStringLiteral("census | %1 | %2 | %3 | %4 | %5 ms").arg(window, menu, entry, effect).arg(m_clock.restart());
    m_rows.append({ window, menu, entry, effect });
}
