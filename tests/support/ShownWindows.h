#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <QWindow>

// The windows a user sees: the shown top-level widgets (popups and tool tips aside) and the shown QML windows.
namespace ShownWindows {

inline QSet<QObject *> all()
{
    QSet<QObject *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip))
            shown.insert(widget);
    }
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->inherits("QQuickWindow"))
            shown.insert(window);
    }
    return shown;
}

// One window shown now that was not among those before, or null.
inline QObject *newOne(const QSet<QObject *> &before)
{
    const QSet<QObject *> now = all();
    for (QObject *window : now) {
        if (!before.contains(window))
            return window;
    }
    return nullptr;
}

} // namespace ShownWindows
