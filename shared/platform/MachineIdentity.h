#pragma once

#include <QString>

// The installation's own identifier, as the APIv2 key descriptions name the computer.
namespace MachineIdentity {
// The system's machine id ("/etc/machine-id" or the D-Bus machine id); empty when the system has none.
QString machineId();
} // namespace MachineIdentity
