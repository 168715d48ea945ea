/*
 * Shows a model as a tree whose rows are laid out, painted and hit-tested here. The shared state
 * is m_rows, a flat list in display order: a plain item takes one row, while the children of an
 * opened tiled item share one grid row. Model changes schedule a layout, and opening or closing an
 * item updates m_expandedSet and rebuilds the list at once. Painting, mouse, keyboard, selection
 * and drag and drop map a point or index to a row of that list. Its rectangles are in content
 * coordinates, so viewport points need contentOffset() added first, and row numbers last only
 * until the next layout.
 */
#include "VraxTreeView.h"

#include "TreeClipboard.h"
#include "VraxTreeAccessible.h"
#include "desktop/core/Clipboard.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/viewkit/ItemViewHelpers.h"
#include "desktop/widgets/BaseDelegate.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/SpinnerWidgetAnimator.h"

#include <QActionGroup>
#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int TileWidth = 200;
constexpr int TileSpacing = 4;
constexpr int MissingDelegateTileHeight = 40;
constexpr int BranchWidth = 14;
constexpr int AutoExpandDelayMs = 500;
constexpr int AutoScrollMargin = 15;
// Half the height, in pixels, of the band around a group row's centre where a moved object goes
// into the group instead of beside it. With the centre at y = 100, 90 to 109 means into, less
// means above and more means below.
constexpr int GroupIntoBand = 10;
constexpr int GroupObjectType = 5;

// Compares row and internal id but not the column, so an index from another column still finds its
// row when the model gives both the same id. An expired persistent index has row -1 and so does
// not match a valid one.
bool sameIndex(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() == b.row() && a.internalId() == b.internalId();
}

bool isMoveOrCopyAction(Qt::DropAction action)
{
    return action == Qt::MoveAction || action == Qt::CopyAction;
}

} // namespace

VraxTreeView::VraxTreeView(QWidget *parent)
    : QAbstractItemView(parent)
    , m_header(new QHeaderView(Qt::Horizontal, this))
{
    m_header->setStretchLastSection(true);
    m_header->hide();
    m_indentation = style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
    // Without tracking, move events arrive only while a button is held, and updateCursor() could
    // not follow the plain pointer. The hover attribute below does the same for the hover events
    // that viewportEvent() turns into m_hoverIndex.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    // An interval of zero fires once control is back in the event loop, so a burst of model
    // changes ends in one layout.
    m_layoutTimer.setInterval(0);
    connect(&m_layoutTimer, &QTimer::timeout, this, &VraxTreeView::delayedLayoutTimeout);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    VraxTreeAccessible::install();
}

// The drag label is created without a parent, so no other widget deletes it: a view destroyed in
// the middle of a drag has to do so itself.
VraxTreeView::~VraxTreeView()
{
    m_layoutTimer.stop();
    m_autoExpandTimer.stop();
    delete m_dragLabel;
}

// event() hands the colours over on polish events, which a delegate set later would have missed,
// so a new delegate gets them here as well.
void VraxTreeView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    QAbstractItemView::setItemDelegate(delegate);
    ItemViewHelpers::handOverColors(delegate, m_focusColor, m_hoverColor);
}

bool VraxTreeView::event(QEvent *event)
{
    const bool result = QAbstractItemView::event(event);
    if (ItemViewHelpers::isPolishEvent(event))
        ItemViewHelpers::handOverColors(itemDelegate(), m_focusColor, m_hoverColor);
    // Entering the tree, a screen reader hears where in it the user is: after Qt has announced the tree itself.
    if (event->type() == QEvent::FocusIn) {
        // Queued with the view as context object, so the call is dropped if the view is destroyed
        // first. The current index is read when the call runs, not when the focus arrives.
        QMetaObject::invokeMethod(
            this, [this] { VraxTreeAccessible::announceCurrent(this, currentIndex()); }, Qt::QueuedConnection);
    }
    // The keyboard's mark on the current row comes and goes with the focus; its row spans the whole viewport.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        viewport()->update();
    return result;
}

// Gives the base class's option as a value: default font, palette and state for measuring and
// painting. Callers fill in the rectangle and state of the item they handle.
QStyleOptionViewItem VraxTreeView::viewOptions() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return option;
}

// ---- Model -------------------------------------------------------------------------------------------------------

void VraxTreeView::setModel(QAbstractItemModel *newModel)
{
    // Setting the same model again is a no-op and keeps the expanded items and the clipboard.
    if (newModel == model())
        return;
    // The base class disconnects just the connections it made itself. These three are this view's
    // own, and left in place they would let the old model go on clearing the rows of the new one.
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    QAbstractItemView::setModel(newModel);
    if (newModel) {
        // Insertion needs no connection here, because the base class already calls the virtual
        // rowsInserted(). Removal is connected separately since the base class offers a hook
        // before the rows go but the layout has to follow afterwards.
        m_modelConnections = {
            connect(newModel, &QAbstractItemModel::rowsRemoved, this, &VraxTreeView::vraxRowsRemoved),
            connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this, &VraxTreeView::vraxModelAboutToBeReset),
            connect(newModel, &QAbstractItemModel::modelReset, this, &VraxTreeView::vraxModelReset),
        };
    }
    // Rows and expanded items hold persistent indexes into the previous model, so they go with it.
    // An empty m_rows is also the sign for updateGeometries() to lay out afresh.
    m_rows.clear();
    m_expandedSet.clear();
    clearClipboardData();
}

// The view holds the clipboard weakly and does not keep it alive; once its owner has let go of it,
// this does nothing.
void VraxTreeView::clearClipboardData()
{
    if (const QSharedPointer<Clipboard> clipboard = m_clipboard.toStrongRef())
        clipboard->clear();
}

// Entries of m_rows refer to each other by row number, so the list is dropped whole instead of
// being patched. Until the scheduled layout runs, lookups find no row. Expanded items that were
// removed are now invalid persistent indexes, and the flag has doItemsLayout() sweep them out.
void VraxTreeView::vraxRowsRemoved(const QModelIndex &, int, int)
{
    m_rows.clear();
    scheduleLayout();
    m_pruneExpanded = true;
}

// Runs while the old indexes still exist. A waiting layout is cancelled so that it cannot walk the
// model in the middle of its reset; vraxModelReset() schedules a new one when the model is whole
// again.
void VraxTreeView::vraxModelAboutToBeReset()
{
    cancelScheduledLayout();
    m_rows.clear();
    m_expandedSet.clear();
    clearClipboardData();
}

void VraxTreeView::vraxModelReset()
{
    scheduleLayout();
    m_pruneExpanded = true;
}

void VraxTreeView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // With a layout already waiting, the new rows will be picked up there and nothing needs
    // working out now.
    if (!m_layoutPending && model()) {
        const int inserted = end - start + 1;
        const int parentRow = rowForIndex(parent);
        // The model already counts the new rows at this point, so inserted == siblings means that
        // the parent had no children before. Inserting rows 0 to 2 under an empty item gives 3 and
        // 3.
        const int siblings = model()->rowCount(parent);
        const bool isRoot = parent == QAbstractItemView::rootIndex();
        const bool isOpen = m_expandedSet.contains(parent);
        if (isRoot || isOpen || inserted >= siblings) {
            // Only rows on display ask for a layout: those under the root or under an open item
            // that has a row itself. The root is tested separately because rowForIndex() gives -1
            // for an invalid parent. More children under a collapsed item that already had some
            // change nothing on screen.
            if ((isOpen && parentRow >= 0) || isRoot) {
                scheduleLayout();
            } else if (parentRow >= 0 && inserted == siblings) {
                // A collapsed row got its first children: only its expand mark appears.
                m_rows[parentRow].hasChildren = true;
                viewport()->update();
            }
        }
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

void VraxTreeView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void VraxTreeView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

void VraxTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    VraxTreeAccessible::announceCurrent(this, current);
}

// ---- Layout ------------------------------------------------------------------------------------------------------

void VraxTreeView::scheduleLayout()
{
    // Further calls before the timer fires are absorbed. The flag is also read by rowsInserted(),
    // to skip its work, and by paintEvent(), to run the layout early.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    m_layoutTimer.start(0);
}

// Flag and timer change together. A flag left set with the timer stopped would make
// scheduleLayout() return early, and the layout would wait for the next paint.
void VraxTreeView::cancelScheduledLayout()
{
    m_layoutPending = false;
    m_layoutTimer.stop();
}

