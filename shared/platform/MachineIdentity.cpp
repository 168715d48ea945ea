/*
 * Asks Qt for the machine id and trims surrounding white space from it.
 */
#include "MachineIdentity.h"

#include <QSysInfo>

namespace MachineIdentity {

QString machineId()
{
    return QString::fromLatin1(QSysInfo::machineUniqueId()).trimmed();
}

} // namespace MachineIdentity
