#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/views/BaseNavigationParameters.h"

// Where the sensors view opens: the entries of its two selection boxes (the second one lists the sensor states).
class SensorsNavigationParameters : public BaseNavigationParameters
{
public:
    static SensorsNavigationParameters *create();

    SensorsNavigationParameters *setPrimarySelection(int index);
    SensorsNavigationParameters *setSecondarySelection(int index);
    // Selects the entry of one sensor state; other values leave the selection as it is.
    SensorsNavigationParameters *setStatusSelection(Vrax::SensorsRequestType type);

    int primarySelection() const { return m_primarySelection; }
    int secondarySelection() const { return m_secondarySelection; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    SensorsNavigationParameters() = default;

    int m_primarySelection = 0;
    int m_secondarySelection = 0;
};
