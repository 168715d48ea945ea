/*
 * Draws each row as a fixed icon followed by the item's text, over a background that depends on
 * the row's state. The constructor picks the map or report icon once, and every row painted by
 * this delegate reuses that pixmap.
 */
#include "MapOrReportItemDelegate.h"

#include "ToolkitResources.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QIcon>
#include <QPainter>

MapOrReportItemDelegate::MapOrReportItemDelegate(bool isReport, QObject *parent)
    : BaseDelegate(parent)
{
    // The icon is read from these resources right below, so they have to be registered first.
    initToolkitResources();
    // The light theme's dark outline all but vanishes on the dark list; the dark theme draws it light.
    const QString icon = themedIconPath(
        isReport ? QStringLiteral(":/svg/report_item_icon") : QStringLiteral(":/svg/map_item_icon"));
    itemIcon = QIcon(icon).pixmap(iconSize, iconSize, QIcon::Normal, QIcon::Off);
}

void MapOrReportItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Selection wins over focus, and focus over hover: a selected row under the pointer shows only
    // the highlight.
    if (selected || option.state.testFlag(QStyle::State_HasFocus)) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(selected ? option.palette.highlight() : QBrush(focusColor));
        painter->drawRect(row);
        painter->restore();
    } else if (option.state.testFlag(QStyle::State_MouseOver)) {
        painter->fillRect(row, hoverColor);
    }

    painter->save();
    // From here on coordinates count from the row's top left corner; restore() undoes the shift
    // for the next row.
    painter->translate(row.topLeft());
    const QRect inner = QRect(0, 0, row.width(), row.height()).adjusted(margin, margin, -margin, -margin);
    const QRect icon(inner.left(), inner.center().y() - iconSize / 2, iconSize, iconSize);
    painter->drawPixmap(icon, itemIcon);
    const QString text = index.data().toString();
    // Since the measured rectangle starts at the left margin, right() includes it: with a margin
    // of 4, a text 50 wide gives 53.
    const int textWidth = QFontMetrics(labelFont).boundingRect(inner, Qt::AlignLeft | Qt::AlignVCenter, text).right();
    painter->setFont(labelFont);
    if (selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    painter->drawText(QRect(icon.right() + margin, inner.top(), textWidth, inner.height()), Qt::AlignVCenter, text);
    painter->restore();
}

// Measures in labelFont, as paint() does, and ignores the view's option and its font.
QSize MapOrReportItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QRect bounds = QFontMetrics(labelFont).boundingRect(index.data().toString());
    return { bounds.width() + iconSize + 2 * margin, bounds.height() + 2 * margin };
}
