#include "KeyboardMenuFocus.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>
#include <QWindow>

namespace {

QAction *firstEntry(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            return action;
    }
    return nullptr;
}

// How long a menu that has shown may wait for the keyboard before its entry becomes active without it.
constexpr int FocusWaitMs = 150;

} // namespace

KeyboardMenuFocus::KeyboardMenuFocus(QObject *parent)
    : QObject(parent)
{ }

bool KeyboardMenuFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_lastInputFromKeyboard = true;
        break;
    case QEvent::ContextMenu:
        // The window system hands over the Menu key's request for a context menu ahead of the key itself.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard)
            m_lastInputFromKeyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        // A move Qt makes up itself (as a widget appears under the pointer) is no input of the user's.
        if (event->spontaneous())
            m_lastInputFromKeyboard = false;
        break;
    case QEvent::Show:
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            m_opening = nullptr;
            if (m_lastInputFromKeyboard && !menu->activeAction())
                activateFirstEntrySoon(menu);
        }
        break;
    case QEvent::FocusIn:
        if (m_opening && watched == m_opening->windowHandle()) {
            activateFirstEntry(m_opening.data());
            m_opening = nullptr;
        }
        break;
    default:
        break;
    }
    return false;
}

void KeyboardMenuFocus::activateFirstEntrySoon(QMenu *menu)
{
    m_opening = menu;
    QTimer::singleShot(FocusWaitMs, menu, [menu] { activateFirstEntry(menu); });
}

void KeyboardMenuFocus::activateFirstEntry(QMenu *menu)
{
    // The menu handles its own showing first: an entry made active before that opens its submenu at once.
    QTimer::singleShot(0, menu, [menu] {
        if (!menu->isVisible() || menu->activeAction())
            return;
        QAction *first = firstEntry(menu);
        if (!first)
            return;
        menu->setActiveAction(first);
        // An entry that is a control (a picker, a check box) takes the keyboard, as when the keyboard reaches it
        // in the menu: a picker opened by Space had the keyboard nowhere, and a screen reader read nothing of it.
        const auto *control = qobject_cast<QWidgetAction *>(first);
        QWidget *widget = control ? control->defaultWidget() : nullptr;
        if (widget && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
            widget->setFocus(Qt::TabFocusReason);
    });
}

#include "moc_KeyboardMenuFocus.cpp"
