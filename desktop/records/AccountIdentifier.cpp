#include "desktop/records/AccountIdentifier.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

AccountKey accountIdentifier(const Account *account)
{
    return account ? CentralInformationManager::instance()->accountKey(account) : AccountKey();
}
