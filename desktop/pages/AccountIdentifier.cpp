/*
 * Identifies an account by server GUID and user name; null gives a default key.
 */
#include "desktop/pages/AccountIdentifier.h"

#include "desktop/storage/Account.h"

AccountKey accountIdentifier(const Account *account)
{
    return account ? AccountKey(account->serverGuid(), account->username()) : AccountKey();
}
