#include "desktop/model/CompareServerObjects.h"

#include "desktop/records/Sensor.h"

#include <cmath>
#include <optional>

namespace CompareServerObjectsInternal {
// A decided order, or none when the two are equal.
template<typename T> std::optional<bool> ordered(const T &left, const T &right)
{
    if (left < right)
        return true;
    if (right < left)
        return false;
    return std::nullopt;
}

std::optional<bool> orderedText(const QString &left, const QString &right)
{
    const int compared = QString::compare(left, right, Qt::CaseInsensitive);
    return compared == 0 ? std::nullopt : std::optional<bool>(compared < 0);
}

// A value that is no number is shown after every number in either direction, and two of them are equal: comparing
// them as numbers would break the sort's ordering rules. A descending sort asks with the two swapped, so there it
// reads as the smaller.
std::optional<bool> orderedNumbers(double left, double right, Qt::SortOrder order)
{
    const bool leftNan = std::isnan(left);
    const bool rightNan = std::isnan(right);
    if (leftNan == rightNan)
        return leftNan ? std::nullopt : ordered(left, right);
    return rightNan == (order == Qt::AscendingOrder);
}

// Paused kinds first, Down last; unknown codes before everything.
int statusRank(int status)
{
    static const int order[] = { 7, 8, 9, 11, 12, 3, 13, 10, 4, 14, 5 };
    for (int rank = 0; rank < int(std::size(order)); ++rank) {
        if (order[rank] == status)
            return rank + 1;
    }
    return 0;
}

std::optional<bool> byColumn(int column, const Sensor &left, const Sensor &right, const QString &leftServer,
    const QString &rightServer, int leftSqlId, int rightSqlId, Qt::SortOrder order)
{
    switch (column) {
    case 0:
        if (auto result = orderedText(leftServer, rightServer))
            return result;
        if (auto result = ordered(leftSqlId, rightSqlId))
            return result;
        return orderedText(left.name(), right.name());
    case 1:
        return orderedText(left.probeName(), right.probeName());
    case 2:
        return orderedText(left.groupName(), right.groupName());
    case 3:
        return orderedText(left.deviceName(), right.deviceName());
    case 4:
        return orderedText(left.name(), right.name());
    case 5:
        return ordered(statusRank(left.statusRaw()), statusRank(right.statusRaw()));
    case 6:
        return ordered(left.downtimeSinceRaw(), right.downtimeSinceRaw());
    case 7: {
        if (auto result = orderedText(left.typeRaw(), right.typeRaw()))
            return result;
        if (auto result = orderedNumbers(left.lastValueRaw(), right.lastValueRaw(), order))
            return result;
        return orderedText(left.lastValue(), right.lastValue());
    }
    case 8:
        return ordered(left.priority(), right.priority());
    case 9:
        return orderedText(left.message(), right.message());
    default:
        return std::nullopt;
    }
}
} // namespace CompareServerObjectsInternal

bool compareServerObjects(int column, const Sensor &left, const Sensor &right, const QString &leftServer,
    const QString &rightServer, int leftSqlId, int rightSqlId, Qt::SortOrder order)
{
    using namespace CompareServerObjectsInternal;
    if (auto result = byColumn(column, left, right, leftServer, rightServer, leftSqlId, rightSqlId, order))
        return *result;
    if (auto result = orderedText(leftServer, rightServer))
        return *result;
    if (auto result = ordered(leftSqlId, rightSqlId))
        return *result;
    const int compared = QString::compare(left.objIdString(), right.objIdString(), Qt::CaseSensitive);
    return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
}
