#pragma once

#include "support/DialogAnswers.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

// Dismisses the windows that the code under test opens, the way a user closes them unread: every window shown
// beside those of the start is recorded and closed (a dialog rejected, a QML window closed). A dialog runs its own
// event loop, in which the timer keeps firing, so that code waiting for the dialog goes on. Message boxes are left to
// MessageBoxAnswerer.
class WindowAnswerer
{
public:
    struct Shown
    {
        QString className;
        QString title;
        // Still shown after it was asked to close (its own close handling kept it open).
        bool stayedOpen = false;
        // The answers a dialog opened with (none for other windows).
        DialogAnswers answers;
    };

    WindowAnswerer();

    // The windows shown now are left alone; what was recorded is forgotten. With closingMenus, a popup menu that opens
    // is recorded and closed too (a button whose menu runs its own loop); without, menus are left to the test.
    void start(bool closingMenus = false);
    void stop();
    const QList<Shown> &shown() const { return m_shown; }
    // Closes what is new at once, without waiting for the timer.
    void closeNewWindows();

private:
    QTimer m_timer;
    QSet<QObject *> m_before;
    bool m_closingMenus = false;
    QSet<QObject *> m_closed;
    QList<Shown> m_shown;
};
