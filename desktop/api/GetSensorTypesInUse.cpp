#include "GetSensorTypesInUse.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetSensorTypesInUse::GetSensorTypesInUse(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetSensorTypesInUse::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::sensorTypesInUseUrl(account()));
    getWithRootKey(request, QStringLiteral("types"));
}

#include "moc_GetSensorTypesInUse.cpp"
