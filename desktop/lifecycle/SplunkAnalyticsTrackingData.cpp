/*
 * Stores a usage value under its enumerator's name, so value 10 goes to
 * "SplunkAnalytics/ApplicationSsoInUse".
 */
#include "SplunkAnalyticsTrackingData.h"

#include "shared/AppSettings.h"

#include <QMetaEnum>

bool SplunkAnalyticsTrackingData::setValue(SplunkKey type, const QString &value)
{
    const QString key = QString::fromLatin1(QMetaEnum::fromType<SplunkKey>().valueToKey(type));
    AppSettings settings;
    settings.beginGroup(QStringLiteral("SplunkAnalytics"));
    // Asked before the write, which would make the answer true every time.
    const bool present = settings.contains(key);
    settings.setValue(key, value);
    settings.endGroup();
    return present;
}

#include "moc_SplunkAnalyticsTrackingData.cpp"
