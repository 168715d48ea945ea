#include "desktop/admin/MultiServerSettingsBaseObject.h"

#include "desktop/core/CentralInformationManager.h"

#include <QDebug>

MultiServerSettingsBaseObject::MultiServerSettingsBaseObject(int accountId)
    : m_accountId(accountId)
{ }

Account *MultiServerSettingsBaseObject::getAccount() const
{
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        qDebug() << "MultiServerSettingsBaseObject::getAccount"
                 << "Invalid account for id: " << m_accountId;
    return account;
}

void MultiServerSettingsBaseObject::setError(const QString &message)
{
    m_hasError = true;
    m_errorMessage = message;
}
