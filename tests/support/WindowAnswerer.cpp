/*
 * Compares the windows shown now with a snapshot taken by start(), and records and closes the new
 * ones on a 20 ms timer. Whatever is already open at start() stays untouched, so start() has to
 * come before the code that opens the windows.
 */
#include "WindowAnswerer.h"

#include "support/ShownWindows.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

WindowAnswerer::WindowAnswerer()
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { closeNewWindows(); });
}

void WindowAnswerer::start(bool closingMenus)
{
    m_before = ShownWindows::all();
    m_closingMenus = closingMenus;
    m_closed.clear();
    m_shown.clear();
    m_timer.start();
}

void WindowAnswerer::stop()
{
    m_timer.stop();
}

void WindowAnswerer::closeNewWindows()
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && m_closingMenus) {
        m_shown.append({ QStringLiteral("QMenu"), QStringLiteral("%1 entries").arg(menu->actions().size()) });
        menu->close();
    }
    const QSet<QObject *> now = ShownWindows::all();
    for (QObject *object : now) {
        if (m_before.contains(object) || m_closed.contains(object) || qobject_cast<QMessageBox *>(object))
            continue;
        // Entered before closing, so a window that refuses to close is recorded once and not tried
        // again on the next tick.
        m_closed.insert(object);
        // Rejecting or closing may delete the window; the guarded pointer is tested before the raw
        // one is used again.
        QPointer<QObject> window(object);
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            m_shown.append({ QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle() });
            if (auto *dialog = qobject_cast<QDialog *>(widget)) {
                // Read before reject(), while the dialog still holds the answers it opened with.
                m_shown.last().answers = DialogAnswers::of(dialog);
                dialog->reject();
            }
            if (window && widget->isVisible())
                widget->close();
            m_shown.last().stayedOpen = window && widget->isVisible();
        } else if (auto *quick = qobject_cast<QWindow *>(object)) {
            m_shown.append({ QString::fromLatin1(quick->metaObject()->className()), quick->title() });
            quick->close();
            m_shown.last().stayedOpen = window && quick->isVisible();
        }
    }
}