void VraxTreeView::delayedLayoutTimeout()
{
    // The flag is cleared before the layout starts, so a change that arrives during it, such as
    // rows inserted by a fetch, can schedule the next one.
    cancelScheduledLayout();
    doItemsLayout();
}

// Rebuilds all rows from the model and m_expandedSet. The base class call comes last because it
// leads to updateGeometries(), which sizes the scroll bars from the rows and the content height
// found here.
void VraxTreeView::doItemsLayout()
{
    if (m_pruneExpanded) {
        m_pruneExpanded = false;
        // Erasing returns the following element, so the iterator is advanced by hand only when the
        // entry is kept.
        for (auto it = m_expandedSet.begin(); it != m_expandedSet.end();)
            it = it->isValid() ? std::next(it) : m_expandedSet.erase(it);
    }
    m_rows.clear();
    if (model() && model()->hasChildren(QModelIndex()))
        layoutChildren(-1);
    QAbstractItemView::doItemsLayout();
}

// The immediate counterpart of scheduleLayout(): emptying m_rows makes updateGeometries() lay out
// again before it returns. expand() and collapse() rely on this, as their announcements and
// signals then meet rows that already show the change.
void VraxTreeView::relayout()
{
    m_rows.clear();
    updateGeometries();
    viewport()->update();
}

// Opens a gap of blank rows and repairs the parent links behind it. Inserting 2 rows at position 3
// moves old row 4 to row 6, and if its parent was row 3 the link becomes 5; a link to row 1 stays.
// Rows before the gap need no repair, since a parent precedes its children.
void VraxTreeView::insertRowItems(int position, int count)
{
    m_rows.insert(position, count, RowItem());
    for (int i = position + count; i < m_rows.size(); ++i) {
        if (m_rows[i].parentRow >= position)
            m_rows[i].parentRow += count;
    }
}

// Counts new rows for the given row and for each ancestor up the parent links, ending at -1.
// layoutChildren() uses the sums to step over an open subtree.
void VraxTreeView::addToAncestors(int row, int count)
{
    for (int r = row; r >= 0; r = m_rows[r].parentRow)
        m_rows[r].descendantCount += count;
}

// Lays out the children of a row, or the top level for -1, and returns the height they take
// together with whatever is open below them. An expanded child is handled by recursion, or by
// layoutTiles() when it is tiled, and its rows go in directly behind it. The row list and the sums
// in it are therefore correct only once the outermost call has returned.
int VraxTreeView::layoutChildren(int parentRow)
{
    QAbstractItemModel *m = model();
    if (!m) {
        m_contentHeight = 0;
        return 0;
    }
    const QModelIndex parent
        = parentRow < 0 ? QAbstractItemView::rootIndex() : QModelIndex(m_rows[parentRow].indexes.value(0));
    // The persistent index has expired, and an invalid parent would otherwise be read as the root
    // and put the top level here again.
    if (parentRow >= 0 && !parent.isValid())
        return 0;
    int count = 0;
    if (m->hasChildren(parent)) {
        // Models that load lazily get one chance to supply more rows before they are counted.
        if (m->canFetchMore(parent))
            m->fetchMore(parent);
        count = m->rowCount(parent);
    }
    // The top level starts a new list of exactly count rows. Below it, room is made behind the
    // parent, whose descendantCount is still 0 at this point, so a parent without children inserts
    // nothing.
    if (parentRow < 0) {
        m_rows = QVector<RowItem>(count);
        m_rows.squeeze();
    } else if (m_rows[parentRow].descendantCount != count) {
        insertRowItems(parentRow + 1, count);
    }

    const int level = parentRow < 0 ? 0 : m_rows[parentRow].level + 1;
    int y = parentRow < 0 ? 0 : m_rows[parentRow].rect.bottom();
    int total = 0;
    int skip = 0;
    const int viewportWidth = viewport()->width();
    for (int i = 0; i < count; ++i) {
        // skip is the number of rows already inserted below earlier siblings. With the parent at
        // row 2 and its first child showing 3 descendants, the second child goes to 2 + 1 + 1 + 3
        // = 7.
        const int position = parentRow + 1 + i + skip;
        const QModelIndex index = m->index(i, 0, parent);
        {
            RowItem &row = m_rows[position];
            row.parentRow = parentRow;
            row.level = level;
            // Marks an item whose children are shown as tiles in one grid row when it is opened.
            // It also exempts the item from the shared row height, see rowSize().
            row.tiled = index.data(ObjectRoles::HasSensorsRole).toBool();
            row.descendantCount = 0;
            row.hasChildren = false;
            row.indexes = { QPersistentModelIndex(index) };
            row.isGroup = index.data(ObjectRoles::ObjectTypeRole).toInt() == GroupObjectType;
        }
        const int x = level * m_indentation;
        const QSize size = rowSize(position);
        // Without a delegate the size is invalid, with a height of -1, which would pull the
        // following rows upwards.
        const int height = qMax(0, size.height());
        {
            RowItem &row = m_rows[position];
            row.rect = QRect(x, y, viewportWidth - x, height);
            row.rects = { row.rect };
        }
        // rowSize() stores the shared size only for plain rows. When a tiled row comes first, its
        // size is taken here and the plain rows after it use that.
        if (m_uniformRowSize.isEmpty())
            m_uniformRowSize = size;
        if (m_expandedSet.contains(index)) {
            m_rows[position].expanded = true;
            // The subtree's height goes into y before this row's own, but the row's rectangle is
            // already fixed, so the next sibling ends up below both.
            const int childHeight = m_rows[position].tiled ? layoutTiles(position) : layoutChildren(position);
            y += childHeight;
            total += childHeight;
            m_rows[position].hasChildren = m->hasChildren(index);
            skip += m_rows[position].descendantCount;
        } else {
            m_rows[position].hasChildren = m->hasChildren(index);
        }
        // The row is looked up again by position: the recursion above may have inserted rows and
        // moved the list's storage, so a reference taken earlier would dangle. The short blocks
        // further up end their references for the same reason.
        RowItem &row = m_rows[position];
        QStyleOptionViewItem option = viewOptions();
        // The style places the expand mark within this strip, and the contents begin to its right.
        // On level 2 with an indentation of 20 the strip starts at x = 40; if the style uses all
        // of its 14 pixels, the contents start at 54. row.rect still covers the mark as well.
        option.rect = QRect(x, row.rect.top(), BranchWidth, height);
        row.branchRect = style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, this);
        row.rects[0].moveTopLeft(QPoint(row.branchRect.x() + row.branchRect.width(), row.rect.top()));
        // What lies right of the branch indicator, up to the viewport's edge: a row that fits its contents to its
        // width must not count the indicator's width twice.
        row.rects[0].setRight(std::max(row.rects[0].left(), viewportWidth - 1));
        y += height;
        total += height;
    }
    // Only the direct children are added, because deeper levels have already added their own rows
    // to this parent and its ancestors.
    if (parentRow >= 0)
        addToAncestors(parentRow, count);
    // Nested calls write their partial heights here too. The outermost call finishes last, so the
    // value that remains is the height of the whole content.
    m_contentHeight = total;
    return total;
}

