#pragma once

#include "desktop/records/VraxObject.h"

#include <QAbstractListModel>
#include <QList>
#include <QThreadPool>
#include <algorithm>

// Rows kept as the batches they came in: a batch is shared with its sender, not copied record by record, so that a
// page of tens of thousands of results costs the GUI thread next to nothing.
template<typename Record> class ResultBatches
{
public:
    int count() const { return m_ends.isEmpty() ? 0 : m_ends.last(); }

    void append(const QList<Record> &batch)
    {
        const int end = count() + int(batch.size());
        m_batches.append(batch);
        m_ends.append(end);
    }

    // The records are freed on a worker thread: tens of thousands of them would hold up the GUI thread.
    void clear()
    {
        QThreadPool::globalInstance()->start([batches = std::move(m_batches)] { Q_UNUSED(batches) });
        m_batches = {};
        m_ends.clear();
    }

    const Record &at(int row) const
    {
        const int batch = int(std::upper_bound(m_ends.cbegin(), m_ends.cend(), row) - m_ends.cbegin());
        return m_batches.at(batch).at(row - (batch == 0 ? 0 : m_ends.at(batch - 1)));
    }

private:
    QList<QList<Record>> m_batches;
    // The row after the last of each batch.
    QList<int> m_ends;
};

// The results of one object kind of a search across servers, one row per record in arrival order, shown as tiles by
// the search page. Writing the activation role of a row announces its object; nothing is stored.
class MultiServerSearchResultModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { NameRole = Qt::DisplayRole, PathRole = Qt::UserRole + 1, ActivateIndexRole = Qt::UserRole + 2 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void objectActivated(const VraxObject &object);

protected:
    virtual int resultCount() const = 0;
    virtual const VraxObject &resultAt(int row) const = 0;

    template<typename Record> void append(ResultBatches<Record> &results, const QList<Record> &batch)
    {
        if (batch.isEmpty())
            return;
        beginInsertRows(QModelIndex(), results.count(), results.count() + int(batch.size()) - 1);
        results.append(batch);
        endInsertRows();
    }

    template<typename Record> void clear(ResultBatches<Record> &results)
    {
        if (results.count() == 0)
            return;
        beginRemoveRows(QModelIndex(), 0, results.count() - 1);
        results.clear();
        endRemoveRows();
    }
};
