#include "GetSensorTypesInUse.h"

#include "desktop/api/UrlFactory.h"

GetSensorTypesInUse::GetSensorTypesInUse(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetSensorTypesInUse::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::sensorTypesInUseUrl(account()));
    getWithRootKey(request, QStringLiteral("types"));
}
