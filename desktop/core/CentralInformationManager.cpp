#include "desktop/core/CentralInformationManager.h"

#include "desktop/storage/Account.h"

namespace CentralInformationManagerInternal {
CentralInformationManager *registry = nullptr;
} // namespace CentralInformationManagerInternal

CentralInformationManager *CentralInformationManager::instance()
{
    if (!CentralInformationManagerInternal::registry)
        CentralInformationManagerInternal::registry = new CentralInformationManager;
    return CentralInformationManagerInternal::registry;
}

CentralInformationManager::~CentralInformationManager()
{
    CentralInformationManagerInternal::registry = nullptr;
}

void CentralInformationManager::addOrUpdateAccount(Account *account)
{
    const int sqlId = account->sqlId();
    UpdateType kind = Added;
    {
        QMutexLocker locker(&m_mutex);
        if (Account *registered = m_accounts.value(sqlId)) {
            registered->copyFrom(*account);
            account->deleteLater();
            kind = Updated;
        } else {
            account->setParent(this);
            m_accounts.insert(sqlId, account);
        }
    }
    emit accountsChanged(kind, sqlId);
}

void CentralInformationManager::removeAccount(int sqlId)
{
    {
        QMutexLocker locker(&m_mutex);
        if (Account *removed = m_accounts.take(sqlId))
            removed->deleteLater();
    }
    emit accountsChanged(Removed, sqlId);
}

Account *CentralInformationManager::account(int sqlId) const
{
    QMutexLocker locker(&m_mutex);
    return m_accounts.value(sqlId);
}
