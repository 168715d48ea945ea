#include "HeaderTitleTips.h"

#include "ApplicationFilter.h"
#include "UiHelpers.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QRect>
#include <QToolTip>

namespace {

QString sectionData(const QHeaderView *header, int logical, int role)
{
    return header->model()->headerData(logical, header->orientation(), role).toString();
}

// Whether the section shows less than its title.
bool titleCut(const QHeaderView *header, int logical)
{
    return !sectionData(header, logical, Qt::DisplayRole).isEmpty()
        && header->sectionSize(logical) < header->sectionSizeHint(logical);
}

} // namespace

void HeaderTitleTips::install()
{
    static QPointer<HeaderTitleTips> installed;
    installApplicationFilter(installed, [] { return new HeaderTitleTips; });
}

bool HeaderTitleTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *header = qobject_cast<QHeaderView *>(watched->parent());
    if (!header || header->viewport() != watched || !header->model())
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    const int logical = header->logicalIndexAt(help->pos());
    if (logical < 0 || !sectionData(header, logical, Qt::ToolTipRole).isEmpty() || !titleCut(header, logical))
        return false;
    // Column titles can be server texts (a channel's name): shown as typed, never as markup. The tip goes once the
    // pointer leaves the section.
    const QRect section(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), header->height());
    QToolTip::showText(
        help->globalPos(), plainToolTip(sectionData(header, logical, Qt::DisplayRole)), header->viewport(), section);
    return true;
}