// Puts all children of a tiled item into a single grid row, with one index and one rectangle per
// tile, wrapped to the viewport's width. Returns the height of the grid, or 0 without inserting a
// row when there are no children.
int VraxTreeView::layoutTiles(int parentRow)
{
    QAbstractItemModel *m = model();
    const QModelIndex parent(m_rows[parentRow].indexes.value(0));
    if (!m || !parent.isValid() || !m->hasChildren(parent))
        return 0;
    if (m->canFetchMore(parent))
        m->fetchMore(parent);
    const int count = m->rowCount(parent);
    if (count == 0)
        return 0;

    // The row is inserted before the two references below are taken, since inserting can move the
    // list's storage.
    insertRowItems(parentRow + 1, 1);
    const RowItem &parentItem = m_rows[parentRow];
    RowItem &grid = m_rows[parentRow + 1];
    grid.parentRow = parentRow;
    grid.tiled = true;
    grid.isGrid = true;
    grid.level = parentItem.level + 1;
    grid.hasChildren = false;
    const int x0 = grid.level * m_indentation;
    // Only the left edge and the top of this rectangle last; width and height are replaced once
    // the tiles have been placed.
    grid.rect = QRect(x0, parentItem.rect.bottom(), parentItem.rect.width(), parentItem.rect.height());

    const QStyleOptionViewItem option = viewOptions();
    int tileHeight = 0;
    if (QAbstractItemDelegate *delegate = itemDelegate()) {
        // The tallest hint is used for all tiles, so the lines of the grid stay even. This asks
        // the delegate about every child, shown or not.
        for (int i = 0; i < count; ++i)
            tileHeight = qMax(tileHeight, delegate->sizeHint(option, m->index(i, 0, parent)).height());
    } else {
        qDebug() << "Missing a delegate. Setting size to 200x40";
        tileHeight = MissingDelegateTileHeight;
    }

    const int viewportWidth = viewport()->width();
    int tileWidth = TileWidth;
    int curX = x0;
    int curY = grid.rect.top() + TileSpacing;
    int total = 0;
    int lineWidth = 0;
    int maxWidth = 0;
    for (int i = 0; i < count; ++i) {
        const bool first = i == 0;
        grid.indexes.append(QPersistentModelIndex(m->index(i, 0, parent)));
        // When the room left holds exactly one tile, the tile is widened to fill it. With 300
        // pixels, 300 / 200 is 1 and the width becomes 300; for the next tile 300 / 300 is 1
        // again, so the grid stays in one column.
        const bool singleColumn = (viewportWidth - x0) / tileWidth == 1;
        grid.multiColumn = !singleColumn;
        if (singleColumn) {
            curX = x0;
            if (!first) {
                curY += tileHeight + TileSpacing;
                total += tileHeight + TileSpacing;
            }
            tileWidth = viewportWidth - x0;
            maxWidth = tileWidth;
        } else {
            // With a viewport 640 wide and x0 at 20, tiles start at 24, 228 and 432. A fourth
            // would reach from 632 to 832, so it begins a new line. The first tile is exempt, or a
            // viewport narrower than a tile would open the grid with an empty line.
            if (curX + tileWidth > viewportWidth && !first) {
                curY += tileHeight + TileSpacing;
                curX = x0;
                total += tileHeight + TileSpacing;
                lineWidth = 0;
            }
            curX += TileSpacing;
            lineWidth += tileWidth + TileSpacing;
            maxWidth = qMax(maxWidth, lineWidth);
        }
        // Gives the first line its height, while each wrap adds one more line and gap. Five tiles
        // of height 40, three to a line, make 40, then 84, and with the closing gap 88, which
        // equals two tiles with a gap above each.
        total = qMax(total, tileHeight);
        grid.rects.append(QRect(curX, curY, tileWidth, tileHeight));
        curX += tileWidth;
    }
    total += TileSpacing;
    grid.rect = QRect(x0, grid.rect.top(), maxWidth, total);
    // However many tiles it holds, the grid counts as one row, which is what layoutChildren() has
    // to step over.
    addToAncestors(parentRow, 1);
    return total;
}

// Plain rows share one size, so the delegate is measured for the first of them and the rest take
// the stored value. Tiled rows and grids keep their own: once laid out, the size of their
// rectangle is returned. Whatever changes the height of rows must reset m_uniformRowSize first, as
// setZoomLevel() does.
QSize VraxTreeView::rowSize(int row)
{
    if (row < 0 || row >= m_rows.size())
        return QSize();
    RowItem &item = m_rows[row];
    if (item.tiled) {
        if (!item.rect.isEmpty())
            return item.rect.size();
    } else if (!m_uniformRowSize.isEmpty()) {
        return m_uniformRowSize;
    }
    QAbstractItemDelegate *delegate = itemDelegate();
    if (!delegate)
        return QSize();
    const QStyleOptionViewItem option = viewOptions();
    int width = 0;
    int height = 0;
    for (const QPersistentModelIndex &index : std::as_const(item.indexes)) {
        if (!index.isValid())
            continue;
        const QSize hint = delegate->sizeHint(option, index);
        width += hint.width();
        height = qMax(height, hint.height());
    }
    const QSize size(width, height);
    if (!item.tiled)
        m_uniformRowSize = size;
    item.rect.setSize(size);
    return size;
}

// Sets the range of both scroll bars from the rows, laying them out first if the list is empty.
// Anything that clears m_rows can therefore call this to get a fresh layout at once.
void VraxTreeView::updateGeometries()
{
    if (m_rows.isEmpty())
        layoutChildren(-1);
    QAbstractItemDelegate *delegate = itemDelegate();
    const QStyleOptionViewItem option = viewOptions();
    const int viewportHeight = viewport()->height();
    const int viewportWidth = viewport()->width();
    int widest = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        RowItem &row = m_rows[i];
        const int x = row.level * m_indentation;
        if (row.tiled) {
            // A device's row and its tiles are laid out to the viewport's width and wrap there: they never need a
            // sideways scroll, which a margin past that width would ask for as soon as a device shows its sensors.
            widest = qMax(widest, qMin(viewportWidth, x + rowSize(i).width()));
            continue;
        }
        // Row widths differ even though heights are shared, so the hint is asked for once per row
        // and kept until the row is rebuilt.
        if (!row.cachedHint.isValid() && delegate && row.indexes.value(0).isValid())
            row.cachedHint = delegate->sizeHint(option, row.indexes.value(0));
        // The margin past a row is room to spare, never a reason to scroll sideways.
        const int extent = x + row.branchRect.width() + row.cachedHint.width();
        // In a viewport of 500, a row ending at 480 counts as 500 and needs no scrolling, while
        // one ending at 520 counts as 520 and gives a range of 20.
        widest = qMax(widest, qMax(extent, qMin(viewportWidth, extent + 32)));
    }
    verticalScrollBar()->setRange(0, qMax(0, m_contentHeight - viewportHeight));
    // Before anything has been measured the shared size can be invalid with a height of -1, so the
    // step is held at 1 or more.
    verticalScrollBar()->setSingleStep(qMax(1, m_uniformRowSize.height()));
    verticalScrollBar()->setPageStep(viewportHeight);
    horizontalScrollBar()->setRange(0, qMax(0, widest - viewportWidth));
    horizontalScrollBar()->setSingleStep(10);
    horizontalScrollBar()->setPageStep(viewportWidth);
}

void VraxTreeView::resizeEvent(QResizeEvent *event)
{
    const int width = viewport()->width();
    // Rows are rebuilt only when the width has moved more than 50 pixels from the width last noted
    // here. From 600, a change to 640 keeps the present tile lines and 660 wraps them anew. Small
    // steps add up, because the comparison is not with the previous event.
    if (width != m_lastLayoutWidth && qAbs(width - m_lastLayoutWidth) > 50) {
        m_lastLayoutWidth = width;
        m_rows.clear();
    }
    updateGeometries();
    QAbstractItemView::resizeEvent(event);
}

// ---- Geometry ----------------------------------------------------------------------------------------------------

QPoint VraxTreeView::contentOffset() const
{
    // Content position minus this offset is the viewport position. Mouse code adds it and painting
    // subtracts it.
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

int VraxTreeView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int VraxTreeView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool VraxTreeView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void VraxTreeView::scrollContentsBy(int dx, int dy)
{
    // Areas still waiting to be repainted are shifted along with the contents, so this has to come
    // before the viewport itself scrolls.
    scrollDirtyRegion(dx, dy);
    viewport()->scroll(dx, dy);
}

// Position of an index within its row: 0 for a plain row, the tile's number for a grid, and -1
// when the row does not show it. The result also fits the row's rects, which run parallel to its
// indexes.
int VraxTreeView::entryInRow(int row, const QModelIndex &index) const
{
    const QList<QPersistentModelIndex> &indexes = m_rows.at(row).indexes;
    for (int i = 0; i < indexes.size(); ++i) {
        if (sameIndex(indexes.at(i), index))
            return i;
    }
    return -1;
}

// Walks through all rows and tiles, so its cost grows with what is open. The result is -1 for an
// invalid index and for one hidden below a collapsed item.
int VraxTreeView::rowForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (entryInRow(r, index) >= 0)
            return r;
    }
    return -1;
}

// Rows are in display order, so their bottoms never decrease: a binary search finds the first row that reaches y.
int VraxTreeView::firstRowReaching(int contentY) const
{
    // With rows at 0 to 19 and 20 to 39, y = 20 gives the second row. Past the last row the result
    // is m_rows.size(), so callers check it before they use it.
    const auto it = std::lower_bound(
        m_rows.cbegin(), m_rows.cend(), contentY, [](const RowItem &row, int y) { return row.rect.bottom() < y; });
    return int(it - m_rows.cbegin());
}

