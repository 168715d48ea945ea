#pragma once

#include "desktop/dashboard/AbstractPolyvaneSetSensorTableModel.h"
#include "desktop/model/Sensor.h"

#include <QList>

// The sensors a search found on the sets page, each with a check box; the checked ones go into the edited set.
class PolyvaneSetSensorTableModel : public AbstractPolyvaneSetSensorTableModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::CheckState allSelected READ allSelected NOTIFY allSelectedChanged)

public:
    explicit PolyvaneSetSensorTableModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // Unchecked when no row is checked, an empty table included; checked when every row is.
    Qt::CheckState allSelected() const;
    Q_INVOKABLE void setAllSelected(bool selected);
    void clear();
    // Sensors of accounts that no longer exist are left out.
    void appendSensors(const QList<Sensor> &sensors);
    QList<Sensor> checkedSensors() const;

signals:
    void allSelectedChanged(Qt::CheckState state);

private:
    void setChecked(int row, bool checked);

    QList<Sensor> m_sensors;
    QList<bool> m_checked;
};
