/*
 * Adds a table-wide check state to the checkable sensor rows of the base class. The state is not
 * stored but counted from m_checked on demand, so methods that may change it compare the value
 * before and after, or simply announce it when they touch the whole table.
 */
#include "desktop/dashboard/PolyvaneSetSensorTableModel.h"

PolyvaneSetSensorTableModel::PolyvaneSetSensorTableModel(QObject *parent)
    : CheckableSensorTableModel(parent)
{ }

bool PolyvaneSetSensorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the check box role in column 0 can be written; other roles, other columns and foreign
    // indexes are refused with false.
    if (!contains(index) || role != CheckedRole || index.column() != 0)
        return false;
    const Qt::CheckState before = allSelected();
    setChecked(index.row(), value.toBool());
    // With three rows, checking the first gives PartiallyChecked and signals, the second changes
    // nothing here, and the third gives Checked and signals again.
    if (allSelected() != before)
        emit allSelectedChanged(allSelected());
    return true;
}

Qt::CheckState PolyvaneSetSensorTableModel::allSelected() const
{
    const int checked = int(m_checked.count(true));
    // Tested before the comparison with the row count, because in an empty table 0 of 0 would
    // otherwise read as Checked.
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
    removeAllRows();
    emit allSelectedChanged(allSelected());
}

void PolyvaneSetSensorTableModel::appendSensors(const QList<Sensor> &sensors)
{
    const Qt::CheckState before = allSelected();
    for (const Sensor &sensor : sensors)
        appendRow(sensor);
    if (allSelected() != before)
        emit allSelectedChanged(allSelected());
}

QList<Sensor> PolyvaneSetSensorTableModel::checkedSensors() const
{
    QList<Sensor> checked;
    for (int row = 0; row < m_sensors.size(); ++row) {
        // m_checked and m_sensors are parallel lists indexed by row, so both must keep the same
        // length and order.
        if (m_checked.at(row))
            checked.append(m_sensors.at(row));
    }
    return checked;
}

#include "moc_PolyvaneSetSensorTableModel.cpp"
