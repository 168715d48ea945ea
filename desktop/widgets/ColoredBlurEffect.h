#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Covers the widget's picture with a translucent dark blue and blurs it: the look of a window that a modal
// dialog blocks.
class ColoredBlurEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit ColoredBlurEffect(QObject *parent = nullptr);
    ~ColoredBlurEffect() override = default;

    QRectF boundingRectFor(const QRectF &rect) const override;

    // On while a modal window blocks the effect's window, off again once it is unblocked.
    void followWindowBlocking(const QEvent *event);

    qreal blurRadius() const { return m_blurRadius; }
    QColor tintColor() const { return m_tintColor; }

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_blurRadius = 4.0;
    QColor m_tintColor;
};
