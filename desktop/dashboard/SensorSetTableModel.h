#pragma once

#include "desktop/dashboard/AbstractPolyvaneSetSensorTableModel.h"
#include "desktop/model/StorageId.h"

class PolyvaneSet;
class RAMObjectDataStorage;

// The sensors of the set being edited on the sets page, with a delete action per row. It keeps no sensor data:
// every cell reads the cached record and the account when asked, and the rows whose records change are announced.
class SensorSetTableModel : public AbstractPolyvaneSetSensorTableModel
{
    Q_OBJECT

public:
    // The set must outlive the model.
    SensorSetTableModel(PolyvaneSet *set, QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A true "action" on the last column asks the owner to take the row's sensor out of the set; the row leaves
    // when the set announces it.
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;
    // The set's item shown in that row; a default id outside the rows.
    StorageId idAt(int row) const { return m_ids.value(row); }

public slots:
    void appendSensor(const StorageId &sensorId);
    void appendSensors(const StorageIdList &sensorIds);
    void removeSensor(const StorageId &sensorId);
    void recordsChanged(const StorageIdList &ids);

signals:
    void rowAsksForDeletion(int row);

private:
    StorageIdList m_ids;
    RAMObjectDataStorage *const m_dataStorage;
};
