/*
 * Shows the rows of several sources as one list, cut into pages. A row of the page is turned into
 * an index over all sources and then into a source and an index inside it; change notices take the
 * opposite way. Nothing is copied from the sources but their total count and the partial-down
 * flag, so rebuild() has to run whenever their ids change. Changes of page, page size or ids go
 * out as model resets, while a changed name, state or count refreshes a single row.
 */
#include "desktop/dashboard/ListWidgetSourceListModel.h"

#include "desktop/dashboard/WidgetDataSource.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <algorithm>

namespace {
// The donut's state order, which every status strip follows.
constexpr int StripStatuses[] = { Vrax::RawStatusDown, Vrax::RawStatusDownPartial, Vrax::RawStatusDownAcknowledged,
    Vrax::RawStatusWarning, Vrax::RawStatusUnusual, Vrax::RawStatusUp, Vrax::RawStatusPaused, Vrax::RawStatusUnknown };
} // namespace

ListWidgetSourceListModel::ListWidgetSourceListModel(const QList<WidgetDataSource *> &sources, QObject *parent)
    : QAbstractListModel(parent)
    , m_sources(sources)
{
    rebuild();
}

// Counts the rows anew and returns to the first page. It emits nothing itself: the constructor has
// no listeners yet, and doReset wraps it in a model reset and sends the signals.
void ListWidgetSourceListModel::rebuild()
{
    m_total = 0;
    bool partial = false;
    // The rows are read through the sources, which live on this thread and announce each change as they make it:
    // the model follows at once, since rows read through a changed source before its notice would shift.
    const auto unique = Qt::UniqueConnection;
    for (WidgetDataSource *source : std::as_const(m_sources)) {
        partial = partial || source->hasPartialDownSupport();
        connect(
            source, &WidgetDataSource::sourceNameChanged, this, &ListWidgetSourceListModel::updateOneDataRow, unique);
        connect(
            source, &WidgetDataSource::sourceStateChanged, this, &ListWidgetSourceListModel::updateOneDataRow, unique);
        connect(
            source, &WidgetDataSource::statusCountsChanged, this, &ListWidgetSourceListModel::updateOneDataRow, unique);
        connect(source, &WidgetDataSource::sourceIdsChanged, this, &ListWidgetSourceListModel::doReset, unique);
        m_total += source->count();
    }
    // Rounds up: 7 rows at 3 per page give (7 + 2) / 3 = 3 pages. Without rows the division gives
    // 0, which is raised to one empty page.
    m_pageCount = std::max(1, (m_total + m_rowsPerPage - 1) / m_rowsPerPage);
    m_currentPage = 0;
    m_hasPartialDownSensors = partial;
}

int ListWidgetSourceListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The last page may be short: with 7 rows at 3 per page, page 2 starts at 6 and has min(3, 1)
    // = 1 row.
    const int start = firstIndexOfPage();
    return start >= m_total ? 0 : std::min(m_rowsPerPage, m_total - start);
}

// Walks the sources, taking off the count of each one passed. With 2 sets and 3 servers, index 3
// becomes 1 in the second source. Past the end it returns null and leaves indexInsideSource
// untouched.
WidgetDataSource *ListWidgetSourceListModel::sourceOf(int index, int *indexInsideSource) const
{
    for (WidgetDataSource *source : m_sources) {
        if (index < source->count()) {
            *indexInsideSource = index;
            return source;
        }
        index -= source->count();
    }
    return nullptr;
}

