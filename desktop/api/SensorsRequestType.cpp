/*
 * Translates a raw status code into one request flag through a constant lookup table.
 */
#include "SensorsRequestType.h"

#include <QHash>

namespace SensorsRequestTypeInternal {
constexpr int flag(Vrax::SensorsRequestType type)
{
    return static_cast<int>(type);
}

// Several codes share a flag, so the mapping cannot be reversed: 7, 8, 9, 11 and 12 all give
// Paused (128), while 5 gives Down (4).
const QHash<int, int> flagOfStatus = {
    { 1, flag(Vrax::SensorsRequestType::Unknown) },
    { 3, flag(Vrax::SensorsRequestType::Up) },
    { 4, flag(Vrax::SensorsRequestType::Warning) },
    { 5, flag(Vrax::SensorsRequestType::Down) },
    { 7, flag(Vrax::SensorsRequestType::Paused) },
    { 8, flag(Vrax::SensorsRequestType::Paused) },
    { 9, flag(Vrax::SensorsRequestType::Paused) },
    { 10, flag(Vrax::SensorsRequestType::Unusual) },
    { 11, flag(Vrax::SensorsRequestType::Paused) },
    { 12, flag(Vrax::SensorsRequestType::Paused) },
    { 13, flag(Vrax::SensorsRequestType::DownAcknowledged) },
    { 14, flag(Vrax::SensorsRequestType::DownPartial) },
};
} // namespace SensorsRequestTypeInternal

int Vrax::toSensorsRequestType(int rawStatus)
{
    // Codes missing from the table, such as 2 or 6, give 0, which matches no enumerator.
    return SensorsRequestTypeInternal::flagOfStatus.value(rawStatus, 0);
}
