/*
 * Keeps the items in order and leaves placing and measuring them to arrange(), which a subclass
 * supplies.
 */
#include "desktop/widgets/ArrangedLayout.h"

ArrangedLayout::ArrangedLayout(QWidget *parent)
    : QLayout(parent)
{ }

ArrangedLayout::~ArrangedLayout()
{
    // The layout owns the items it still holds; one removed by takeAt() belongs to the caller.
    qDeleteAll(m_items);
}

void ArrangedLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *ArrangedLayout::itemAt(int index) const
{
    // Out of range this gives null, which ends Qt's own walk over a layout.
    return m_items.value(index);
}

QLayoutItem *ArrangedLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int ArrangedLayout::count() const
{
    return int(m_items.size());
}

void ArrangedLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, false);
}

bool ArrangedLayout::hasHeightForWidth() const
{
    return true;
}

int ArrangedLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), true);
}
