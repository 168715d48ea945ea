/*
 * Lists found sensors and lets one of them be checked at a time. setData moves the mark and
 * announces a changed choice, while sensorSelected scans the marks and stores the checked row's
 * sensor in m_selected. selectedSensor only returns that stored copy, so it is up to date only
 * after sensorSelected has run.
 */
#include "desktop/dashboard/AddDialogSensorTableModel.h"

AddDialogSensorTableModel::AddDialogSensorTableModel(QObject *parent)
    : CheckableSensorTableModel(parent)
{ }

QVariant AddDialogSensorTableModel::displayText(const Sensor &sensor, int column) const
{
    // A sensor looked up by an id its server does not know.
    if (column == 0 && sensor.statusRaw() == 0 && sensor.name().isEmpty())
        return tr("<ID %1 not found>").arg(sensor.objId());
    return sensorCell(sensor, column);
}

bool AddDialogSensorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!contains(index) || role != CheckedRole || index.column() != 0)
        return false;
    // Called first for its side effect too: it brings m_selected up to date before the two ids are
    // copied from it.
    const bool selectedBefore = sensorSelected();
    const int accountBefore = m_selected.accountSqlId();
    const int objBefore = m_selected.objId();
    const bool checked = value.toBool();
    if (m_checked.at(index.row()) != checked) {
        // One sensor at a time.
        for (int row = 0; row < m_checked.size(); ++row)
            setChecked(row, false);
        setChecked(index.row(), checked);
    }
    // The left operand refreshes m_selected before the ids are compared, so the order matters.
    // Moving the check from one row to another leaves the flag true and shows up in the ids alone.
    if (sensorSelected() != selectedBefore || m_selected.accountSqlId() != accountBefore
        || m_selected.objId() != objBefore)
        emit sensorSelectedChanged(true);
    return true;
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
    // The rows go, but m_selected keeps the last chosen sensor.
    removeAllRows();
    emit sensorSelectedChanged(false);
}

void AddDialogSensorTableModel::appendSensor(const Sensor &sensor)
{
    appendRow(sensor);
}

#include "moc_AddDialogSensorTableModel.cpp"
