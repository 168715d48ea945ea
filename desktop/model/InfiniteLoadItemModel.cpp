/*
 * Serves a flat table whose rows arrive as JSON pages: a view's fetchMore sends a request, and the
 * answer is marshalled into cells that are appended to mRoot. A reload either empties the table,
 * so that the view asks for the first page again, or silently fetches the held range and merges it
 * in place. The merge knows a row by the key of its first cell. m_pending tells which answer is
 * awaited, while m_busy and mRoot.loading hold off further fetches. Cells and mRoot.rowCount have
 * to change together, between the matching begin and end calls.
 */
#include "desktop/model/InfiniteLoadItemModel.h"

#include "desktop/api/AbstractRequest.h"
#include "desktop/model/BaseJsonMarshaller.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <QHash>
#include <QMetaMethod>
#include <QSet>
#include <algorithm>
#include <memory>

namespace InfiniteLoadItemModelInternal {

// Frees a marshalled page with the cells it still holds, which the item's own destructor would
// leave behind. Cells handed over to mRoot must be cleared from the page first, or they would be
// deleted while the table shows them.
struct PageDeleter
{
    void operator()(InfiniteLoadItem *page) const
    {
        page->deleteChildren();
        delete page;
    }
};

// Runs of consecutive row numbers, each as (first, last), in the order of the sorted list given.
QList<QPair<int, int>> consecutiveRuns(const QList<int> &rows)
{
    // Rows 2, 3, 4, 7 give (2, 4) and (7, 7), so that a view hears of two changes instead of four.
    // An unsorted list would split into more runs than needed.
    QList<QPair<int, int>> runs;
    for (int row : rows) {
        if (!runs.isEmpty() && runs.last().second + 1 == row)
            runs.last().second = row;
        else
            runs.append({ row, row });
    }
    return runs;
}

} // namespace InfiniteLoadItemModelInternal

// The column count given here is the one each answer has to match: an answer with another count
// adds no rows and ends in columnCountChanged. The marshaller is not deleted with the model.
InfiniteLoadItemModel::InfiniteLoadItemModel(BaseJsonMarshaller *marshaller, int columns, QObject *parent)
    : QAbstractItemModel(parent)
    , m_marshaller(marshaller)
{
    mRoot.setText(QStringLiteral("Root"));
    mRoot.columnCount = columns;
    m_headerItems.fill(nullptr, qMax(columns, 0));
}

InfiniteLoadItemModel::~InfiniteLoadItemModel()
{
    // The model disposes of its request, but by deferred deletion, so that a request whose signal
    // is still being delivered can finish first.
    if (m_request)
        m_request->deleteLater();
    mRoot.deleteChildren();
    qDeleteAll(m_headerItems);
}

void InfiniteLoadItemModel::setRequest(AbstractRequest *request)
{
    if (request != m_request) {
        if (m_request)
            m_request->deleteLater();
        m_request = request;
        watchFailures();
    }
    if (mRoot.rowCount > 0)
        emit dataChanged(index(0, 0), index(mRoot.rowCount - 1, 0));
}

// A request that can fail says so with its error signal; without listening to it a failed page would leave the
// "Loading..." row and the busy state behind for good.
void InfiniteLoadItemModel::watchFailures()
{
    if (!m_request)
        return;
    const QMetaObject *requestType = m_request->metaObject();
    // The signal is looked up by name at run time, so a request type without it is simply left
    // unwatched. Both signatures are text: renaming requestFailed or changing its parameter types
    // would still compile, yet the connection would no longer be made.
    const int signalIndex
        = requestType->indexOfSignal(QMetaObject::normalizedSignature("error(VraxError::ErrorCode,QString)"));
    if (signalIndex < 0)
        return;
    const int slotIndex
        = metaObject()->indexOfSlot(QMetaObject::normalizedSignature("requestFailed(VraxError::ErrorCode,QString)"));
    connect(m_request, requestType->method(signalIndex), this, metaObject()->method(slotIndex), Qt::UniqueConnection);
}

void InfiniteLoadItemModel::setContentKey(const QString &key)
{
    if (m_marshaller)
        m_marshaller->setContentKey(key);
}

