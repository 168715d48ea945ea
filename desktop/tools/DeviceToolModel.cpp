/*
 * Keeps the running application's device tools in one list and writes each change through the
 * access object. Tools enter by reload or addDeviceTool, and both pass them through adopt, which
 * ties a tool's own change signal to deviceToolChanged. That slot stores the tool first and then
 * tells listeners and views.
 */
#include "DeviceToolModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolDBAccess.h"
#include "desktop/tools/DeviceToolDataAccessInterface.h"

#include <QDebug>

DeviceToolModel::DeviceToolModel(QObject *parent, DeviceToolDataAccessInterface *access)
    : QAbstractTableModel(parent)
    , m_access(access)
{
    reload();
}

DeviceToolModel::~DeviceToolModel()
{
    qDeleteAll(m_tools);
}

DeviceToolModel *DeviceToolModel::install(CentralInformationManager *registry)
{
    // A second call returns the registry's model, so there are never two lists for one registry.
    if (DeviceToolModel *installed = registry->deviceToolModel())
        return installed;
    auto *model = new DeviceToolModel(registry, new DeviceToolDBAccess(registry));
    connect(model, &DeviceToolModel::notifyDeviceToolChanged, registry, &CentralInformationManager::deviceToolsChanged);
    registry->setDeviceToolModel(model);
    return model;
}

void DeviceToolModel::adopt(DeviceTool *tool)
{
    tool->setParent(this);
    connect(tool, &DeviceTool::notifyChanged, this, [this, tool] { deviceToolChanged(tool); });
}

void DeviceToolModel::reload()
{
    beginResetModel();
    // Views learn that the list is empty before the old tools are freed, so no row leads to a
    // deleted object. The tools read afterwards arrive as an ordinary insertion.
    const QList<DeviceTool *> dropped = m_tools;
    m_tools.clear();
    endResetModel();
    qDeleteAll(dropped);
    if (!m_access)
        return;
    const QList<DeviceTool *> read = m_access->deviceTools();
    // With nothing read, the last row passed to beginInsertRows would be -1, which is no valid
    // range.
    if (read.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(read.size()) - 1);
    for (DeviceTool *tool : read) {
        adopt(tool);
        m_tools.append(tool);
    }
    endInsertRows();
}

DeviceTool *DeviceToolModel::addDeviceTool(const DeviceTool *tool)
{
    auto *added = tool ? new DeviceTool(*tool, this) : new DeviceTool(this);
    adopt(added);
    const int row = int(m_tools.size());
    beginInsertRows(QModelIndex(), row, row);
    m_tools.append(added);
    endInsertRows();
    // This has to follow the append: deviceToolChanged looks the tool up in m_tools and gives up,
    // storing nothing, when it isn't listed.
    if (tool)
        deviceToolChanged(added);
    return added;
}

void DeviceToolModel::removeDeviceTool(DeviceTool *tool)
{
    const int row = int(m_tools.indexOf(tool));
    if (row < 0) {
        qDebug() << "Couldn't delete Device Tool: Device Tool not found in Model";
        return;
    }
    // Listeners hear of the removal while the tool is still whole and listed. The object is freed
    // only after endRemoveRows, when no row refers to it.
    emit notifyDeviceToolPreDelete(tool);
    beginRemoveRows(QModelIndex(), row, row);
    if (m_access)
        m_access->deleteDeviceTool(tool);
    m_tools.removeAt(row);
    endRemoveRows();
    delete tool;
}

void DeviceToolModel::deviceToolChanged(DeviceTool *tool)
{
    const int row = int(m_tools.indexOf(tool));
    if (row < 0) {
        qDebug() << "Couldn't change Device Tool: Device Tool not found in Model";
        return;
    }
    if (m_access)
        m_access->updateOrInsertDeviceTool(tool);
    emit notifyDeviceToolChanged(tool);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed);
}

QModelIndex DeviceToolModel::index(int row, int column, const QModelIndex &) const
{
    if (row < 0 || row >= m_tools.size() || column != 0)
        return {};
    return createIndex(row, column, m_tools.at(row));
}

QModelIndex DeviceToolModel::parent(const QModelIndex &) const
{
    return {};
}

int DeviceToolModel::rowCount(const QModelIndex &) const
{
    return int(m_tools.size());
}

int DeviceToolModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant DeviceToolModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_tools.size())
        return {};
    return QVariant::fromValue(m_tools.at(index.row()));
}

#include "moc_DeviceToolModel.cpp"
