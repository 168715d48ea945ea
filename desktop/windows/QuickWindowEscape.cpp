/*
 * Filters the key presses of one window: a plain Escape is swallowed and sent again as a copy,
 * whose accepted flag then decides about closing.
 */
#include "QuickWindowEscape.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

QuickWindowEscape::QuickWindowEscape(QWindow *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool QuickWindowEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || m_offering)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
    QKeyEvent offered(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
    // A new event starts out accepted, so without this an unused Escape would look handled and the
    // window would stay open.
    offered.setAccepted(false);
    m_offering = true;
    QCoreApplication::sendEvent(m_window, &offered);
    m_offering = false;
    if (!offered.isAccepted())
        m_window->close();
    return true;
}

#include "moc_QuickWindowEscape.cpp"
