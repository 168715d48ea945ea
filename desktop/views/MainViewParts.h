#pragma once

#include <QAbstractItemView>
#include <QIcon>
#include <QString>
#include <QStringList>

class Account;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolButton;
class QThread;
class QVBoxLayout;
class QWidget;
class RAMObjectHierarchyStorage;
class SensorSync;
class SensorTableModel;
class SinglePixelSplitter;
class StatusTreeViewDelegate;
class TableActionWidget;
class VraxListView;
class VraxTableView;

// What the main views share: layouts without margins, the side pane that starts empty and the look of their
// read-only tables; and for the views that page through one sensor sync the list and table pages, the worker
// thread with the sync and its private storage, the delegates and the icons of the view and sort buttons.
namespace MainViewParts {

bool darkMode();
QVBoxLayout *plainLayout(QWidget *widget, const QString &name);
// The bordered box "widget" on a page, holding the header label (named labelName) that shows an item's name as the
// server gives it; the box's layout takes what else belongs under the name.
QLabel *addHeaderBox(QWidget *page, const QString &labelName, QVBoxLayout **boxLayout);
// A pane (named paneName) in the splitter for a view's list and what goes above it; its layout, named layoutName,
// has neither margins nor spacing.
QVBoxLayout *addListPane(QSplitter *splitter, const QString &paneName, const QString &layoutName);
// The row "headerWidget" above a view's list (its layout named layoutName), ending in the tool button that adds an
// item: named buttonName, with the icon at 16 x 16 and the tool tip.
QToolButton *addListHeader(QVBoxLayout *paneLayout, const QString &layoutName, const QString &buttonName,
    const QString &iconPath, const QString &toolTip);
// The splitter "splitter" between a view's list or tree and its side pane: horizontal, without frame, one pixel
// wide, and neither pane can be squeezed away.
SinglePixelSplitter *plainSplitter(QWidget *parent);
// The centred label "emptyPageLabel" on an empty side page, for the page's short messages; they name server
// objects, so the label shows plain text.
QLabel *addEmptyPageLabel(QWidget *page);
// A stack "stackedWidget" added to the splitter, holding the empty page (named emptyPageName) as its first page; it
// asks for the room of the page it shows (SidePaneStack).
QStackedWidget *addSidePane(QSplitter *splitter, const QString &emptyPageName, QWidget **emptyPage = nullptr);
// A table without frame or grid lines whose whole rows are chosen, with rows of height 32 and the last column
// stretched; nothing in it can be edited.
void setupPlainTable(QTableView *table, QAbstractItemView::SelectionMode mode);

struct Pages
{
    QWidget *listPage = nullptr;
    VraxListView *listView = nullptr;
    QWidget *tablePage = nullptr;
    VraxTableView *tableView = nullptr;
};
// Adds the list page and then the table page to the stack.
Pages addPages(QStackedWidget *stack);

struct Worker
{
    QThread *thread = nullptr;
    RAMObjectHierarchyStorage *storage = nullptr;
    SensorSync *sync = nullptr;
};
// A thread (child of owner) hosting a new private hierarchy storage and a sync of the account over it. The storage
// goes when the thread finishes; the thread is not started yet.
Worker createWorker(Account *account, const QString &storageKey, const QString &threadName, QObject *owner);
// Deletes the sync on its thread and stops the thread, waiting at most timeoutMs. A thread that is still busy then
// is let go: it deletes itself when it ends, so that closing a view never hangs the window.
void stopWorker(const Worker &worker, int timeoutMs);

// The list delegate paints path, name and value lines with a separator; the table delegate one line per cell.
void configureDelegates(StatusTreeViewDelegate *listDelegate, StatusTreeViewDelegate *tableDelegate);
// Hands the model with its column titles to the table, the table delegate to its first column, a priority painter
// to the priority column and the header to the header menu.
void installTableModel(VraxTableView *table, SensorTableModel *model, StatusTreeViewDelegate *delegate,
    const QStringList &titles, TableActionWidget *headerMenu);

QIcon tableIcon();
QIcon listIcon();
QString sortButtonIcon();

// The icons of the sort menu: the direction arrows and the check mark of "No Sorting".
struct SortIcons
{
    QString ascending;
    QString descending;
    QString checked;
};
SortIcons sortIcons();

} // namespace MainViewParts
