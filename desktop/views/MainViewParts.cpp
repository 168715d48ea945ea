/*
 * Builds the widgets, tables, icons and background workers that views have in common, so that they
 * look and behave alike. The functions keep no state: the builders create parts under the parent
 * they are given, configure them and hand back those the caller goes on to use. Widgets are owned
 * through Qt's parents, whereas a worker's life is managed by a pair of functions, createWorker to
 * put it together and stopWorker to take it down. The icon functions ask for the dark mode at each
 * call.
 */
#include "MainViewParts.h"

#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/SensorTableModel.h"
#include "desktop/widgets/SidePaneStack.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/VraxDesktopApplication.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace MainViewParts {

bool darkMode()
{
    // Without an application object the answer is false, and the light icons are used.
    return VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->darkModeActive();
}

QVBoxLayout *plainLayout(QWidget *widget, const QString &name)
{
    // Passing the widget to the constructor installs the layout on it, so the widget must not have
    // a layout yet.
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(name);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QVBoxLayout *addListPane(QSplitter *splitter, const QString &paneName, const QString &layoutName)
{
    auto *pane = new QWidget(splitter);
    pane->setObjectName(paneName);
    splitter->addWidget(pane);
    return plainLayout(pane, layoutName);
}

QToolButton *addListHeader(QVBoxLayout *paneLayout, const QString &layoutName, const QString &buttonName,
    const QString &iconPath, const QString &toolTip)
{
    // The parent is taken from the layout, which must therefore be installed on a widget already,
    // as the one from addListPane is.
    auto *header = new QWidget(paneLayout->parentWidget());
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(layoutName);
    layout->setSpacing(6);
    layout->setContentsMargins(8, 2, 2, 2);
    // The stretch comes first and pushes the button to the end of the row.
    layout->addStretch();
    auto *button = new QToolButton(header);
    button->setObjectName(buttonName);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(16, 16));
    setControlAction(button, toolTip);
    layout->addWidget(button);
    paneLayout->addWidget(header);
    return button;
}

// The box becomes a child of the page but is put into no layout here. Only the label is returned,
// so a caller that places the box can reach it as the label's parent; boxLayout may be null when
// nothing is to be added below the label.
QLabel *addHeaderBox(QWidget *page, const QString &labelName, QVBoxLayout **boxLayout)
{
    auto *box = new QWidget(page);
    box->setObjectName(QStringLiteral("widget"));
    box->setProperty("type", QStringLiteral("borderedContainer"));
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *label = new QLabel(box);
    label->setObjectName(labelName);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("texttype", QStringLiteral("text-header"));
    layout->addWidget(label);
    if (boxLayout)
        *boxLayout = layout;
    return label;
}

SinglePixelSplitter *plainSplitter(QWidget *parent)
{
    auto *splitter = new SinglePixelSplitter(Qt::Horizontal, parent);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setFrameShape(QFrame::NoFrame);
    splitter->setHandleWidth(1);
    // Keeps the user from dragging a pane down to nothing.
    splitter->setChildrenCollapsible(false);
    return splitter;
}

