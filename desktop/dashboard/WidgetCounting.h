#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/StatusStore.h"
#include "desktop/storage/Account.h"

#include <QList>
#include <QStringList>

class PolyvaneSet;
class PolyvaneSetStorage;
class StorageId;

// The counting rules the dashboard tiles share, whether they show servers, sets or both.
namespace WidgetCounting {

// Adds one sensor of that raw state to its counter; states no tile shows (0, negative, above 14) are skipped.
void countRawStatus(StatusStore &store, int rawStatus);
// The accounts whose sensors count: valid and not in "could not connect"; read anew for every count.
QList<int> validAccountSqlIds();
// An account's own counters for the whole server; all 0 when it does not count (see validAccountSqlIds).
StatusStore accountCounts(int accountSqlId);
// 0 when the set's servers are reachable, else the error of the last server in error, or "all servers
// disconnected" when every server of the set is in error.
int setState(const PolyvaneSet *set);
// Per account: its display name and its error, empty and 0 for an account that is gone.
QStringList accountNames(const QList<int> &accountSqlIds);
QList<int> accountErrors(const QList<int> &accountSqlIds);
// Per set: its title and its state (see setState), empty and 0 for a set the storage does not hold.
QStringList setTitles(const PolyvaneSetStorage *storage, const QList<int> &setSqlIds);
QList<int> setStates(const PolyvaneSetStorage *storage, const QList<int> &setSqlIds);

// Follows the account's status replies and validity, once however often it is called.
template<typename Receiver> void followAccount(int accountSqlId, Receiver *receiver, void (Receiver::*slot)())
{
    if (Account *account = CentralInformationManager::instance()->account(accountSqlId)) {
        QObject::connect(account, &Account::statusUpdated, receiver, slot, Qt::UniqueConnection);
        QObject::connect(account, &Account::validityChanged, receiver, slot, Qt::UniqueConnection);
    }
}

// The items of a stored set, read under the storage's lock; empty when it holds no such set.
QList<StorageId> itemsOfSet(const PolyvaneSetStorage *storage, int setSqlId);

} // namespace WidgetCounting
