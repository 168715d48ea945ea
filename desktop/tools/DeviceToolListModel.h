#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>

class DeviceTool;

// The tools read from a device tools file, one row each; the tools belong to the import dialog.
class DeviceToolListModel : public QAbstractItemModel
{
public:
    DeviceToolListModel(const QList<DeviceTool *> &tools, QObject *parent = nullptr);

    DeviceTool *tool(int row) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &, const QVariant &, int) override { return false; }

private:
    QList<QPointer<DeviceTool>> m_tools;
};
