#pragma once

#include <QFlags>
#include <QMetaType>

namespace Vrax {

// Which sensor states a sensor, search or alarm request asks for. Scoped, so that the state names stay free for
// the raw status codes that share the namespace.
enum class SensorsRequestType {
    All = 1,
    Down = 4,
    DownAcknowledged = 8,
    DownPartial = 16,
    Warning = 32,
    Up = 64,
    Paused = 128,
    Unusual = 256,
    Unknown = 512,
    LibraryObjects = 1024,
    Alarms = 4096,
    TopList = 8192,
};
Q_DECLARE_FLAGS(SensorsRequestTypes, SensorsRequestType)
Q_DECLARE_OPERATORS_FOR_FLAGS(SensorsRequestTypes)

// The one flag that selects sensors in the given raw server status; 0 for a status without one.
int toSensorsRequestType(int rawStatus);

} // namespace Vrax

Q_DECLARE_METATYPE(Vrax::SensorsRequestType)
Q_DECLARE_METATYPE(Vrax::SensorsRequestTypes)
