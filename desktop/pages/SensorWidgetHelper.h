#pragma once

#include "desktop/pages/PageLoader.h"
#include "desktop/records/Channel.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxError.h"

#include <QJsonObject>
#include <QMap>
#include <QVariantList>
#include <memory>

class GetChannelsRequest;
class GetPropertyRequest;
class GetSensorDetailsRequest;
class GetToplistsRequest;
class RAMObjectDataStorage;

// Collects what the sensor page shows of one sensor: its record (stored for every view of it), its comment, its
// channels with the hidden ones marked, four graph images and, when asked, its toplists. Single use: one done per
// load, never after abort. The account is looked up again at every step, so a removed account ends the step.
class SensorWidgetHelper : public PageLoader
{
    Q_OBJECT

public:
    enum Step { Channels = 1, Details = 2, Comment = 4, Toplists = 8 };
    Q_DECLARE_FLAGS(Steps, Step)

    SensorWidgetHelper(int accountSqlId, int objId, bool loadToplists, QObject *parent = nullptr);
    ~SensorWidgetHelper() override;

    void load();
    void abort();

signals:
    // The receiver owns the record and the channel records; toplists are ChordDiagramWidgetParams by toplist id.
    void done(Sensor *sensor, const ChannelList &channels, const QVariantList &toplistParams);

private slots:
    void detailsReceived(const QJsonObject &obj);
    void detailsError();
    void commentReceived(const QString &comment);
    void commentError();
    void channelsReceivedWithHidden(const ChannelList &channels);
    void channelsReceivedWithoutHidden(const ChannelList &channels);
    void channelsError();
    void topListsReceived(const QJsonObject &toplists);
    void topListsError();

private:
    void requestChannels(bool withHidden, void (SensorWidgetHelper::*receiver)(const ChannelList &));
    void topListAnswered(int toplistId, const QJsonObject *data, const QString &error);
    void checkDone() override;
    void deliver() override;

    int m_accountSqlId;
    int m_objId;
    bool m_loadToplists;
    std::unique_ptr<Sensor> m_sensor;
    // The finished record, from checkDone until deliver hands it over (or abort drops it).
    std::unique_ptr<Sensor> m_finished;
    ChannelList m_channels;
    QVariantList m_results;
    QMap<int, QVariant> m_toplistsById;
    GetSensorDetailsRequest *m_detailsRequest = nullptr;
    GetPropertyRequest *m_commentRequest = nullptr;
    GetChannelsRequest *m_channelRequest = nullptr;
    GetToplistsRequest *m_toplistsRequest = nullptr;
    Steps m_pending;
    int m_pendingToplists = 0;
    RAMObjectDataStorage *m_dataStorage;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorWidgetHelper::Steps)
