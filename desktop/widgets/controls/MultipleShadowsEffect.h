#pragma once

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QList>
#include <QPointF>

// One soft shadow of a stack.
struct Shadow
{
    double blurRadius = 0;
    QPointF offset;
    QColor color;
};

// Paints an ordered stack of soft shadows under a widget, then the widget on top.
class MultipleShadowsEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT
public:
    explicit MultipleShadowsEffect(QObject *parent = nullptr);
    ~MultipleShadowsEffect() override;

    void addShadow(const Shadow &shadow);
    QList<Shadow> shadows() const { return m_shadows; }
    QRectF boundingRectFor(const QRectF &sourceRect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QList<Shadow> m_shadows;
};
