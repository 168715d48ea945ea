#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

// Walks a Qt Quick window once round with Tab, from where the keyboard is, and names the stops that look the same
// with the keyboard on them as after it left: a keyboard user could not see that Tab reached them. The style draws
// no focus on several of the client's controls, so each must show a mark of its own.
inline QStringList stopsShowingNoFocus(QQuickWindow *window, int mostStops = 40)
{
    QStringList unmarked;
    QQuickItem *const first = window->activeFocusItem();
    QQuickItem *stop = first;
    QImage before = window->grabWindow();
    for (int step = 0; stop && step < mostStops; ++step) {
        // The mark may be drawn on the edge of the control.
        const QRect area = stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height()))
                               .toAlignedRect()
                               .adjusted(-2, -2, 2, 2)
                               .intersected(QRect(QPoint(), window->size()));
        const QRect pixels(area.topLeft() * window->devicePixelRatio(), area.size() * window->devicePixelRatio());
        QTest::keyClick(window, Qt::Key_Tab);
        const QImage after = window->grabWindow();
        if (before.copy(pixels) == after.copy(pixels))
            unmarked << (stop->objectName().isEmpty() ? QString::fromLatin1(stop->metaObject()->className())
                                                      : stop->objectName());
        stop = window->activeFocusItem();
        before = after;
        if (stop == first)
            break;
    }
    return unmarked;
}
