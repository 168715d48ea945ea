/*
 * Keeps found sensors and their check marks in two parallel lists and serves them as a table of
 * four columns. Rows and marks change through removeAllRows, appendRow and setChecked, which tell
 * the views. Derived models can override displayText to change a cell's text, and they decide when
 * a row is checked.
 */
#include "desktop/dashboard/CheckableSensorTableModel.h"

#include "desktop/core/CentralInformationManager.h"

int CheckableSensorTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sensors.size());
}

int CheckableSensorTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CheckableSensorTableModel::data(const QModelIndex &index, int role) const
{
    if (!contains(index))
        return {};
    if (role == Qt::DisplayRole)
        return displayText(m_sensors.at(index.row()), index.column());
    // The mark can be read in column 0 alone, so setChecked announces just that cell.
    if (role == CheckedRole && index.column() == 0)
        return m_checked.at(index.row());
    return {};
}

QHash<int, QByteArray> CheckableSensorTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { CheckedRole, "checked" } };
}

QVariant CheckableSensorTableModel::displayText(const Sensor &sensor, int column) const
{
    return sensorCell(sensor, column);
}

void CheckableSensorTableModel::removeAllRows()
{
    beginResetModel();
    m_sensors.clear();
    m_checked.clear();
    endResetModel();
}

bool CheckableSensorTableModel::appendRow(const Sensor &sensor)
{
    // Tested before beginInsertRows, since an insertion once begun has to be completed.
    if (!CentralInformationManager::instance()->account(sensor.accountSqlId()))
        return false;
    const int row = int(m_sensors.size());
    beginInsertRows({}, row, row);
    m_sensors.append(sensor);
    m_checked.append(false);
    endInsertRows();
    return true;
}

bool CheckableSensorTableModel::setChecked(int row, bool checked)
{
    // The row has to exist, as at() requires an index in range.
    if (m_checked.at(row) == checked)
        return false;
    m_checked[row] = checked;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, { CheckedRole });
    return true;
}

#include "moc_CheckableSensorTableModel.cpp"
