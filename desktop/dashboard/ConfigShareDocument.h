#pragma once

#include "desktop/dashboard/PolyvaneGlobals.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class Account;

// An account as it travels between machines: where it connects and as whom, never how it proves it. The id is the
// account's number on the exporting machine; sets and tiles of the same file refer to it.
struct ConfigShareAccount
{
    int id = 0;
    QString name;
    QString host;
    int port = 443;
    QString username;
    bool https = true;
    // The server's identity when the exporting machine knew it; empty otherwise.
    QString serverGuid;
};

struct ConfigShareSensor
{
    int account = 0;
    int objectId = 0;
    QString name;
};

struct ConfigShareSet
{
    int id = 0;
    QString title;
    QList<ConfigShareSensor> sensors;
};

// A dashboard tile: the counting kinds use accounts, sets and (donuts) the shown states; the sensor-channel kind
// uses account, sensor and channels.
struct ConfigShareWidget
{
    PolyvaneGlobals::WidgetType type = PolyvaneGlobals::WidgetType::Donut;
    QString title;
    QList<int> accounts;
    QList<int> sets;
    std::optional<QList<int>> enabledStatuses;
    int account = 0;
    int sensorId = 0;
    QList<int> channelIds;

    bool isSensorChannel() const { return type == PolyvaneGlobals::WidgetType::SensorChannel; }
};

// The share file: accounts, Polyvane sets and dashboard tiles in one JSON document. Reading checks every type and
// refuses the whole file at the first fault, so that a damaged or foreign file never changes anything.
class ConfigShareDocument
{
public:
    // Far above any real configuration, low enough that a hostile file cannot exhaust memory.
    static constexpr qint64 MaximumFileSize = 4 * 1024 * 1024;

    QList<ConfigShareAccount> accounts;
    QList<ConfigShareSet> sets;
    QList<ConfigShareWidget> widgets;

    // What this machine holds now, restricted to the chosen parts.
    static ConfigShareDocument collect(bool withAccounts, bool withSets, bool withWidgets);

    QByteArray toJson() const;
    // The document, or nothing with the reason in error.
    static std::optional<ConfigShareDocument> fromJson(const QByteArray &json, QString *error);

    // Atomic: the file holds either its old content or the whole document.
    bool write(const QString &path, QString *error) const;
    static std::optional<ConfigShareDocument> read(const QString &path, QString *error);

    static ConfigShareAccount fromAccount(const Account &account);
    // The same user on the same server, whether named by its address or, where both know it, by its identity.
    static bool sameAccount(const ConfigShareAccount &first, const ConfigShareAccount &second);
    // The tile kinds a file may carry, by the enum's key names.
    static bool isShareableType(PolyvaneGlobals::WidgetType type);
};
