/*
 * Carries the positions of two selection boxes to the view that is to open. The setters return the
 * object itself, so that calls can be chained after create(), and isEqual() compares both
 * positions.
 */
#include "SensorsNavigationParameters.h"

#include <QMap>

SensorsNavigationParameters *SensorsNavigationParameters::create()
{
    return new SensorsNavigationParameters();
}

SensorsNavigationParameters *SensorsNavigationParameters::setPrimarySelection(int index)
{
    m_primarySelection = index;
    return this;
}

SensorsNavigationParameters *SensorsNavigationParameters::setSecondarySelection(int index)
{
    m_secondarySelection = index;
    return this;
}

SensorsNavigationParameters *SensorsNavigationParameters::setStatusSelection(Vrax::SensorsRequestType type)
{
    // The positions of the states in the view's second selection box, after "All".
    static const QMap<Vrax::SensorsRequestType, int> entries {
        { Vrax::SensorsRequestType::Up, 1 },
        { Vrax::SensorsRequestType::Warning, 2 },
        { Vrax::SensorsRequestType::Down, 3 },
        { Vrax::SensorsRequestType::DownAcknowledged, 4 },
        { Vrax::SensorsRequestType::DownPartial, 5 },
        { Vrax::SensorsRequestType::Unusual, 6 },
        { Vrax::SensorsRequestType::Paused, 7 },
        { Vrax::SensorsRequestType::Unknown, 8 },
    };
    // The current position is the fallback of the lookup: Down gives 3, while a type outside the
    // map, such as a combination of states, changes nothing.
    m_secondarySelection = entries.value(type, m_secondarySelection);
    return this;
}

bool SensorsNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    // The cast gives null for null and for parameters of another view, and both count as unequal.
    const auto *sensors = dynamic_cast<const SensorsNavigationParameters *>(other);
    return sensors && sensors->m_primarySelection == m_primarySelection
        && sensors->m_secondarySelection == m_secondarySelection;
}
