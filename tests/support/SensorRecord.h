#pragma once

#include "desktop/records/Sensor.h"

// A sensor record of an account, named after its id, as a search or a stored set brings it.
inline Sensor sensorRecord(int objId, int accountSqlId)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(QStringLiteral("sensor %1").arg(objId));
    sensor.setAccountSqlId(accountSqlId);
    return sensor;
}
