/*
 * Shows a fixed list of device tools as a flat table for views. The constructor wraps the given
 * pointers in guarded ones, and both index and data reach a tool through tool(), so a tool deleted
 * elsewhere reads as null and its row as empty.
 */
#include "DeviceToolListModel.h"

#include "desktop/tools/DeviceTool.h"

DeviceToolListModel::DeviceToolListModel(const QList<DeviceTool *> &tools, QObject *parent)
    : QAbstractItemModel(parent)
{
    for (DeviceTool *tool : tools)
        m_tools.append(tool);
}

DeviceTool *DeviceToolListModel::tool(int row) const
{
    // value() yields a null pointer for a row out of range, so callers need no range check but
    // must test for null.
    return m_tools.value(row).data();
}

QModelIndex DeviceToolListModel::index(int row, int column, const QModelIndex &) const
{
    if (row < 0 || row >= m_tools.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, tool(row));
}

QModelIndex DeviceToolListModel::parent(const QModelIndex &) const
{
    return {};
}

int DeviceToolListModel::rowCount(const QModelIndex &) const
{
    return int(m_tools.size());
}

int DeviceToolListModel::columnCount(const QModelIndex &) const
{
    return 7;
}

QVariant DeviceToolListModel::data(const QModelIndex &index, int role) const
{
    const DeviceTool *row = index.isValid() ? tool(index.row()) : nullptr;
    if (role != Qt::DisplayRole || !row)
        return {};
    // Column 0 has no case and yields an empty value; the fields sit in columns 1 to 6.
    switch (index.column()) {
    case 1:
        return row->name();
    case 2:
        return row->command();
    case 3:
        return row->parameters();
    case 4:
        return row->interpreter();
    case 5:
        return row->closeWhenFinished();
    case 6:
        return row->deviceToolVersion();
    }
    return {};
}
