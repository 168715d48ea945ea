#include "ContextMenuKey.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool isShiftF10(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

} // namespace

ContextMenuKey::ContextMenuKey(QObject *parent)
    : QObject(parent)
{ }

bool ContextMenuKey::eventFilter(QObject *watched, QEvent *event)
{
    if (!isShiftF10(event) || !watched->isWidgetType())
        return false;
    QWindow *window = static_cast<QWidget *>(watched)->window()->windowHandle();
    if (!window)
        return false;
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint(), Qt::NoModifier);
    QCoreApplication::sendEvent(window, &request);
    return true;
}

#include "moc_ContextMenuKey.cpp"
