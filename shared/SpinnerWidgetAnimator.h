#pragma once

#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <array>

class QPainter;
class QVariantAnimation;

// A ring of four coloured quarter arcs turning clockwise once every 1.5 seconds. It paints into any painter, so a
// widget, a button or a view's viewport can show the same busy indicator.
class SpinnerWidgetAnimator : public QObject
{
    Q_OBJECT
public:
    SpinnerWidgetAnimator(bool large, QObject *parent);
    SpinnerWidgetAnimator(int size, QObject *parent);
    ~SpinnerWidgetAnimator() override;

    void paint(QPainter *painter);
    void setCenter(const QPointF &center);
    void start();
    void stop();
    bool isRunning() const;

    double angle() const { return m_angle; }
    QRectF arcRect() const { return m_arcRect; }
    QPointF center() const { return QPointF(m_centerX, m_centerY); }
    QPen pen(int arc) const { return m_pens.at(arc); }

signals:
    void frameChanged();

public slots:
    void valueChanged(const QVariant &value);

private:
    void setUp(int side, int penWidth);

    double m_angle = 0;
    double m_span = 1440;
    double m_centerX = 0;
    double m_centerY = 0;
    std::array<double, 4> m_startAngles { { 0, 1440, 2880, 4320 } };
    QVariantAnimation *m_animation = nullptr;
    std::array<QPen, 4> m_pens;
    QRectF m_arcRect;
};
