#pragma once

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QPixmap>
#include <functional>

// A table header with flat sections, a hover colour, a drag handle that is the only place a section can be moved
// from, left-aligned elided titles, sort arrows and cursors that show what a press will do.
class CustomHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    struct HoverState
    {
        int section = -1;
        bool overDragIcon = false;
        bool overResizeHandle = false;
        bool operator==(const HoverState &other) const
        {
            return section == other.section && overDragIcon == other.overDragIcon
                && overResizeHandle == other.overResizeHandle;
        }
        bool operator!=(const HoverState &other) const { return !(*this == other); }
    };

    CustomHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setSortablePredicate(std::function<bool(int)> predicate);
    // Titles wider than their section go onto a second line instead of being elided; a section then needs only the
    // width of its widest piece between the places a line may break (spaces, hyphens).
    void setTitlesWrap(bool wrap);
    bool isSectionSortable(int logicalIndex) const;

    QRect dragIconRect(int logicalIndex) const;
    QRect textRect(int logicalIndex) const;
    QRect sortIconRect(int logicalIndex) const;
    bool isOnResizeHandle(int logicalIndex, const QPoint &position) const;
    HoverState hoverState() const { return m_hover; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void updateHoverState(QMouseEvent *event);
    void updateCursor(QMouseEvent *event);
    QString title(int logicalIndex) const;
    int titleAdvance(int logicalIndex) const;
    void repaintSection(int logicalIndex);

    HoverState m_hover;
    QPixmap m_dragIcon;
    QPixmap m_sortHintIcon;
    QPixmap m_ascendingIcon;
    QPixmap m_descendingIcon;
    QBrush m_backgroundBrush;
    QBrush m_hoverBrush;
    QColor m_textColor;
    std::function<bool(int)> m_sortable;
    QColor m_lineColor;
    bool m_titlesWrap = false;
};
