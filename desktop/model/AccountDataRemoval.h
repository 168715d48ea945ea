#pragma once

#include "desktop/core/AccountKey.h"
#include "desktop/model/StorageId.h"

#include <QObject>

class AbstractObjectDataStorage;

// Drops a removed account's records from the data storage a slice at a time, with the event loop running between
// slices: a large server's hundred thousand records, found and dropped at once, would hold it for a fifth of a
// second. Each slice goes through parts of the storage until it has enough of the account's records and drops
// them. It is a child of the storage, so it outlives the view that asked for it, and deletes itself once done.
class AccountDataRemoval : public QObject
{
    Q_OBJECT

public:
    // How long one slice takes at most, and the records it drops at least.
    static constexpr int SliceMs = 2;
    static constexpr int MinSliceRecords = 256;

    // Starts dropping the account's records, unless that is under way already.
    static void start(AbstractObjectDataStorage *storage, const AccountKey &key);
    // Drops at once what a removal under way has left of the account's records: the account comes back, and the
    // records its new rows are made from must not be dropped later.
    static void finish(AbstractObjectDataStorage *storage, const AccountKey &key);

private:
    AccountDataRemoval(AbstractObjectDataStorage *storage, const AccountKey &key);
    static AccountDataRemoval *underWay(const AbstractObjectDataStorage *storage, const AccountKey &key);
    // Drops the account's records of the next parts, until at least `records` of them or the last part.
    void removeParts(int records);
    void removeSlice();
    void removeRest();

    AbstractObjectDataStorage *const m_storage;
    const AccountKey m_key;
    int m_nextPart = 0;
    int m_sliceRecords = MinSliceRecords;
};