// Adds the check the search leaves out: for a y above the first row, or in a gap between rows, the
// row found starts further down and the answer is -1.
int VraxTreeView::rowAtY(int contentY) const
{
    const int r = firstRowReaching(contentY);
    return r < m_rows.size() && m_rows.at(r).rect.top() <= contentY ? r : -1;
}

QModelIndex VraxTreeView::firstIndexOfRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? QModelIndex(m_rows.at(row).indexes.value(0)) : QModelIndex();
}

QModelIndex VraxTreeView::lastIndexOfRow(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).indexes.isEmpty())
        return QModelIndex();
    return m_rows.at(row).indexes.last();
}

// Gives viewport coordinates. A tile has its own rectangle, while a plain row spans the full
// viewport width whatever its level, matching the band that is painted and clicked. An index not
// on display gives an empty rectangle.
QRect VraxTreeView::visualRect(const QModelIndex &index) const
{
    const int r = rowForIndex(index);
    if (r < 0)
        return QRect();
    const RowItem &row = m_rows.at(r);
    if (row.isGrid)
        return row.rects.at(entryInRow(r, index)).translated(-contentOffset());
    return QRect(0, row.rect.y() - verticalOffset(), viewport()->width(), row.rect.height());
}

// A plain row is hit anywhere along its width, even left of its contents. In a grid only the tiles
// count, so a point in the gaps between them gives an invalid index, although rowAtY() still
// reports the grid's row.
QModelIndex VraxTreeView::indexAt(const QPoint &point) const
{
    const QPoint p = point + contentOffset();
    for (int r = firstRowReaching(p.y()); r < m_rows.size(); ++r) {
        const RowItem &row = m_rows.at(r);
        if (row.rect.top() > p.y())
            break;
        if (!row.isGrid)
            return row.indexes.value(0).isValid() ? QModelIndex(row.indexes.value(0)) : QModelIndex();
        for (int i = 0; i < row.rects.size(); ++i) {
            if (row.rects.at(i).contains(p))
                return row.indexes.at(i).isValid() ? QModelIndex(row.indexes.at(i)) : QModelIndex();
        }
    }
    return QModelIndex();
}

// The hint is ignored: the view moves just far enough, plus one single step vertically as context.
// In a viewport 300 high with a step of 20, a row at 310 to 329 needs 30 + 20 = 50 and ends up at
// 260 to 279. An index not on display has an empty rectangle at the origin and scrolls nothing.
void VraxTreeView::scrollTo(const QModelIndex &index, ScrollHint)
{
    const QRect r = visualRect(index);
    const QRect area = viewport()->rect();
    if (r.left() < area.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left() - area.left());
    else if (r.right() > area.right())
        horizontalScrollBar()->setValue(
            horizontalScrollBar()->value() + qMin(r.right() - area.right(), r.left() - area.left()));
    QScrollBar *vertical = verticalScrollBar();
    if (r.top() < area.top())
        vertical->setValue(vertical->value() + (r.top() - area.top()) - vertical->singleStep());
    else if (r.bottom() > area.bottom())
        vertical->setValue(
            vertical->value() + qMin(r.bottom() - area.bottom(), r.top() - area.top()) + vertical->singleStep());
    viewport()->update();
}

QRegion VraxTreeView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid())
            continue;
        // Column 0 stands for the whole row, as visualRect() already gives plain rows their full
        // width.
        for (int row = range.top(); row <= range.bottom(); ++row)
            region += visualRect(model()->index(row, 0, range.parent()));
    }
    return region;
}

int VraxTreeView::yOfIndex(int row, const QModelIndex &index) const
{
    const int entry = entryInRow(row, index);
    return entry < 0 ? 0 : m_rows.at(row).rects.at(entry).top();
}

// The test uses each rectangle's own left edge, so only the height matters. In a grid this finds
// the first tile of the line at contentY, which is where Page Up and Page Down land.
QModelIndex VraxTreeView::indexInRowAt(int row, int contentY) const
{
    const RowItem &item = m_rows.at(row);
    for (int i = 0; i < item.rects.size(); ++i) {
        if (item.rects.at(i).contains(QPoint(item.rects.at(i).left(), contentY)))
            return item.indexes.at(i);
    }
    return QModelIndex();
}

// ---- Expanding, collapsing, zoom ---------------------------------------------------------------------------------

bool VraxTreeView::isExpanded(const QModelIndex &index) const
{
    return m_expandedSet.contains(index);
}

// Does nothing for an item that is already open or has no children. The rows are laid out before
// the announcement and the signal, so a slot connected to expanded() can already look up the
// children.
void VraxTreeView::expand(const QModelIndex &index, int)
{
    if (!model() || m_expandedSet.contains(index) || model()->rowCount(index) == 0)
        return;
    m_expandedSet.insert(index);
    relayout();
    VraxTreeAccessible::announceExpansion(this, index);
    emit expanded(index);
}

// Items below stay in m_expandedSet, so opening this one again shows the subtree as it was.
// collapseRecursively() is the way to forget that.
void VraxTreeView::collapse(const QModelIndex &index, int)
{
    if (!m_expandedSet.remove(index))
        return;
    relayout();
    VraxTreeAccessible::announceExpansion(this, index);
    emit collapsed(index);
}

// Goes depth first and opens an item after its children. Every item opened on the way has its own
// layout and its own expanded() signal; expandIndexes() opens a list with a single layout.
void VraxTreeView::expandRecursively(const QModelIndex &index)
{
    if (!model() || !index.isValid() || model()->rowCount(index) == 0)
        return;
    for (int row = 0; row < model()->rowCount(index); ++row)
        expandRecursively(model()->index(row, 0, index));
    expand(index, -1);
}

// Closes the descendants too, so an item opened again later shows its children collapsed. Branches
// below an already closed item are visited as well.
void VraxTreeView::collapseRecursively(const QModelIndex &index)
{
    if (!model() || !index.isValid() || model()->rowCount(index) == 0)
        return;
    for (int row = 0; row < model()->rowCount(index); ++row)
        collapseRecursively(model()->index(row, 0, index));
    collapse(index, -1);
}

