#pragma once

#include <QWidget>

// A plain area that reports presses of any mouse button and lets the style sheet draw its background.
class ClickableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget *parent = nullptr);

signals:
    void clicked(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Draws the style sheet's background, border and radius of a plain widget subclass, which QWidget leaves out.
void paintStyledBackground(QWidget *widget);
