#pragma once

#include "desktop/core/StatusStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <algorithm>
#include <limits>

class JsonRowScanner;

// The reads every record reader of server rows shares: a missing member or one of another JSON type gives the
// neutral value, so that a malformed row can never stop a table from being read. A row is a QJsonObject or anything
// that answers value(QLatin1String) and contains(QLatin1String) as one does (JsonRowScanner).
namespace JsonRead {

// A whole number; a fraction, a text or a missing member gives 0.
template<typename Row> int number(const Row &row, QLatin1String key)
{
    return row.value(key).toInt();
}

template<typename Row> double real(const Row &row, QLatin1String key)
{
    return row.value(key).toDouble();
}

// The same two from the scanner's current row: a number is read as one, without the JSON value made of it first.
int number(const JsonRowScanner &row, QLatin1String key);
double real(const JsonRowScanner &row, QLatin1String key);

// A measured value. Null stands for one the server could not write as a number, and reads as no number: as 0 it
// would pass for a real measurement.
template<typename Row> double measured(const Row &row, QLatin1String key)
{
    const auto value = row.value(key);
    return value.isNull() ? std::numeric_limits<double>::quiet_NaN() : value.toDouble();
}

template<typename Row> QString text(const Row &row, QLatin1String key)
{
    return row.value(key).toString();
}
// The same from the scanner's current row: a text is made from its bytes, without the JSON value made of them first.
QString text(const JsonRowScanner &row, QLatin1String key);

// The ids of a "probegroupdevice" path, appended in order to the list given.
inline void appendIds(const QJsonArray &path, QList<int> &ids)
{
    ids.reserve(ids.size() + path.size());
    for (const QJsonValue &id : path)
        ids.append(id.toInt());
}

// The ids of the row's "probegroupdevice" path, appended in order to the list given; the length of the path.
template<typename Row> qsizetype appendPathIds(const Row &row, QList<int> &ids)
{
    const QJsonArray path = row.value(QLatin1String("probegroupdevice")).toArray();
    appendIds(path, ids);
    return path.size();
}
// The same from the scanner's current row: a path of whole numbers is read as numbers, without JSON values.
qsizetype appendPathIds(const JsonRowScanner &row, QList<int> &ids);

// An object id the storages can hold: a whole number from 0 to the largest int. A negative, fractional or wrapped
// id from a broken server would file its row under another object, or under none.
bool isStorableId(const QJsonValue &id);

// A row whose "objid" and "probegroupdevice" ids can all be stored.
template<typename Row> bool isStorableRow(const Row &row)
{
    const QJsonValue objectId = row.value(QLatin1String("objid"));
    const QJsonArray path = row.value(QLatin1String("probegroupdevice")).toArray();
    return isStorableId(objectId)
        && std::all_of(path.begin(), path.end(), [](const QJsonValue &id) { return isStorableId(id); });
}
// The same for the scanner's current row, its path of whole numbers checked as numbers.
bool isStorableRow(const JsonRowScanner &row);

// The rows whose "objid" and "probegroupdevice" ids can all be stored. The others are dropped with one warning for
// the whole reply, after the reader's name.
QJsonArray storableRows(const QJsonArray &rows, const char *reader);
// The same without the warning, adding the number of rows dropped to skipped (a reply read in batches warns once).
QJsonArray storableRows(const QJsonArray &rows, qsizetype &skipped);
// The one warning for the rows a reader dropped, when it dropped any.
void warnOfSkippedRows(const char *reader, qsizetype skipped);

// The sensor counts of a probe, group, device or library row, by the state of the sensors.
template<typename Row> StatusStore sensorCounts(const Row &row)
{
    StatusStore counts;
    counts.up = number(row, QLatin1String("upsens"));
    counts.down = number(row, QLatin1String("downsens"));
    counts.downAcknowledged = number(row, QLatin1String("downacksens"));
    counts.downPartial = number(row, QLatin1String("partialdownsens"));
    counts.warning = number(row, QLatin1String("warnsens"));
    counts.unusual = number(row, QLatin1String("unusualsens"));
    counts.paused = number(row, QLatin1String("pausedsens"));
    counts.unknown = number(row, QLatin1String("undefinedsens"));
    return counts;
}

// Favourite flags come as the text "1" or as the number 1.
inline bool favoriteFlag(const QJsonValue &value)
{
    return value.isString() ? value.toString() == QLatin1String("1") : value.toInt() == 1;
}

// Status codes outside the known range read as Unknown.
template<typename Row> int clampedStatus(const Row &row, QLatin1String key)
{
    const int status = row.value(key).toInt();
    return status < 1 || status > 14 ? 1 : status;
}

// The moment of a log or message row: "usertime" (UTC) wins over "datetime_raw" (in the zone given); without
// either, the start of 1970 UTC in local time.
QDateTime rowDateTime(const QJsonObject &row, const QTimeZone &zone);

} // namespace JsonRead
