#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The usage values the client records for its anonymous usage statistics, kept in the settings group
// "SplunkAnalytics" under the names of their keys. The QML wizards each create an instance to count through.
class SplunkAnalyticsTrackingData : public QObject
{
    Q_OBJECT
public:
    enum SplunkKey {
        ProbeTransferOpened = 0,
        ProbeTransferSuccess = 1,
        ProbeTransferFailed = 2,
        ConfigViewerFileOpened = 3,
        TemplateTransferOpened = 5,
        TemplateTransferSuccess = 6,
        TemplateTransferFailed = 7,
        PolyvaneQuickSearchResultClicked = 8,
        PolyvaneFullSearchButtonClicked = 9,
        ApplicationSsoInUse = 10
    };
    Q_ENUM(SplunkKey)

    // Stores the value; true when the key had a value before.
    static bool setValue(SplunkKey type, const QString &value);
    // Adds one to the counter of the key.
    static void incValue(SplunkKey type);
    // Every stored value under the name of its key.
    static QVariantMap values();
    // The same for QML, which passes the key as a number.
    Q_INVOKABLE void incValue(int type) const;
};
