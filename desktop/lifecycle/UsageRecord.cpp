/*
 * Assembles the usage record as one JSON object from two sources, the stored tracking values and
 * the dashboard widget statistics. Both keys are present in every record, with an empty object
 * where a source has no entries.
 */
#include "UsageRecord.h"

#include "desktop/api/SplunkAnalyticsTrackingData.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"

#include <QMetaEnum>

namespace UsageRecordInternal {

// Counters come back from the settings file as text; the values that are not counters stay text.
QJsonObject counters()
{
    QJsonObject result;
    const QVariantMap values = SplunkAnalyticsTrackingData::values();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        bool isCount = false;
        // The whole text must parse as an int: "12" is stored as the number 12, while "1.5" or
        // "3000000000", which is beyond the int range, stays text.
        const int count = it.value().toString().toInt(&isCount);
        result.insert(it.key(), isCount ? QJsonValue(count) : QJsonValue(it.value().toString()));
    }
    return result;
}

// The keys are the enumerators' names as the meta-object knows them, so renaming one in WidgetType
// also renames its key in the record.
QJsonObject dashboardWidgets()
{
    QJsonObject result;
    const QMetaEnum names = QMetaEnum::fromType<PolyvaneGlobals::WidgetType>();
    const QMap<PolyvaneGlobals::WidgetType, int> counts = DashboardWidgetStorage::getStatistics();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result.insert(QLatin1String(names.valueToKey(int(it.key()))), it.value());
    return result;
}

} // namespace UsageRecordInternal

QJsonObject UsageRecord::collect()
{
    using namespace UsageRecordInternal;
    return QJsonObject { { QStringLiteral("counters"), counters() },
        { QStringLiteral("dashboardWidgets"), dashboardWidgets() } };
}
