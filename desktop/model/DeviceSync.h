#pragma once

#include "desktop/core/AccountKey.h"
#include "desktop/core/StatusStore.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/SensorRowReader.h"
#include "desktop/model/SyncSequence.h"
#include "desktop/model/SyncTreeNode.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/SharedTexts.h"
#include "desktop/storage/VraxError.h"
#include "desktop/storage/VraxTypes.h"
#include "shared/BaseUpdateThread.h"

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <memory>
#include <vector>

class Account;
class EventBus;
class QNetworkAccessManager;

// Keeps the device tree of one account current: probes, groups and devices in the account's device storage, the
// sensors of the nodes a view opened, the favourite devices, the sensor counts, and the device icons. Lives on the
// thread of the account's device storage; other threads reach it through queued calls only.
class DeviceSync : public QObject
{
    Q_OBJECT

public:
    // Sensors read and stored at a time.
    static constexpr qsizetype SensorBatchRows = 512;
    // Tree rows read at a time: their nested details make each several times the size of a sensor row.
    static constexpr qsizetype TreeBatchRows = 128;
    // The sensors of many nodes are asked for in parts, each naming its nodes in at most this many characters (many
    // HTTP servers refuse addresses of more than 8 KB) and expected to bring at most this many sensors (well under
    // the reply cap); the parts' rows are stored together, as one reply's.
    static constexpr qsizetype MaxSensorFilterChars = 6144;
    static constexpr int MaxSensorsPerPart = 20000;
    // A tree younger than this answers the poll timer's refresh: the timer asks for at most one tree an interval.
    static constexpr int FreshTreeMs = BaseUpdateThread::pollIntervalMs / 2;

    enum EventType { None = 0, LoadChildren = 2, ReloadDevices = 3, LoadDeviceIcon = 4, MoveNode = 5, CloneNode = 6 };
    Q_ENUM(EventType)

    struct Event
    {
        int type = None;
        HierarchyId nodeId;
        HierarchyIdList parentHierarchyIds;
        HierarchyId newParentId;
        int newPosition = 0;
        QString newName;
        QString newHost;
        QString newServiceUrl;
        QString deviceIcon;
        bool useAPIv2 = false;
        bool signalNewDeviceIcon = false;
        // A reload for a status poll's refresh.
        bool forPoll = false;
    };

    DeviceSync(
        int sqlId, AbstractObjectHierarchyStorage *deviceStorage, AbstractObjectHierarchyStorage *favoritesStorage);

    int sqlId() const { return m_sqlId; }
    // For tests: the watchdog's interval, before init.
    void setWatchdogInterval(int ms) { m_watchdogMs = ms; }

signals:
    void refreshComplete();
    void nodesMoved();
    void nodesCloned();
    void deviceIconReceived(const QString &iconId);

public slots:
    void init();
    void loadChildren(const HierarchyIdList &parentHierarchyIds);
    void loadChildrenOfList(const QStringList &expandedPGDObjects);
    void reloadDevices();
    void moveNodes(const HierarchyIdList &nodeIds, const HierarchyId &newParentId, int newPosition);
    void cloneNodes(const HierarchyIdList &nodeIds, const HierarchyId &newParentId, const QStringList &newNames);
    void cloneNode(const HierarchyId &nodeId, const HierarchyId &newParentId, const QString &newName,
        const QString &newHost, const QString &newServiceUrl);
    void transitStatus(Vrax::RawStatus oldType, Vrax::RawStatus newType);
    void loadDeviceIcon(const QString &deviceIcon, bool useAPIv2 = false, bool signalNewDeviceIcon = false);

private slots:
    void treeTableStarted();
    void treeRowsReceived(const QJsonArray &rows);
    void devicesReceived(const QJsonObject &jsonObj);
    void sensorTableStarted();
    void sensorRowsReceived(const QJsonArray &rows);
    void nodesFound(const QJsonObject &jsonObj);
    void networkRequestTimedOut();
    void requestSuccess();
    void requestError(VraxError::ErrorCode code, const QString &message);
    void refreshError(VraxError::ErrorCode code, const QString &message);
    void moveSuccess();
    void moveError(VraxError::ErrorCode code, const QString &message);
    void cloneSuccess();
    void cloneError(VraxError::ErrorCode code, const QString &message);
    void refreshCalled(int sqlId, bool automatic);
    void dataStorageItemsUpdated(const StorageIdList &ids);
    void hierarchyStorageChildrenModified(const HierarchyChangeBatch &changes);
    void onAccountValidityChanged();

private:
    // Reads a batch of the sensors table straight into records; false leaves it to the JSON parser.
    bool readSensorBatch(const QObject *request, QByteArrayView rows, const QList<QByteArrayView> &eachRow);
    // The tree's rows straight from a batch's bytes; false when the reader declined them. While the reply's batches
    // are those of the last tree stored, they are held unread.
    bool readTreeBatch(const QObject *request, QByteArrayView rows, const QList<QByteArrayView> &eachRow);
    // Places a batch's rows (given apart as well, or none when they are not) in the pending tree.
    bool placeTreeBatch(
        QByteArrayView rows, const QList<QByteArrayView> &eachRow, const Account &account, bool svgIcons);
    // The records of a batch's storable rows in order; false when the reader declined them. A row of the last tree
    // reply is not read again: its bytes make the record they made then.
    bool readTreeRows(QByteArrayView rows, const QList<QByteArrayView> &eachRow, bool svgIcons,
        std::vector<std::unique_ptr<PGDObject>> *objects, qsizetype *skipped);
    // The digest of a batch's or a row's bytes of the tree, as this account reads them.
    quint64 treeDigestOf(QByteArrayView bytes, bool svgIcons) const;
    // Reads the batches held, once the reply turned out to be another tree.
    void readHeldTreeBatches(const Account &account);
    // Whether the whole reply read is the last tree stored; reads the batches held when it is not.
    bool pendingTreeIsTheLast();
    // Another writer changed what the tree stored: the next tree reply is read and stored whole.
    void forgetTreeDigests();
    // The sequence's entry: false when the call was queued or dropped, true when the caller may send its request.
    bool enterSequence(const Event &event, bool accountMustBeValid = true);
    bool startEvent(const Event &event);
    void finishSequence();
    // The sender when it is the request the running operation waits for; stale senders are released.
    QObject *takeCurrentSender();
    // Shared: the sync runs on another thread than the registry that may drop the account meanwhile.
    QSharedPointer<Account> account() const;

