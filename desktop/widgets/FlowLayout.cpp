/*
 * Flows items into lines and computes the height they take. arrange does both jobs: it walks the
 * items once to learn the line heights and again to place them, or only to measure. Spacing comes
 * from the constructor's values, then from the parent's style or the parent layout, and last from
 * the style's spacing between two push buttons. addItem marks the items that arrange later centres
 * in their line.
 */
#include "FlowLayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : ArrangedLayout(parent)
    , m_hSpacing(hSpacing)
    , m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : FlowLayout(nullptr, margin, hSpacing, vSpacing)
{ }

int FlowLayout::horizontalSpacing() const
{
    // Zero is a spacing of its own; a negative value, the default, asks the parent at each call,
    // so a change of style is followed.
    return m_hSpacing >= 0 ? m_hSpacing : styleSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpacing >= 0 ? m_vSpacing : styleSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::styleSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // The parent of a layout is either a widget or another layout, which makes this cast valid.
    return static_cast<QLayout *>(owner)->spacing();
}

QList<QWidget *> FlowLayout::widgets() const
{
    QList<QWidget *> result;
    for (QLayoutItem *item : items()) {
        if (QWidget *widget = item->widget())
            result.append(widget);
    }
    return result;
}

QList<QWidget *> FlowLayout::widgetsWithProperty(const QString &name) const
{
    const QByteArray key = name.toUtf8();
    QList<QWidget *> result;
    for (QWidget *widget : widgets()) {
        // Having the property is enough: a widget whose value is false is listed too.
        if (widget->property(key.constData()).isValid())
            result.append(widget);
    }
    return result;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    // An item without an alignment ends up with exactly AlignVCenter, which arrange tests for. One
    // added with AlignTop carries both flags, fails that test and stays at the top of its line.
    item->setAlignment(item->alignment() | Qt::AlignVCenter);
    ArrangedLayout::addItem(item);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (const QLayoutItem *item : items())
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    // The height belongs to the width of the widest item, where the flow has the most lines.
    size.setHeight(heightForWidth(size.width()));
    return size;
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

int FlowLayout::itemSpacing(const QLayoutItem *item, int ownSpacing, Qt::Orientation orientation) const
{
    // -1 means that neither the constructor nor the parent named a spacing.
    if (ownSpacing != -1)
        return ownSpacing;
    // Every user adds widgets; an item without one falls back to the application style.
    const QWidget *widget = item->widget();
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

// A hidden widget takes no place in the flow, nor the spacing after it. Spacer items are kept: they are placed on
// purpose.
bool FlowLayout::isHiddenWidget(const QLayoutItem *item)
{
    return item->widget() && item->isEmpty();
}

// An item wider than a whole line is narrowed to it, down to its least width, and takes the height it needs there.
QSize FlowLayout::placedSize(const QLayoutItem *item, int lineWidth)
{
    QSize size = item->sizeHint();
    if (size.width() <= lineWidth)
        return size;
    // In a line of 200, an item with a hint of 300 and a least width of 80 becomes 200 wide; with
    // a least width of 250 it stays 250 and runs past the edge.
    size.setWidth(qMax(lineWidth, item->minimumSize().width()));
    if (item->hasHeightForWidth())
        size.setHeight(item->heightForWidth(size.width()));
    return size;
}

int FlowLayout::arrange(const QRect &rect, bool measuring) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    const int right = area.x() + area.width() - 1;
    const int ownH = horizontalSpacing();
    const int ownV = verticalSpacing();

    // First pass: the height of every line, so that items can be centred in theirs.
    QList<int> lineHeights;
    int x = area.x();
    int h = 0;
    for (const QLayoutItem *item : items()) {
        if (isHiddenWidget(item))
            continue;
        const QSize hint = placedSize(item, area.width());
        const int sx = itemSpacing(item, ownH, Qt::Horizontal);
        // The test of h keeps the first item of a line in place however wide it is, so no empty
        // line precedes it. With an area of 200 from x = 0, items 90 wide and a spacing of 10, the
        // third item would end at 290 and starts a new line.
        if (x + hint.width() > right && h > 0) {
            lineHeights.append(h);
            x = area.x();
            h = 0;
        }
        x += hint.width() + sx;
        h = qMax(h, hint.height());
    }
    // The last line has no break after it to record its height.
    lineHeights.append(h);

    x = area.x();
    int y = area.y();
    h = 0;
    int line = 0;
    for (QLayoutItem *item : items()) {
        if (isHiddenWidget(item))
            continue;
        const QSize hint = placedSize(item, area.width());
        const int sx = itemSpacing(item, ownH, Qt::Horizontal);
        const int sy = itemSpacing(item, ownV, Qt::Vertical);
        // This must break exactly where the first pass did, as line indexes the heights gathered
        // there.
        if (x + hint.width() > right && h > 0) {
            x = area.x();
            // The gap between two lines is the vertical spacing of the item that opens the lower
            // one.
            y += h + sy;
            h = 0;
            ++line;
        }
        if (!measuring) {
            int itemY = y;
            if (item->alignment() == Qt::AlignVCenter)
                itemY = y + lineHeights.at(line) / 2 - hint.height() / 2;
            item->setGeometry(QRect(QPoint(x, itemY), hint));
        }
        x += hint.width() + sx;
        h = qMax(h, hint.height());
    }
    // y began below the top margin, so the result holds both margins; with no visible items it is
    // just their sum.
    return y + h - rect.y() + margins.bottom();
}
