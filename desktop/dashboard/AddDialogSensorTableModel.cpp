#include "desktop/dashboard/AddDialogSensorTableModel.h"

#include "desktop/core/CentralInformationManager.h"

AddDialogSensorTableModel::AddDialogSensorTableModel(QObject *parent)
    : AbstractPolyvaneSetSensorTableModel(parent)
{ }

int AddDialogSensorTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sensors.size());
}

int AddDialogSensorTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AddDialogSensorTableModel::data(const QModelIndex &index, int role) const
{
    if (!contains(index))
        return {};
    const Sensor &sensor = m_sensors.at(index.row());
    if (role == Qt::DisplayRole) {
        // A sensor looked up by an id its server does not know.
        if (index.column() == 0 && sensor.statusRaw() == 0 && sensor.name().isEmpty())
            return tr("<ID %1 not found>").arg(sensor.objId());
        return sensorCell(sensor, index.column());
    }
    if (role == CheckedRole && index.column() == 0)
        return m_checked.at(index.row());
    return {};
}

bool AddDialogSensorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!contains(index) || role != CheckedRole || index.column() != 0)
        return false;
    const bool selectedBefore = sensorSelected();
    const int accountBefore = m_selected.accountSqlId();
    const int objBefore = m_selected.objId();
    const bool checked = value.toBool();
    if (m_checked.at(index.row()) != checked) {
        for (int row = 0; row < m_checked.size(); ++row) {
            if (m_checked.at(row)) {
                m_checked[row] = false;
                const QModelIndex cell = this->index(row, 0);
                emit dataChanged(cell, cell);
            }
        }
        m_checked[index.row()] = checked;
        emit dataChanged(index, index, { CheckedRole });
    }
    if (sensorSelected() != selectedBefore || m_selected.accountSqlId() != accountBefore
        || m_selected.objId() != objBefore)
        emit sensorSelectedChanged(true);
    return true;
}

QHash<int, QByteArray> AddDialogSensorTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { CheckedRole, "checked" } };
}

bool AddDialogSensorTableModel::sensorSelected() const
{
    bool selected = false;
    for (int row = 0; row < m_checked.size(); ++row) {
        if (m_checked.at(row)) {
            m_selected = m_sensors.at(row);
            selected = true;
        }
    }
    return selected;
}

Sensor AddDialogSensorTableModel::selectedSensor() const
{
    return m_selected;
}

void AddDialogSensorTableModel::clear()
{
    beginResetModel();
    m_sensors.clear();
    m_checked.clear();
    endResetModel();
    emit sensorSelectedChanged(false);
}

void AddDialogSensorTableModel::appendSensor(const Sensor &sensor)
{
    if (!CentralInformationManager::instance()->account(sensor.accountSqlId()))
        return;
    const int row = int(m_sensors.size());
    beginInsertRows({}, row, row);
    m_sensors.append(sensor);
    m_checked.append(false);
    endInsertRows();
}

#include "moc_AddDialogSensorTableModel.cpp"
