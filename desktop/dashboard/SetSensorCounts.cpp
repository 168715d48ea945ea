/*
 * Tallies sensor states per account for a choice of Polyvane sets and keeps each result under its
 * list of set ids. A kept result is returned only while the record store's change count is the one
 * it was taken at; otherwise count() collects the sensors again. The first count also posts
 * forget(), which empties everything once control is back in the event loop. The cache has no
 * lock, so callers stay on one thread.
 */
#include "desktop/dashboard/SetSensorCounts.h"

#include "desktop/dashboard/WidgetCounting.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/VraxTypes.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

SetSensorCounts *SetSensorCounts::instance()
{
    // The application object becomes the parent, so the first call must come after it is made.
    static SetSensorCounts *counts = new SetSensorCounts(QCoreApplication::instance());
    return counts;
}

SetSensorCounts::SetSensorCounts(QObject *parent)
    : QObject(parent)
{ }

QHash<int, StatusStore> SetSensorCounts::countsByAccount(const PolyvaneSetStorage *storage, QList<int> setSqlIds)
{
    // Equal choices must give equal keys: {7, 3, 7} and {3, 7} both become {3, 7}.
    std::sort(setSqlIds.begin(), setSqlIds.end());
    setSqlIds.erase(std::unique(setSqlIds.begin(), setSqlIds.end()), setSqlIds.end());
    // Taken before the records are read: a change made while they are read counts them anew next time.
    const quint64 changeCount = RAMObjectDataStorage::instance()->changeCount();
    const auto found = m_counts.constFind(setSqlIds);
    if (found != m_counts.cend() && found->changeCount == changeCount)
        return found->counts;
    const QHash<int, StatusStore> counts = count(storage, setSqlIds);
    m_counts.insert(setSqlIds, { changeCount, counts });
    // The counts serve the tiles of this pass of the event loop only: the next status cycle reads the sensors anew.
    if (!m_forgetPosted) {
        // However many choices are counted in a pass, one call is posted.
        m_forgetPosted = true;
        QMetaObject::invokeMethod(this, &SetSensorCounts::forget, Qt::QueuedConnection);
    }
    return counts;
}

QHash<int, StatusStore> SetSensorCounts::count(const PolyvaneSetStorage *storage, const QList<int> &setSqlIds) const
{
    StorageIdList sensors;
    // A single set needs no union. Several go through a QSet, so that a sensor held by two of them
    // counts once.
    if (setSqlIds.size() == 1) {
        sensors = WidgetCounting::itemsOfSet(storage, setSqlIds.first());
    } else {
        QSet<StorageId> distinct;
        for (int sqlId : setSqlIds) {
            const StorageIdList items = WidgetCounting::itemsOfSet(storage, sqlId);
            distinct.unite(QSet<StorageId>(items.cbegin(), items.cend()));
        }
        sensors = StorageIdList(distinct.cbegin(), distinct.cend());
    }
    // Sets can hold other objects than sensors; these are not counted.
    sensors.removeIf([](const StorageId &id) { return id.type() != Vrax::SensorType; });
    // An account gets its entry with its first sensor, so accounts without one are absent from the
    // result.
    QHash<int, StatusStore> counts;
    for (const auto &[account, status] : RAMObjectDataStorage::instance()->sensorAccountsAndStatuses(sensors))
        WidgetCounting::countRawStatus(counts[account], status);
    return counts;
}

void SetSensorCounts::forget()
{
    m_counts.clear();
    m_forgetPosted = false;
}

#include "moc_SetSensorCounts.cpp"
