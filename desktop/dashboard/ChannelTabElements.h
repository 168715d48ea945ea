#pragma once

#include "desktop/dashboard/AddDialogSensorTableModel.h"
#include "desktop/model/SensorChannelListEntry.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class AddDialogChannelTableModel;
class QAbstractItemModel;
class QJSEngine;
class QQmlEngine;
class SensorChannelListStorage;
class SortedTableModel;

// The channel half of the add-widget dialog's sensor-channel page: the channels of the chosen sensor, fetched
// through the sensor-channel list storage, and the channels checked for the tile. The chosen sensor's key is held
// in the storage like a tile's, so that the page never drops the entry of a tile showing the same sensor.
class ChannelTabElements : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *channelModel READ channelModel CONSTANT)
    Q_PROPERTY(QVariant selectedSensorAccountSqlId READ selectedSensorAccountSqlId CONSTANT)
    Q_PROPERTY(QVariant selectedSensorId READ selectedSensorId CONSTANT)
    Q_PROPERTY(QVariantList channelIds READ channelIds CONSTANT)

public:
    ChannelTabElements();
    ~ChannelTabElements() override;

    // The QML singleton's provider: one object per process, made on the first call; a call after its engine
    // deleted it makes a new one.
    static QObject *instance(QQmlEngine *, QJSEngine *);

    QAbstractItemModel *channelModel() const;
    // -1 until a sensor was chosen.
    QVariant selectedSensorAccountSqlId() const { return m_accountSqlId; }
    QVariant selectedSensorId() const;
    QVariantList channelIds() const;

    // Opens an existing tile's sensor and checks its channels once they arrive.
    Q_INVOKABLE void reloadSelectedSensorChannels(int accountSqlId, int sensorObjId, const QVariantList &channelIds);
    Q_INVOKABLE void clearSensorTableModel();

public slots:
    void refreshSelectedSensor();
    void clearChannelData();

private slots:
    void channelsUpdated(const SensorChannelListId &id);

private:
    // Lets the storage go of the chosen sensor's key, once.
    void releaseCurrentKey();

    SensorChannelListStorage *const m_storage;
    AddDialogChannelTableModel *m_channelTable = nullptr;
    QPointer<AddDialogSensorTableModel> m_sensorTable;
    SortedTableModel *m_channelModel = nullptr;
    SensorChannelListId m_currentListId;
    // Whether this page holds m_currentListId in the storage.
    bool m_holdsKey = false;
    int m_accountSqlId = -1;
    QList<int> m_pendingChannelIds;
};
