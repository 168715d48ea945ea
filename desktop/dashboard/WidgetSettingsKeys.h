#pragma once

#include <QLatin1String>
#include <QList>
#include <QVariant>

// The saved form of the dashboard: the group and array of the tiles and the keys of a tile's settings map. The texts
// are a stored format.
namespace WidgetSettingsKeys {
inline const QString group = QStringLiteral("multiCoreWidgets");
inline const QString array = QStringLiteral("widgetArray");
inline const QString tile = QStringLiteral("multiCores");
inline const QString widgetType = QStringLiteral("widgetType");
inline const QString widgetTitle = QStringLiteral("widgetTitle");
inline const QString accounts = QStringLiteral("donutCores");
inline const QString sets = QStringLiteral("donutPolyvaneSets");
inline const QString content = QStringLiteral("donutContent");
inline const QString sensorChannelAccount = QStringLiteral("sensorChannelAccountSqlId");
inline const QString sensorChannelSensor = QStringLiteral("sensorChannelSensorObjId");
inline const QString sensorChannelIds = QStringLiteral("sensorChannelIds");

// An id map keys each id by its decimal text. Reading takes the values (anything else counts as 0) in the map's key
// order and drops repeated ids.
QList<int> idsFromMap(const QVariant &map);
QVariantMap mapFromIds(const QList<int> &ids);
} // namespace WidgetSettingsKeys
