#include "desktop/admin/MultiServerSettingsDeviceObject.h"

#include "desktop/api/IMultiServerSettingsObjectVisitor.h"
#include "desktop/api/UrlFactory.h"

MultiServerSettingsDeviceObject::MultiServerSettingsDeviceObject(int accountId, int deviceId)
    : MultiServerSettingsBaseObject(accountId)
    , m_deviceId(deviceId)
{ }

QUrl MultiServerSettingsDeviceObject::settingsReadUrl() const
{
    const Account *account = getAccount();
    return account ? UrlFactory::apiV2DeviceIncludeUrl(account, m_deviceId, QStringLiteral("*")) : QUrl();
}

QUrl MultiServerSettingsDeviceObject::settingsWriteUrl() const
{
    const Account *account = getAccount();
    return account ? UrlFactory::apiV2DeviceUrl(account, m_deviceId) : QUrl();
}

void MultiServerSettingsDeviceObject::accept(IMultiServerSettingsObjectVisitor *visitor)
{
    visitor->visitDeviceObject(this);
}
