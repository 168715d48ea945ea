#pragma once

#include "desktop/views/AbstractSensorModel.h"

// The sensors of one sync as a one-column list that marks one sensor, the highlight, for the user.
class SensorListModel : public AbstractSensorModel
{
    Q_OBJECT
public:
    SensorListModel(AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *hierarchyStorage,
        SensorSync *sync, Account *account, QObject *parent = nullptr);

    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setHighlight(const StorageId &id);

signals:
    void highlightChanged();

public slots:
    void clearHighlight();

private:
    // Moves the highlight and tells the views of both rows.
    void moveHighlight(const StorageId &id);
};
