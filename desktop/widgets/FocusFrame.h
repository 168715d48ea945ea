#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The frame in the focus colour around the control that has the keyboard focus, for every control that shows no
// focus of its own (tool buttons, pages, trees and lists, navigation entries): a keyboard user sees at each Tab
// where it went. One frame serves the whole application; it is drawn over the control's parent, follows the
// control as it moves, and lets every mouse event through.
class FocusFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    // Makes the application show the frame from now on; safe to call more than once.
    static void install();
    // Whether the control draws its focus itself, so that a frame around it would be a second one.
    static bool showsItsOwnFocus(const QWidget *widget);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QWidget *target() const { return m_target; }

    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusFrame();
    void follow(QWidget *widget);
    void release();
    void place();

    QPointer<QWidget> m_target;
    QColor m_color;
};
