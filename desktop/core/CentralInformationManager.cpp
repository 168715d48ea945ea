/*
 * Keeps accounts in a map ordered by database id, behind one mutex, and announces changes through
 * a signal. Accounts arrive in bulk from the database or singly after being saved, and both ways
 * end in the same add-or-update step, which either inserts a new entry or copies into the
 * registered one. Look-ups by id lock the map and return a raw pointer or a shared handle. Changes
 * are signalled after the lock is released: the mutex is not recursive, so a directly connected
 * slot that asks the registry would otherwise deadlock.
 */
#include "desktop/core/CentralInformationManager.h"

#include "desktop/core/AccountKey.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxDesktopDatabase.h"

#include <QUrl>
#include <algorithm>

namespace CentralInformationManagerInternal {
CentralInformationManager *registry = nullptr;

// The last holder may be a task on another thread: the account is still destroyed on its own thread.
void releaseAccount(Account *account)
{
    account->deleteLater();
}
} // namespace CentralInformationManagerInternal

CentralInformationManager *CentralInformationManager::instance()
{
    if (!CentralInformationManagerInternal::registry)
        CentralInformationManagerInternal::registry = new CentralInformationManager;
    return CentralInformationManagerInternal::registry;
}

// Forgetting the pointer lets a later instance() build a new registry instead of returning a
// destroyed one.
CentralInformationManager::~CentralInformationManager()
{
    if (CentralInformationManagerInternal::registry == this)
        CentralInformationManagerInternal::registry = nullptr;
}

void CentralInformationManager::addOrUpdateAccount(Account *account)
{
    if (!account)
        return;
    const int sqlId = account->sqlId();
    UpdateType kind = Added;
    {
        QMutexLocker locker(&m_mutex);
        if (const QSharedPointer<Account> registered = m_accounts.value(sqlId)) {
            // Handing in the registered object itself must skip the release below, which would
            // delete an account still in the map; listeners are told of an update all the same.
            if (registered.data() != account) {
                // copyFrom takes the registered account's write lock, so status tasks reading it see old or new.
                registered->copyFrom(*account);
                account->deleteLater();
            }
            kind = Updated;
        } else {
            // Shared ownership replaces a parent: a parent would delete the account under a task still using it.
            account->setParent(nullptr);
            m_accounts.insert(
                sqlId, QSharedPointer<Account>(account, CentralInformationManagerInternal::releaseAccount));
        }
    }
    emit accountsChanged(kind, sqlId);
}

bool CentralInformationManager::saveAndRegister(Account *account)
{
    // An update that the database refused (a full disk, say) keeps the old row: the registered account stays too.
    bool stored = false;
    const int sqlId = VraxDesktopDatabase().saveAccount(account, &stored);
    // On false the account is neither registered nor released, so it stays with the caller.
    if (!stored)
        return false;
    // The id must be set first: addOrUpdateAccount files the account under the id it reads from
    // the object.
    account->setSqlId(sqlId);
    addOrUpdateAccount(account);
    return true;
}

void CentralInformationManager::removeAccount(int sqlId)
{
    // This handle keeps the account alive after it has left the map, so markDeleted can run
    // outside the lock.
    QSharedPointer<Account> removed;
    {
        QMutexLocker locker(&m_mutex);
        removed = m_accounts.take(sqlId);
    }
    if (removed)
        removed->markDeleted();
    // Even if this was the last handle, deleteLater only queues the deletion, so raw pointers held
    // by listeners survive the signal below.
    removed.reset();
    emit accountsChanged(Removed, sqlId);
}

void CentralInformationManager::loadAccounts()
{
    const QList<Account *> stored = VraxDesktopDatabase().accounts();
    // Ownership of the listed objects passes on here: they are either registered or, for a known
    // id, released after the copy.
    for (Account *account : stored)
        addOrUpdateAccount(account);
}

Account *CentralInformationManager::account(int sqlId) const
{
    QMutexLocker locker(&m_mutex);
    return m_accounts.value(sqlId).data();
}

QSharedPointer<Account> CentralInformationManager::sharedAccount(int sqlId) const
{
    // The handle is copied under the lock, so a removal on another thread cannot free the account
    // between finding and sharing it.
    QMutexLocker locker(&m_mutex);
    return m_accounts.value(sqlId);
}

bool CentralInformationManager::contains(int sqlId) const
{
    QMutexLocker locker(&m_mutex);
    return m_accounts.contains(sqlId);
}

int CentralInformationManager::accountCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_accounts.size());
}

QList<Account *> CentralInformationManager::accounts() const
{
    QMutexLocker locker(&m_mutex);
    QList<Account *> result;
    result.reserve(m_accounts.size());
    for (const QSharedPointer<Account> &account : m_accounts)
        result.append(account.data());
    return result;
}

QList<QSharedPointer<Account>> CentralInformationManager::sharedAccounts() const
{
    QMutexLocker locker(&m_mutex);
    return m_accounts.values();
}

QList<int> CentralInformationManager::sqlIds() const
{
    QMutexLocker locker(&m_mutex);
    return m_accounts.keys();
}

int CentralInformationManager::firstSqlId() const
{
    QMutexLocker locker(&m_mutex);
    // The map is sorted, so its first key is the lowest id; -1 stands for an empty registry.
    return m_accounts.isEmpty() ? -1 : m_accounts.firstKey();
}

// When several accounts share the server id, the lowest database id wins; -1 means no match.
int CentralInformationManager::sqlIdForServerGuid(const QString &guid) const
{
    QMutexLocker locker(&m_mutex);
    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it) {
        if (it.value()->serverGuid() == guid)
            return it.key();
    }
    return -1;
}

Account *CentralInformationManager::findAccount(const AccountKey &key) const
{
    QMutexLocker locker(&m_mutex);
    for (const QSharedPointer<Account> &account : m_accounts) {
        // Uses keyOf because accountKey would lock the mutex a second time and hang.
        if (keyOf(account.data()) == key)
            return account.data();
    }
    return nullptr;
}

AccountKey CentralInformationManager::accountKey(const Account *account) const
{
    QMutexLocker locker(&m_mutex);
    return keyOf(account);
}

// With accounts 3 and 7 both naming server G and user bob, 3 gets the plain key and 7 gets bob,
// the control character and "7" as its user name. The result depends on what is registered at the
// moment: once 3 is removed, 7 gets the plain key.
AccountKey CentralInformationManager::keyOf(const Account *account) const
{
    const QString guid = account->serverGuid();
    const QString user = account->username();
    const bool twin = std::any_of(m_accounts.cbegin(), m_accounts.cend(), [&](const QSharedPointer<Account> &other) {
        return other->sqlId() < account->sqlId() && other->serverGuid() == guid && other->username() == user;
    });
    // A control character never appears in a login name, so the twin's key matches no other account's.
    return twin ? AccountKey(guid, user + QChar(0x1f) + QString::number(account->sqlId())) : AccountKey(guid, user);
}

int CentralInformationManager::accountCountForHost(const QString &host) const
{
    QMutexLocker locker(&m_mutex);
    int count = 0;
    for (const QSharedPointer<Account> &account : m_accounts) {
        if (QUrl(account->server(), QUrl::TolerantMode).host(QUrl::FullyDecoded) == host)
            ++count;
    }
    return count;
}

bool CentralInformationManager::userIsAllowedSupportRequests() const
{
    for (const QSharedPointer<Account> &account : m_accounts) {
        if (account->userIsAllowedSupportRequests())
            return true;
    }
    return false;
}

#include "moc_CentralInformationManager.cpp"
