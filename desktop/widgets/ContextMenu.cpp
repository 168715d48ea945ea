#include "desktop/widgets/ContextMenu.h"

#include <QEvent>

ContextMenu::ContextMenu(QWidget *parent)
    : QMenu(parent)
    , m_root(this)
{ }

ContextMenu::ContextMenu(const QString &title, ContextMenu *parent)
    : QMenu(title, parent)
    , m_root(parent->m_root)
{ }

ContextMenu *ContextMenu::addSubmenu(const QString &title)
{
    auto *submenu = new ContextMenu(title, this);
    addMenu(submenu);
    return submenu;
}

bool ContextMenu::event(QEvent *event)
{
    // A deletion asked for by others while an event is in hand waits as well.
    if (event->type() == QEvent::DeferredDelete) {
        if (m_root != this || m_eventsInHand == 0)
            return QMenu::event(event);
        m_deletionDue = true;
        return true;
    }
    // A choice, Escape and a click elsewhere all close the menu by hiding it.
    if (m_root == this && event->type() == QEvent::Hide)
        m_deletionDue = true;
    ContextMenu *root = m_root;
    ++root->m_eventsInHand;
    const bool handled = QMenu::event(event);
    if (--root->m_eventsInHand == 0 && root->m_deletionDue) {
        root->m_deletionDue = false;
        root->deleteLater();
    }
    return handled;
}

#include "moc_ContextMenu.cpp"
