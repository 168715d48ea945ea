#pragma once

#include <QCoreApplication>

class QActionGroup;
class QMenu;

// Builds the entries the object context menus share.
class ContextMenuHelper
{
    Q_DECLARE_TR_FUNCTIONS(ContextMenuHelper)
public:
    // The value of the entry that asks for an end time.
    static constexpr int pauseUntil = 2147483647;
    static constexpr int oneTimeMaintenance = -2;

    // Adds the pause durations to the menu; each action's data is the number of minutes (0: indefinitely).
    static QActionGroup *addPauseDurationActions(QMenu *menu);
};
