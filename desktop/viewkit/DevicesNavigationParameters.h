#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

// The object the devices view selects in the tree of one account.
class DevicesNavigationParameters : public BaseNavigationParameters
{
public:
    static DevicesNavigationParameters *create();

    // fallbackObjId is expanded while objId is not in the tree yet, so that the target's rows get loaded; 0 or
    // objId itself when there is none.
    DevicesNavigationParameters *setObject(int accountSqlId, int objId, int fallbackObjId);
    // The view treats the selection made for these parameters like one made by the user.
    DevicesNavigationParameters *setNotifyNavigation();

    int objId() const { return m_objId; }
    int fallbackObjId() const { return m_fallbackObjId; }
    bool notifyNavigation() const { return m_notifyNavigation; }
    int accountSqlId() const { return m_accountSqlId; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    DevicesNavigationParameters() = default;

    int m_objId = -1;
    int m_fallbackObjId = -1;
    bool m_notifyNavigation = false;
    int m_accountSqlId = -1;
};