QVariant ListWidgetSourceListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    int inside = -1;
    const WidgetDataSource *source = sourceOf(firstIndexOfPage() + index.row(), &inside);
    switch (role) {
    case ServerNameRole:
        // value() gives an empty string when the source has no name at this index.
        return source ? source->sourceNames().value(inside) : QString();
    case IconsRole: {
        QVariantList icons;
        for (int status : StripStatuses)
            icons.append(QString(QStringLiteral("qrc") + roundStatusIconPath(status)));
        return icons;
    }
    case StatusListRole: {
        QVariantList statuses;
        for (int status : StripStatuses)
            statuses.append(QVariant::fromValue(Vrax::RawStatus(status)));
        return statuses;
    }
    // Both roles give the counts in the order of the icons and statuses above, so QML can match
    // them by position; one gives shortened text, the other the plain numbers.
    case StatusCountsRole:
    case ActualStatusCountsRole: {
        const StatusStore counts = source ? source->statusCounts(inside) : StatusStore();
        QVariantList values;
        for (int status : StripStatuses) {
            const int count = counts.count(status);
            values.append(role == StatusCountsRole ? QVariant(formatCompactNumber(count)) : QVariant(count));
        }
        return values;
    }
    case CurrentErrorRole:
        return source ? source->sourceStates().value(inside) : 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListWidgetSourceListModel::roleNames() const
{
    return { { ServerNameRole, "serverName" }, { IconsRole, "icons" }, { StatusListRole, "statusList" },
        { StatusCountsRole, "statusCounts" }, { CurrentErrorRole, "currentError" },
        { ActualStatusCountsRole, "actualStatusCounts" } };
}

void ListWidgetSourceListModel::setRowsPerPage(int rowsPerPage)
{
    // The page size is a divisor below, so zero must not get through.
    if (rowsPerPage < 1) {
        qWarning() << "A list tile needs at least one row per page, not" << rowsPerPage;
        return;
    }
    if (rowsPerPage == m_rowsPerPage)
        return;
    // Kept because m_currentPage may be overwritten before the signals decide whether the page has
    // moved.
    const int oldPage = m_currentPage;
    beginResetModel();
    m_rowsPerPage = rowsPerPage;
    const int pageCount = (rowsPerPage + m_total - 1) / rowsPerPage;
    const bool pageCountChanged = pageCount != m_pageCount;
    // With an unchanged page count the current page stays, though its rows shift: 7 rows make 2
    // pages at 4 as well as at 5 per page, but page 1 then starts at 5 instead of 4.
    if (pageCountChanged) {
        m_pageCount = pageCount;
        m_currentPage = 0;
    }
    endResetModel();
    // Sent after the reset has ended, so that a listener reading the model finds the new rows.
    if (pageCountChanged) {
        if (oldPage != 0)
            emit currentPageChanged(0);
        // The local bool of the same name hides the signal, hence the explicit this.
        emit this->pageCountChanged(m_pageCount);
    }
    emit rowsPerPageChanged(rowsPerPage);
}

// A page turn replaces all visible rows, hence the full reset. The step is not checked here;
// nextPage and previousPage test the bounds first.
void ListWidgetSourceListModel::movePage(int step)
{
    beginResetModel();
    m_currentPage += step;
    endResetModel();
    emit currentPageChanged(m_currentPage);
}

void ListWidgetSourceListModel::nextPage()
{
    if (m_currentPage < m_pageCount - 1)
        movePage(1);
}

void ListWidgetSourceListModel::previousPage()
{
    if (m_currentPage > 0)
        movePage(-1);
}

void ListWidgetSourceListModel::updateOneDataRow(int indexInsideSource)
{
    // The notice carries just an index inside its source, so sender() has to tell which source it
    // was. A direct call, outside a signal, finds no source and does nothing.
    auto *sender = qobject_cast<WidgetDataSource *>(this->sender());
    const int position = int(m_sources.indexOf(sender));
    if (position == -1)
        return;
    // With 2 sets, 3 rows per page and page 1 showing, server 2 gives 2 - 3 + 2 = row 1.
    int row = indexInsideSource - firstIndexOfPage();
    for (int i = 0; i < position; ++i)
        row += m_sources.at(i)->count();
    // A row on another page needs no notice, as it is read afresh when its page is shown.
    if (row < 0 || row >= m_rowsPerPage)
        return;
    // The empty role list stands for all roles, which lets name, state and count changes share
    // this slot.
    emit dataChanged(index(row), index(row), {});
}

// Follows a change of ids, which can alter the number of rows. The three signals are sent even if
// their values stayed the same.
void ListWidgetSourceListModel::doReset()
{
    beginResetModel();
    rebuild();
    endResetModel();
    emit hasPartialDownSensorsChanged(m_hasPartialDownSensors);
    emit currentPageChanged(m_currentPage);
    emit pageCountChanged(m_pageCount);
}

#include "moc_ListWidgetSourceListModel.cpp"
