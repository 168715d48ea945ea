#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/SensorSync.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/Sensor.h"

#include <QList>
#include <QObject>
#include <memory>
#include <vector>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;
class Account;

// The sensors of several accounts as one list for the details table. Each account's sync loads its sensors page by
// page in the server's order; of each account the list shows only the prefix that already has its final place in
// the merged order, so that paging never makes a row jump. Lives on a thread of its own; the GUI thread calls it
// under its lock, and every change goes out as a row signal that a model replays on its own copy.
//
// Every row signal carries the number of changes made so far; `items` hands out the same number with the rows, so a
// model that copied the rows can drop the signals that were still queued behind the copy.
//
// The list also keeps the order in which the table shows its rows, so that the GUI thread never sorts: new rows are
// placed by the sort comparison as they come, a new sort column is sorted on the list's thread, and every change
// that moves a row ends with `orderChanged`.
class PolyvaneSensorList : public QObject, public ReadWriteLockable
{
    Q_OBJECT
public:
    struct SensorListItem
    {
        StorageId storageId;
        int accountSqlId = -1;

        bool operator==(const SensorListItem &other) const
        {
            return accountSqlId == other.accountSqlId && storageId == other.storageId;
        }
    };
    using SensorListItems = QList<SensorListItem>;

    explicit PolyvaneSensorList(AbstractObjectDataStorage *dataStorage, QObject *parent = nullptr);
    ~PolyvaneSensorList() override;

    void addAccount(AbstractObjectHierarchyStorage *storage, Account *account, SensorSync *sync);
    void removeAccount(int sqlId);
    // Column numbering of compareServerObjects.
    void setSorting(int column, Qt::SortOrder order);
    int sortColumn() const;
    void fetchMore();
    bool canFetchMore() const;
    // The rows in order; generation, when given, receives the number of the last change they include, and order the
    // rows' places in the table (see orderChanged).
    SensorListItems items(quint64 *generation = nullptr, QList<int> *order = nullptr) const;
    bool containsAccount(int sqlId) const;
    // Only these accounts load further pages and hold back the others.
    void setFetchAccounts(const QList<int> &sqlIds);
    // Where each of count rows goes when rows start..end move before row target (counted before the move).
    static QList<int> rowsAfterMove(int count, int start, int end, int target);

signals:
    void rowsInserted(int first, int last, const PolyvaneSensorList::SensorListItems &newItems, quint64 generation);
    // Rows start..end moved before row target, counted before the move.
    void rowsMoved(int start, int end, int target, quint64 generation);
    void rowsRemoved(int first, int last, quint64 generation);
    void rowsUpdated(const QList<int> &rows, quint64 generation);
    void reseted(quint64 generation);
    // The table shows row order[0] first, then order[1] and so on; it holds every row once.
    void orderChanged(const QList<int> &order, quint64 generation);
    void fetchMoreSignal(int sqlId);

public slots:
    void childrenModifiedAtStorage(const HierarchyChangeBatch &changes);
    void rootDataModified();
    void dataStorageItemsUpdated(const StorageIdList &updatedIds);
    void syncComponentChangedState(int sqlId, SensorSync::SyncState newState);

private:
    struct Source;
    struct Entry
    {
        HierarchyId hierarchyId;
        StorageId storageId;
        int sourceIndex = -1;
        // The record as the row was placed by: a row whose update is still on its way keeps the place it has.
        Sensor sensor;
    };
    // What the limits are measured against: the last loaded sensor of the account that holds the others back.
    struct Bound
    {
        int source = -1;
        Sensor sensor;
    };

    void addSource(AbstractObjectHierarchyStorage *storage, int accountSqlId, SensorSync *sync, bool withSignals);
    void removeSource(int index, bool withSignals);
    int sourceOfStorage(const QObject *storage) const;
    StorageId storageIdAt(const Source &source, int child) const;
    // The last child at or before from whose node names an object; -1 when none does.
    int lastValidChild(const Source &source, int from) const;
    bool sortsBefore(int candidateSource, const Sensor &candidate, const Bound &bound, const QStringList &names) const;
    QList<int> computeLimits() const;
    void applyLimits(bool withSignals);
    void showChildren(int index, int limit, bool withSignals);
    void hideChildren(int index, int limit, bool withSignals);
    void shiftLaterSources(int index, int delta);
    void applyChanges(int index, const HierarchyChangeBatch &changes);
    void handleChange(int index, const HierarchyChange &change);
    void removeChildren(int index, int from, int to);
    void insertChildren(int index, int first, const HierarchyIdList &ids);
    void moveChildren(int index, int from, int to, int destination);
    void resetSource(int index);
    void flushPendingUpdates();
    bool anySyncRunning() const;

    // Table order: rows of one account keep the server's order in the columns the server ranks itself.
    bool showsBefore(int left, int right) const;
    void refreshNames();
    void orderInserted(int first, int count);
    void orderRemoved(int first, int last);
    void orderMoved(const QList<int> &newRowOfOld);
    // Takes the rows out of the order and puts each back where the comparison places it.
    void placeInOrder(QList<int> rows);
    void sortOrder();
    // Emits orderChanged when a change of this call touched the order.
    void publishOrder();

    AbstractObjectDataStorage *const m_dataStorage;
    std::vector<std::unique_ptr<Source>> m_sources;
    QList<Entry> m_rows;
    QList<int> m_order;
    QStringList m_names;
    bool m_orderTouched = false;
    bool m_sortPending = false;
    StorageIdList m_pendingUpdates;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    quint64 m_generation = 0;
};

Q_DECLARE_METATYPE(PolyvaneSensorList::SensorListItem)
