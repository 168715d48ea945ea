/*
 * Carries one map id to the maps view, built through create() and setMapId; the id stays -1 until
 * it is set.
 */
#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

// The map the maps view shows.
class MapsNavigationParameters : public BaseNavigationParameters
{
public:
    static MapsNavigationParameters *create();
    MapsNavigationParameters *setMapId(int mapId);

    int mapId() const { return m_mapId; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    MapsNavigationParameters() = default;

    int m_mapId = -1;
};
