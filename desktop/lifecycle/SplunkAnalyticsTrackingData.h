#pragma once

#include <QObject>
#include <QString>

// The usage values the client records for its anonymous usage statistics, kept in the settings group
// "SplunkAnalytics" under the names of their keys.
class SplunkAnalyticsTrackingData
{
    Q_GADGET
public:
    enum SplunkKey {
        ConfigViewerFileOpened = 3,
        PolyvaneQuickSearchResultClicked = 8,
        PolyvaneFullSearchButtonClicked = 9,
        ApplicationSsoInUse = 10
    };
    Q_ENUM(SplunkKey)

    // Stores the value; true when the key had a value before.
    static bool setValue(SplunkKey type, const QString &value);
    // Adds one to the counter of the key.
    static void incValue(SplunkKey type);
};
