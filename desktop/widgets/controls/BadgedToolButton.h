#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QToolButton>

// A tool button that paints a small badge with a short text (a count) over its icon or beside its text.
class BadgedToolButton : public QToolButton
{
public:
    enum BadgePosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    enum BadgeShape { Ellipse = 0, RoundedRect = 1 };

    explicit BadgedToolButton(QWidget *parent = nullptr);

    void setBadgeText(const QString &text);
    void setBadgeColors(const QColor &badge, const QColor &ring, const QColor &text);
    void setBadgeFontSize(int pointSize);
    void setBadgeVisible(bool visible);
    void setBadgePosition(int position);
    void setBadgeShape(int shape);

    QString badgeText() const { return m_text; }
    QRect badgeRect() const { return m_badgeRect; }
    QRect ringRect() const { return m_ringRect; }
    QRect textRect() const { return m_textRect; }
    bool isBadgeVisible() const { return m_visible; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateBadgeGeometry();
    void drawShape(QPainter &painter, const QRect &rect, int radius, bool rounded) const;

    QString m_text;
    QRect m_textRect;
    QRect m_badgeRect;
    QRect m_ringRect;
    QBrush m_badgeBrush;
    QBrush m_ringBrush;
    QFont m_font;
    QColor m_textColor = Qt::black;
    bool m_visible = false;
    // Callers that never choose keep the badge in its computed place, as a circle.
    int m_position = -1;
    int m_shape = Ellipse;
};