QLabel *addEmptyPageLabel(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    auto *label = new QLabel(page);
    label->setObjectName(QStringLiteral("emptyPageLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("texttype", QStringLiteral("text-subheader"));
    label->setWordWrap(true);
    // The hint keeps the width of its lines in the middle of the pane, and wraps further in a narrower one: it never
    // holds the pane wider than the third a list leaves it.
    layout->addWidget(label, 0, Qt::AlignCenter);
    return label;
}

QStackedWidget *addSidePane(QSplitter *splitter, const QString &emptyPageName, QWidget **emptyPage)
{
    auto *stack = new SidePaneStack(splitter);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *empty = new QWidget(stack);
    empty->setObjectName(emptyPageName);
    // Added first, so it has index 0 and is what the stack shows until another page is chosen.
    stack->addWidget(empty);
    splitter->addWidget(stack);
    if (emptyPage)
        *emptyPage = empty;
    return stack;
}

void setupPlainTable(QTableView *table, QAbstractItemView::SelectionMode mode)
{
    table->setFrameShape(QFrame::NoFrame);
    table->setFrameShadow(QFrame::Plain);
    table->setLineWidth(0);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDropIndicatorShown(false);
    table->setDragDropOverwriteMode(false);
    table->setSelectionMode(mode);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    // The vertical header sets the row height even while it is hidden, so it is configured all the
    // same: 32 is both the default and the lower limit.
    table->verticalHeader()->setMinimumSectionSize(32);
    table->verticalHeader()->setDefaultSectionSize(32);
    table->verticalHeader()->setHighlightSections(false);
}

Pages addPages(QStackedWidget *stack)
{
    Pages pages;
    pages.listPage = new QWidget(stack);
    pages.listPage->setObjectName(QStringLiteral("listPage"));
    pages.listView = new VraxListView(pages.listPage);
    VraxListView *list = pages.listView;
    list->setObjectName(QStringLiteral("listView"));
    list->setFrameShape(QFrame::NoFrame);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDropIndicatorShown(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setWrapping(false);
    // Lets the view measure one item and take its size for the rest, which keeps long lists quick.
    // It holds only while the delegate gives each row the same size.
    list->setUniformItemSizes(true);
    list->setWordWrap(false);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(0);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    plainLayout(pages.listPage, QStringLiteral("verticalLayout_3"))->addWidget(list);
    stack->addWidget(pages.listPage);

    pages.tablePage = new QWidget(stack);
    pages.tablePage->setObjectName(QStringLiteral("tablePage"));
    pages.tableView = new VraxTableView(pages.tablePage);
    VraxTableView *table = pages.tableView;
    table->setObjectName(QStringLiteral("tableView"));
    setupPlainTable(table, QAbstractItemView::ExtendedSelection);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->horizontalHeader()->setSortIndicatorShown(true);
    plainLayout(pages.tablePage, QStringLiteral("verticalLayout_4"))->addWidget(table);
    stack->addWidget(pages.tablePage);
    return pages;
}

// The thread is returned without being started, which leaves room to connect the objects before
// any of their work runs in it.
Worker createWorker(Account *account, const QString &storageKey, const QString &threadName, QObject *owner)
{
    Worker worker;
    worker.thread = new QThread(owner);
    worker.thread->setObjectName(threadName);
    // Created without the owner, because Qt cannot move an object with a parent to another thread.
    // Its deletion is tied to the thread's finished signal instead.
    worker.storage = new RAMObjectHierarchyStorage(storageKey, account->sqlId());
    worker.storage->moveToThread(worker.thread);
    QObject::connect(worker.thread, &QThread::finished, worker.storage, &QObject::deleteLater);
    // Takes the storage as an argument, so that is made first. Nothing here ties its deletion to
    // the thread's end; stopWorker sees to that.
    worker.sync = new SensorSync(account, RAMObjectDataStorage::instance(), worker.storage);
    worker.sync->moveToThread(worker.thread);
    return worker;
}

void stopWorker(const Worker &worker, int timeoutMs)
{
    // Queued before the thread is told to stop, while its event loop can still carry out the
    // deletion.
    worker.sync->deleteLater();
    if (!stopThread(worker.thread, timeoutMs)) {
        // Destroying a QThread that is still running aborts the program. When stopThread returns
        // false, the thread is therefore taken from its owner, whose end would destroy it, and is
        // deleted once it has finished.
        worker.thread->setParent(nullptr);
        QObject::connect(worker.thread, &QThread::finished, worker.thread, &QObject::deleteLater);
    }
}

// List items carry the parent path and the status display, while table rows are held to a single
// line without a separator.
void configureDelegates(StatusTreeViewDelegate *listDelegate, StatusTreeViewDelegate *tableDelegate)
{
    listDelegate->setShowParentPath(true);
    listDelegate->setPaintBackground(true);
    listDelegate->setStatusDisplayFlag(true);
    tableDelegate->setPaintBackground(true);
    tableDelegate->setSingleLine(true);
    tableDelegate->setHideSeparator(true);
}

void installTableModel(VraxTableView *table, SensorTableModel *model, StatusTreeViewDelegate *delegate,
    const QStringList &titles, TableActionWidget *headerMenu)
{
    model->setHorizontalHeaderLabels(titles);
    // A view does not take ownership of its delegates: the one passed in stays with the caller,
    // and the one created for the priority column gets the table as its parent.
    table->setItemDelegateForColumn(SensorTableModel::SensorColumn, delegate);
    table->setItemDelegateForColumn(SensorTableModel::PriorityColumn, new TicketListViewDelegate(table));
    table->setModel(model);
    // Sorts by the current indicator at once, so the model has to be set by now.
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSectionsMovable(true);
    headerMenu->setHeaderView(table->horizontalHeader(), titles, true);
}

QIcon tableIcon()
{
    return QIcon(
        darkMode() ? QStringLiteral(":/actionicons/action_table_dark") : QStringLiteral(":/actionicons/action_table"));
}

QIcon listIcon()
{
    return QIcon(
        darkMode() ? QStringLiteral(":/actionicons/action_tree_dark") : QStringLiteral(":/actionicons/action_tree"));
}

QString sortButtonIcon()
{
    return darkMode() ? QStringLiteral(":/actionicons/resources/graphics/action_sort_dark.svg")
                      : QStringLiteral(":/actionicons/resources/graphics/action_sort.svg");
}

SortIcons sortIcons()
{
    // The dark files differ by a suffix: dark mode turns windows-up-arrow into
    // windows-up-arrow-dark. The paths are fixed at the call, so a switch of mode shows only after
    // the caller asks again.
    const QString suffix = darkMode() ? QStringLiteral("-dark") : QString();
    // Filled by position, so the order of up, down and checked must match the members of
    // SortIcons.
    return { QStringLiteral(":/theme/windows/windows-up-arrow") + suffix,
        QStringLiteral(":/theme/windows/windows-down-arrow") + suffix,
        QStringLiteral(":/theme/windows/windows-checkbox-checked") + suffix };
}

} // namespace MainViewParts
