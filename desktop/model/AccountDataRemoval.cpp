/*
 * Removes one account's records in timed steps. start queues the first removeSlice, and each slice
 * queues the next until m_nextPart reaches the part count; finish instead takes all remaining
 * parts in one go. Both end in removeRest, which schedules the object's deletion. As the object is
 * created as a child of the storage, start has to run on the storage's thread.
 */
#include "desktop/model/AccountDataRemoval.h"

#include "desktop/model/AbstractObjectDataStorage.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <climits>

AccountDataRemoval::AccountDataRemoval(AbstractObjectDataStorage *storage, const AccountKey &key)
    : QObject(storage)
    , m_storage(storage)
    , m_key(key)
{ }

void AccountDataRemoval::start(AbstractObjectDataStorage *storage, const AccountKey &key)
{
    if (!storage || underWay(storage, key))
        return;
    auto *removal = new AccountDataRemoval(storage, key);
    QTimer::singleShot(0, removal, &AccountDataRemoval::removeSlice);
}

void AccountDataRemoval::finish(AbstractObjectDataStorage *storage, const AccountKey &key)
{
    if (AccountDataRemoval *removal = storage ? underWay(storage, key) : nullptr)
        removal->removeRest();
}

// A removal that has gone through every part may still be a child until its deferred deletion
// runs. The m_nextPart test passes over it, so that a new removal for the same account can start.
AccountDataRemoval *AccountDataRemoval::underWay(const AbstractObjectDataStorage *storage, const AccountKey &key)
{
    const QList<AccountDataRemoval *> removals
        = storage->findChildren<AccountDataRemoval *>(Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(removals.begin(), removals.end(), [&key](const AccountDataRemoval *removal) {
        return removal->m_nextPart < removal->m_storage->partCount() && removal->m_key == key;
    });
    return found == removals.end() ? nullptr : *found;
}

// Parts are taken whole, so a call can exceed its number: with 100 matching records in each part
// and a limit of 256, it stops after three parts and deletes 300. Each part is visited once.
void AccountDataRemoval::removeParts(int records)
{
    StorageIdList ids;
    while (m_nextPart < m_storage->partCount() && ids.size() < records)
        ids += m_storage->idsOfAccount(m_key, m_nextPart++);
    if (!ids.isEmpty())
        m_storage->deleteItems(ids);
}

// Each slice is sized by the one before it, so that it stays near its time on a slow machine as on a fast one; one
// deletion per slice gives the storage's listeners one notice per slice.
void AccountDataRemoval::removeSlice()
{
    QElapsedTimer timer;
    timer.start();
    removeParts(m_sliceRecords);
    if (m_nextPart >= m_storage->partCount()) {
        removeRest();
        return;
    }
    // At least 1 ns, as the next line divides by it.
    const qint64 elapsedNs = std::max<qint64>(timer.nsecsElapsed(), 1);
    // Scales the last size to the time allowed: 1000 records in 4 ms give 500 for the next slice.
    // The result is kept between MinSliceRecords and twice the last size, so one unusually quick
    // slice can't cause a huge one.
    const qint64 fitting = qint64(m_sliceRecords) * SliceMs * 1000000 / elapsedNs;
    m_sliceRecords = int(std::clamp<qint64>(fitting, MinSliceRecords, qint64(m_sliceRecords) * 2));
    QTimer::singleShot(0, this, &AccountDataRemoval::removeSlice);
}

void AccountDataRemoval::removeRest()
{
    // INT_MAX sets no practical limit, so every part left is read. After the last slice none is
    // left and only the deletion remains.
    removeParts(INT_MAX);
    deleteLater();
}

#include "moc_AccountDataRemoval.cpp"
