#pragma once

#include <QAbstractTableModel>

class Sensor;

// The column headers the sensor tables of the sets page and of the add-widget dialog share.
class AbstractPolyvaneSetSensorTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The roles the pages read and write by name.
    enum Roles { SensorRole = Qt::UserRole + 3, ActionRole = Qt::UserRole + 5, CheckedRole = Qt::UserRole + 15 };

    using QAbstractTableModel::QAbstractTableModel;

    Q_INVOKABLE QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // The account's name for a sensor record's column 1; no value without the account.
    static QVariant serverName(int accountSqlId);
    // The display text of a found sensor's cell: name, server, device, group.
    static QVariant sensorCell(const Sensor &sensor, int column);
    // Whether the index lies inside the table.
    bool contains(const QModelIndex &index) const;
};
