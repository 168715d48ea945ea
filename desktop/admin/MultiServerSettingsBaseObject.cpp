#include "desktop/admin/MultiServerSettingsBaseObject.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"

#include <QDebug>

MultiServerSettingsBaseObject::MultiServerSettingsBaseObject(const StorageId &storageId)
    : m_storageId(storageId)
    , m_storage(RAMObjectDataStorage::instance())
{ }

int MultiServerSettingsBaseObject::accountId() const
{
    return m_storage->accountSqlId(m_storageId);
}

Account *MultiServerSettingsBaseObject::getAccount() const
{
    const int id = accountId();
    Account *account = CentralInformationManager::instance()->account(id);
    if (!account)
        qDebug() << "MultiServerSettingsBaseObject::getAccount"
                 << "Invalid account for id: " << id;
    return account;
}

void MultiServerSettingsBaseObject::setError(const QString &message)
{
    m_errorMessage = message;
    m_state = Failed;
    qDebug() << "MultiServerSettingsBaseObject::setError"
             << "Error for account id " << accountId() << " : " << message;
}