    void requestDeviceTree(Account *account);
    // Whether the tree in hand, or the one on its way, already shows what a status refresh announces.
    bool treeCoversRefresh(bool automatic) const;
    void forgetTreeRequest();
    void forgetSensorRequests();
    void reloadDevicesFor(bool poll);
    HierarchyIdList parentsNotLoadedThisPoll(const HierarchyIdList &parents);
    void markSensorsAsked();
    void forgetSensorRequestsOfEarlierPolls();
    void loadPendingChildren();
    HierarchyIdList collectParentsToReload(const HierarchyId &id) const;
    // Asks for the sensors of the nodes to load, part by part.
    void requestChildren();
    QStringList sensorFilterParts() const;
    void requestSensorPart();
    // Keeps of a batch read from the reply the place of every row and the records that differ from the storage's.
    void keepPendingSensors(SensorRowReader::Batch batch);
    // Stores the kept records; the tree rows of the whole reply by parent.
    QMap<HierarchyId, QList<HierarchyObject>> storeSensors(const AccountKey &key);
    // The devices the kept records are below.
    QSet<HierarchyId> parentsOfPendingSensors(const AccountKey &key) const;
    void clearPendingSensors();
    // Places the probes, groups and devices of a batch of the tree reply in the pending tree.
    static bool hasSvgIcons(const Account &account);
    void addTreeObject(std::unique_ptr<PGDObject> object, const QString &server);
    StatusStore countTreeAsShown(SyncTreeNode *node, const AccountKey &key) const;
    // The tree of the reply read so far, which the sync holds no more.
    std::unique_ptr<SyncTreeNode> takePendingTree();
    SyncTreeNode *findParentNode(SyncTreeNode *root, const PGDObject &object) const;
    // The records of the whole tree, each node given its key.
    void storeTree(SyncTreeNode *root, const AccountKey &key);
    // The tree below the root, level by level; the records are stored already.
    void applyTree(SyncTreeNode *root);
    // Gives the node's children the ids of their rows; false when the node has no rows (it is gone).
    bool placeChildren(SyncTreeNode *node) const;
    void dropStaleContainers(const HierarchyId &leaf);
    // The favourite devices of the reply: a node's own devices, then those of the nodes below it, in reply order.
    static void favoriteDevicesOfReply(const SyncTreeNode *node, QList<HierarchyObject> *favorites);
    void rebuildFavorites();
    QList<StorageId> collectFavoriteDevices(const HierarchyId &id) const;
    bool isIconQueued(const QString &iconName) const;
    void requestDeviceIcon(const Event &event);
    void clearDeviceTree();
    void connectStorageSignals();
    void disconnectStorageSignals();

    void startMove(const Event &event);
    void moveFinished();
    void startClone(const Event &event);
    void cloneFinished();
    int getNodeObjId(const HierarchyId &id) const;
    bool isContainer(const HierarchyId &id) const;
    void finishQueuedSeries(int type, void (DeviceSync::*finished)());

