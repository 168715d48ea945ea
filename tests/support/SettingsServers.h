#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"

#include <QtTest>
#include <memory>
#include <vector>

// Simulated servers whose devices a multi-server settings session edits: each server answers the second API at a
// loopback address of its own, has an account with a valid key in the registry, and its devices are in the object
// data storage as the device tree would have put them.
class SettingsServers
{
public:
    struct ServerSetup
    {
        QString version;
        // The devices' probe as the client knows it; -1 for an autonomous probe.
        int probeId = 1;
        QMap<QString, QString> settingTitles;
    };

    struct Entry
    {
        std::unique_ptr<SimulatedServer> server;
        Account *account = nullptr;
        QList<VraxSim::Node> devices;
        int probeId = 1;
    };

    // The newest release, an older one, and an older one with an autonomous probe whose credentials are titled
    // differently: what a user with servers of several releases sees.
    static QList<ServerSetup> threeReleases()
    {
        return { { QStringLiteral("26.4.130.1000"), 1, {} }, { QStringLiteral("26.3.128.1300"), 1, {} },
            { QStringLiteral("25.2.101.900"), -1, { { QStringLiteral("windowsuser"), QStringLiteral("Login") } } } };
    }

    // False (after a failed check) when a server cannot listen.
    bool start(const QList<ServerSetup> &setups, int firstAccountId = 401)
    {
        for (const ServerSetup &setup : setups) {
            Entry entry;
            VraxSim::SimulationOptions options = SimulatedServer::defaultOptions(300);
            options.settings.version = setup.version;
            options.settings.settingTitles = setup.settingTitles;
            entry.server = std::make_unique<SimulatedServer>(options);
            const QString address = entry.server->listenApiV2();
            if (address.isEmpty())
                return false;
            const QString key = entry.server->simulation().withState([&entry](
                                                                         auto &, VraxSim::Accounts &accounts, auto &) {
                return accounts
                    .createKey(*accounts.byName(entry.server->user()), QStringLiteral("client"), QStringLiteral("FULL"))
                    .key;
            });
            auto *account = new Account;
            account->setSqlId(firstAccountId + int(m_entries.size()));
            account->setServer(address);
            account->setName(QStringLiteral("Server %1").arg(m_entries.size() + 1));
            // Each server a guid of its own, so that devices with equal ids on two servers are two objects.
            account->setServerGuid(QStringLiteral("{settings-server-%1}").arg(account->sqlId()));
            account->setUsername(entry.server->user());
            account->setVersion(setup.version);
            account->setApiKey({ 0, QStringLiteral("key-1"), key });
            CentralInformationManager::instance()->addOrUpdateAccount(account);
            entry.account = CentralInformationManager::instance()->account(account->sqlId());
            entry.server->simulation().withState([&entry](VraxSim::DataSet &data, auto &, auto &) {
                for (int index : data.treeOrder()) {
                    if (data.at(index).kind == VraxSim::NodeKind::Device)
                        entry.devices.append(data.at(index));
                }
            });
            entry.probeId = setup.probeId;
            m_entries.push_back(std::move(entry));
        }
        return true;
    }

    Entry &at(int server) { return m_entries.at(server); }
    int size() const { return int(m_entries.size()); }

    // The storage key of a device of a server, stored as the device tree stores it.
    StorageId device(int server, int index) const
    {
        const Entry &entry = m_entries.at(server);
        PGDObject object;
        object.setType(Vrax::DeviceType);
        object.setObjId(entry.devices.at(index).id);
        object.setName(entry.devices.at(index).name);
        object.setProbeId(entry.probeId);
        object.setAccountSqlId(entry.account->sqlId());
        return RAMObjectDataStorage::instance()->updateItem(object, accountIdentifier(entry.account));
    }

    void clearRequests()
    {
        for (Entry &entry : m_entries)
            entry.server->clearRequests();
    }

    void clearFaults()
    {
        for (Entry &entry : m_entries)
            entry.server->clearFaults();
    }

private:
    std::vector<Entry> m_entries;
};
