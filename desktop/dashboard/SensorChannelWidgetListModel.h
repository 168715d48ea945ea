#pragma once

#include "desktop/model/SensorChannelListEntry.h"

#include <QAbstractListModel>

class SensorChannelListStorage;

// The channel rows of one sensor-channel tile, from the shared sensor-channel store, which the account's sync keeps
// filled. The tile's key stays registered there as long as the model lives.
class SensorChannelWidgetListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ChannelNameRole = Qt::DisplayRole, ChannelValueRole = 261 };

    SensorChannelWidgetListModel(int accountSqlId, int sensorObjId, const QList<int> &channelIds, QObject *parent);
    ~SensorChannelWidgetListModel() override;

    // One row per chosen channel from the start, empty until the channels arrive.
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = 0) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The sensor's raw status; 0 while no sensor data is there.
    int sensorState() const;
    QString sensorName() const;

signals:
    void sensorStateChanged(int state);
    void sensorNameChanged(const QString &name);

private slots:
    void itemChannelsUpdated(const SensorChannelListId &id);
    void itemSensorUpdated(const SensorChannelListId &id);

private:
    SensorChannelListStorage *const m_storage;
    const SensorChannelListId m_listId;
    // The channels of the store's last notice: the sync writes the store on its own thread, and the rows change
    // with the notice, not before it.
    QList<QSharedPointer<const Channel>> m_channels;
    QString m_sensorName;
    int m_sensorState = 0;
};
