#include "SplunkAnalyticsTrackingData.h"

#include "shared/AppSettings.h"

#include <QMetaEnum>

namespace {

QString splunkKeyName(SplunkAnalyticsTrackingData::SplunkKey type)
{
    return QString::fromLatin1(QMetaEnum::fromType<SplunkAnalyticsTrackingData::SplunkKey>().valueToKey(type));
}

const QString splunkGroup = QStringLiteral("SplunkAnalytics");

} // namespace

bool SplunkAnalyticsTrackingData::setValue(SplunkKey type, const QString &value)
{
    const QString key = splunkKeyName(type);
    AppSettings settings;
    settings.beginGroup(splunkGroup);
    const bool present = settings.contains(key);
    settings.setValue(key, value);
    settings.endGroup();
    return present;
}

void SplunkAnalyticsTrackingData::incValue(SplunkKey type)
{
    const QString key = splunkKeyName(type);
    AppSettings settings;
    settings.beginGroup(splunkGroup);
    settings.setValue(key, settings.value(key, 0).toInt() + 1);
    settings.endGroup();
}

QVariantMap SplunkAnalyticsTrackingData::values()
{
    QVariantMap result;
    AppSettings settings;
    settings.beginGroup(splunkGroup);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        result.insert(key, settings.value(key));
    settings.endGroup();
    return result;
}

void SplunkAnalyticsTrackingData::incValue(int type) const
{
    if (QMetaEnum::fromType<SplunkKey>().valueToKey(type))
        incValue(SplunkKey(type));
}

#include "moc_SplunkAnalyticsTrackingData.cpp"
