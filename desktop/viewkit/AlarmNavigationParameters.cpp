/*
 * Builds and compares the parameters of the alarms view. The setters return the object itself, so
 * a caller can chain them, and isEqual decides whether a request would show the same thing.
 */
#include "AlarmNavigationParameters.h"

AlarmNavigationParameters::AlarmNavigationParameters(
    std::optional<Vrax::SensorsRequestTypes> requestTypes, int selectedRow, int sensorId)
    : m_selectedRow(selectedRow)
    , m_sensorId(sensorId)
    , m_requestTypes(requestTypes)
{ }

AlarmNavigationParameters *AlarmNavigationParameters::setRequestTypes(Vrax::SensorsRequestTypes requestTypes)
{
    m_requestTypes = requestTypes;
    return this;
}

AlarmNavigationParameters *AlarmNavigationParameters::clearRequestTypes()
{
    m_requestTypes.reset();
    return this;
}

AlarmNavigationParameters *AlarmNavigationParameters::setSensorId(int sensorId)
{
    m_sensorId = sensorId;
    return this;
}

AlarmNavigationParameters *AlarmNavigationParameters::setSelectedRow(int selectedRow)
{
    m_selectedRow = selectedRow;
    return this;
}

bool AlarmNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *alarms = dynamic_cast<const AlarmNavigationParameters *>(other);
    // The cast gives null both for absent parameters and for those of another view, so either
    // compares as different.
    if (!alarms || alarms->m_requestTypes != m_requestTypes || alarms->m_selectedRow != m_selectedRow)
        return false;
    // With sensor 7 here, a request for -1 or 7 is equal and one for 9 is not; with -1 here, a
    // request for 7 is different.
    return alarms->m_sensorId <= 0 || alarms->m_sensorId == m_sensorId;
}

AlarmNavigationParameters *createAlarmNavigationParameters()
{
    using Vrax::SensorsRequestType;
    const Vrax::SensorsRequestTypes alarmStates = SensorsRequestType::Down | SensorsRequestType::DownAcknowledged
        | SensorsRequestType::DownPartial | SensorsRequestType::Warning | SensorsRequestType::Unusual;
    return new AlarmNavigationParameters(alarmStates, -1, -1);
}
