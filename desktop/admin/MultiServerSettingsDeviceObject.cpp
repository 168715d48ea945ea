#include "desktop/admin/MultiServerSettingsDeviceObject.h"

#include "desktop/admin/ValueSetting.h"
#include "desktop/api/GetAPIv2DeviceIconListRequest.h"
#include "desktop/api/IMultiServerSettingsObjectVisitor.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/api/VraxClient.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/storage/VraxTypes.h"

#include <QDebug>

MultiServerSettingsDeviceObject::MultiServerSettingsDeviceObject(const StorageId &storageId)
    : MultiServerSettingsBaseObject(storageId)
{ }

int MultiServerSettingsDeviceObject::objectId() const
{
    return storage()->objectId(storageId());
}

int MultiServerSettingsDeviceObject::objectType() const
{
    return Vrax::DeviceType;
}

QString MultiServerSettingsDeviceObject::objectName() const
{
    return storage()->pgdObject(storageId()).name();
}

int MultiServerSettingsDeviceObject::probeId() const
{
    return storage()->pgdObject(storageId()).probeId();
}

QUrl MultiServerSettingsDeviceObject::schemaUrl() const
{
    return UrlFactory::apiV2SchemaUrl(getAccount(), objectId(), probeId(), QStringLiteral("*"));
}

QUrl MultiServerSettingsDeviceObject::valuesUrl() const
{
    return UrlFactory::apiV2DeviceIncludeUrl(getAccount(), objectId(), QStringLiteral("*"));
}

QUrl MultiServerSettingsDeviceObject::saveUrl() const
{
    return UrlFactory::apiV2DeviceUrl(getAccount(), objectId());
}

BaseRequest *MultiServerSettingsDeviceObject::getAdditionalDataRequest(
    const AdditionalDataRequest &request, QObject *parent) const
{
    Account *account = getAccount();
    if (!account)
        return nullptr;
    switch (request.kind) {
    case AdditionalDataKind::DeviceIcons:
        return new GetAPIv2DeviceIconListRequest(VraxClient::instance(), account, request.endpoint, parent);
    case AdditionalDataKind::LookupList:
        return new GetAPIv2CustomEndpointRequest(VraxClient::instance(), account,
            request.endpoint + QStringLiteral("?id=") + QString::number(objectId()), parent);
    default:
        qCritical() << "MultiServerSettingsDeviceObject::getAdditionalDataRequest"
                    << "Additional data" << request.kind << "not implemented yet!";
        return nullptr;
    }
}

void MultiServerSettingsDeviceObject::accept(IMultiServerSettingsObjectVisitor &visitor)
{
    visitor.visitDeviceObject(this);
}
