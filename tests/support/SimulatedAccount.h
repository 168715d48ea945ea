#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"

// An account of the simulated server in the account registry, as the dialogs look it up by its database id.
inline Account *registerSimulatedAccount(int sqlId, const SimulatedServer &server)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServer(server.url());
    account->setUsername(server.user());
    account->setPasshash(server.passhash());
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return CentralInformationManager::instance()->account(sqlId);
}

// An administrator's account of a server whose release takes part in every file transfer.
inline Account *registerTransferAccount(int sqlId, const SimulatedServer &server)
{
    Account *account = registerSimulatedAccount(sqlId, server);
    account->setIsAdmin(true);
    account->setVersion(QStringLiteral("24.2.96.1000"));
    account->setValidity(true, VraxError::None);
    return account;
}
