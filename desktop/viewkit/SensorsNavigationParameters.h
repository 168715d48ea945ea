#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/viewkit/BaseNavigationParameters.h"

// Where the sensors view opens: the entries of its three selection boxes, the sensor to select and the sort of its
// list. The sort is recorded for the history but takes no part in comparing two places.
class SensorsNavigationParameters : public BaseNavigationParameters
{
public:
    SensorsNavigationParameters(int primarySelection, int secondarySelection, int tertiarySelection,
        int selectedSensorId, int sortItem, bool sortAscending);

    // All sensors, first entries of the refinements, no sensor, sorted by priority.
    static SensorsNavigationParameters *create();

    SensorsNavigationParameters *setPrimarySelection(int index);
    SensorsNavigationParameters *setSecondarySelection(int index);
    SensorsNavigationParameters *setTertiarySelection(int index);
    SensorsNavigationParameters *setSelectedSensor(int objId);
    SensorsNavigationParameters *setSorting(int sortItem, bool ascending);
    // Selects the entry of one sensor state under "All"; other values leave the selection as it is.
    SensorsNavigationParameters *setSecondarySelectionFromRequestType(Vrax::SensorsRequestType type);

    int primarySelection() const { return m_primarySelection; }
    int secondarySelection() const { return m_secondarySelection; }
    int tertiarySelection() const { return m_tertiarySelection; }
    int selectedSensorId() const { return m_selectedSensorId; }
    bool sortAscending() const { return m_sortAscending; }
    int sortItem() const { return m_sortItem; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    int m_primarySelection = 0;
    int m_secondarySelection = 0;
    int m_tertiarySelection = 0;
    int m_selectedSensorId = -1;
    bool m_sortAscending = true;
    int m_sortItem = 4;
};