bool InfiniteLoadItemModel::setHorizontalHeaderLabels(const QStringList &labels)
{
    // The edit role ends up as the display role, which is the one headerData is asked for when a
    // header is painted.
    for (int i = 0; i < labels.size(); ++i)
        setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::EditRole);
    return true;
}

bool InfiniteLoadItemModel::removeRow(int row, const QModelIndex &parent)
{
    if (itemFromIndex(parent) != &mRoot || row < 0 || row >= mRoot.rowCount)
        return false;
    beginRemoveRows(parent, row, row);
    deleteRowCells(&mRoot, row);
    // The total drops with the row, so that paging goes on from matching numbers: 10 rows of 40
    // become 9 of 39. The row count itself is lowered by deleteRowCells.
    --mRoot.total;
    endRemoveRows();
    return true;
}

// An index carries the item that holds the cell, not the cell itself, so the cell is found anew
// from row and column at each use. An invalid index means the root, and a position outside the
// held cells gives null, which callers have to check.
InfiniteLoadItem *InfiniteLoadItemModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return const_cast<InfiniteLoadItem *>(&mRoot);
    auto *item = static_cast<InfiniteLoadItem *>(index.internalPointer());
    if (!item)
        return nullptr;
    const int cell = item->cellIndex(index.row(), index.column());
    if (cell < 0 || cell >= item->children.size())
        return nullptr;
    return item->children.at(cell);
}

QModelIndex InfiniteLoadItemModel::index(int row, int column, const QModelIndex &parent) const
{
    InfiniteLoadItem *item = itemFromIndex(parent);
    if (!item || row < 0 || column < 0)
        return {};
    // Storing the holder keeps the pointer usable after a cell is deleted or moved, since mRoot
    // lives as long as the model.
    return createIndex(row, column, item);
}

QModelIndex InfiniteLoadItemModel::parent(const QModelIndex &) const
{
    return {};
}

int InfiniteLoadItemModel::rowCount(const QModelIndex &parent) const
{
    const InfiniteLoadItem *item = itemFromIndex(parent);
    return item ? item->rowCount : 0;
}

int InfiniteLoadItemModel::columnCount(const QModelIndex &parent) const
{
    const InfiniteLoadItem *item = itemFromIndex(parent);
    return item ? item->columnCount : 0;
}

bool InfiniteLoadItemModel::hasChildren(const QModelIndex &parent) const
{
    const InfiniteLoadItem *item = itemFromIndex(parent);
    return item && !item->children.isEmpty() && m_request;
}

QVariant InfiniteLoadItemModel::data(const QModelIndex &index, int role) const
{
    // For this one column the tooltip is made from the display text, and a tooltip value stored in
    // the cell is not consulted.
    if (role == Qt::ToolTipRole && index.isValid() && index.column() == m_toolTipColumn)
        return wrappingToolTip(data(index, Qt::DisplayRole).toString());
    const InfiniteLoadItem *item = itemFromIndex(index);
    return item ? item->data(role) : QVariant();
}

bool InfiniteLoadItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    InfiniteLoadItem *item = itemFromIndex(index);
    if (!item)
        return false;
    item->setData(value, role);
    emit dataChanged(index, index);
    return true;
}

QVariant InfiniteLoadItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0 || orientation == Qt::Vertical || section >= columnCount())
        return {};
    const InfiniteLoadItem *header = section < m_headerItems.size() ? m_headerItems.at(section) : nullptr;
    // Sections that were never given a header fall back to Qt's default, the section number
    // counted from 1.
    if (!header)
        return QAbstractItemModel::headerData(section, orientation, role);
    return header->data(role);
}

bool InfiniteLoadItemModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (section < 0 || orientation == Qt::Vertical || section >= columnCount() || section >= m_headerItems.size())
        return false;
    if (!m_headerItems.at(section))
        m_headerItems[section] = new InfiniteLoadItem;
    m_headerItems.at(section)->setData(value, role);
    return true;
}

bool InfiniteLoadItemModel::canFetchMore(const QModelIndex &parent) const
{
    if (itemFromIndex(parent) != &mRoot) {
        qWarning() << "View asks canFetchMore for item that is not root!";
        return false;
    }
    // Without infinite loading the first page is also the last: once an answer has set the total,
    // nothing more is fetched.
    if (mRoot.totalKnown && !m_infiniteLoading)
        return false;
    // This also covers a waiting row put up by showWaiting: one row held against a total still at
    // 0 stops the view from fetching until a reload clears it.
    if (mRoot.rowCount > 0 && mRoot.rowCount >= mRoot.total)
        return false;
    if (!m_request || mRoot.loading || (mRoot.totalKnown && mRoot.total <= mRoot.rowCount))
        return false;
    return true;
}

