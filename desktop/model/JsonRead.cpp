#include "desktop/model/JsonRead.h"

#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

bool JsonRead::isStorableId(const QJsonValue &id)
{
    if (!id.isDouble())
        return false;
    const double value = id.toDouble();
    return value >= 0 && value <= std::numeric_limits<int>::max() && value == std::floor(value);
}

QJsonArray JsonRead::storableRows(const QJsonArray &rows, const char *reader)
{
    QJsonArray storable;
    for (const QJsonValue &row : rows) {
        const QJsonObject object = row.toObject();
        const QJsonArray path = object.value(QLatin1String("probegroupdevice")).toArray();
        if (isStorableId(object.value(QLatin1String("objid")))
            && std::all_of(path.begin(), path.end(), [](const QJsonValue &id) { return isStorableId(id); }))
            storable.append(row);
    }
    if (storable.size() != rows.size())
        qWarning() << reader << "skipped" << rows.size() - storable.size() << "rows with object ids out of range";
    return storable;
}

QDateTime JsonRead::rowDateTime(const QJsonObject &row, const QTimeZone &zone)
{
    const QJsonValue userTime = row.value(QLatin1String("usertime"));
    if (userTime.isDouble())
        return oleDateToDateTime(userTime.toDouble(), QTimeZone::utc());
    const QJsonValue rawDateTime = row.value(QLatin1String("datetime_raw"));
    if (rawDateTime.isDouble())
        return oleDateToDateTime(rawDateTime.toDouble(), zone);
    return QDateTime::fromSecsSinceEpoch(0).toLocalTime();
}
