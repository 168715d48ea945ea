/*
 * Converts id selections between the variants that QML and the settings use and plain integer
 * lists, and adds a tile's two selections to its base settings.
 */
#include "desktop/dashboard/StatusCountWidgetData.h"

#include "desktop/dashboard/WidgetSettingsKeys.h"

#include <algorithm>

QList<int> StatusCountWidgetData::sqlIdsFromVariant(const QVariant &value)
{
    QList<int> ids;
    for (const QVariant &element : value.toList()) {
        // toInt() returns 0 on failure too, so only ok tells a real 0 from text: "7", "x", 0 gives
        // 7, 0.
        bool ok = false;
        const int id = element.toInt(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

QList<int> StatusCountWidgetData::sortedIdsFromMap(const QVariant &map)
{
    QList<int> ids = WidgetSettingsKeys::idsFromMap(map);
    std::sort(ids.begin(), ids.end());
    return ids;
}

QVariantList StatusCountWidgetData::toVariantList(const QList<int> &ids)
{
    QVariantList list;
    list.reserve(ids.size());
    for (int id : ids)
        list.append(id);
    return list;
}

QVariantMap StatusCountWidgetData::statusCountSettingsMap() const
{
    // The ids come from the subclass's overrides, so this must not run during base construction.
    QVariantMap map = baseSettingsMap();
    map.insert(WidgetSettingsKeys::accounts, WidgetSettingsKeys::mapFromIds(accountSqlIds()));
    map.insert(WidgetSettingsKeys::sets, WidgetSettingsKeys::mapFromIds(setSqlIds()));
    return map;
}

#include "moc_StatusCountWidgetData.cpp"
