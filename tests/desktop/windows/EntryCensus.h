#pragma once

#include "support/MessageBoxAnswerer.h"
#include "support/TestWaits.h"
#include "support/UrlRecorder.h"
#include "support/WindowAnswerer.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QMenu;
class QQuickWidget;
class SimulatedServer;

// Triggers every way into the running client that a user has (the entries of its menus, context menus and the
// buttons of its headers and tool bars) and records what each one did: a window or dialog shown, a request the
// server saw, a page opened in the browser, a notice, a change of the clipboard, of the settings or of what the window
// shows. An entry that did nothing, or that logged a warning, is a fault unless a known list gives the reason; so is a
// question that deletes, removes, overwrites or restarts and opens with its accepting answer as default or focused.
class EntryCensus
{
public:
    // An entry the census knows ahead: window, menu and entry as the table names them; an empty window or menu matches
    // every window or menu, and a menu matches the menus whose names end with it. The entry noMenu() stands for a
    // menu that rightly does not open.
    struct Known
    {
        QString window;
        QString menu;
        QString entry;
        QString reason;
    };
    struct Row
    {
        QString window;
        QString menu;
        QString entry;
        QString effect;
    };

    static QString noMenu() { return QStringLiteral("(no menu)"); }

    explicit EntryCensus(SimulatedServer &server);
    ~EntryCensus();

    // Entries rightly without an effect in the census's states (disabled, or harmless to leave out), with the reason.
    void setInert(const QList<Known> &inert) { m_inert = inert; }

    // How an entry is chosen: from the keyboard in the popped up menu (context menus), or triggered with its window in
    // front (menu bars, whose native form has no popup of the application's own).
    enum class Choice { FromKeyboard, Triggered };

    // Every entry of the menu that open() pops up, each chosen in a freshly opened menu. observed is the window whose
    // state counts as an effect (null for none).
    void visitMenu(const QString &window, const QString &menu, QWidget *observed, const std::function<QMenu *()> &open,
        Choice choice = Choice::FromKeyboard);
    // Every shown button that pick() selects within the area, clicked; a button with a menu is visited as a menu.
    void visitButtons(
        const QString &window, const QString &menu, QWidget *area, const std::function<bool(QAbstractButton *)> &pick);

    // Every shown and enabled button of the page's scene, each clicked as its signal of a click; the buttons of one
    // tile are named after the tile's title. reshow brings the page back when a button went elsewhere.
    void visitQuickButtons(
        const QString &window, const QString &menu, QQuickWidget *page, const std::function<void()> &reshow);

    // How long an entry is given to show an effect; the suite's bound unless a test of the census itself, whose
    // entries are known to do nothing, says less.
    void setPatience(int ms) { m_patienceMs = ms; }

    const QList<Row> &rows() const { return m_rows; }
    QStringList faults() const { return m_faults; }
    void clearFaults() { m_faults.clear(); }
    // The count of entries per window and menu, as qInfo lines (each entry's row is printed as it is recorded).
    void print() const;

    // A menu popped up at the widget's position, as a right click opens it there; null when none opened.
    static QMenu *popupAfterContextEvent(QWidget *widget, const QPoint &pos);
    static void closePopups();

    // Rows as a user sees them, in the client's own tree and in Qt's tree view alike: whether a row is open, opening
    // it, and the shown rows in the order the view shows them (a list's or table's rows, a tree's as far as open).
    static bool isTree(QAbstractItemView *view);
    static bool isOpen(QAbstractItemView *view, const QModelIndex &row);
    static void open(QAbstractItemView *view, const QModelIndex &row);
    static QModelIndexList shownRows(QAbstractItemView *view);

private:
    struct Snapshot;

    static QModelIndexList shownRows(QAbstractItemView *view, const QModelIndex &parent);

    void visit(const QString &window, const QString &menu, const QString &entry, bool enabled, QWidget *observed,
        const std::function<void()> &trigger, bool closingMenus = false);
    const Known *find(
        const QList<Known> &known, const QString &window, const QString &menu, const QString &entry) const;
    Snapshot snapshot(QWidget *observed) const;
    QStringList effectsSince(const Snapshot &before, QWidget *observed, bool observedGone) const;
    QStringList warningsSince(int logged) const;
    // The questions the entry opened that delete, remove, overwrite or restart and would go ahead on Enter or on
    // the focused button.
    QStringList unsafeQuestions() const;
    void record(const QString &window, const QString &menu, const QString &entry, const QString &effect);

    SimulatedServer &m_server;
    MessageBoxAnswerer m_boxes;
    WindowAnswerer m_windows;
    UrlRecorder m_urls;
    QObject m_receiver;
    int m_clipboardChanges = 0;
    QStringList m_toasts;
    QList<Known> m_inert;
    QList<Row> m_rows;
    int m_patienceMs = TestWaits::bound;
    QElapsedTimer m_clock;
    // The window in front before the entry's menu opened.
    QPointer<QWidget> m_front;
    QStringList m_faults;
};