// Works on the selected items and their subtrees, not on the whole tree; with nothing selected it
// does nothing.
void VraxTreeView::expandAll()
{
    if (!selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        expandRecursively(index);
}

void VraxTreeView::collapseAll()
{
    if (!selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        collapseRecursively(index);
}

// Opens a list of items, such as one from expandedIndexes(), with one layout at the end. Unlike in
// expand(), the signals go out before that layout, so rows looked up from a slot are still the old
// ones. Expired, already open and childless items are passed over.
void VraxTreeView::expandIndexes(const QList<QPersistentModelIndex> &indexes)
{
    if (!model())
        return;
    for (const QPersistentModelIndex &index : indexes) {
        if (!index.isValid() || m_expandedSet.contains(index) || model()->rowCount(index) == 0)
            continue;
        m_expandedSet.insert(index);
        emit expanded(index);
    }
    relayout();
}

// Reads the laid out rows and not m_expandedSet, so an open item below a collapsed one is left
// out. The result is in display order, parents before their children.
QList<QPersistentModelIndex> VraxTreeView::expandedIndexes() const
{
    QList<QPersistentModelIndex> result;
    for (const RowItem &row : m_rows) {
        if (row.expanded)
            result.append(row.indexes.value(0));
    }
    return result;
}

void VraxTreeView::setZoomLevel(int level, bool relayoutNow)
{
    if (level == m_zoom)
        return;
    m_zoom = level;
    // Sent before the rows are measured again, so a listener can still adapt what the delegate
    // will answer for its size hints.
    emit zoomLevelChanged();
    if (relayoutNow) {
        // rowSize() would otherwise go on returning the height of the previous zoom level for
        // plain rows.
        m_uniformRowSize = QSize(-1, -1);
        doItemsLayout();
    }
}

void VraxTreeView::setCurrentIndex(const QModelIndex &index)
{
    QAbstractItemView::setCurrentIndex(index);
}

QModelIndex VraxTreeView::rootIndex() const
{
    return QAbstractItemView::rootIndex();
}

void VraxTreeView::clipboardData(const QWeakPointer<Clipboard> &clipboard)
{
    m_clipboard = clipboard;
}

// Also decides about the keyboard: paste() passes on whether the mode is NoDragDrop as its
// permission to change the model. The mode switches dragging on or off too, which picks the cursor
// in updateCursor().
void VraxTreeView::setDragAndDropEnabled(bool on)
{
    setDragDropMode(on ? DragDrop : NoDragDrop);
}

// ---- Keyboard ----------------------------------------------------------------------------------------------------

void VraxTreeView::keyPressEvent(QKeyEvent *event)
{
    // Shortcuts come first, then the keys that move the current item; what neither takes goes to
    // ItemViewHelpers and last to the base class. Level 0 is the large view and level 1 the small
    // one.
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::ZoomIn
        || (event->key() == Qt::Key_BracketRight && (event->modifiers() & Qt::ControlModifier))) {
        setZoomLevel(0, true);
        return;
    }
    if (event == QKeySequence::ZoomOut) {
        setZoomLevel(1, true);
        return;
    }
    if (event == QKeySequence::Copy || event == QKeySequence::Cut) {
        copyOrCut(event, event == QKeySequence::Cut);
        return;
    }
    if (event == QKeySequence::Paste) {
        paste();
        return;
    }
    // The key is consumed even when nothing is selected, so it does not reach the base class.
    if (event == QKeySequence::Delete) {
        if (selectionModel() && selectionModel()->hasSelection())
            emit deleteKeyPressed();
        return;
    }
    const std::optional<int> move = cursorMoveForKey(event->key());
    if (!move) {
        if (!ItemViewHelpers::selectAndActivate(this, event, QItemSelectionModel::NoUpdate))
            QAbstractItemView::keyPressEvent(event);
        return;
    }
    // NoUpdate moves the current item without touching the selection.
    ItemViewHelpers::moveCurrent(this, moveCursor(CursorAction(*move), event->modifiers()), event->key(),
        event->modifiers(), QItemSelectionModel::NoUpdate);
}

std::optional<int> VraxTreeView::cursorMoveForKey(int key)
{
    // Home and End (with or without Ctrl) and Left to the parent move the current item as Up and Down do, leaving
    // the selection, and so the open page, alone.
    if (key == Qt::Key_Home)
        return MoveHome;
    if (key == Qt::Key_End)
        return MoveEnd;
    return ItemViewHelpers::cursorMoveForKey(key, true);
}

void VraxTreeView::copyOrCut(QKeyEvent *event, bool cut)
{
    if (const auto toast = TreeClipboard::storeSelection(this, m_clipboard, cut))
        emit clipboardChanged(toast->title, toast->summary, toast->valid, event);
}

// Needs exactly one selected item as the target; with none or several nothing happens and nothing
// is reported. A refusal from TreeClipboard is passed on through invalidAction().
void VraxTreeView::paste()
{
    const QSharedPointer<Clipboard> clipboard = m_clipboard.toStrongRef();
    if (!clipboard || !clipboard->hasMimeData() || !selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const bool changesAllowed = dragDropMode() != NoDragDrop;
    if (const auto refused = TreeClipboard::paste(model(), *clipboard, selected.first(), changesAllowed))
        emit invalidAction(*refused);
}

// Works out where a key leads; the caller moves the current item there. Left and Right also open
// or close the item as a side effect. Without a current item the first top-level item is the
// answer, and a current item hidden below a collapsed one gives an invalid index.
QModelIndex VraxTreeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model() ? model()->index(0, 0, QAbstractItemView::rootIndex()) : QModelIndex();
    const int r = rowForIndex(current);
    if (r < 0)
        return QModelIndex();
    const int n = m_rows.at(r).indexes.size();
    const int extra = n > 1 ? n - 2 : 0;
    const bool up = cursorAction == MoveUp && r > 0;
    const bool down = cursorAction == MoveDown && r + 1 < m_rows.size() + extra;
    if (up || down) {
        const int d = up ? -1 : 1;
        if (n == 1)
            return up ? lastIndexOfRow(r - 1) : firstIndexOfRow(r + 1);
        // In a grid, Up and Down go through the tiles one by one in model order, not line by line.
        // In a grid of four, Down from tile 3, the last, leads to the row after the grid, and Up
        // from tile 0 to the row before it.
        const int p = entryInRow(r, current);
        if (p < 0)
            return model()->index(current.row() + d, current.column(), current.parent());
        if (p + d < 0)
            return lastIndexOfRow(r - 1);
        if (p + d < n)
            return m_rows.at(r).indexes.at(p + d);
        return r + 1 < m_rows.size() ? firstIndexOfRow(r + 1) : current;
    }
    switch (cursorAction) {
    case MoveLeft:
        if (m_expandedSet.contains(current)) {
            collapse(current, r);
            return current;
        }
        // Left on a collapsed item goes up to the item it belongs to, as in any tree.
        return current.parent() != rootIndex() ? current.parent() : current;
    case MoveHome:
        return firstIndexOfRow(0);
    case MoveEnd:
        return lastIndexOfRow(int(m_rows.size()) - 1);
    case MoveRight:
        if (!m_expandedSet.contains(current))
            expand(current, r);
        return current;
    case MovePageUp: {
        const int y = yOfIndex(r, current) - viewport()->height();
        const int t = rowAtY(y);
        if (t < 0)
            return current;
        const QModelIndex found = indexInRowAt(t, y);
        return found.isValid() ? found : firstIndexOfRow(t);
    }
    case MovePageDown: {
        // In content coordinates, so the scroll position plays no part. From an item at 100 in a
        // viewport 300 high the goal is 400; if the content ends at 380 there is no row there, and
        // the last item is taken.
        const int y = yOfIndex(r, current) + viewport()->height();
        const int t = rowAtY(y);
        if (t < 0)
            return lastIndexOfRow(int(m_rows.size()) - 1);
        const QModelIndex found = indexInRowAt(t, y);
        return found.isValid() ? found : lastIndexOfRow(t);
    }
    default:
        return current;
    }
}

// ---- Selection ---------------------------------------------------------------------------------------------------

void VraxTreeView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // Drag selection is switched off by leaving the selection alone while that state lasts.
    if (state() == DragSelectingState || !selectionModel())
        return;
    QPoint first(rect.left(), rect.top());
    QPoint second(rect.right(), rect.bottom());
    // The rectangle may come with its corners reversed. The points are put in top to bottom order,
    // so that a missing end can be replaced correctly below.
    if (rect.bottom() < rect.top())
        std::swap(first, second);
    QModelIndex a = indexAt(first);
    QModelIndex b = indexAt(second);
    // If one end misses, the range is stretched to the first or last item on display. If both
    // miss, the click was on empty space, and the selection is cleared only if the command asks
    // for that.
    if (a.isValid() || b.isValid()) {
        if (!a.isValid())
            a = firstIndexOfRow(0);
        if (!b.isValid())
            b = lastIndexOfRow(int(m_rows.size()) - 1);
        selectRange(a, b, command);
    } else if (command & QItemSelectionModel::Clear) {
        selectionModel()->clear();
    }
}

