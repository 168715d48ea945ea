/*
 * Builds one of two device trees at construction and hides the difference from its host. The tree
 * is held twice, as a QAbstractItemView for general view calls and as a VraxTreeInterface for
 * tree-specific ones, and both pointers refer to the same object. Signals of the chosen tree are
 * passed on as signals of this widget. Header, column menu and spinner exist in the classic form
 * only, so code that touches them checks the form first.
 */
#include "ClassicTreeSwitcherWidget.h"

#include "ClassicTreeView.h"
#include "VraxTreeView.h"
#include "desktop/widgets/ContextMenu.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

ClassicTreeSwitcherWidget::ClassicTreeSwitcherWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    setContentsMargins(0, 0, 0, 0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The choice is read once and holds for the widget's lifetime. Without an application instance
    // the modern tree is used.
    m_classic = VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->classicTreeEnabled();
    if (m_classic) {
        auto *tree = new ClassicTreeView(this);
        // Both pointers must be set before applyCommonSetUp(), which works on m_tree without a
        // null check.
        m_tree = tree;
        m_interface = tree;
        // Lets QTreeView measure one row and reuse its height, which is only right while the
        // delegate gives all rows the same height.
        tree->setUniformRowHeights(true);
        tree->setAnimated(false);
        tree->setHeaderHidden(false);
        tree->header()->setVisible(true);
        tree->header()->setStretchLastSection(true);
        tree->header()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree->header(), &QWidget::customContextMenuRequested, this,
            &ClassicTreeSwitcherWidget::headerViewContextMenuRequested);
        applyCommonSetUp();
        relaySignals(tree);
        connect(tree, &QTreeView::expanded, this, &ClassicTreeSwitcherWidget::expanded);
        connect(tree, &QTreeView::collapsed, this, &ClassicTreeSwitcherWidget::collapsed);
        layout->addWidget(tree);
        // Tree and spinner share the layout; setLoading() shows one and hides the other, so the
        // spinner takes the tree's place.
        m_spinner = new SpinnerWidget(this, true);
        m_spinner->hide();
        layout->addWidget(m_spinner);
    } else {
        auto *tree = new VraxTreeView(this);
        m_tree = tree;
        m_interface = tree;
        applyCommonSetUp();
        relaySignals(tree);
        connect(tree, &VraxTreeView::expanded, this, &ClassicTreeSwitcherWidget::expanded);
        connect(tree, &VraxTreeView::collapsed, this, &ClassicTreeSwitcherWidget::collapsed);
        connect(tree, &VraxTreeView::zoomLevelChanged, this, &ClassicTreeSwitcherWidget::zoomLevelChanged);
        layout->addWidget(tree);
    }
}

// A template because the signals belong to each concrete tree class and the shared base pointer
// does not offer them. Its definition can stay in this source file since both uses are in the
// constructor.
template<typename Tree> void ClassicTreeSwitcherWidget::relaySignals(Tree *tree)
{
    connect(tree, &Tree::deleteKeyPressed, this, &ClassicTreeSwitcherWidget::deleteKeyPressed);
    connect(tree, &Tree::clipboardChanged, this, &ClassicTreeSwitcherWidget::clipboardChanged);
    connect(tree, &Tree::invalidAction, this, &ClassicTreeSwitcherWidget::invalidAction);
    connect(tree, &QWidget::customContextMenuRequested, this, &QWidget::customContextMenuRequested);
}

void ClassicTreeSwitcherWidget::applyCommonSetUp()
{
    m_tree->setMinimumSize(128, 0);
    // A screen reader names the tree by what it holds, as the navigation names the view.
    m_tree->setAccessibleName(tr("Devices"));
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setFrameShadow(QFrame::Plain);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setProperty("showDropIndicator", true);
    m_tree->setDragEnabled(true);
    // With overwriting off, dropped data is inserted as new rows, and Qt removes the source rows
    // after a move where it would otherwise clear their contents.
    m_tree->setDragDropOverwriteMode(false);
    // Only the starting state: setDragAndDropEnabled() can change the mode later.
    m_tree->setDragDropMode(QAbstractItemView::DragDrop);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void ClassicTreeSwitcherWidget::setModel(QAbstractItemModel *model)
{
    m_tree->setModel(model);
}

void ClassicTreeSwitcherWidget::setItemDelegate(QAbstractItemDelegate *delegate)
{
    // QAbstractItemView::setItemDelegate is not virtual, so a call through m_tree would bypass
    // ClassicTreeView's version and the delegate would miss its colors. The static_cast holds
    // because the constructor creates only these two tree types.
    if (auto *classic = qobject_cast<ClassicTreeView *>(m_tree))
        classic->setItemDelegate(delegate);
    else
        static_cast<VraxTreeView *>(m_tree)->setItemDelegate(delegate);
}

QItemSelectionModel *ClassicTreeSwitcherWidget::selectionModel() const
{
    return m_tree->selectionModel();
}

// Null in the modern form; callers have to check.
QHeaderView *ClassicTreeSwitcherWidget::header() const
{
    auto *classic = qobject_cast<ClassicTreeView *>(m_tree);
    return classic ? classic->header() : nullptr;
}

void ClassicTreeSwitcherWidget::setDragAndDropEnabled(bool on)
{
    m_interface->setDragAndDropEnabled(on);
}

// Has no effect in the modern form, where m_spinner stays null.
void ClassicTreeSwitcherWidget::setLoading(bool on)
{
    if (!m_classic)
        return;
    m_tree->setVisible(!on);
    m_spinner->setVisible(on);
    if (on)
        m_spinner->start();
    else
        m_spinner->stop();
}

// Hides QWidget::mapToGlobal and takes a point in the tree's viewport, not in this widget. That
// suits the relayed customContextMenuRequested, whose position is in viewport coordinates.
QPoint ClassicTreeSwitcherWidget::mapToGlobal(const QPoint &point) const
{
    return m_tree ? m_tree->viewport()->mapToGlobal(point) : QPoint(0, 0);
}

void ClassicTreeSwitcherWidget::headerViewContextMenuRequested(const QPoint &pos)
{
    QHeaderView *headerView = header();
    if (!headerView)
        return;
    auto *menu = new ContextMenu(this);
    const QAbstractItemModel *model = m_tree->model();
    const int columns = model ? model->columnCount(QModelIndex()) : 0;
    for (int column = 0; column < columns; ++column) {
        QAction *action = menu->addAction(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        action->setCheckable(true);
        const bool hidden = headerView->isSectionHidden(column);
        action->setChecked(!hidden);
        // The last visible column cannot be switched off, as no header would remain to
        // right-click. With 4 columns and 3 hidden, 4 == 3 + 1 holds, and the action of the one
        // visible column is disabled.
        if (!hidden && columns == headerView->hiddenSectionCount() + 1)
            action->setEnabled(false);
        // The slot reads the column back from the action, so one slot serves the whole menu.
        action->setData(column);
        connect(action, &QAction::triggered, this, &ClassicTreeSwitcherWidget::headerViewColumnTriggered);
    }
    menu->popup(headerView->mapToGlobal(pos));
}

void ClassicTreeSwitcherWidget::headerViewColumnTriggered(bool checked)
{
    // Relies on sender(), so it works only when invoked by an action's signal; a direct call finds
    // no action and returns.
    auto *action = qobject_cast<QAction *>(sender());
    QHeaderView *headerView = header();
    if (!action || !headerView)
        return;
    // The action has already toggled when triggered arrives: checked means the column is to be
    // shown.
    headerView->setSectionHidden(action->data().toInt(), !checked);
}

#include "moc_ClassicTreeSwitcherWidget.cpp"
