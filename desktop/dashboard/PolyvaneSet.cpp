/*
 * Keeps one set's id, title and sensor keys behind a lock that readers on several threads share.
 * Getters copy a field under the read lock; setters compare and store under the write lock and
 * emit their signal only after releasing it, so a directly connected slot can call back into the
 * set. Sensors enter through addSensor, which writes the record to the object data cache first and
 * then stores just the key.
 */
#include "PolyvaneSet.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/Sensor.h"
#include "desktop/pages/AccountIdentifier.h"
#include "desktop/storage/Account.h"

PolyvaneSet::PolyvaneSet(QObject *parent)
    : QObject(parent)
{ }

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
    // Compared in the same lock as the write: going from -1 to 12 emits sqlIdChanged(12), and
    // setting 12 again emits nothing.
    const bool changed = m_sqlId != sqlId;
    m_sqlId = sqlId;
    unlockWrite();
    if (changed)
        emit sqlIdChanged(sqlId);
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
    // QList shares its data until one side changes it, so the lock is held only briefly and the
    // caller gets a snapshot that later additions don't alter.
    const QList<int> ids = m_accountSqlIds;
    unlockRead();
    return ids;
}

StorageIdList PolyvaneSet::itemsOfAccount(int accountSqlId) const
{
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    StorageIdList result;
    lockForRead();
    for (const StorageId &id : m_items) {
        // The type is tested first, so the cache is asked for a sensor only with a sensor's key.
        if (id.type() == Vrax::SensorType && storage->sensor(id).accountSqlId() == accountSqlId)
            result.append(id);
    }
    unlockRead();
    return result;
}

void PolyvaneSet::addSensor(const Sensor &sensor)
{
    // The set storage adds sensors on its own thread, where only a shared handle keeps the account alive.
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sensor.accountSqlId());
    if (!account) {
        qWarning() << "Attempt to add into set a sensor without valid account SQL ID";
        return;
    }
    // The cache is updated before the duplicate test, so adding a sensor the set already holds
    // still passes its new record to the cache.
    const StorageId id = RAMObjectDataStorage::instance()->updateItem(sensor, accountIdentifier(account.get()));
    if (!id.isValid())
        return;
    lockForWrite();
    const bool added = !m_items.contains(id);
    if (added) {
        // Keeps account ids unique: two sensors of account 7 leave a single 7 in the list.
        if (!m_accountSqlIds.contains(sensor.accountSqlId()))
            m_accountSqlIds.append(sensor.accountSqlId());
        m_items.append(id);
    }
    unlockWrite();
    if (added)
        emit itemAdded(id);
}

#include "moc_PolyvaneSet.cpp"
