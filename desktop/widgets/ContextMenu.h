#pragma once

#include <QMenu>

// A menu popped up for one use that deletes itself once it is closed.
// An entry's handler runs inside the menu's own handling of the click or key that chose it, after the menu has
// closed; when that handler asks a modal question, the question's event loop would delete a menu that merely
// deleted itself on closing, and the menu's code would go on in freed memory once the handler returns. This menu
// is deleted only when neither it nor any of its submenus is handling an event any more.
class ContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ContextMenu(QWidget *parent = nullptr);

    // A submenu whose handling keeps this whole menu alive as well.
    ContextMenu *addSubmenu(const QString &title);

protected:
    bool event(QEvent *event) override;

private:
    ContextMenu(const QString &title, ContextMenu *parent);

    // The menu that was popped up: it counts the events in hand for itself and all its submenus.
    ContextMenu *const m_root;
    int m_eventsInHand = 0;
    bool m_deletionDue = false;
};