// Covers the items on display from first to last row. Children of collapsed items have no row and
// are not selected.
void VraxTreeView::selectAll()
{
    executeDelayedItemsLayout();
    if (m_rows.isEmpty() || !selectionModel())
        return;
    selectRange(firstIndexOfRow(0), lastIndexOfRow(int(m_rows.size()) - 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Selects everything displayed between two items, both included and given in either order. A
// QItemSelectionRange can hold only siblings, so the rows are cut into runs with the same parent.
// For A, its children A1 and A2, and then B, that makes three ranges: A, A1 to A2, and B. If an
// end is not on display, the selection stays as it was.
void VraxTreeView::selectRange(
    const QModelIndex &from, const QModelIndex &to, QItemSelectionModel::SelectionFlags command)
{
    QItemSelection selection;
    if (from == to) {
        selection.select(from, from);
    } else {
        int a = rowForIndex(from);
        int b = rowForIndex(to);
        if (a < 0 || b < 0)
            return;
        QModelIndex start = from;
        QModelIndex end = to;
        // Two tiles of one grid have the same row number, so their order is decided by their place
        // within the row.
        if (a > b || (a == b && entryInRow(a, from) > entryInRow(a, to))) {
            std::swap(a, b);
            std::swap(start, end);
        }
        QModelIndex top;
        QModelIndex bottom;
        const auto closeRange = [&] {
            if (!top.isValid() || !bottom.isValid())
                return;
            if (bottom.row() < top.row())
                std::swap(top, bottom);
            selection.append(QItemSelectionRange(top, bottom));
        };
        for (int r = a; r <= b; ++r) {
            // The first and last rows may be grids entered or left in the middle, so the given
            // items bound them there. Rows in between are taken whole, from first to last tile.
            const QModelIndex first = r == a ? start : firstIndexOfRow(r);
            const QModelIndex last = r == b ? end : lastIndexOfRow(r);
            const bool sameParentAsPrevious = r > a && top.isValid()
                && first.parent() == firstIndexOfRow(r - 1).parent() && first.parent() == top.parent();
            if (sameParentAsPrevious) {
                bottom = last;
                continue;
            }
            closeRange();
            top = first;
            bottom = last;
        }
        closeRange();
    }
    selectionModel()->select(selection, command);
    viewport()->update();
}

// ---- Mouse -------------------------------------------------------------------------------------------------------

bool VraxTreeView::onBranch(int row, const QPoint &contentPoint) const
{
    // Grid rows have no branch rectangle and so give false. A row without children does have one,
    // but toggling it has no effect, since expand() refuses childless items.
    return row >= 0 && m_rows.at(row).branchRect.contains(contentPoint);
}

void VraxTreeView::mousePressEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    // Right clicks do not reach the base class, so the selection stays. The item under the pointer
    // becomes current, and on empty space the zoom menu opens if it is enabled.
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(position);
        if (index.isValid() && selectionModel())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (m_zoomMenuEnabled)
            showZoomMenu(event->globalPosition().toPoint());
        return;
    }
    const QPoint content = position + contentOffset();
    const int row = rowAtY(content.y());
    // A press on the expand mark or on empty space is kept from the base class, so it neither
    // selects nor starts a drag. The toggling itself happens on release.
    if (row < 0 || onBranch(row, content))
        return;
    QAbstractItemView::mousePressEvent(event);
}

void VraxTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    // Ends whatever state the press had begun, before the early returns below can skip the base
    // class.
    setState(NoState);
    const QPoint content = event->position().toPoint() + contentOffset();
    const int row = rowAtY(content.y());
    if (row < 0) {
        QAbstractItemView::setCurrentIndex(QModelIndex());
        QAbstractItemView::mouseReleaseEvent(event);
        return;
    }
    if (onBranch(row, content)) {
        toggleRow(row);
        return;
    }
    QAbstractItemView::mouseReleaseEvent(event);
}

void VraxTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_loading) {
        const QPoint content = event->position().toPoint() + contentOffset();
        const int row = rowAtY(content.y());
        // Double clicks on the expand mark are left out, because each release there already
        // toggles the row and a further toggle would upset the count.
        if (row >= 0 && m_rows.at(row).hasChildren && !onBranch(row, content))
            toggleRow(row);
    }
    QAbstractItemView::mouseDoubleClickEvent(event);
}

void VraxTreeView::toggleRow(int row)
{
    const QModelIndex index = firstIndexOfRow(row);
    if (!index.isValid())
        return;
    if (m_expandedSet.contains(index))
        collapse(index, row);
    else
        expand(index, row);
}

void VraxTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    updateCursor(event->position().toPoint());
    QAbstractItemView::mouseMoveEvent(event);
}

void VraxTreeView::updateCursor(const QPoint &position)
{
    const QPoint content = position + contentOffset();
    const int row = rowAtY(content.y());
    const Qt::CursorShape overObject = dragEnabled() ? Qt::OpenHandCursor : Qt::PointingHandCursor;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (row >= 0) {
        const RowItem &item = m_rows.at(row);
        if (item.hasChildren && item.branchRect.contains(content))
            shape = Qt::PointingHandCursor;
        else if (item.isGrid && item.multiColumn)
            shape = std::any_of(item.rects.cbegin(), item.rects.cend(),
                        [&](const QRect &tile) { return tile.contains(content); })
                ? overObject
                : Qt::ArrowCursor;
        else
            shape = overObject;
    }
    // Set only on a change, as this runs for every mouse move.
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

void VraxTreeView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel picks a level instead of stepping: a delta of 120 gives level 0, the
        // large view, and -120 gives level 1. A delta of 0, as from a sideways wheel, counts as
        // small.
        setZoomLevel(event->angleDelta().y() <= 0 ? 1 : 0, true);
        event->accept();
        return;
    }
    QAbstractItemView::wheelEvent(event);
}

void VraxTreeView::showZoomMenu(const QPoint &globalPosition)
{
    auto *menu = new ContextMenu(this);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    QAction *large = menu->addAction(tr("Large View"));
    QAction *small = menu->addAction(tr("Small View"));
    for (QAction *action : { large, small }) {
        action->setCheckable(true);
        group->addAction(action);
    }
    (m_zoom == 0 ? large : small)->setChecked(true);
    // Connected after the current level has been checked, so opening the menu does not trigger a
    // change. A choice toggles both actions of the exclusive group, and the test on the argument
    // keeps just the one switched on.
    connect(large, &QAction::toggled, this, [this](bool on) {
        if (on)
            setZoomLevel(0, true);
    });
    connect(small, &QAction::toggled, this, [this](bool on) {
        if (on)
            setZoomLevel(1, true);
    });
    menu->popup(globalPosition);
}

// ---- Drag and drop -----------------------------------------------------------------------------------------------

void VraxTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepts only drags that started in this view, can be a move or a copy, and carry a format
    // the model names.
    if (event->source() != this || !(event->possibleActions() & (Qt::MoveAction | Qt::CopyAction)) || !model()) {
        event->ignore();
        return;
    }
    const QStringList types = model()->mimeTypes();
    const bool known = std::any_of(
        types.cbegin(), types.cend(), [event](const QString &type) { return event->mimeData()->hasFormat(type); });
    if (!known) {
        event->ignore();
        return;
    }
    event->accept();
    // This state is what lets paintEvent() draw the indicator and timerEvent() open rows, so each
    // way out of the drag resets it.
    setState(DraggingState);
    // A drag that comes back into the view must not leave the label of its earlier visit behind.
    dropDragLabel();
    m_dragLabel = new QLabel;
    m_dragLabel->setTextFormat(Qt::PlainText); // names the dragged object and its target
    m_dragLabel->setWindowFlag(Qt::ToolTip);
    m_dropIndicatorRect = QRectF();
    m_indicatorOnTop = false;
}

void VraxTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this || !isMoveOrCopyAction(event->proposedAction())) {
        event->ignore();
        return;
    }
    // Refused unless a branch below finds a valid target and accepts.
    event->ignore();
    m_indicatorOnTop = true;
    // The action is settled before the target is looked for, since canDrop() and dropPosition()
    // read it from the event: a copy goes into an object, while a move can also go between two.
    event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : event->proposedAction());
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    bool labelShown = false;
    const auto emptyIndicator = [&] {
        m_dropIndicatorRect = QRectF();
        m_indicatorOnTop = false;
        event->setDropAction(Qt::IgnoreAction);
    };
    if (!index.isValid()) {
        event->setDropAction(Qt::IgnoreAction);
    } else if (isInSelection(index) || !canDrop(event)) {
        emptyIndicator();
    } else {
        const int row = rowForIndex(index);
        const RowItem &item = m_rows.at(row);
        const QRect rect = visualRect(index);
        // Width of the expand mark, used to shift the insertion line of plain rows to the left.
        const int w = item.branchRect.width();
        const QString verb = event->dropAction() == Qt::CopyAction ? tr("Clone into %1") : tr("Move into %1");
        switch (dropPosition(row, event, rect)) {
        case AboveRow:
            m_dropIndicatorRect = item.tiled ? QRectF(rect.left(), rect.top() - 3, rect.width(), 2)
                                             : QRectF(rect.left() - w, rect.top(), rect.width(), 2);
            event->accept();
            break;
        case BelowRow:
            // Below an open row lies its first child, so the line is drawn at that child's top
            // edge. This agrees with dropTarget(), which makes the dropped object child 0 of the
            // open row.
            if (item.expanded) {
                const QModelIndex child = model()->index(0, 0, index);
                if (child.isValid()) {
                    const QRect c = visualRect(child);
                    m_dropIndicatorRect = QRectF(c.left() - w, c.top(), c.width(), 2).translated(2, 0);
                    event->accept();
                }
            } else {
                m_dropIndicatorRect = item.tiled ? QRectF(rect.left(), rect.bottom() + 2, rect.width(), 2)
                                                 : QRectF(rect.left() - w, rect.bottom() + 1, rect.width(), 2);
                event->accept();
            }
            break;
        case LeftOfTile:
            m_dropIndicatorRect = QRectF(rect.left() - 5, rect.top(), 2, rect.height());
            event->accept();
            break;
        case RightOfTile:
            m_dropIndicatorRect = QRectF(rect.right(), rect.top(), 2, rect.height());
            event->accept();
            break;
        case IntoRow:
            m_dropIndicatorRect = rect;
            // The highlight fills the whole row, so it is painted beneath the row contents.
            // Insertion lines are drawn on top instead.
            m_indicatorOnTop = false;
            // Every move event over a collapsed group starts the delay afresh, so the row opens
            // after the moves have paused for it. Copying does not open rows.
            if (event->dropAction() != Qt::CopyAction && !m_expandedSet.contains(index))
                m_autoExpandTimer.start(AutoExpandDelayMs, this);
            showDragLabel(verb.arg(index.data(Qt::DisplayRole).toString()));
            labelShown = true;
            event->accept();
            break;
        case IntoTileParent: {
            // A copy over a tile goes to the item that owns the grid, so that item's row is
            // highlighted and named.
            const QModelIndex parent = index.parent();
            if (parent.isValid()) {
                m_dropIndicatorRect = visualRect(parent);
                m_indicatorOnTop = false;
                showDragLabel(verb.arg(parent.data(Qt::DisplayRole).toString()));
                labelShown = true;
                event->accept();
            }
            break;
        }
        case Nowhere:
            emptyIndicator();
            break;
        }
    }
    if (!labelShown && m_dragLabel && m_dragLabel->isVisible())
        m_dragLabel->hide();
    viewport()->update();
    if (isNearEdge(position))
        startAutoScroll();
}

