/*
 * Creates, fills and compares the target of a favourites navigation, which is a single object id.
 */
#include "FavDevicesNavigationParameters.h"

FavDevicesNavigationParameters *FavDevicesNavigationParameters::create()
{
    return new FavDevicesNavigationParameters();
}

FavDevicesNavigationParameters *FavDevicesNavigationParameters::setObject(int objId)
{
    m_objId = objId;
    return this;
}

bool FavDevicesNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *favourites = dynamic_cast<const FavDevicesNavigationParameters *>(other);
    // Null or another view's parameters fail the cast and are never equal.
    return favourites && favourites->m_objId == m_objId;
}
