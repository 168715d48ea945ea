#include "desktop/dialogs/ServiceUrlHelper.h"

#include "desktop/dialogs/PropertyReading.h"

ServiceUrlHelper::ServiceUrlHelper(Account *account, int objId, QObject *parent)
    : QObject(parent)
{
    PropertyReading::read(this, account, objId, QStringLiteral("serviceurl"),
        [this](const QString &value) { emit finished(QUrl(value, QUrl::TolerantMode)); });
}

#include "moc_ServiceUrlHelper.cpp"
