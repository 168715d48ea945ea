#include "desktop/dashboard/PolyvaneSetSensorTableModel.h"

#include "desktop/core/CentralInformationManager.h"

PolyvaneSetSensorTableModel::PolyvaneSetSensorTableModel(QObject *parent)
    : AbstractPolyvaneSetSensorTableModel(parent)
{ }

int PolyvaneSetSensorTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sensors.size());
}

int PolyvaneSetSensorTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant PolyvaneSetSensorTableModel::data(const QModelIndex &index, int role) const
{
    if (!contains(index))
        return {};
    if (role == Qt::DisplayRole)
        return sensorCell(m_sensors.at(index.row()), index.column());
    if (role == CheckedRole && index.column() == 0)
        return m_checked.at(index.row());
    return {};
}

bool PolyvaneSetSensorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!contains(index) || role != CheckedRole || index.column() != 0)
        return false;
    const Qt::CheckState before = allSelected();
    setChecked(index.row(), value.toBool());
    if (allSelected() != before)
        emit allSelectedChanged(allSelected());
    return true;
}

void PolyvaneSetSensorTableModel::setChecked(int row, bool checked)
{
    if (m_checked.at(row) == checked)
        return;
    m_checked[row] = checked;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, { CheckedRole });
}

QHash<int, QByteArray> PolyvaneSetSensorTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { CheckedRole, "checked" } };
}

Qt::CheckState PolyvaneSetSensorTableModel::allSelected() const
{
    const int checked = int(m_checked.count(true));
    if (checked == 0)
        return Qt::Unchecked;
    return checked == m_checked.size() ? Qt::Checked : Qt::PartiallyChecked;
}

void PolyvaneSetSensorTableModel::setAllSelected(bool selected)
{
    for (int row = 0; row < m_checked.size(); ++row)
        setChecked(row, selected);
    emit allSelectedChanged(allSelected());
}

void PolyvaneSetSensorTableModel::clear()
{
    beginResetModel();
    m_sensors.clear();
    m_checked.clear();
    endResetModel();
    emit allSelectedChanged(allSelected());
}

void PolyvaneSetSensorTableModel::appendSensors(const QList<Sensor> &sensors)
{
    const Qt::CheckState before = allSelected();
    const CentralInformationManager *manager = CentralInformationManager::instance();
    for (const Sensor &sensor : sensors) {
        if (!manager->account(sensor.accountSqlId()))
            continue;
        const int row = int(m_sensors.size());
        beginInsertRows({}, row, row);
        m_sensors.append(sensor);
        m_checked.append(false);
        endInsertRows();
    }
    if (allSelected() != before)
        emit allSelectedChanged(allSelected());
}

QList<Sensor> PolyvaneSetSensorTableModel::checkedSensors() const
{
    QList<Sensor> checked;
    for (int row = 0; row < m_sensors.size(); ++row) {
        if (m_checked.at(row))
            checked.append(m_sensors.at(row));
    }
    return checked;
}

#include "moc_PolyvaneSetSensorTableModel.cpp"