// True within 15 pixels of any of the four sides. In a viewport 300 high that is y up to 15 or
// from 284.
bool VraxTreeView::isNearEdge(const QPoint &position) const
{
    const QRect area = viewport()->rect();
    return position.y() - area.top() <= AutoScrollMargin || area.bottom() - position.y() <= AutoScrollMargin
        || position.x() - area.left() <= AutoScrollMargin || area.right() - position.x() <= AutoScrollMargin;
}

// Does nothing outside a drag, when there is no label. The offset of 20 keeps the label clear of
// the pointer, and its size is adjusted after the text because the text changes with the target.
void VraxTreeView::showDragLabel(const QString &text)
{
    if (!m_dragLabel)
        return;
    m_dragLabel->move(QCursor::pos() + QPoint(20, 20));
    m_dragLabel->setText(text);
    if (!m_dragLabel->isVisible()) {
        m_dragLabel->setStyleSheet(
            QStringLiteral("QLabel { border: 1px outset black; background-color : white; color : #5a5a5a; }"));
        m_dragLabel->show();
    }
    m_dragLabel->adjustSize();
}

// Deletion is left to the event loop, as this runs inside drag event handlers. The pointer is
// cleared at once, so later moves do not use the old label.
void VraxTreeView::dropDragLabel()
{
    if (m_dragLabel)
        m_dragLabel->deleteLater();
    m_dragLabel = nullptr;
}

// Sorts a viewport point into one of the places an object can land, from the row's kind and the
// event's action. It is used both for the indicator and for the real target, so what is drawn and
// what is dropped agree.
VraxTreeView::DropPosition VraxTreeView::dropPosition(int row, const QDropEvent *event, const QRect &rect) const
{
    const QPoint p = event->position().toPoint();
    const RowItem &item = m_rows.at(row);
    const bool tileGrid = item.isGrid && item.multiColumn;
    const QPoint centre = rect.center();
    if (event->dropAction() == Qt::CopyAction) {
        if (tileGrid)
            return IntoTileParent;
        return rect.contains(p, true) ? IntoRow : Nowhere;
    }
    if (tileGrid) {
        // With the tile's centre at x = 100, up to 97 means left of it and from 100 right of it.
        // The two pixels between belong to neither side.
        if (p.x() + 2 < centre.x())
            return LeftOfTile;
        return p.x() >= centre.x() ? RightOfTile : Nowhere;
    }
    if (item.isGroup) {
        if (p.y() < centre.y() - GroupIntoBand)
            return AboveRow;
        if (p.y() < centre.y() + GroupIntoBand)
            return rect.contains(p, true) ? IntoRow : Nowhere;
        return BelowRow;
    }
    // Objects that are not groups take no moved object into themselves, so the row is split at its
    // centre.
    return p.y() > centre.y() ? BelowRow : AboveRow;
}

// Translates the drop position into the parent and child row the model expects. Over the collapsed
// child 3 of P, above gives row 3 and below gives row 4, both in P; below an expanded child it is
// row 0 in that child. When it returns false the outputs may already have been written and must
// not be used.
bool VraxTreeView::dropTarget(const QDropEvent *event, QModelIndex &parent, int &row) const
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    const int r = rowForIndex(index);
    switch (dropPosition(r, event, visualRect(index))) {
    case AboveRow:
    case LeftOfTile:
        parent = index.parent();
        row = index.row();
        break;
    case BelowRow:
        if (m_rows.at(r).expanded) {
            parent = index;
            row = 0;
        } else {
            parent = index.parent();
            row = index.row() + 1;
        }
        break;
    case RightOfTile:
        parent = index.parent();
        row = index.row() + 1;
        break;
    case IntoRow:
        parent = index;
        row = 0;
        break;
    case IntoTileParent:
        parent = index.parent();
        row = 0;
        break;
    case Nowhere:
        // No target at all: nothing may be dropped into the root by accident.
        return false;
    }
    // A target inside the selection would put an object into itself or its own subtree. The root
    // has an invalid index and passes this test.
    return !isInSelection(parent);
}

bool VraxTreeView::canDrop(const QDropEvent *event) const
{
    if (!isMoveOrCopyAction(event->dropAction()) || !model())
        return false;
    QModelIndex parent;
    int row = -1;
    if (!dropTarget(event, parent, row))
        return false;
    return model()->canDropMimeData(event->mimeData(), event->dropAction(), row, 0, parent);
}

// True if the item or one of its ancestors is selected, because dragging an object takes its
// subtree along.
bool VraxTreeView::isInSelection(const QModelIndex &index) const
{
    if (!selectionModel())
        return false;
    const QModelIndex root = QAbstractItemView::rootIndex();
    for (QModelIndex i = index; i.isValid() && i != root; i = i.parent()) {
        if (selectionModel()->isSelected(i))
            return true;
    }
    return false;
}

void VraxTreeView::dropEvent(QDropEvent *event)
{
    dropDragLabel();
    if (event->source() == this && isMoveOrCopyAction(event->dropAction()) && model()) {
        QModelIndex parent;
        int row = -1;
        // The model is asked again: what it refuses (a read-only account, a group into its own subtree) is never
        // dropped, even when the last move event was accepted.
        if (dropTarget(event, parent, row) && canDrop(event)
            && model()->dropMimeData(event->mimeData(), event->dropAction(), row, -1, parent))
            event->accept();
    }
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

void VraxTreeView::dragLeaveEvent(QDragLeaveEvent *)
{
    stopAutoScroll();
    dropDragLabel();
    m_indicatorOnTop = false;
    m_dropIndicatorRect = QRectF();
    setState(NoState);
    viewport()->update();
}

// Timer events of the base class arrive here too and must be passed on, or its own timers would
// stop working.
void VraxTreeView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_autoExpandTimer.timerId()) {
        QAbstractItemView::timerEvent(event);
        return;
    }
    // The pointer is read when the delay is over, so the row opened is the one under it now. A
    // drag that has ended or left the view has reset the state, and a late timer then opens
    // nothing.
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    if (state() == DraggingState && viewport()->rect().contains(p))
        expand(indexAt(p), -1);
    // The timer would repeat, so stopping it makes this a single shot.
    m_autoExpandTimer.stop();
}

// ---- Painting, hover, loading ------------------------------------------------------------------------------------

