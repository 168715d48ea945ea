/*
 * Keeps a set's title, id, items and account ids together under one lock and announces changes
 * after releasing it, so that a receiver can read the set at once. A sensor's record goes to the
 * object data cache, and the set lists just its key. The account list is derived: adding an item
 * extends it, and removing one trims it by asking the cache which accounts the remaining items
 * belong to. Getters hand out copies, which callers can walk through without the lock.
 */
#include "PolyvaneSet.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/theme/MustacheRenderer.h"

#include <QSet>
#include <QThread>

namespace PolyvaneSetInternal {
// The account of an item is the one its cached sensor record names; other objects and records no longer cached
// belong to none.
int accountOfItem(const StorageId &id)
{
    if (id.type() != Vrax::SensorType)
        return -1;
    return RAMObjectDataStorage::instance()->sensor(id).accountSqlId();
}

// The sensor's key after storing its record under its account; the invalid key when it has no account.
StorageId storeSensor(const Sensor &sensor)
{
    // The set storage adds sensors on its own thread, where only a shared handle keeps the account alive.
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sensor.accountSqlId());
    if (!account) {
        qWarning() << "Attempt to add into set a sensor without valid account SQL ID";
        return {};
    }
    // The raw pointer is good for this call because the shared handle lives until the function
    // returns.
    return RAMObjectDataStorage::instance()->updateItem(sensor, accountIdentifier(account.get()));
}
} // namespace PolyvaneSetInternal

PolyvaneSet::PolyvaneSet(QObject *parent)
    : QObject(parent)
{ }

PolyvaneSet *PolyvaneSet::clone() const
{
    QObject *owner = parent();
    if (owner && owner->thread() != QThread::currentThread())
        owner = nullptr;
    auto *copy = new PolyvaneSet(owner);
    // The copy takes over the id as well, so the set storage treats it as a change to the listed
    // set and not as a new one.
    copy->copyFrom(*this);
    return copy;
}

int PolyvaneSet::sqlId() const
{
    lockForRead();
    const int id = m_sqlId;
    unlockRead();
    return id;
}

void PolyvaneSet::setSqlId(int sqlId)
{
    lockForWrite();
    // Compared and written under the same lock, so two writers cannot both take the old value as
    // their base. Setting the present id again emits nothing.
    const bool changed = m_sqlId != sqlId;
    m_sqlId = sqlId;
    unlockWrite();
    if (changed)
        emit sqlIdChanged(sqlId);
}

QString PolyvaneSet::typedTitle(const QString &stored)
{
    // The pages escape apostrophes too, which the HTML reading leaves alone; "&amp;" comes last there, so a typed
    // "&lt;" (stored "&amp;lt;") stays as typed.
    return Mustache::Renderer::unescapeHtml(QString(stored).replace(QLatin1String("&#39;"), QLatin1String("'")));
}

QString PolyvaneSet::title() const
{
    lockForRead();
    const QString title = m_title;
    unlockRead();
    return title;
}

void PolyvaneSet::setTitle(const QString &title)
{
    lockForWrite();
    const bool changed = m_title != title;
    m_title = title;
    unlockWrite();
    if (changed)
        emit titleChanged(title);
}

int PolyvaneSet::itemCount() const
{
    lockForRead();
    const int count = m_items.size();
    unlockRead();
    return count;
}

StorageIdList PolyvaneSet::items() const
{
    lockForRead();
    const StorageIdList items = m_items;
    unlockRead();
    return items;
}

QList<int> PolyvaneSet::accountSqlIds() const
{
    lockForRead();
    const QList<int> ids = m_accountSqlIds;
    unlockRead();
    return ids;
}

StorageIdList PolyvaneSet::itemsOfAccount(int accountSqlId) const
{
    StorageIdList result;
    lockForRead();
    for (const StorageId &id : m_items) {
        // Goes by the record cached at the time of the call, not by the account noted when the
        // sensor was added.
        if (PolyvaneSetInternal::accountOfItem(id) == accountSqlId)
            result.append(id);
    }
    unlockRead();
    return result;
}

StorageId PolyvaneSet::appendStored(const StorageId &id, int accountSqlId)
{
    // An invalid key in return tells the callers that nothing was added and nothing is to be
    // announced. The account is noted after this check, so a refused sensor leaves the account
    // list as it was.
    if (!id.isValid() || m_items.contains(id))
        return {};
    if (!m_accountSqlIds.contains(accountSqlId))
        m_accountSqlIds.append(accountSqlId);
    m_items.append(id);
    return id;
}

void PolyvaneSet::addSensor(const Sensor &sensor)
{
    // Stored before the lock is taken: the cache announces the change, and a receiver may read this set.
    const StorageId stored = PolyvaneSetInternal::storeSensor(sensor);
    if (!stored.isValid())
        return;
    lockForWrite();
    const StorageId added = appendStored(stored, sensor.accountSqlId());
    unlockWrite();
    if (added.isValid())
        emit itemAdded(added);
}

