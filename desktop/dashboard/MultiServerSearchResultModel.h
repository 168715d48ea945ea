#pragma once

#include "desktop/model/VraxObject.h"

#include <QAbstractListModel>
#include <QList>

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

    template<typename Record> void append(QList<Record> &results, const QList<Record> &batch)
    {
        if (batch.isEmpty())
            return;
        beginInsertRows(QModelIndex(), int(results.size()), int(results.size() + batch.size()) - 1);
        results.append(batch);
        endInsertRows();
    }

    template<typename Record> void clear(QList<Record> &results)
    {
        if (results.isEmpty())
            return;
        beginRemoveRows(QModelIndex(), 0, int(results.size()) - 1);
        results.clear();
        endRemoveRows();
    }
};
