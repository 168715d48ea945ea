#include "SensorLessThan.h"

#include "desktop/model/Sensor.h"

#include <optional>

namespace SensorLessThanInternal {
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

std::optional<bool> byColumn(int column, const Sensor &left, const Sensor &right, const QString &leftText,
    const QString &rightText, int leftServer, int rightServer)
{
    switch (column) {
    case 0:
        if (auto result = orderedText(leftText, rightText))
            return result;
        if (auto result = ordered(leftServer, rightServer))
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
        const double a = left.lastValueRaw();
        const double b = right.lastValueRaw();
        if (!(a == b)) // also when either is no number
            return a < b;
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
} // namespace SensorLessThanInternal

bool sensorLessThan(int column, const Sensor &left, const Sensor &right, const QString &leftText,
    const QString &rightText, int leftServer, int rightServer, Qt::SortOrder order)
{
    using namespace SensorLessThanInternal;
    if (auto result = byColumn(column, left, right, leftText, rightText, leftServer, rightServer))
        return *result;
    if (auto result = orderedText(leftText, rightText))
        return *result;
    if (auto result = ordered(leftServer, rightServer))
        return *result;
    const int compared = QString::compare(left.objIdString(), right.objIdString(), Qt::CaseSensitive);
    return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
}
