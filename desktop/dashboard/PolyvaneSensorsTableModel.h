#pragma once

#include "desktop/dashboard/PolyvaneSensorList.h"
#include "desktop/records/Sensor.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <deque>

class AbstractObjectDataStorage;
class PacedCallQueue;

// The details table over a PolyvaneSensorList: keeps its own copy of the list's rows, replays the list's queued row
// signals on it and reads each cell from the object data cache, so that painting never waits for the list's lock.
// The list's signals are applied in their order, a few per pass of the event loop. It shows the rows in the list's
// order (sorted on the list's thread): new rows come at the end until the order that follows them puts every row in its
// place in one layout change.
class PolyvaneSensorsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    PolyvaneSensorsTableModel(AbstractObjectDataStorage *dataStorage, PolyvaneSensorList *list, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;

public slots:
    void sensorTableRowsInserted(
        int first, int last, const PolyvaneSensorList::SensorListItems &newItems, quint64 generation);
    void sensorTableRowsMoved(int start, int end, int target, quint64 generation);
    void sensorTableRowsRemoved(int first, int last, quint64 generation);
    void sensorTableRowsUpdated(const QList<int> &rows, quint64 generation);
    void sensorTableReseted(quint64 generation);
    void sensorTableOrderChanged(const QList<int> &order, quint64 generation);

private:
    // False for a signal the copy already holds; otherwise it takes the signal's generation.
    bool isNewer(quint64 generation);
    template<typename... Args>
    void follow(void (PolyvaneSensorList::*signal)(Args...), void (PolyvaneSensorsTableModel::*apply)(Args...));
    void fullReset();
    // Where each row of the list is shown.
    QList<int> shownRows() const;
    void applyOrder(const QList<int> &order);
    const PolyvaneSensorList::SensorListItem &shownItem(int row) const { return m_rows.at(size_t(m_order.at(row))); }
    void copyRows(const PolyvaneSensorList::SensorListItems &rows);
    QVariant cell(int column, const PolyvaneSensorList::SensorListItem &item, int role) const;

    QStringList m_headers;
    // A deque: a page joining 100,000 rows never moves the rows before it to a larger block.
    std::deque<PolyvaneSensorList::SensorListItem> m_rows;
    // The list's row shown at each table row.
    QList<int> m_order;
    quint64 m_generation = 0;
    mutable Sensor m_cachedSensor;
    mutable StorageId m_cachedId;
    mutable bool m_cacheValid = false;
    AbstractObjectDataStorage *const m_dataStorage;
    PolyvaneSensorList *const m_list;
    PacedCallQueue *const m_changes;
};
