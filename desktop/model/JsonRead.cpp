#include "desktop/model/JsonRead.h"

#include "desktop/widgets/UiHelpers.h"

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
