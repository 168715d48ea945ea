/*
 * Builds and compares the target of a maps navigation.
 */
#include "MapsNavigationParameters.h"

MapsNavigationParameters *MapsNavigationParameters::create()
{
    return new MapsNavigationParameters();
}

MapsNavigationParameters *MapsNavigationParameters::setMapId(int mapId)
{
    m_mapId = mapId;
    return this;
}

bool MapsNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *maps = dynamic_cast<const MapsNavigationParameters *>(other);
    // Absent parameters and those of another view fail the cast and are never equal.
    return maps && maps->m_mapId == m_mapId;
}