    // Sensor status counts.
    StatusStore countsOfSensors(const StorageIdList &ids) const;
    StatusStore countsOfNode(const HierarchyId &id) const;
    StatusStore sumOfSensorChildren(const HierarchyId &id) const;
    // A recount's new counts are kept until it ends and then stored at once: each store is a notice to every view
    // and sync. Reads during the recount see them.
    PGDObject countedObject(const StorageId &id) const;
    StatusStore countsOf(const StorageId &id) const;
    bool storeCounts(const StorageId &id, const StatusStore &counts);
    void writeCountedObjects();
    bool recountFromSensors(const HierarchyId &id);
    bool recountLeaves(const HierarchyId &id);
    bool findStaleCounts(const HierarchyId &id) const;
    void recountContainers(const HierarchyId &id);
    StatusStore sumOfChildren(const HierarchyIdList &children) const;
    // Counts again the given devices, and the containers above those whose counts changed; the whole tree when a tree
    // was written since the last recount.
    void recountDevices(const QSet<HierarchyId> &devices);
    // The account's counts, the sums of the one node below the root, to the status bar.
    void publishTreeCounts();
    void updateSensorStatus();
    // updateSensorStatus without hearing its own writes of the counts.
    void recountSensorStatus();
    // Ends a refresh, counting first what the sequence wrote and did not count yet.
    void completeRefresh();
    void scheduleSensorStatusUpdate();
    void adjustStatusCount(int status, int delta);
    void publishStatusCounts();

    const int m_sqlId;
    AbstractObjectHierarchyStorage *const m_deviceStorage;
    AbstractObjectHierarchyStorage *const m_favoritesStorage;
    AbstractObjectDataStorage *const m_dataStorage;
    EventBus *m_eventBus = nullptr;
    QNetworkAccessManager *m_networkManager = nullptr;
    SyncSequence<Event> m_sequence;
    HierarchyIdList m_parentsToLoad;
    // When the last tree was asked for, and how many status polls of the account had been sent when its answer began.
    QElapsedTimer m_treeAsked;
    int m_treeAskedAtPoll = -1;
    // The account's key the tree in hand was stored under.
    AccountKey m_treeKey;
    // The nodes whose sensors were asked for since the account's last status poll was sent, and that poll's number.
    QSet<HierarchyId> m_sensorsAsked;
    int m_sensorsAskedAtPoll = -1;
    // Whether the reload under way is one for a status poll's refresh.
    bool m_reloadForPoll = false;
    // The parts of the sensors request being read, and the one on its way.
    QStringList m_sensorParts;
    qsizetype m_sensorPart = 0;
    // The reply being read is kept until the whole of it has been read, so that a reply that turns out broken halfway
    // stores nothing: every row's place, and the records of the rows that differ from what the storage holds.
    QList<SensorRowReader::Place> m_pendingRows;
    QList<QList<Sensor>> m_pendingSensors;
    // The digests of the rows the kept records were read from, list by list (an empty list for records read from
    // a parsed document).
    QList<QList<quint64>> m_pendingDigests;
    // The tree reply being read, built batch by batch and stored once the whole reply has been read.
    std::unique_ptr<SyncTreeNode> m_pendingTree;
    // The digests of the batches of the last tree stored, in reply order; empty when the tree must be stored anew.
    QList<quint64> m_treeDigests;
    // The digests of the reply's batches so far (0 for one left to Qt's parser), and the batches held unread while
    // they all matched the last tree's.
    QList<quint64> m_pendingTreeDigests;
    QList<QByteArray> m_heldTreeBatches;
    // The records read from the rows of the last tree reply by the digests of the rows, as read (before the tree
    // sums their counts), and those of the reply being read. A refresh finds most rows as they were: only the counts
    // of the devices whose sensors changed differ.
    QHash<quint64, PGDObject> m_treeRows;
    QHash<quint64, PGDObject> m_pendingTreeRows;
    bool m_treeSameSoFar = false;
    // Devices share a few icons: each is looked for on disk once per reply, not once per device.
    QSet<QString> m_pendingTreeIcons;
    SharedTexts m_pendingTexts;
    // Until this sync has stored the sensors of a reply, the storage holds none read from its rows: the first load
    // reads and stores every row without looking for each in the storage first.
    bool m_sensorsStored = false;
    qsizetype m_skippedSensorRows = 0;
    StatusStore m_statusCounts;
    QHash<StorageId, PGDObject> m_countedObjects;
    bool m_serverReachable = false;
    bool m_statusUpdateQueued = false;
    int m_watchdogMs = SyncSequence<Event>::WatchdogMs;
};
