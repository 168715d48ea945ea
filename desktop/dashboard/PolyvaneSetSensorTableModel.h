#pragma once

#include "desktop/dashboard/CheckableSensorTableModel.h"

// The sensors a search found on the sets page, each with a check box; the checked ones go into the edited set.
class PolyvaneSetSensorTableModel : public CheckableSensorTableModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::CheckState allSelected READ allSelected NOTIFY allSelectedChanged)

public:
    explicit PolyvaneSetSensorTableModel(QObject *parent = nullptr);

    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Unchecked when no row is checked, an empty table included; checked when every row is.
    Qt::CheckState allSelected() const;
    Q_INVOKABLE void setAllSelected(bool selected);
    void clear();
    // Sensors of accounts that no longer exist are left out.
    void appendSensors(const QList<Sensor> &sensors);
    QList<Sensor> checkedSensors() const;

signals:
    void allSelectedChanged(Qt::CheckState state);
};