void PolyvaneSet::addSensors(const QList<Sensor> &sensors)
{
    // The first pass fills the cache without the lock; the second lists the keys under a single
    // lock, so a reader sees either none or all of the new items.
    QList<std::pair<StorageId, int>> stored;
    for (const Sensor &sensor : sensors) {
        const StorageId id = PolyvaneSetInternal::storeSensor(sensor);
        if (id.isValid())
            stored.append({ id, sensor.accountSqlId() });
    }
    StorageIdList added;
    lockForWrite();
    for (const auto &[id, accountSqlId] : std::as_const(stored)) {
        const StorageId appended = appendStored(id, accountSqlId);
        if (appended.isValid())
            added.append(appended);
    }
    unlockWrite();
    if (!added.isEmpty())
        emit itemsAdded(added);
}

bool PolyvaneSet::removeLocked(const StorageId &id)
{
    if (!id.isValid() || !m_items.removeOne(id))
        return false;
    // Starts from every noted account and strikes out those that a remaining item still uses. With
    // accounts 1 and 2 and just items of account 1 left, 2 remains in the list and is dropped. The
    // loop ends early once each account has proved to be in use.
    QList<int> unused = m_accountSqlIds;
    for (const StorageId &item : std::as_const(m_items)) {
        unused.removeAll(PolyvaneSetInternal::accountOfItem(item));
        if (unused.isEmpty())
            break;
    }
    for (int accountSqlId : std::as_const(unused))
        m_accountSqlIds.removeAll(accountSqlId);
    return true;
}

bool PolyvaneSet::removeItem(const StorageId &id)
{
    lockForWrite();
    const bool removed = removeLocked(id);
    unlockWrite();
    if (removed)
        emit itemRemoved(id);
    return removed;
}

bool PolyvaneSet::removeSensor(const Sensor &sensor)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sensor.accountSqlId());
    if (!account)
        return false;
    // Only the account and object id of the given sensor matter, so its other fields may be out of
    // date. An invalid key ends in removeLocked, which returns false.
    const StorageId id = RAMObjectDataStorage::instance()->storageId(
        sensor.objId(), Vrax::SensorType, accountIdentifier(account.get()));
    return removeItem(id);
}

bool PolyvaneSet::equals(const PolyvaneSet &other) const
{
    // The other set is read before this one is locked. The two locks are not held together, so two
    // threads comparing the same pair in opposite directions cannot block each other.
    const QString otherTitle = other.title();
    const StorageIdList otherItems = other.items();
    // Sets hold thousands of sensors: membership is looked up, never searched.
    const QSet<StorageId> otherIds(otherItems.cbegin(), otherItems.cend());
    lockForRead();
    // Equal sizes and a look in one direction are enough, because adding and copying both refuse
    // to list an item twice.
    bool equal = m_title == otherTitle && m_items.size() == otherItems.size();
    for (int i = 0; equal && i < m_items.size(); ++i)
        equal = otherIds.contains(m_items.at(i));
    unlockRead();
    return equal;
}

void PolyvaneSet::copyFrom(const PolyvaneSet &other)
{
    // Everything is copied from the other set before this one is locked, for the same reason as in
    // equals.
    const QString otherTitle = other.title();
    const int otherSqlId = other.sqlId();
    const StorageIdList otherItems = other.items();
    const QList<int> otherAccounts = other.accountSqlIds();

    lockForWrite();
    m_accountSqlIds = otherAccounts;
    const bool titleChange = m_title != otherTitle;
    m_title = otherTitle;
    const bool sqlIdChange = m_sqlId != otherSqlId;
    m_sqlId = otherSqlId;
    const QSet<StorageId> otherIds(otherItems.cbegin(), otherItems.cend());
    StorageIdList removed;
    // Collected before removeIf, which discards the ids that itemRemoved has to name later. Items
    // found in both sets keep their place and new ones go to the end: A, B, C made equal to C, D,
    // A becomes A, C, D.
    for (const StorageId &id : std::as_const(m_items)) {
        if (!otherIds.contains(id))
            removed.append(id);
    }
    m_items.removeIf([&otherIds](const StorageId &id) { return !otherIds.contains(id); });
    QSet<StorageId> kept(m_items.cbegin(), m_items.cend());
    StorageIdList added;
    for (const StorageId &id : otherItems) {
        if (!kept.contains(id)) {
            // Noting the new id here keeps an id that appears twice in the source from being added
            // twice.
            kept.insert(id);
            m_items.append(id);
            added.append(id);
        }
    }
    unlockWrite();

    // The signals wait until the whole new state is in place, so a receiver of the title change
    // already sees the new items and id.
    if (titleChange)
        emit titleChanged(otherTitle);
    if (sqlIdChange)
        emit sqlIdChanged(otherSqlId);
    // Items are announced one at a time here; itemsAdded comes from addSensors alone.
    for (const StorageId &id : std::as_const(removed))
        emit itemRemoved(id);
    for (const StorageId &id : std::as_const(added))
        emit itemAdded(id);
}

#include "moc_PolyvaneSet.cpp"
