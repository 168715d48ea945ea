#pragma once

#include <QIdentityProxyModel>

// Widens a one-column tree of objects to the four columns of the classic tree: name, status, last value and
// interval, the last three read from each row's record.
class ClassicTreeViewProxyModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit ClassicTreeViewProxyModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;

private:
    QVariant recordText(const QModelIndex &index) const;
};
