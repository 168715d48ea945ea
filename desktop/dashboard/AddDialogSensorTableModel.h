#pragma once

#include "desktop/dashboard/CheckableSensorTableModel.h"

// The sensors found on the add-widget dialog's sensor-channel page; at most one is chosen, and its channels are
// listed for the tile.
class AddDialogSensorTableModel : public CheckableSensorTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool sensorSelected READ sensorSelected NOTIFY sensorSelectedChanged)

public:
    explicit AddDialogSensorTableModel(QObject *parent = nullptr);

    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Whether a row is chosen; reading it remembers the chosen row's sensor, which stays once the row is unchosen.
    bool sensorSelected() const;
    Sensor selectedSensor() const;
    void clear();
    // A sensor of an account that no longer exists is left out.
    void appendSensor(const Sensor &sensor);

signals:
    // Also when the choice became empty: receivers read the property.
    void sensorSelectedChanged(bool selected);

protected:
    QVariant displayText(const Sensor &sensor, int column) const override;

private:
    mutable Sensor m_selected;
};
