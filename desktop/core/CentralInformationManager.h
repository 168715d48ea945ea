#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>

class Account;

// The registry of the accounts the client knows, keyed by their database id.
class CentralInformationManager : public QObject
{
    Q_OBJECT

public:
    enum UpdateType { Added = 0, Removed = 1, Updated = 2 };
    Q_ENUM(UpdateType)

    static CentralInformationManager *instance();
    ~CentralInformationManager() override;

    // Registers a new account (the registry becomes its parent) or copies the data of a known id into the
    // registered object, so that connections to it stay valid.
    void addOrUpdateAccount(Account *account);
    void removeAccount(int sqlId);
    Account *account(int sqlId) const;

signals:
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);

private:
    CentralInformationManager() = default;

    mutable QMutex m_mutex;
    QMap<int, Account *> m_accounts;
};
