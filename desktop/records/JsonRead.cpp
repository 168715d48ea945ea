/*
 * Reads server rows into neutral-valued fields, filters out rows whose ids an int cannot hold, and
 * picks a row's moment. The overloads for a scanner's row first ask it for its raw number, text or
 * path, and go through a QJsonValue only when it has none of that kind. Both ways must give the
 * same result, since callers cannot tell which was taken.
 */
#include "desktop/records/JsonRead.h"

#include "desktop/records/JsonRowScanner.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <cmath>
#include <iterator>
#include <limits>

bool JsonRead::isStorableId(const QJsonValue &id)
{
    // A text such as "12" is refused as well. 2147483647 passes, 2147483648 and 7.5 do not; a
    // double holds every int exactly, so the comparison with the limit does not round.
    if (!id.isDouble())
        return false;
    const double value = id.toDouble();
    return value >= 0 && value <= std::numeric_limits<int>::max() && value == std::floor(value);
}

namespace JsonReadInternal {

// What QJsonValue::toInt gives for a whole number.
int intOf(qint64 number)
{
    // 4294967297 narrows to 1, which differs from the original, so it gives 0 and not a wrapped
    // id.
    return qint64(int(number)) == number ? int(number) : 0;
}

} // namespace JsonReadInternal

// A fraction, whose conversion to a whole number is Qt's affair, and any other member take the way of the
// parser's value.
int JsonRead::number(const JsonRowScanner &row, QLatin1String key)
{
    qint64 whole = 0;
    // The explicit template argument is needed: without it the call would pick this very overload
    // and recurse without end.
    return row.wholeNumber(key, &whole) ? JsonReadInternal::intOf(whole) : number<JsonRowScanner>(row, key);
}

double JsonRead::real(const JsonRowScanner &row, QLatin1String key)
{
    double value = 0;
    return row.anyNumber(key, &value) ? value : real<JsonRowScanner>(row, key);
}

QString JsonRead::text(const JsonRowScanner &row, QLatin1String key)
{
    const QByteArrayView utf8 = row.utf8Text(key);
    // An empty text, and a member that is none, take the way of the parser's value as before.
    return utf8.isEmpty() ? text<JsonRowScanner>(row, key) : QString::fromUtf8(utf8);
}

qsizetype JsonRead::appendPathIds(const JsonRowScanner &row, QList<int> &ids)
{
    const JsonRowScanner::Integers path = row.integers(QLatin1String("probegroupdevice"));
    if (path.isNull())
        return appendPathIds<JsonRowScanner>(row, ids);
    ids.reserve(ids.size() + path.size);
    // An id too large for int is appended as 0, so the list still grows by the path's full length.
    // Only isStorableRow tells such a row apart.
    std::transform(path.data, path.data + path.size, std::back_inserter(ids), JsonReadInternal::intOf);
    return path.size;
}

bool JsonRead::isStorableRow(const JsonRowScanner &row)
{
    const JsonRowScanner::Integers path = row.integers(QLatin1String("probegroupdevice"));
    if (path.isNull())
        return isStorableRow<JsonRowScanner>(row);
    // A missing "objid" is Undefined and refuses the row, while an empty path passes. The path
    // needs no check for fractions, as its elements are already integers.
    return isStorableId(row.value(QLatin1String("objid")))
        && std::all_of(path.data, path.data + path.size,
            [](qint64 id) { return id >= 0 && id <= std::numeric_limits<int>::max(); });
}

QJsonArray JsonRead::storableRows(const QJsonArray &rows, qsizetype &skipped)
{
    QJsonArray storable;
    for (const QJsonValue &row : rows) {
        // An element that is no object becomes an empty one here, has no "objid" and is dropped.
        if (isStorableRow(row.toObject()))
            storable.append(row);
    }
    skipped += rows.size() - storable.size();
    return storable;
}

QJsonArray JsonRead::storableRows(const QJsonArray &rows, const char *reader)
{
    qsizetype skipped = 0;
    const QJsonArray storable = storableRows(rows, skipped);
    warnOfSkippedRows(reader, skipped);
    return storable;
}

void JsonRead::warnOfSkippedRows(const char *reader, qsizetype skipped)
{
    if (skipped > 0)
        qWarning() << reader << "skipped" << skipped << "rows with object ids out of range";
}

QDateTime JsonRead::rowDateTime(const QJsonObject &row, const QTimeZone &zone)
{
    const QJsonValue userTime = row.value(QLatin1String("usertime"));
    // The type decides, not the value: a "usertime" of 0 still wins, and one written as text is
    // passed over.
    if (userTime.isDouble())
        return oleDateToDateTime(userTime.toDouble(), QTimeZone::utc());
    const QJsonValue rawDateTime = row.value(QLatin1String("datetime_raw"));
    if (rawDateTime.isDouble())
        return oleDateToDateTime(rawDateTime.toDouble(), zone);
    return QDateTime::fromSecsSinceEpoch(0).toLocalTime();
}
