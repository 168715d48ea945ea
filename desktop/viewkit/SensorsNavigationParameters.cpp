/*
 * Holds the selections, the sensor and the sort order with which a sensors view opens. create()
 * allocates an object with defaults; the setters change it in place and return the same object, so
 * calls chain and the last one wins. A sensor state can also be translated into a position of the
 * second selection box.
 */
#include "SensorsNavigationParameters.h"

#include <QMap>

SensorsNavigationParameters::SensorsNavigationParameters(int primarySelection, int secondarySelection,
    int tertiarySelection, int selectedSensorId, int sortItem, bool sortAscending)
    : m_primarySelection(primarySelection)
    , m_secondarySelection(secondarySelection)
    , m_tertiarySelection(tertiarySelection)
    , m_selectedSensorId(selectedSensorId)
    , m_sortAscending(sortAscending)
    , m_sortItem(sortItem)
{ }

SensorsNavigationParameters *SensorsNavigationParameters::create()
{
    // The constructor sets every member, so these values, not the initialisers in the header,
    // decide what a new object holds.
    return new SensorsNavigationParameters(0, 0, 0, -1, 4, true);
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

SensorsNavigationParameters *SensorsNavigationParameters::setTertiarySelection(int index)
{
    m_tertiarySelection = index;
    return this;
}

SensorsNavigationParameters *SensorsNavigationParameters::setSelectedSensor(int objId)
{
    m_selectedSensorId = objId;
    return this;
}

SensorsNavigationParameters *SensorsNavigationParameters::setSorting(int sortItem, bool ascending)
{
    m_sortItem = sortItem;
    m_sortAscending = ascending;
    return this;
}

SensorsNavigationParameters *SensorsNavigationParameters::setSecondarySelectionFromRequestType(
    Vrax::SensorsRequestType type)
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
    // The current selection is the fallback for a type the map lacks: Down gives 3, while an
    // unmapped type leaves a selection of 2 at 2.
    m_secondarySelection = entries.value(type, m_secondarySelection);
    return this;
}

bool SensorsNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    // Null or another parameter class fails the cast, which makes the result false.
    const auto *sensors = dynamic_cast<const SensorsNavigationParameters *>(other);
    return sensors && sensors->m_primarySelection == m_primarySelection
        && sensors->m_secondarySelection == m_secondarySelection && sensors->m_tertiarySelection == m_tertiarySelection
        && sensors->m_selectedSensorId == m_selectedSensorId;
}
