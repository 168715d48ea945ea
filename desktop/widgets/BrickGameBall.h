#pragma once

#include <QImage>
#include <QRect>

// The ball of the hidden brick game: the product's signet, moving one step per game tick over a field 300 pixels
// wide and bouncing off its left, right and top edges. The game finds the other collisions itself.
class BrickGameBall
{
public:
    BrickGameBall();
    ~BrickGameBall();

    void reset();
    void move();
    // Puts the ball's top-left corner at a point of the field, where a test or a replay needs it.
    void moveTo(const QPoint &topLeft) { m_rect.moveTo(topLeft); }

    double horizontalDirection() const { return m_horizontalDirection; }
    void setHorizontalDirection(double direction) { m_horizontalDirection = direction; }
    double verticalDirection() const { return m_verticalDirection; }
    void setVerticalDirection(double direction) { m_verticalDirection = direction; }
    const QImage &image() const { return m_image; }
    QRect rect() const { return m_rect; }

private:
    double m_horizontalDirection = 1.0;
    double m_verticalDirection = -1.0;
    QImage m_image;
    QRect m_rect;
};
