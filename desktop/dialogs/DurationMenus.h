#pragma once

#include <QCoreApplication>

class QAction;
class QActionGroup;
class QMenu;
class QVariant;

// Menus whose entries form one group of actions, each carrying its value: the pause and acknowledge durations that
// the context menus and the bulk actions of a selection both offer.
class DurationMenus
{
    Q_DECLARE_TR_FUNCTIONS(DurationMenus)
public:
    // The value of the entry that asks for an end time.
    static constexpr int pauseUntil = 2147483647;
    static constexpr int oneTimeMaintenance = -2;

    // Each action's data is the number of minutes (0: indefinitely, pauseUntil, oneTimeMaintenance).
    static QActionGroup *addPauseDurations(QMenu *menu);
    static QActionGroup *addAcknowledgeDurations(QMenu *menu);

    // A group that does not make its actions exclusive, and an entry of it whose data is the given value.
    static QActionGroup *newGroup(QMenu *menu);
    static QAction *addEntry(QMenu *menu, QActionGroup *group, const QString &text, const QVariant &data);
};
