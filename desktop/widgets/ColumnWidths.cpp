#include "ColumnWidths.h"

#include "UiHelpers.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTreeView>
#include <QVariant>
#include <numeric>

namespace ColumnWidths {

QHeaderView *columnHeader(const QAbstractItemView *list)
{
    if (const auto *table = qobject_cast<const QTableView *>(list))
        return table->horizontalHeader();
    if (const auto *tree = qobject_cast<const QTreeView *>(list))
        return tree->isHeaderHidden() ? nullptr : tree->header();
    return nullptr;
}

int titleWidth(const QHeaderView *header, int logical)
{
    const QAbstractItemModel *model = header->model();
    if (!model || !model->headerData(logical, header->orientation(), Qt::DisplayRole).toString().isEmpty())
        return header->sectionSizeHint(logical);
    const QVariant decoration = model->headerData(logical, header->orientation(), Qt::DecorationRole);
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = logical;
    option.orientation = header->orientation();
    option.icon
        = decoration.canConvert<QIcon>() ? qvariant_cast<QIcon>(decoration) : QIcon(qvariant_cast<QPixmap>(decoration));
    const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    return qMin(size.width(), header->sectionSizeHint(logical));
}

int leastWidth(const QHeaderView *header, int logical)
{
    const int title = titleWidth(header, logical);
    return isStretchedSection(header, logical) ? qMax(title, header->defaultSectionSize()) : title;
}

int neededWidth(const QAbstractItemView *list, const QHeaderView *header, int logical)
{
    return qMax(list->sizeHintForColumn(logical), leastWidth(header, logical));
}

int titlesWidth(const QHeaderView *header)
{
    int width = 0;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (!header->isSectionHidden(logical))
            width += leastWidth(header, logical);
    }
    return width;
}

int sectionsWidth(const QAbstractItemView *list, const QHeaderView *header)
{
    int width = 0;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (!header->isSectionHidden(logical))
            width += neededWidth(list, header, logical);
    }
    return width;
}

int chromeWidth(const QAbstractItemView *list)
{
    int width = 2 * list->frameWidth();
    if (const auto *table = qobject_cast<const QTableView *>(list); table && !table->verticalHeader()->isHidden())
        width += table->verticalHeader()->width();
    if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    return width;
}

namespace {

// Grows the least widths of the columns served first towards what they need, in their order, with the room the least
// widths of all leave.
void serveFirst(
    const QList<int> &sections, const QList<int> &needed, QList<int> &least, int room, const QList<int> &servedFirst)
{
    int spare = room - std::accumulate(least.cbegin(), least.cend(), 0);
    for (int logical : servedFirst) {
        const int i = int(sections.indexOf(logical));
        if (i < 0 || spare <= 0)
            continue;
        const int grown = qMin(qMax(0, needed.at(i) - least.at(i)), spare);
        least[i] += grown;
        spare -= grown;
    }
}

} // namespace

void fitColumns(const QAbstractItemView *list, QHeaderView *header, int room, const QList<int> &servedFirst)
{
    QList<int> sections;
    QList<int> needed;
    QList<int> titles;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionResizeMode(logical) != QHeaderView::Interactive)
            continue;
        sections << logical;
        // No section is made narrower than the header allows.
        needed << qMax(neededWidth(list, header, logical), header->minimumSectionSize());
        titles << qMax(leastWidth(header, logical), header->minimumSectionSize());
    }
    if (sections.isEmpty())
        return;
    // Titles wider together than the room give way too, the longest first, rather than pushing the list into a
    // sideways scroll; they are elided then.
    if (std::accumulate(titles.cbegin(), titles.cend(), 0) > room) {
        for (int i = 0; i < sections.size(); ++i) {
            // A stretched section keeps its size from before it was stretched (see leastWidth).
            const int floor = isStretchedSection(header, sections.at(i)) ? header->defaultSectionSize()
                                                                         : header->minimumSectionSize();
            titles[i] = qMin(titles.at(i), floor);
        }
        header->setTextElideMode(Qt::ElideRight);
    }
    serveFirst(sections, needed, titles, room, servedFirst);
    // The widest texts give way first, so that every column keeps its title and as much of its texts as the room
    // allows; nothing is cut while the columns fit.
    const QList<int> widths = sharedWidths(needed, titles, room);
    for (int i = 0; i < sections.size(); ++i) {
        if (!isStretchedSection(header, sections.at(i)))
            header->resizeSection(sections.at(i), widths.at(i));
    }
}

} // namespace ColumnWidths
