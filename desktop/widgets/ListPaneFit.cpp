#include "ListPaneFit.h"

#include "ColumnWidths.h"
#include "UiHelpers.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Room the list has beyond what its columns take: the viewport no section covers, and what a stretched section
// holds beyond its own title and texts.
int spareWidth(const QAbstractItemView *list, const QHeaderView *header)
{
    int spare = list->viewport()->width() - header->length();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (!header->isSectionHidden(logical) && isStretchedSection(header, logical))
            spare += qMax(0, header->sectionSize(logical) - ColumnWidths::neededWidth(list, header, logical));
    }
    return spare;
}

// Widens the columns whose titles are cut, from the left, as far as the spare room reaches; no column is narrowed, so
// that widths the user chose stay.
void widenCutTitles(const QAbstractItemView *list, QHeaderView *header)
{
    int spare = spareWidth(list, header);
    for (int visual = 0; visual < header->count() && spare > 0; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || isStretchedSection(header, logical)
            || header->sectionResizeMode(logical) != QHeaderView::Interactive)
            continue;
        const int grow = qMin(spare, ColumnWidths::titleWidth(header, logical) - header->sectionSize(logical));
        if (grow > 0) {
            header->resizeSection(logical, header->sectionSize(logical) + grow);
            spare -= grow;
        }
    }
}

// Whether a column is narrower than its title (or, with its texts, than them), or the columns reach beyond the list.
bool cutsColumns(const QAbstractItemView *list, const QHeaderView *header, bool withTexts)
{
    if (header->length() > list->viewport()->width())
        return true;
    for (int logical = 0; logical < header->count(); ++logical) {
        const int least
            = withTexts ? ColumnWidths::neededWidth(list, header, logical) : ColumnWidths::titleWidth(header, logical);
        if (!header->isSectionHidden(logical) && header->sectionSize(logical) < least)
            return true;
    }
    return false;
}

} // namespace

ListPaneFit::ListPaneFit(QSplitter *splitter, Panes panes)
    : QObject(splitter)
    , m_splitter(splitter)
    , m_panesRestored(panes == Panes::Restored)
    , m_panesKept(m_panesRestored)
{
    splitter->installEventFilter(this);
    // A switch between the list and the table of a view shows the other one: it gets its fit too.
    if (QWidget *pane = splitter->widget(0)) {
        for (QAbstractItemView *list : pane->findChildren<QAbstractItemView *>())
            list->installEventFilter(this);
    }
    connect(splitter, &QSplitter::splitterMoved, this, &ListPaneFit::keepPanes);
    // The first look ends when the other pane shows something: from then on the panes keep their widths.
    if (auto *other = qobject_cast<QStackedWidget *>(splitter->widget(1)))
        connect(other, &QStackedWidget::currentChanged, this, &ListPaneFit::keepPanes);
    fitLater();
}

bool ListPaneFit::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a column header starts the user's own arrangement of the columns: a drag of an edge, a move.
    if (auto *header = qobject_cast<QHeaderView *>(watched->parent());
        header && event->type() == QEvent::MouseButtonPress)
        leaveToUser(qobject_cast<QAbstractItemView *>(header->parentWidget()));
    else if (event->type() == QEvent::Show || (watched == m_splitter && event->type() == QEvent::Resize))
        fitLater();
    return QObject::eventFilter(watched, event);
}

// Once the layouts have placed the list: its margins in the pane are known then.
void ListPaneFit::fitLater()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        fit();
    });
}

QAbstractItemView *ListPaneFit::shownList() const
{
    QWidget *pane = m_splitter->widget(0);
    if (!pane)
        return nullptr;
    for (QAbstractItemView *list : pane->findChildren<QAbstractItemView *>()) {
        if (list->isVisibleTo(pane) && !qobject_cast<QHeaderView *>(list))
            return list;
    }
    return nullptr;
}