// Only a fetch that canFetchMore allows goes out: callers such as model testers and some views ask without
// asking first, and a failed or exhausted table must not be asked again and again. A fetch asked for while the
// model announces its own reset waits for the view's next request, so that no rows arrive in the middle of it.
void InfiniteLoadItemModel::fetchMore(const QModelIndex &parent)
{
    if (m_busy || !m_request || m_resetting || !canFetchMore(parent))
        return;
    m_busy = true;
    appendLoadingRow();

    // The loading row is already counted, so the rows really held are one fewer. With 100 rows
    // held, a total of 120 and a page size of 50, the request starts at 100 and asks for min(50,
    // 20) = 20 rows. While the total is still 0, a full page is asked for.
    const int start = mRoot.rowCount - 1;
    int count = m_pageSize;
    if (start < mRoot.total)
        count = qMin(count, mRoot.total - start);

    mRoot.loading = true;
    // The state and the connection are set before the request goes out, so that an answer or error
    // delivered from within go() is still handled.
    m_pending = Pending::Page;
    connect(m_request, &AbstractRequest::jsonReceived, this, &InfiniteLoadItemModel::fetchMoreReceived);
    m_request->go(static_cast<unsigned int>(start), static_cast<unsigned int>(count));
}

// Adds a full row of cells, not just the one with the text, because cell positions are computed as
// row * columns + column and a short row would shift every row after it.
void InfiniteLoadItemModel::appendLoadingRow()
{
    const int row = mRoot.rowCount;
    beginInsertRows(QModelIndex(), row, row);
    auto *first = new InfiniteLoadItem;
    first->setData(int(Vrax::LoadingRowType), ObjectRoles::ObjectTypeRole);
    first->setText(tr("Loading..."));
    mRoot.children.append(first);
    for (int column = 1; column < mRoot.columnCount; ++column)
        mRoot.children.append(new InfiniteLoadItem);
    ++mRoot.rowCount;
    endInsertRows();
}

bool InfiniteLoadItemModel::isLoadingRow(int row) const
{
    const int cell = mRoot.cellIndex(row, 0);
    return cell >= 0 && cell < mRoot.children.size()
        && mRoot.children.at(cell)->data(ObjectRoles::ObjectTypeRole) == QVariant(int(Vrax::LoadingRowType));
}

// Clearing m_pending makes requestFailed ignore later errors, and dropping the connection keeps a
// late answer from being taken for the next one. The error connection made by watchFailures stays.
void InfiniteLoadItemModel::stopListening()
{
    m_pending = Pending::None;
    if (m_request)
        disconnect(m_request, &AbstractRequest::jsonReceived, this, nullptr);
}

void InfiniteLoadItemModel::fetchMoreReceived(const QJsonObject &rootObj)
{
    using InfiniteLoadItemModelInternal::PageDeleter;
    stopListening();
    if (!m_marshaller || m_marshaller->columnCount(rootObj) != mRoot.columnCount) {
        mRoot.loading = false;
        m_busy = false;
        emit columnCountChanged();
        return;
    }
    std::unique_ptr<InfiniteLoadItem, PageDeleter> page(m_marshaller->marshal(rootObj));
    removeDuplicates(page.get(), false);

    // The loading row goes before the page is compared and appended, so that the new rows follow
    // directly on the held ones and the row is not counted in the total.
    const int last = mRoot.rowCount - 1;
    if (isLoadingRow(last)) {
        beginRemoveRows(QModelIndex(), last, last);
        deleteRowCells(&mRoot, last);
        endRemoveRows();
    }

    // A page whose rows are all held already ends the paging like an empty one: a server that ignores the start
    // row answers every page with the same rows, and asking on would never end.
    if (page->children.isEmpty() || rowsNotIn(*page, mRoot).isEmpty()) {
        // The rows held become the total. mRoot.loading stays set on this path, which makes
        // canFetchMore refuse until a reload clears it.
        mRoot.total = mRoot.rowCount;
        mRoot.totalKnown = true;
        m_busy = false;
        emit noItemsloaded();
        return;
    }

    const int first = mRoot.rowCount;
    const int rows = page->rowCount;
    // Only the first page sets the total; the totals reported by later pages are not taken over.
    if (!mRoot.totalKnown) {
        mRoot.total = page->total;
        mRoot.totalKnown = true;
    }
    if (rows > 0) {
        beginInsertRows(QModelIndex(), first, first + rows - 1);
        mRoot.children.append(page->children);
        // The cells now belong to mRoot. Emptying the page's list keeps PageDeleter from deleting
        // them when the function returns.
        page->children.clear();
        mRoot.rowCount += rows;
        endInsertRows();
    }
    // Pages can overlap when rows shift on the server between two requests: a, b followed by b, c
    // gives a, b, b, c, and the earlier b is removed.
    removeDuplicates(&mRoot, true);
    mRoot.loading = false;
    m_busy = false;
    emit pageLoaded();
}

