/*
 * Keeps an object's id in step with its text form and compares two objects field by field.
 */
#include "desktop/model/VraxObject.h"

void VraxObject::setObjId(int objId)
{
    m_objId = objId;
    m_objIdString = QString::number(objId);
}

// Stops at the first difference. The id's text is left out, as setObjId derives it from the id; a
// new field counts only once it is added here.
bool VraxObject::baseFieldsEqual(const VraxObject &other) const
{
    return m_accountSqlId == other.m_accountSqlId && m_objId == other.m_objId && m_parentId == other.m_parentId
        && m_priority == other.m_priority && m_probeId == other.m_probeId && m_intervalRaw == other.m_intervalRaw
        && m_totalSensors == other.m_totalSensors && m_type == other.m_type && m_name == other.m_name
        && m_message == other.m_message && m_probeName == other.m_probeName && m_groupName == other.m_groupName
        && m_deviceName == other.m_deviceName && m_lastValue == other.m_lastValue
        && m_lastValueRaw == other.m_lastValueRaw && m_statusRaw == other.m_statusRaw && m_favorite == other.m_favorite;
}
