/*
 * Fills a menu with the pause choices and returns a group whose triggered signal reports the
 * chosen one.
 */
#include "ContextMenuHelper.h"

#include <QActionGroup>
#include <QMenu>

QActionGroup *ContextMenuHelper::addPauseDurationActions(QMenu *menu)
{
    auto *group = new QActionGroup(menu);
    // The group merely gathers the signals of its actions, so no entry is kept as the current
    // choice.
    group->setExclusive(false);
    // The last two values are markers, not minutes, so callers must test for them before
    // calculating a duration.
    const QList<QPair<QString, int>> entries { { tr("Pause Indefinitely..."), 0 }, { tr("Pause for 5 Minutes..."), 5 },
        { tr("Pause for 15 Minutes..."), 15 }, { tr("Pause for 1 Hour..."), 60 }, { tr("Pause for 3 Hours..."), 180 },
        { tr("Pause for 1 Day..."), 1440 }, { tr("Pause Until..."), pauseUntil },
        { tr("One-Time Maintenance Window..."), oneTimeMaintenance } };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(entry.first);
        action->setData(entry.second);
        group->addAction(action);
    }
    return group;
}