void InfiniteLoadItemModel::requestFailed(VraxError::ErrorCode code, const QString &message)
{
    // Our own abort before a reload ends the old call with Cancelled; the reload takes it from there.
    if (sender() != m_request || code == VraxError::Cancelled || m_pending == Pending::None)
        return;
    const Pending failed = m_pending;
    stopListening();
    m_busy = false;
    // The rows shown before a silent reload are still complete, so they stay as they are and only
    // the flags are reset.
    if (failed == Pending::SilentReload) {
        mRoot.loading = false;
        return;
    }
    // The loading row turns into a row that says so. Paging stays stopped (as after an empty page) until the next
    // reload, so that a view does not ask a failing server again and again.
    const int last = mRoot.rowCount - 1;
    if (isLoadingRow(last)) {
        InfiniteLoadItem *cell = mRoot.children.at(mRoot.cellIndex(last, 0));
        // An invalid value removes the role, so isLoadingRow no longer recognises the row and the
        // failure text remains as an ordinary row.
        cell->setData(QVariant(), ObjectRoles::ObjectTypeRole);
        cell->setText(tr("Loading failed"));
        cell->setData(plainToolTip(message), Qt::ToolTipRole);
        emit dataChanged(index(last, 0), index(last, 0));
    }
}

void InfiniteLoadItemModel::reload(bool silent)
{
    if (m_request) {
        // Listening stops before the abort, so that an error raised by the abort finds nothing
        // pending and is ignored.
        stopListening();
        m_request->abort();
    }
    m_busy = false;
    if (silent) {
        startSilentReload();
        return;
    }
    beginResetModel();
    mRoot.deleteChildren();
    mRoot.clearData();
    // With the total unknown and no rows held, canFetchMore allows the first page again.
    mRoot.totalKnown = false;
    mRoot.loading = false;
    mRoot.rowCount = 0;
    mRoot.total = 0;
    m_resetting = true;
    endResetModel();
    m_resetting = false;
}

void InfiniteLoadItemModel::showWaiting()
{
    reload(false);
    appendLoadingRow();
}

// Without a request (a view that waits for what its request needs) there is nothing to reload: the model stays ready
// for the first page that the view's own request asks for.
void InfiniteLoadItemModel::startSilentReload()
{
    if (!m_request)
        return;
    m_busy = true;
    mRoot.loading = true;
    m_pending = Pending::SilentReload;
    connect(m_request, &AbstractRequest::jsonReceived, this, &InfiniteLoadItemModel::silentReloadJsonReceived);
    // The whole held range is fetched in one go, and at least one page: with a page size of 50,
    // 120 held rows ask for 120 and 10 held rows ask for 50.
    m_request->go(0u, static_cast<unsigned int>(qMax(mRoot.rowCount, m_pageSize)));
}