void ListPaneFit::watchModel(QAbstractItemModel *model)
{
    if (m_watchedModel == model)
        return;
    if (m_watchedModel)
        disconnect(m_watchedModel, nullptr, this, nullptr);
    m_watchedModel = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListPaneFit::fitLater);
    connect(model, &QAbstractItemModel::modelReset, this, &ListPaneFit::fitLater);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ListPaneFit::fitLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &ListPaneFit::fitLater);
}

void ListPaneFit::fit()
{
    QAbstractItemView *list = shownList();
    const int room = m_splitter->width() - m_splitter->handleWidth();
    if (!list || m_splitter->count() != 2 || !m_splitter->isVisible() || room <= 0)
        return;
    QHeaderView *header = ColumnWidths::columnHeader(list);
    const int margins = qMax(0, m_splitter->widget(0)->width() - list->width());
    // Restored widths that cut the titles of a list not fitted yet are no choice of the user's (a table saved while
    // it was never shown keeps its default widths): it gets the first look's fit, its panes included.
    // While the pane beside shows nothing, texts cut are no choice either. Its rows come in after that: it is fitted to
    // them as well.
    if (m_panesRestored && header && !m_settledLists.contains(list) && cutsColumns(list, header, otherPaneEmpty()))
        m_refitLists.insert(list);
    const bool refit = m_refitLists.contains(list) && !m_settledLists.contains(list);
    // Panes and columns as a user left them: only titles that the room can show whole are widened.
    if (m_panesRestored && !refit) {
        if (header && !m_settledLists.contains(list)) {
            header->viewport()->installEventFilter(this);
            widenCutTitles(list, header);
            // Rows that come in later may show texts cut beside the empty pane: they are looked at again.
            watchModel(list->model());
        }
        return;
    }
    // Once the panes are kept, only a list whose columns never saw its rows is fitted still.
    if (!refit && m_panesKept && m_settledLists.contains(list)) {
        watchModel(nullptr);
        return;
    }
    watchModel(list->model());
    const int width = m_panesKept && !refit ? m_splitter->widget(0)->width() : fitPanes(list, room, margins);
    if (header) {
        header->viewport()->installEventFilter(this);
        ColumnWidths::fitColumns(list, header, width - margins - ColumnWidths::chromeWidth(list));
    }
    // A list fitted anew is looked at again as long as the pane beside it shows nothing: its first row may be the
    // placeholder of rows still on their way, whose texts then come in wider.
    if (!refit && list->model() && list->model()->rowCount() > 0)
        m_settledLists.insert(list);
}

// Gives the list the width its columns need within the room and returns that width.
int ListPaneFit::fitPanes(const QAbstractItemView *list, int room, int margins)
{
    const int shown = m_splitter->widget(0)->width();
    const QHeaderView *header = ColumnWidths::columnHeader(list);
    const int needed = (header ? ColumnWidths::sectionsWidth(list, header) : list->sizeHintForColumn(0))
        + ColumnWidths::chromeWidth(list) + margins;
    // Rows come in over time: the list only widens, so that it does not jump back and forth with their texts.
    const int width = qBound(room / 2 + 1, qMax(needed, m_fitted ? shown : 0), room * 2 / 3);
    m_splitter->setSizes({ width, room - width });
    m_fitted = true;
    return width;
}

bool ListPaneFit::otherPaneEmpty() const
{
    // The side panes show their empty page first.
    const auto *other = qobject_cast<const QStackedWidget *>(m_splitter->widget(1));
    return other && other->currentIndex() == 0;
}

void ListPaneFit::keepPanes()
{
    m_panesKept = true;
    // A restored list fitted anew keeps that fit once the pane beside it shows something or the splitter is moved.
    m_settledLists.unite(m_refitLists);
}

void ListPaneFit::leaveToUser(const QAbstractItemView *list)
{
    keepPanes();
    m_settledLists.insert(list);
}
