#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/records/Sensor.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <functional>
#include <vector>

// The sensor tables of one or several servers: sorts each column the way compareServerObjects orders sensors and shows
// only the sensor states of its status filter.
class PolyvaneTableProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // alwaysCompareSensors false: rows of one server keep the server's order in the status, down-for and priority
    // columns, so that the server's own ranking within them stays visible.
    explicit PolyvaneTableProxyModel(bool alwaysCompareSensors, QObject *parent = nullptr);

    void setStatusFilter(Vrax::SensorsRequestTypes filter);
    Vrax::SensorsRequestTypes statusFilter() const { return m_statusFilter; }
    // The column id (0 server ... 9 last message) of each source column; without a list a column is its own id.
    void setColumns(const QList<int> &columns);
    // The position of a column id in the list; -1 when absent.
    int columnIndex(int columnId) const;

    // Reads every row's record once for the whole sort instead of twice per comparison.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Around a fill of many rows: the rows coming in are not sorted in one by one, and the whole table is sorted once
    // when the sorting resumes, each row's record read once.
    void holdSorting();
    void resumeSorting();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // What a comparison needs of a row, read from its first cell.
    struct SortKey
    {
        int sqlId = 0;
        bool isSensor = false;
        // The row's record, shared with its cell: a comparison made while rows come in reads two rows afresh, and a
        // copy of each record would cost more than the comparison.
        QVariant record;
        QString text;

        const Sensor &sensor() const { return *static_cast<const Sensor *>(record.constData()); }
    };

    SortKey readSortKey(const QModelIndex &first) const;
    // Reads the keys of every row for the length of the call.
    void withSortKeys(const std::function<void()> &sorting);

    Vrax::SensorsRequestTypes m_statusFilter;
    // Filled for the length of one explicit sort; re-sorts after a change read the rows afresh.
    std::vector<SortKey> m_sortKeys;
    QList<int> m_columns;
    bool m_alwaysCompareSensors;
};