void InfiniteLoadItemModel::silentReloadJsonReceived(const QJsonObject &rootObj)
{
    using InfiniteLoadItemModelInternal::PageDeleter;
    auto *request = qobject_cast<AbstractRequest *>(sender());
    if (!request) {
        m_busy = false;
        return;
    }
    disconnect(request, &AbstractRequest::jsonReceived, this, nullptr);
    m_pending = Pending::None;
    if (!m_marshaller || m_marshaller->columnCount(rootObj) != mRoot.columnCount) {
        mRoot.loading = false;
        m_busy = false;
        emit columnCountChanged();
        return;
    }
    std::unique_ptr<InfiniteLoadItem, PageDeleter> newRoot(m_marshaller->marshal(rootObj));
    // The reload's total holds from now on, as a first page's does: a list it leaves empty asks for no page of its
    // own after it.
    mRoot.total = newRoot->total;
    mRoot.totalKnown = true;
    // Both sides must hold each key once before the merge, since it matches rows by key and
    // inserts by row number.
    removeDuplicates(&mRoot, true);
    removeDuplicates(newRoot.get(), false);

    // The order of these four steps matters. Removing and inserting leave both sides with the same
    // keys, moving gives them the same order, and only then can cells be compared position by
    // position. A leftover loading row has an empty key and is removed in the first step if each
    // new row has a key.
    removeRowsNotIn(*newRoot);
    insertRowsNotIn(*newRoot);
    moveRowsToMatchNewRoot(*newRoot);
    updateChangedItems(*newRoot);
    newRoot.reset();
    mRoot.loading = false;

    // No index changes here; the pair makes attached views lay themselves out afresh. m_busy is
    // still set, so a fetchMore that a view makes in response is turned down.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    m_busy = false;
    emit silentlyReloaded();
}

// Gives the row numbers in ascending order, which consecutiveRuns relies on.
QList<int> InfiniteLoadItemModel::rowsNotIn(const InfiniteLoadItem &item, const InfiniteLoadItem &other) const
{
    QSet<QString> otherKeys;
    for (int row = 0; row < other.rowCount; ++row)
        otherKeys.insert(rowKey(other, row));
    QList<int> rows;
    for (int row = 0; row < item.rowCount; ++row) {
        if (!otherKeys.contains(rowKey(item, row)))
            rows.append(row);
    }
    return rows;
}

// Only the first column's key counts. A row without a key, or outside the held cells, gives an
// empty string, so all such rows look like the same row to the merge and to removeDuplicates.
QString InfiniteLoadItemModel::rowKey(const InfiniteLoadItem &item, int row) const
{
    const int cell = item.cellIndex(row, 0);
    return cell >= 0 && cell < item.children.size() ? item.children.at(cell)->key : QString();
}

void InfiniteLoadItemModel::deleteRowCells(InfiniteLoadItem *item, int row)
{
    // Runs from the last column back, so that taking one cell does not shift those still to go:
    // row 2 of 3 columns takes positions 8, 7, 6. For mRoot the caller has to announce the removal
    // around this call.
    for (int column = item->columnCount - 1; column >= 0; --column) {
        const int cell = row * item->columnCount + column;
        if (cell < item->children.size())
            delete item->children.takeAt(cell);
    }
    --item->rowCount;
}

void InfiniteLoadItemModel::removeDuplicates(InfiniteLoadItem *item, bool isRoot)
{
    // A later insert replaces an earlier one, so the hash ends with the last row of each key. Keys
    // a, b, a leave a at row 2, and row 0 is the duplicate.
    QHash<QString, int> lastRowOfKey;
    for (int row = 0; row < item->rowCount; ++row)
        lastRowOfKey.insert(rowKey(*item, row), row);
    QList<int> duplicates;
    for (int row = 0; row < item->rowCount; ++row) {
        const QString key = rowKey(*item, row);
        if (lastRowOfKey.value(key) != row) {
            qWarning() << "Duplicate item (" << key
                       << ") found from server response, will remove it and leave the last instance.";
            duplicates.append(row);
        }
    }
    // Going from the back keeps the row numbers collected above valid while rows disappear.
    for (auto it = duplicates.crbegin(); it != duplicates.crend(); ++it) {
        if (isRoot)
            beginRemoveRows(QModelIndex(), *it, *it);
        deleteRowCells(item, *it);
        if (isRoot)
            endRemoveRows();
    }
}

void InfiniteLoadItemModel::removeRowsNotIn(const InfiniteLoadItem &newRoot)
{
    const auto runs = InfiniteLoadItemModelInternal::consecutiveRuns(rowsNotIn(mRoot, newRoot));
    // The last run goes first, and its last row first, so that the numbers of earlier rows still
    // hold.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        for (int row = run->second; row >= run->first; --row)
            deleteRowCells(&mRoot, row);
        endRemoveRows();
    }
}

