#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QMenu;

// A menu opened from the keyboard (the Menu key, Shift+F10, Space on a menu button) opens with its first entry
// active, as a menu bar's menu does: a screen reader then reads that entry, where a menu with no entry active says
// nothing until Down, and Down and Up go on from it. A menu opened by the mouse opens with none, so that no entry
// seems chosen under a pointer that points elsewhere. This filter of the application tells the two by the last key
// or mouse input the user gave before the menu showed.
class KeyboardMenuFocus : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardMenuFocus(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The entry becomes active once the menu's window has the keyboard: made active before, a screen reader told of
    // the entry before the window system had moved the focus read the window the menu opens from after the entry.
    // Where the window system gives a menu no focus of its own, the entry becomes active a moment after it shows.
    void activateFirstEntrySoon(QMenu *menu);
    static void activateFirstEntry(QMenu *menu);

    bool m_lastInputFromKeyboard = false;
    QPointer<QMenu> m_opening;
};
