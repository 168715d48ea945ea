#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

class Account;
class AccountKey;
class DeviceToolModel;

// The process-wide registry of the server accounts, keyed by their database id. Components keep only the id and
// ask the registry when they need the account.
//
// The registry shares ownership of each account: status and background tasks on other threads hold a
// `sharedAccount` handle, so an account removed while such a task still runs stays alive until the task lets go.
// The object itself is always destroyed on its own thread through deleteLater.
class CentralInformationManager : public QObject
{
    Q_OBJECT

public:
    enum UpdateType { Added = 0, Removed = 1, Updated = 2 };
    Q_ENUM(UpdateType)

    static CentralInformationManager *instance();
    ~CentralInformationManager() override;

    // GUI thread only. A known id keeps its registered object (connections made to it stay valid): the new data is
    // copied into it and the object handed in is released.
    void addOrUpdateAccount(Account *account);
    void removeAccount(int sqlId);
    // GUI thread only. Stores an account the user has just proven against its server in the local database and
    // registers it under its new id. False, with nothing registered, when the database refused it: registered
    // without a row it would vanish at the next start.
    bool saveAndRegister(Account *account);
    // Registers every account of the local database: known ids are updated in place, others added.
    void loadAccounts();

    // The pointer stays valid on the GUI thread until the event cycle after the account's removal; code that keeps
    // an account longer, or on another thread, takes `sharedAccount`.
    Account *account(int sqlId) const;
    QSharedPointer<Account> sharedAccount(int sqlId) const;
    bool contains(int sqlId) const;
    int accountCount() const;
    QList<Account *> accounts() const;
    QList<QSharedPointer<Account>> sharedAccounts() const;
    QList<int> sqlIds() const;
    int firstSqlId() const;
    int sqlIdForServerGuid(const QString &guid) const;
    Account *findAccount(const AccountKey &key) const;
    // The key under which the storages file the account's objects: its server id and user name. Two accounts that
    // share both (a cloned server, a restored backup) must still keep their objects apart: every such account after
    // the first in id order has its id added to the user name of its key.
    AccountKey accountKey(const Account *account) const;

    // The device tool model, which the tools set up once after loadAccounts (DeviceToolModel::install) and the
    // registry owns; null until then.
    void setDeviceToolModel(DeviceToolModel *model) { m_deviceToolModel = model; }
    DeviceToolModel *deviceToolModel() const { return m_deviceToolModel; }

    int accountCountForHost(const QString &host) const;
    bool userIsAllowedSupportRequests() const;

signals:
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);
    // A device tool changed; the device tool model reports it here.
    void deviceToolsChanged();

private:
    CentralInformationManager() = default;
    // Under the lock.
    AccountKey keyOf(const Account *account) const;

    mutable QMutex m_mutex;
    QMap<int, QSharedPointer<Account>> m_accounts;
    DeviceToolModel *m_deviceToolModel = nullptr;
};