void InfiniteLoadItemModel::insertRowsNotIn(const InfiniteLoadItem &newRoot)
{
    const int columns = mRoot.columnCount;
    // Runs are numbered as in newRoot and inserted in ascending order. All rows before a run are
    // by then in mRoot, if not yet in order, so the position exists. With b, a held and a, x, b
    // wanted, x goes in at row 1, giving b, x, a.
    for (const auto &run : InfiniteLoadItemModelInternal::consecutiveRuns(rowsNotIn(newRoot, mRoot))) {
        beginInsertRows(QModelIndex(), run.first, run.second);
        for (int row = run.first; row <= run.second; ++row) {
            for (int column = 0; column < columns; ++column) {
                const InfiniteLoadItem *source = newRoot.children.at(newRoot.cellIndex(row, column));
                // A copy is needed because newRoot and its cells are freed after the merge.
                mRoot.children.insert(qsizetype(row) * columns + column, new InfiniteLoadItem(*source));
            }
            ++mRoot.rowCount;
        }
        endInsertRows();
    }
}

void InfiniteLoadItemModel::moveRowsToMatchNewRoot(const InfiniteLoadItem &newRoot)
{
    const int columns = mRoot.columnCount;
    // Each pass finds the first row out of place and moves the right one up to it, so the matching
    // part at the top grows until all rows agree. From b, x, a to a, x, b takes two moves: a to
    // row 0, then x to row 1.
    for (;;) {
        const int rows = qMin(mRoot.rowCount, newRoot.rowCount);
        int destination = 0;
        while (destination < rows && rowKey(mRoot, destination) == rowKey(newRoot, destination))
            ++destination;
        if (destination >= rows)
            return;

        const QString wanted = rowKey(newRoot, destination);
        int first = destination;
        while (first < mRoot.rowCount && rowKey(mRoot, first) != wanted)
            ++first;
        if (first >= mRoot.rowCount) {
            qWarning() << Q_FUNC_INFO << "Unable to find correct source index when sorting mRoot, giving up";
            return;
        }
        // Following rows that are also next in the wanted order move along, so a block that
        // shifted as a whole costs one move.
        int last = first;
        while (last + 1 < mRoot.rowCount && destination + (last + 1 - first) < newRoot.rowCount
            && rowKey(mRoot, last + 1) == rowKey(newRoot, destination + (last + 1 - first)))
            ++last;
        if (destination >= first) {
            qWarning() << Q_FUNC_INFO << "Sorting index(es) invalid, giving up";
            return;
        }

        beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination);
        // Rows only ever move up, so taking a cell and inserting it further ahead leaves the
        // positions after it unchanged. With 2 columns, moving row 2 to row 0 takes position 4 to
        // 0, then 5 to 1.
        for (int row = first; row <= last; ++row) {
            const int target = destination + row - first;
            for (int column = 0; column < columns; ++column) {
                InfiniteLoadItem *cell = mRoot.children.takeAt(qsizetype(row) * columns + column);
                mRoot.children.insert(qsizetype(target) * columns + column, cell);
            }
        }
        endMoveRows();
    }
}

void InfiniteLoadItemModel::updateChangedItems(const InfiniteLoadItem &newRoot)
{
    const int rows = qMin(mRoot.rowCount, newRoot.rowCount);
    for (int row = 0; row < rows; ++row) {
        bool rowChanged = false;
        for (int column = 0; column < mRoot.columnCount; ++column) {
            InfiniteLoadItem *held = mRoot.children.at(mRoot.cellIndex(row, column));
            const InfiniteLoadItem *fresh = newRoot.children.at(newRoot.cellIndex(row, column));
            // Equal fingerprints count as equal cells, so whatever a cell shows has to be
            // reflected in its fingerprint, or a silent reload would keep the old value.
            if (held->fingerprint == fresh->fingerprint)
                continue;
            *held = *fresh;
            if (!rowChanged) {
                rowChanged = true;
                emit dataChanged(index(row, column), index(row, column));
            }
        }
    }
}

#include "moc_InfiniteLoadItemModel.cpp"
