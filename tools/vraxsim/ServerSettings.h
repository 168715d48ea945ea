#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace VraxSim {

// What a simulated server says about itself.
struct ServerSettings
{
    QString version = QStringLiteral("26.3.128.1300");
    QString guid = QStringLiteral("{6E3C2A41-9F0B-4D2E-8C55-3B7A1D0E9F21}");
    QString timeZone = QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna");
    QString edition = QStringLiteral("C");
    QString clusterType;
    QString apiV2Version = QStringLiteral("1.4.0");
    bool ssoConfigured = false;
    QString ssoProvider;
    bool recommenderEnabled = true;
    QString appServerState = QStringLiteral("running");
    // Devices the device list counts in its total but never lists (hidden by rights, say).
    int unlistedDevices = 0;
    // A server that cannot build support bundles right now answers with a page saying so.
    bool supportBundleBusy = false;
    // Titles of object settings that differ from the usual ones, by setting name, as a server of another release
    // might word them.
    QMap<QString, QString> settingTitles;

    // How far the user's clock runs ahead of UTC, as the zone's text gives it ("(UTC+01:00) ...", "(UTC-03:30) ...");
    // 0 for "(UTC) ..." and any text without an offset. The texts of dates the server writes read at that clock.
    int userTimeOffsetSeconds() const
    {
        static const QRegularExpression offset(QStringLiteral("^\\(UTC([+-])(\\d\\d):(\\d\\d)\\)"));
        const QRegularExpressionMatch match = offset.match(timeZone);
        if (!match.hasMatch())
            return 0;
        const int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
        return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
    }
};

} // namespace VraxSim
