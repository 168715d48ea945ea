#pragma once

#include "desktop/dashboard/AbstractPolyvaneSetSensorTableModel.h"
#include "desktop/model/Sensor.h"

#include <QList>

// The sensors found on the add-widget dialog's sensor-channel page; at most one is chosen, and its channels are
// listed for the tile.
class AddDialogSensorTableModel : public AbstractPolyvaneSetSensorTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool sensorSelected READ sensorSelected NOTIFY sensorSelectedChanged)

public:
    explicit AddDialogSensorTableModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether a row is chosen; reading it remembers the chosen row's sensor, which stays once the row is unchosen.
    bool sensorSelected() const;
    Sensor selectedSensor() const;
    void clear();
    // A sensor of an account that no longer exists is left out.
    void appendSensor(const Sensor &sensor);

signals:
    // Also when the choice became empty: receivers read the property.
    void sensorSelectedChanged(bool selected);

private:
    QList<Sensor> m_sensors;
    QList<bool> m_checked;
    mutable Sensor m_selected;
};
