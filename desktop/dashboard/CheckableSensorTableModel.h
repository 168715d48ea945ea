#pragma once

#include "desktop/dashboard/AbstractPolyvaneSetSensorTableModel.h"
#include "desktop/records/Sensor.h"

#include <QList>

// A table of found sensors with a check box in the first column: the rows and their marks that the sets page's
// search and the add-widget dialog's sensor search share.
class CheckableSensorTableModel : public AbstractPolyvaneSetSensorTableModel
{
    Q_OBJECT
public:
    using AbstractPolyvaneSetSensorTableModel::AbstractPolyvaneSetSensorTableModel;

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    // The text of a cell; a sensor's columns by default.
    virtual QVariant displayText(const Sensor &sensor, int column) const;
    // Empties the table.
    void removeAllRows();
    // Adds an unchecked row; false (and no row) for a sensor of an account that no longer exists.
    bool appendRow(const Sensor &sensor);
    // Sets a row's mark and tells the views; false when it had that mark already.
    bool setChecked(int row, bool checked);

    QList<Sensor> m_sensors;
    QList<bool> m_checked;
};
