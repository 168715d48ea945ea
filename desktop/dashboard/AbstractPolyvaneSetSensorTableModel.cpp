/*
 * Gives sensor table models their column titles, the text of a sensor's cells and a bounds check,
 * while the rows themselves stay with the subclass. The server name is found through the account
 * registry, from the account id the sensor carries.
 */
#include "desktop/dashboard/AbstractPolyvaneSetSensorTableModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

QVariant AbstractPolyvaneSetSensorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    switch (section) {
    case 0:
        return tr("Sensor");
    case 1:
        return tr("Server");
    case 2:
        return tr("Device");
    case 3:
        return tr("Group");
    case 4:
        return tr("Actions");
    default:
        return {};
    }
}

QVariant AbstractPolyvaneSetSensorTableModel::serverName(int accountSqlId)
{
    if (const Account *account = CentralInformationManager::instance()->account(accountSqlId))
        return account->displayName();
    return {};
}

QVariant AbstractPolyvaneSetSensorTableModel::sensorCell(const Sensor &sensor, int column)
{
    switch (column) {
    case 0:
        return sensor.name();
    case 1:
        return serverName(sensor.accountSqlId());
    case 2:
        return sensor.deviceName();
    case 3:
        return sensor.groupName();
    // Column 4, "Actions", has a title but no text, so it ends here with an empty value.
    default:
        return {};
    }
}

// isValid() does not compare with the current size: an index kept from before rows were removed
// can still be valid and lie past the end.
bool AbstractPolyvaneSetSensorTableModel::contains(const QModelIndex &index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < rowCount() && index.column() >= 0
        && index.column() < columnCount();
}

#include "moc_AbstractPolyvaneSetSensorTableModel.cpp"
