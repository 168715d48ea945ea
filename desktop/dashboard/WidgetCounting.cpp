#include "desktop/dashboard/WidgetCounting.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"

#include <QReadLocker>

namespace WidgetCounting {

void countRawStatus(StatusStore &store, int rawStatus)
{
    if (rawStatus >= Vrax::RawStatusUnknown && rawStatus <= Vrax::RawStatusDownPartial)
        ++store.counterOf(rawStatus);
}

namespace {
bool counts(const Account *account)
{
    return account && account->isValid() && account->errorCode() != VraxError::CouldNotConnect;
}
} // namespace

QList<int> validAccountSqlIds()
{
    QList<int> ids;
    for (const QSharedPointer<Account> &account : CentralInformationManager::instance()->sharedAccounts()) {
        if (counts(account.data()))
            ids.append(account->sqlId());
    }
    return ids;
}

StatusStore accountCounts(int accountSqlId)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(accountSqlId);
    if (!counts(account.data()) || !account->currentStatus())
        return {};
    // Status replies fill the counters on the poll threads.
    QReadLocker locker(account->lock());
    return StatusStore::fromStatus(*account->currentStatus());
}

namespace {
// The state of a set over its accounts: 0, the last error of one of them, or all disconnected.
int stateOfSetAccounts(const QList<int> &accounts)
{
    int inError = 0;
    int last = VraxError::None;
    for (int sqlId : accounts) {
        const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId);
        if (account && account->errorCode() != VraxError::None) {
            ++inError;
            last = account->errorCode();
        }
    }
    if (!accounts.isEmpty() && inError == accounts.size())
        return VraxError::AllServerDisconnected;
    return last;
}
} // namespace

int setState(const PolyvaneSet *set)
{
    return set ? stateOfSetAccounts(set->accountSqlIds()) : int(VraxError::None);
}

QStringList accountNames(const QList<int> &accountSqlIds)
{
    QStringList names;
    for (int sqlId : accountSqlIds) {
        const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId);
        names.append(account ? account->displayName() : QString());
    }
    return names;
}

QList<int> accountErrors(const QList<int> &accountSqlIds)
{
    QList<int> errors;
    for (int sqlId : accountSqlIds) {
        const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId);
        errors.append(account ? account->errorCode() : 0);
    }
    return errors;
}

QStringList setTitles(const PolyvaneSetStorage *storage, const QList<int> &setSqlIds)
{
    QStringList titles;
    for (int sqlId : setSqlIds)
        storage->visitSet(sqlId,
            [&titles](PolyvaneSet *set) { titles.append(set ? PolyvaneSet::typedTitle(set->title()) : QString()); });
    return titles;
}

QList<int> setStates(const PolyvaneSetStorage *storage, const QList<int> &setSqlIds)
{
    QList<int> states;
    for (int sqlId : setSqlIds) {
        // Only the set's accounts are read under the storage's lock; a copy of a large set costs far more.
        bool found = false;
        QList<int> accounts;
        storage->visitSet(sqlId, [&found, &accounts](PolyvaneSet *set) {
            found = set != nullptr;
            if (set)
                accounts = set->accountSqlIds();
        });
        states.append(found ? stateOfSetAccounts(accounts) : int(VraxError::None));
    }
    return states;
}

QList<StorageId> itemsOfSet(const PolyvaneSetStorage *storage, int setSqlId)
{
    StorageIdList items;
    storage->visitSet(setSqlId, [&items](PolyvaneSet *set) {
        if (set)
            items = set->items();
    });
    return items;
}

} // namespace WidgetCounting
