#pragma once

#include <QPixmap>
#include <QWidget>

// A priority of 1 to 5 as five stars; when editable, a click on a star sets it, with a preview while hovering, and
// so do the arrow keys, Home and End while it has the focus.
class PriorityWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LowestPriority = 1;
    static constexpr int HighestPriority = 5;

    explicit PriorityWidget(QWidget *parent = nullptr);

    void setPriority(int priority);
    int priority() const { return m_priority; }
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    // Switches to the 11-pixel stars for good.
    void useSmallStars();
    int starSize() const { return m_starSize; }
    // The number of stars drawn full right now (the hover preview included).
    int shownPriority() const;
    // Sets the priority as the user's choice: kept within 1 to 5, and told when it changes.
    void choose(int priority);

    QSize sizeHint() const override;

signals:
    void priorityChanged(int newPriority);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void loadStarPixmaps();
    int starAt(const QPoint &point) const;

    bool m_editable = true;
    bool m_smallStars = false;
    QPixmap m_emptyStar;
    QPixmap m_fullStar;
    int m_starSize = 16;
    int m_priority = 0;
    int m_hoverPriority = -1;
};
