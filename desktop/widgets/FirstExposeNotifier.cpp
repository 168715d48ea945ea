/*
 * Waits for a window's Expose event by filtering its native handle, then emits a queued signal
 * once and deletes itself. A window that is already exposed, or has no handle yet, takes the same
 * path at once.
 */
#include "FirstExposeNotifier.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstExposeNotifier::FirstExposeNotifier(QWidget *window)
    : QObject(window)
{ }

void FirstExposeNotifier::whenExposed(QWidget *window, QObject *context, const std::function<void()> &done)
{
    auto *notifier = new FirstExposeNotifier(window);
    // Queued: the exposure's own paint comes first.
    connect(notifier, &FirstExposeNotifier::exposed, context, done, Qt::QueuedConnection);
    QWindow *handle = window->windowHandle();
    if (handle && !handle->isExposed())
        handle->installEventFilter(notifier);
    else
        notifier->notify();
}

bool FirstExposeNotifier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        auto *handle = qobject_cast<QWindow *>(watched);
        if (handle && handle->isExposed()) {
            // The deletion is deferred, so a further Expose could still arrive; without the filter
            // it cannot emit twice.
            handle->removeEventFilter(this);
            notify();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstExposeNotifier::notify()
{
    emit exposed();
    deleteLater();
}
