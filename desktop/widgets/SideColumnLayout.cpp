/*
 * Arranges a main and a side column either side by side or stacked. The choice is made in place()
 * alone, which heightForWidth calls to measure and setGeometry to lay out, so both come to the
 * same arrangement for the same width. place() uses both columns unchecked, so its callers return
 * early while one is missing.
 */
#include "SideColumnLayout.h"

SideColumnLayout::SideColumnLayout(QLayout *main, QLayout *side, int spacing)
    : m_spacing(spacing)
{
    // place() divides the whole rectangle it is given and subtracts no margins, which fits only
    // margins of zero.
    setContentsMargins(0, 0, 0, 0);
    // addItem fills the main slot first, so the order of this list decides which column is which.
    for (QLayout *column : { main, side }) {
        addChildLayout(column);
        addItem(column);
    }
}

SideColumnLayout::~SideColumnLayout()
{
    // takeAt moves the side column up into the first slot, so taking index 0 until it gives null
    // deletes both.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void SideColumnLayout::setMainWidthBeside(std::function<int()> width)
{
    // The function is called in every place(), while measuring too, so whatever it captures must
    // outlive its use here. The layout is invalidated for a new function, not when the function's
    // result changes.
    m_mainWidthBeside = std::move(width);
    invalidate();
}

void SideColumnLayout::addItem(QLayoutItem *item)
{
    if (!m_main)
        m_main = item;
    else if (!m_side)
        m_side = item;
    else
        qWarning("SideColumnLayout: a third column is left out");
}

QLayoutItem *SideColumnLayout::itemAt(int index) const
{
    const QList<QLayoutItem *> items { m_main, m_side };
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem *SideColumnLayout::takeAt(int index)
{
    QLayoutItem *taken = itemAt(index);
    // The side slot is filled only while the main slot is, so a column left alone always becomes
    // the main one.
    if (taken == m_main) {
        m_main = m_side;
        m_side = nullptr;
    } else if (taken == m_side) {
        m_side = nullptr;
    }
    return taken;
}

int SideColumnLayout::count() const
{
    return (m_main ? 1 : 0) + (m_side ? 1 : 0);
}

int SideColumnLayout::heightAt(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

SideColumnLayout::Placement SideColumnLayout::place(const QRect &area) const
{
    const int sideWidth = qMin(m_side->sizeHint().width(), area.width());
    const int mainWidth = area.width() - sideWidth - m_spacing;
    const int besideWidth = m_mainWidthBeside ? m_mainWidthBeside() : 0;
    // With a side column of 200, a spacing of 10 and a main column that needs 400, a width of 800
    // leaves 590 and both stand side by side; a width of 600 leaves 390, so they stack.
    if (mainWidth >= qMax(m_main->minimumSize().width(), besideWidth)) {
        const int height = qMax(heightAt(m_main, mainWidth), heightAt(m_side, sideWidth));
        // Both columns get the same height, that of the taller one or of the area if that is more.
        return { QRect(area.left(), area.top(), mainWidth, qMax(height, area.height())),
            QRect(area.left() + mainWidth + m_spacing, area.top(), sideWidth, qMax(height, area.height())) };
    }
    const int mainHeight = heightAt(m_main, area.width());
    const int sideTop = area.top() + mainHeight + m_spacing;
    // The side column reaches down to the bottom of the area. When heightForWidth measures with a
    // height of 0 that remainder is negative, so the column's own height counts.
    return { QRect(area.left(), area.top(), area.width(), mainHeight),
        QRect(area.left(), sideTop, sideWidth, qMax(heightAt(m_side, sideWidth), area.bottom() + 1 - sideTop)) };
}

QSize SideColumnLayout::sizeHint() const
{
    if (!m_main || !m_side)
        return {};
    const QSize main = m_main->sizeHint();
    const QSize side = m_side->sizeHint();
    return { main.width() + m_spacing + side.width(), qMax(main.height(), side.height()) };
}

QSize SideColumnLayout::minimumSize() const
{
    if (!m_main || !m_side)
        return {};
    // The height at the least width would stack both columns: a page given that height at a width that holds them
    // side by side spreads the surplus between its rows. The height that a width needs is its height for width.
    const QSize main = m_main->minimumSize();
    const QSize side = m_side->minimumSize();
    return { qMax(main.width(), side.width()), qMax(main.height(), side.height()) };
}

Qt::Orientations SideColumnLayout::expandingDirections() const
{
    return Qt::Horizontal | (m_main ? m_main->expandingDirections() : Qt::Orientations());
}

bool SideColumnLayout::hasHeightForWidth() const
{
    return true;
}

int SideColumnLayout::heightForWidth(int width) const
{
    if (!m_main || !m_side)
        return 0;
    const Placement placement = place(QRect(0, 0, width, 0));
    // QRect::bottom() is the last row inside, hence the 1. Stacked, a main column of 300, a
    // spacing of 10 and a side column of 120 end at row 429, which makes a height of 430.
    return qMax(placement.main.bottom(), placement.side.bottom()) + 1;
}

void SideColumnLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (!m_main || !m_side)
        return;
    const Placement placement = place(rect);
    m_main->setGeometry(placement.main);
    m_side->setGeometry(placement.side);
}
