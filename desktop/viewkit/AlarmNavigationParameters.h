#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/viewkit/BaseNavigationParameters.h"

#include <optional>

// What the alarms view shows: its status filter, the selected row and the sensor on its sensor page.
class AlarmNavigationParameters : public BaseNavigationParameters
{
public:
    // An empty filter keeps the view's current one.
    AlarmNavigationParameters(
        std::optional<Vrax::SensorsRequestTypes> requestTypes, int selectedRow = -1, int sensorId = -1);

    AlarmNavigationParameters *setRequestTypes(Vrax::SensorsRequestTypes requestTypes);
    AlarmNavigationParameters *clearRequestTypes();
    AlarmNavigationParameters *setSensorId(int sensorId);
    AlarmNavigationParameters *setSelectedRow(int selectedRow);

    std::optional<Vrax::SensorsRequestTypes> requestTypes() const { return m_requestTypes; }
    int selectedRow() const { return m_selectedRow; }
    int sensorId() const { return m_sensorId; }

    // Not symmetric: the other side's sensor matters only when it names one, so that a request without a sensor
    // does not rebuild a view that shows one.
    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    int m_selectedRow;
    int m_sensorId;
    std::optional<Vrax::SensorsRequestTypes> m_requestTypes;
};

// Parameters of all alarm states (down, acknowledged, partially down, warning, unusual), no row and no sensor.
AlarmNavigationParameters *createAlarmNavigationParameters();
