#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>

class QWidget;
class QWindow;

// Keeps every top-level window and dialog of the application inside the available area of its screen, its title bar
// on the screen. One filter on the application fits each window as it shows, before the window manager first places
// it (with the frame the other windows have), and again once its own frame is known. A window whose least size is
// larger than the room shrinks to it, its contents then scrolling inside.
class WindowScreenFit : public QObject
{
    Q_OBJECT
public:
    // Makes the application fit its windows from now on; safe to call more than once.
    static void install();

    // Sizes and places the window inside its screen's available area, as the filter does when it shows.
    static void fit(QWidget *window);
    static void fit(QWindow *window);
    // The top left corner of the frame that puts the whole frame inside the area, as near to where it is as can be.
    static QPoint framePositionWithin(const QRect &frame, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowScreenFit() = default;

    // Windows shown whose frame the window manager has not told yet.
    QSet<QWindow *> m_awaitingFrame;
};
