#pragma once

#include <QObject>

class QEvent;

// Shift+F10 opens the context menu of the focused control, as the Menu key does. The platform turns only the Menu
// key into a context-menu request; this filter of the application hands Shift+F10 the same way to the window, which
// asks its focused widget (an item view: at its current item).
class ContextMenuKey : public QObject
{
    Q_OBJECT
public:
    explicit ContextMenuKey(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
