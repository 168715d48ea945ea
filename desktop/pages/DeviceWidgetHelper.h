#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/model/StorageId.h"
#include "desktop/pages/PageLoader.h"
#include "desktop/records/Channel.h"
#include "desktop/records/PGDObject.h"

#include <QJsonObject>
#include <QPointer>
#include <memory>

class Account;
class DeviceSync;
class GetChannelsRequest;
class GetObjectStatusRequest;
class GetPropertyRequest;
class RAMObjectDataStorage;

// Collects what the device page shows of one device: its status (stored for every view of it), its sensors as
// channel records with the hidden ones marked, its comment, its three graph images, and the load of its child
// sensors into the device tree. Single use: the page makes one per load and hears of it through exactly one done (or
// statusLoaded, for a load of the status alone), which never comes after abort. Failed steps end quietly.
class DeviceWidgetHelper : public PageLoader
{
    Q_OBJECT

public:
    enum Step { Channels = 1, Status = 2, Comment = 4, Children = 8 };
    Q_DECLARE_FLAGS(Steps, Step)

    DeviceWidgetHelper(Account *account, const StorageId &id, QObject *parent = nullptr);
    ~DeviceWidgetHelper() override;

    // Loads the device's status and then, with details, all else the page shows of it.
    void load(bool details = true);
    // Asks for the device's status once more, for a status poll sent after the load asked for it; what the load has
    // asked for since stays on its way. False once the load has ended.
    bool reloadStatus();
    void abort();

    // Marks the records of all that have no partner of the same id in visible (each occurrence of an id needs its
    // own partner); all keeps its order.
    static void markHiddenChannels(const ChannelList &all, const ChannelList &visible);

signals:
    // The receiver owns the record and the channel records.
    void done(const PGDObject &device, const ChannelList &channels, const QString &comment);
    // The end of a load of the status alone; the receiver owns the record.
    void statusLoaded(const PGDObject &device);
    // The load asks for the device's sensors, comment and pictures now.
    void detailsAsked();
    void startLoadChildren(const HierarchyIdList &parentHierarchyIds);

private slots:
    void detailsReceived(const QJsonObject &obj);
    void detailsError();
    void commentReceived(const QString &comment);
    void deleteCommentRequest();
    void channelsReceivedWithHidden(const ChannelList &channels);
    void channelsReceivedWithoutHidden(const ChannelList &channels);
    void channelsError();
    void sensorsRetrieved();

private:
    void requestStatus();
    void requestDetails();
    void requestChannels(bool ofSensors, void (DeviceWidgetHelper::*receiver)(const ChannelList &));
    void checkDone() override;
    void deliver() override;

    QPointer<Account> m_account;
    std::unique_ptr<PGDObject> m_device;
    // The finished record, from checkDone until deliver hands it over (or abort drops it).
    std::unique_ptr<PGDObject> m_finished;
    ChannelList m_channels;
    QString m_comment;
    GetObjectStatusRequest *m_statusRequest = nullptr;
    GetPropertyRequest *m_commentRequest = nullptr;
    GetChannelsRequest *m_channelRequest = nullptr;
    Steps m_pending;
    bool m_detailsWanted = true;
    bool m_detailsAsked = false;
    DeviceSync *m_deviceSync = nullptr;
    RAMObjectDataStorage *m_dataStorage = nullptr;
    StorageId m_storageId;
    HierarchyId m_hierarchyId;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceWidgetHelper::Steps)
