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

// The administrator's account of a server that answers both APIs at the address (SimulatedServer::listenApiV2),
// saved and registered as the client keeps its accounts, with an API key the server made for it; its database id,
// or -1 when it could not be saved.
inline int saveBothApisAccount(SimulatedServer &server, const QString &address, const QString &name)
{
    auto *account = new Account;
    account->setName(name);
    account->setServer(server.urlAt(address));
    account->setUsername(server.user());
    account->setPasshash(server.passhash());
    // The server's own id, as the account form takes it from the server's status: the keys of everything the client
    // stores name the account by it, and the first poll would otherwise change it under the tree loaded before.
    account->setServerGuid(server.guid());
    account->setValidity(true, VraxError::None);
    const QString key = server.simulation().withState([&server](auto &, VraxSim::Accounts &accounts, auto &) {
        return accounts.createKey(*accounts.byName(server.user()), QStringLiteral("client"), QStringLiteral("FULL"))
            .key;
    });
    account->setApiKey({ 0, QStringLiteral("key-1"), key });
    account->setAPIv2Enabled(true);
    if (!CentralInformationManager::instance()->saveAndRegister(account)) {
        delete account;
        return -1;
    }
    return account->sqlId();
}
