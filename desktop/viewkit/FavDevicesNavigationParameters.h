/*
 * Carries one object id to the favourites view; the constructor is private, so an object comes
 * from create() and is filled in by setObject.
 */
#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

// The device selected in the favourites table.
class FavDevicesNavigationParameters : public BaseNavigationParameters
{
public:
    static FavDevicesNavigationParameters *create();
    FavDevicesNavigationParameters *setObject(int objId);

    int objId() const { return m_objId; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    FavDevicesNavigationParameters() = default;

    int m_objId = -1;
};
