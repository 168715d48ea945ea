#include "ListPaneFit.h"

#include "UiHelpers.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

namespace {

QHeaderView *columnHeader(const QAbstractItemView *list)
{
    if (const auto *table = qobject_cast<const QTableView *>(list))
        return table->horizontalHeader();
    if (const auto *tree = qobject_cast<const QTreeView *>(list))
        return tree->isHeaderHidden() ? nullptr : tree->header();
    return nullptr;
}

// Columns narrower than their texts or titles get that width: a wider list alone would only widen the last one.
void widenCutColumns(const QAbstractItemView *list, QHeaderView *header)
{
    widenSections(header, [list, header](int logical) {
        return qMax(list->sizeHintForColumn(logical), header->sectionSizeHint(logical));
    });
}

int sectionsWidth(const QAbstractItemView *list, const QHeaderView *header)
{
    int width = 0;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const int own
            = isStretchedSection(header, logical) ? header->sectionSizeHint(logical) : header->sectionSize(logical);
        width += qMax(own, list->sizeHintForColumn(logical));
    }
    return width;
}

} // namespace

ListPaneFit::ListPaneFit(QSplitter *splitter)
    : QObject(splitter)
    , m_splitter(splitter)
{
    splitter->installEventFilter(this);
    connect(splitter, &QSplitter::splitterMoved, this, &ListPaneFit::stop);
    // The first look ends when the other pane shows something: from then on the panes keep their widths.
    if (auto *other = qobject_cast<QStackedWidget *>(splitter->widget(1)))
        connect(other, &QStackedWidget::currentChanged, this, &ListPaneFit::stop);
    fitLater();
}

int ListPaneFit::columnsWidth(const QAbstractItemView *list)
{
    const QHeaderView *header = columnHeader(list);
    int width = header ? sectionsWidth(list, header) : list->sizeHintForColumn(0);
    if (const auto *table = qobject_cast<const QTableView *>(list); table && !table->verticalHeader()->isHidden())
        width += table->verticalHeader()->width();
    if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    return width + 2 * list->frameWidth();
}

bool ListPaneFit::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_done && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        fitLater();
    return QObject::eventFilter(watched, event);
}

// Once the layouts have placed the list: its margins in the pane are known then.
void ListPaneFit::fitLater()
{
    if (m_pending || m_done)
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
    if (m_done || !list || m_splitter->count() != 2 || !m_splitter->isVisible() || room <= 0)
        return;
    watchModel(list->model());
    if (QHeaderView *header = columnHeader(list))
        widenCutColumns(list, header);
    const int shown = m_splitter->widget(0)->width();
    const int margins = qMax(0, shown - list->width());
    // Rows come in over time: the list only widens, so that it does not jump back and forth with their texts.
    const int width = qMin(qMax(columnsWidth(list) + margins, m_fitted ? shown : 0), room * 2 / 3);
    m_splitter->setSizes({ width, room - width });
    m_fitted = true;
}

void ListPaneFit::stop()
{
    m_done = true;
}
