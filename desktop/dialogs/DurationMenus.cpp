#include "DurationMenus.h"

#include <QActionGroup>
#include <QList>
#include <QMenu>
#include <QPair>

namespace {

QActionGroup *addDurations(QMenu *menu, const QList<QPair<QString, int>> &entries, const QList<int> &separatorsAfter)
{
    QActionGroup *group = DurationMenus::newGroup(menu);
    for (const auto &entry : entries) {
        DurationMenus::addEntry(menu, group, entry.first, entry.second);
        if (separatorsAfter.contains(entry.second))
            menu->addSeparator();
    }
    return group;
}

} // namespace

QActionGroup *DurationMenus::addPauseDurations(QMenu *menu)
{
    return addDurations(menu,
        { { tr("Pause Indefinitely..."), 0 }, { tr("Pause for 5 Minutes..."), 5 },
            { tr("Pause for 15 Minutes..."), 15 }, { tr("Pause for 1 Hour..."), 60 },
            { tr("Pause for 3 Hours..."), 180 }, { tr("Pause for 1 Day..."), 1440 },
            { tr("Pause Until..."), pauseUntil }, { tr("One-Time Maintenance Window..."), oneTimeMaintenance } },
        { 0, pauseUntil });
}

QActionGroup *DurationMenus::addAcknowledgeDurations(QMenu *menu)
{
    return addDurations(menu,
        { { tr("Acknowledge Indefinitely..."), 0 }, { tr("Acknowledge for 5 Minutes..."), 5 },
            { tr("Acknowledge for 15 Minutes..."), 15 }, { tr("Acknowledge for 1 Hour..."), 60 },
            { tr("Acknowledge for 3 Hours..."), 180 }, { tr("Acknowledge for 1 Day..."), 1440 },
            { tr("Acknowledge Until..."), pauseUntil } },
        { 0 });
}

QActionGroup *DurationMenus::newGroup(QMenu *menu)
{
    auto *group = new QActionGroup(menu);
    group->setExclusive(false);
    return group;
}

QAction *DurationMenus::addEntry(QMenu *menu, QActionGroup *group, const QString &text, const QVariant &data)
{
    QAction *action = menu->addAction(text);
    action->setData(data);
    group->addAction(action);
    return action;
}
