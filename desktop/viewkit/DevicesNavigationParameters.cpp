/*
 * Holds the target of a devices navigation; create() gives an object with its ids at -1, and the
 * chained setters fill it in.
 */
#include "DevicesNavigationParameters.h"

DevicesNavigationParameters *DevicesNavigationParameters::create()
{
    return new DevicesNavigationParameters();
}

DevicesNavigationParameters *DevicesNavigationParameters::setObject(int accountSqlId, int objId, int fallbackObjId)
{
    m_accountSqlId = accountSqlId;
    m_objId = objId;
    m_fallbackObjId = fallbackObjId;
    return this;
}

DevicesNavigationParameters *DevicesNavigationParameters::setNotifyNavigation()
{
    m_notifyNavigation = true;
    return this;
}

bool DevicesNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(other);
    // The fallback object and the notify flag steer how the selection is made, so they do not make
    // a different place.
    return devices && devices->m_objId == m_objId && devices->m_accountSqlId == m_accountSqlId;
}
