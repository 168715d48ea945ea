/*
 * Converts between an id list and its settings map; 7, 12, 7 is stored as two entries and read
 * back as 12, 7, because QVariantMap sorts its text keys.
 */
#include "desktop/dashboard/WidgetSettingsKeys.h"

namespace WidgetSettingsKeys {

QList<int> idsFromMap(const QVariant &map)
{
    QList<int> ids;
    const QVariantMap entries = map.toMap();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const int id = it.value().toInt();
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

QVariantMap mapFromIds(const QList<int> &ids)
{
    QVariantMap map;
    for (int id : ids)
        map.insert(QString::number(id), id);
    return map;
}

} // namespace WidgetSettingsKeys