void VraxTreeView::paintEvent(QPaintEvent *event)
{
    // A model applying a large change in slices keeps the event loop busy with its own posted events, so the layout
    // timer can wait seconds behind the paints: the rows are laid out here instead, and "No items" is said only of a
    // model that has none and is not loading them.
    if (m_layoutPending)
        delayedLayoutTimeout();
    if (m_rows.isEmpty() && !m_loading) {
        ItemViewHelpers::paintPlaceholder(viewport(), rect(), tr("No items"));
        return;
    }
    if (m_loading) {
        // The first paint while loading draws the rows once into a pixmap and darkens it. Later
        // frames copy that picture and add the spinner, so the model is not read while it is being
        // loaded. setLoading(false) drops the picture.
        if (!m_loadingSnapshot) {
            m_loadingSnapshot = std::make_unique<QPixmap>(viewport()->size());
            QPainter snapshot(m_loadingSnapshot.get());
            snapshot.fillRect(m_loadingSnapshot->rect(), darkModeActive() ? Qt::black : Qt::white);
            paintRows(&snapshot, QRegion(viewport()->rect()));
            snapshot.fillRect(m_loadingSnapshot->rect(), QColor(0, 0, 0, 128));
        }
        QPainter painter(viewport());
        painter.drawPixmap(viewport()->rect(), *m_loadingSnapshot);
        if (m_spinner)
            m_spinner->paint(&painter);
        return;
    }
    QPainter painter(viewport());
    const bool showIndicator = state() == DraggingState && viewport()->cursor().shape() != Qt::ForbiddenCursor
        && !m_dropIndicatorRect.isEmpty();
    if (showIndicator && !m_indicatorOnTop)
        paintDropIndicator(&painter);
    paintRows(&painter, event->region());
    if (showIndicator && m_indicatorOnTop)
        paintDropIndicator(&painter);
}

// Each row is painted at its own rectangle, found by a binary search on the rows' bottoms, so rows deep in long
// expanded trees are painted where they are laid out; a row touched by several exposed rectangles is painted once.
void VraxTreeView::paintRows(QPainter *painter, const QRegion &region)
{
    const QStyleOptionViewItem option = viewOptions();
    const int scrollY = verticalOffset();
    std::vector<bool> painted(size_t(m_rows.size()), false);
    for (const QRect &exposed : region) {
        // Exposed rectangles are in viewport coordinates and rows in content coordinates. Scrolled
        // down by 400, an exposed strip of 0 to 99 covers content 400 to 499.
        const int top = exposed.top() + scrollY;
        const int bottom = exposed.bottom() + scrollY;
        for (int r = firstRowReaching(top); r < m_rows.size() && m_rows.at(r).rect.top() <= bottom; ++r) {
            if (painted[size_t(r)])
                continue;
            painted[size_t(r)] = true;
            paintRow(painter, option, r);
        }
    }
}

void VraxTreeView::paintRow(QPainter *painter, const QStyleOptionViewItem &option, int row)
{
    QAbstractItemDelegate *delegate = itemDelegate();
    if (!delegate) {
        qDebug() << "Cannot draw";
        return;
    }
    const RowItem &item = m_rows.at(row);
    const int scrollX = horizontalOffset();
    const int scrollY = verticalOffset();
    const int count = qMin(item.indexes.size(), item.rects.size());
    for (int i = 0; i < count; ++i) {
        const QPersistentModelIndex &index = item.indexes.at(i);
        const QRect &r = item.rects.at(i);
        QStyleOptionViewItem itemOption = option;
        QStyle::State state = QStyle::State_Item;
        if (selectionModel() && selectionModel()->isSelected(index))
            state |= QStyle::State_Selected;
        // Set for the current item even when the view has no keyboard focus. The keyboard mark
        // further down checks hasFocus() itself.
        if (index == currentIndex())
            state |= QStyle::State_HasFocus;
        if (index == m_hoverIndex)
            state |= QStyle::State_MouseOver;
        if (item.hasChildren)
            state |= QStyle::State_Children;
        if (item.expanded)
            state |= QStyle::State_Open;
        itemOption.state = state;
        // A plain row is widened by what was scrolled, so its right edge stays at the viewport's
        // edge. In a viewport of 500 scrolled by 30, contents at 54 with width 446 become 24 with
        // width 476 and still end at 499. Tiles simply move.
        const int width = item.tiled ? r.width() : r.width() + scrollX;
        itemOption.rect = QRect(r.x() - scrollX, r.y() - scrollY, width, r.height());
        // The background of a plain row runs across the whole viewport, including indentation and
        // expand mark, while a tile colours only itself. Selection goes before focus and focus
        // before hover.
        const QRect band = item.isGrid ? itemOption.rect : QRect(0, r.y() - scrollY, viewport()->width(), r.height());
        QBrush background;
        if (state & QStyle::State_Selected)
            background = itemOption.palette.highlight();
        else if ((state & QStyle::State_HasFocus) && m_focusColor.isValid())
            background = m_focusColor;
        else if ((state & QStyle::State_MouseOver) && m_hoverColor.isValid())
            background = m_hoverColor;
        if (background.style() != Qt::NoBrush)
            painter->fillRect(band, background);
        if (item.hasChildren) {
            // The option's rectangle is lent to the style for drawing the expand mark and
            // restored, because the delegate must paint into the content area.
            const QRect itemRect = itemOption.rect;
            itemOption.rect = item.branchRect.translated(-scrollX, -scrollY);
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &itemOption, painter, this);
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &itemOption, painter, this);
            itemOption.rect = itemRect;
        }
        delegate->paint(painter, itemOption, index);
        if (index == currentIndex() && hasFocus()) {
            // On a selected row the highlight colour is already the background, so the mark takes
            // the text colour that goes with it.
            const QPalette::ColorRole mark
                = state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Highlight;
            BaseDelegate::paintKeyboardMark(painter, band, itemOption.palette.color(mark));
        }
    }
}

// Draws an insertion line with a dot at its start, which is the left end of a horizontal line and
// the top of a vertical one. A line at (10, 50) of 200 by 2 gets its dot centred on (13, 51).
// Without the on-top flag the rectangle is a row highlight and gets no dot.
void VraxTreeView::paintDropIndicator(QPainter *painter)
{
    QRectF bar = m_dropIndicatorRect;
    QRectF dot(bar.topLeft(), QSizeF(6, 6));
    if (bar.width() > bar.height()) {
        bar.setLeft(bar.left() + 1);
        dot.moveCenter(QPointF(dot.center().x(), bar.center().y()));
    } else {
        bar.setTop(bar.top() + 1);
        dot.moveCenter(QPointF(bar.center().x(), dot.center().y()));
    }
    painter->save();
    painter->setBrush(m_focusColor);
    painter->setPen(Qt::NoPen);
    if (m_indicatorOnTop)
        painter->drawEllipse(dot);
    painter->drawRect(bar);
    painter->restore();
}

bool VraxTreeView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        m_hoverIndex = QPersistentModelIndex();
        break;
    case QEvent::HoverEnter:
        m_hoverIndex = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    case QEvent::HoverMove: {
        const QModelIndex index = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        if (index != m_hoverIndex) {
            // Hover colours a plain row across the viewport, so the full width is repainted, for
            // the row left as well as the one entered. An invalid index gives a band of no height
            // and repaints nothing.
            const auto band = [this](const QModelIndex &i) {
                QRect r = visualRect(i);
                return QRect(0, r.y(), viewport()->width(), r.height());
            };
            viewport()->update(band(m_hoverIndex));
            m_hoverIndex = index;
            viewport()->update(band(m_hoverIndex));
        }
        break;
    }
    case QEvent::ToolTip: {
        // While loading, the picture on screen is a snapshot and the rows beneath it may have
        // changed, so the delegate is not asked for a tip.
        if (m_loading)
            break;
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        QAbstractItemDelegate *delegate = itemDelegate();
        if (!delegate)
            return false;
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        if (index == currentIndex())
            option.state |= QStyle::State_HasFocus;
        return delegate->helpEvent(help, this, option, index);
    }
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

// Switches between the live rows and the darkened snapshot with a spinner. Mouse input is turned
// away by the handlers that test m_loading. Calling it twice with true keeps the spinner already
// running.
void VraxTreeView::setLoading(bool on)
{
    m_loading = on;
    if (on) {
        if (!m_spinner) {
            m_spinner = new SpinnerWidgetAnimator(true, this);
            m_spinner->setCenter(QRectF(rect()).center());
            connect(m_spinner, &SpinnerWidgetAnimator::frameChanged, this, &VraxTreeView::spinnerFrameChanged);
            m_spinner->start();
        }
    } else {
        if (m_spinner) {
            m_spinner->stop();
            m_spinner->deleteLater();
            m_spinner = nullptr;
        }
        m_loadingSnapshot.reset();
    }
    verticalScrollBar()->setEnabled(!on);
    horizontalScrollBar()->setEnabled(!on);
    // Painted immediately rather than queued, so the change is on screen before the caller goes on
    // with work that may keep the event loop busy.
    viewport()->repaint();
}

void VraxTreeView::spinnerFrameChanged()
{
    viewport()->repaint();
}

#include "moc_VraxTreeView.cpp"
