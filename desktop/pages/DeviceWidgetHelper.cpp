/*
 * Gathers the parts of a device page in two stages and reports them together at the end. The
 * status goes first; only when its reply holds data and details are wanted do the comment, the
 * channel lists, the graphs and the child sensors follow, side by side. Parts still on their way
 * hold bits in m_pending, apart from the graphs, which are counted separately, and whichever part
 * ends last lets checkDone move the record to m_finished and schedule the delivery. A failed part
 * clears its bit like a successful one, so an error does not keep the page waiting.
 */
#include "desktop/pages/DeviceWidgetHelper.h"

#include "desktop/api/GetChannelsRequest.h"
#include "desktop/api/GetObjectStatusRequest.h"
#include "desktop/api/GetPropertyRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <algorithm>
#include <utility>

DeviceWidgetHelper::DeviceWidgetHelper(Account *account, const StorageId &id, QObject *parent)
    : PageLoader(parent)
    , m_account(account)
    , m_dataStorage(RAMObjectDataStorage::instance())
    , m_storageId(id)
{
    const int sqlId = account ? account->sqlId() : -1;
    // Without a tree for this account the hierarchy id keeps its default value, and requestDetails
    // leaves out the child sensors unless the id is valid.
    if (auto *tree = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), sqlId))
        m_hierarchyId = tree->hierarchyId(id);
    m_device = std::make_unique<PGDObject>(m_dataStorage->pgdObject(id));
    m_deviceSync = SyncRegistry::deviceSync(sqlId);
}

DeviceWidgetHelper::~DeviceWidgetHelper()
{
    // Until done hands them over, the channel records are the loader's.
    qDeleteAll(m_channels);
}

void DeviceWidgetHelper::load(bool details)
{
    m_detailsWanted = details;
    connect(this, &DeviceWidgetHelper::startLoadChildren, m_deviceSync, &DeviceSync::loadChildren);
    requestStatus();
}

// Moving the record back makes a delivery that is already scheduled find m_finished empty and emit
// nothing; the new reply then passes through checkDone, which schedules another.
bool DeviceWidgetHelper::reloadStatus()
{
    // A load that has ended but not yet handed over takes the new status along; the record goes with done.
    if (m_finished)
        m_device = std::move(m_finished);
    if (!m_device)
        return false;
    stopRequest(m_statusRequest);
    requestStatus();
    return true;
}

void DeviceWidgetHelper::requestStatus()
{
    m_pending |= Status;
    m_statusRequest = new GetObjectStatusRequest(VraxClient::instance(), m_account, m_device->objId(), this);
    connect(m_statusRequest, &GetObjectStatusRequest::success, this, &DeviceWidgetHelper::detailsReceived);
    connect(m_statusRequest, &BaseRequest::error, this, &DeviceWidgetHelper::detailsError);
    m_statusRequest->go();
}

void DeviceWidgetHelper::detailsReceived(const QJsonObject &obj)
{
    m_pending &= ~Steps(Status);
    m_statusRequest->deleteLater();
    m_statusRequest = nullptr;
    // An empty reply or a vanished account starts no second stage; if none was started before, a
    // load that wanted details ends in done with no channels and an empty comment.
    if (obj.isEmpty() || !m_account) {
        checkDone();
        return;
    }
    // The reply is read over what the storage holds now, not over the copy taken at construction,
    // so what others stored in the meantime is kept.
    PGDObject device = m_dataStorage->pgdObject(m_storageId);
    device.readDetailsJson(obj);
    m_dataStorage->updateItem(device, accountIdentifier(m_account));
    *m_device = device;
    // m_detailsAsked keeps the reply to a reloadStatus from starting the second stage twice.
    if (m_detailsWanted && !m_detailsAsked)
        requestDetails();
    else
        checkDone();
}

void DeviceWidgetHelper::requestDetails()
{
    m_detailsAsked = true;
    emit detailsAsked();
    m_commentRequest = new GetPropertyRequest(
        VraxClient::instance(), m_account, m_device->objId(), QStringLiteral("comments"), this);
    connect(m_commentRequest, &GetPropertyRequest::propertyReceived, this, &DeviceWidgetHelper::commentReceived);
    connect(m_commentRequest, &BaseRequest::error, this, &DeviceWidgetHelper::deleteCommentRequest);
    // The bits are set before the first of these requests goes out, so that one part ending early
    // cannot finish the load.
    m_pending |= Comment | Channels;

    if (m_hierarchyId.isValid()) {
        // Queued, so sensorsRetrieved runs on a later turn of the event loop and not from inside
        // the signal emitted below.
        connect(m_deviceSync, &DeviceSync::refreshComplete, this, &DeviceWidgetHelper::sensorsRetrieved,
            Qt::QueuedConnection);
        m_pending |= Children;
        emit startLoadChildren({ m_hierarchyId });
    }
    for (int graphId = 1; graphId <= 3; ++graphId)
        requestGraph(m_account, m_device->objId(), graphId);
    m_commentRequest->go();
    requestChannels(true, &DeviceWidgetHelper::channelsReceivedWithHidden);
}

// The two lists are fetched one after the other under the same Channels bit, so m_channelRequest
// holds one request at a time and the bit falls only after the second.
void DeviceWidgetHelper::requestChannels(bool ofSensors, void (DeviceWidgetHelper::*receiver)(const ChannelList &))
{
    m_channelRequest
        = new GetChannelsRequest(VraxClient::instance(), m_account, m_device->objId(), ofSensors, ofSensors, this);
    connect(m_channelRequest, &GetChannelsRequest::channelsReceived, this, receiver);
    connect(m_channelRequest, &BaseRequest::error, this, &DeviceWidgetHelper::channelsError);
    m_channelRequest->go();
}

void DeviceWidgetHelper::commentReceived(const QString &comment)
{
    m_comment = comment;
    deleteCommentRequest();
}

void DeviceWidgetHelper::deleteCommentRequest()
{
    m_pending &= ~Steps(Comment);
    if (m_commentRequest)
        m_commentRequest->deleteLater();
    m_commentRequest = nullptr;
    checkDone();
}

void DeviceWidgetHelper::channelsReceivedWithHidden(const ChannelList &channels)
{
    m_channels = channels;
    m_channelRequest->deleteLater();
    m_channelRequest = nullptr;
    if (!m_account) {
        m_pending &= ~Steps(Channels);
        checkDone();
        return;
    }
    requestChannels(false, &DeviceWidgetHelper::channelsReceivedWithoutHidden);
}

void DeviceWidgetHelper::channelsReceivedWithoutHidden(const ChannelList &channels)
{
    m_channelRequest->deleteLater();
    m_channelRequest = nullptr;
    markHiddenChannels(m_channels, channels);
    // The second list only served the comparison.
    qDeleteAll(channels);
    m_pending &= ~Steps(Channels);
    checkDone();
}

// With ids 1, 2, 2, 3 against 2, 3 the difference is 1 and one record of 2, and these two are
// marked. std::set_difference needs both ranges sorted by the comparison it uses, hence the sorted
// copies.
void DeviceWidgetHelper::markHiddenChannels(const ChannelList &all, const ChannelList &visible)
{
    ChannelList sortedAll = all;
    ChannelList sortedVisible = visible;
    std::sort(sortedAll.begin(), sortedAll.end(), channelIdLess);
    std::sort(sortedVisible.begin(), sortedVisible.end(), channelIdLess);
    ChannelList hidden;
    std::set_difference(sortedAll.begin(), sortedAll.end(), sortedVisible.begin(), sortedVisible.end(),
        std::back_inserter(hidden), channelIdLess);
    for (Channel *channel : std::as_const(hidden))
        channel->setHidden(true);
}

// When only the second list fails, the first stays in m_channels and is delivered without the
// comparison that marks hidden records.
void DeviceWidgetHelper::channelsError()
{
    m_pending &= ~Steps(Channels);
    if (m_channelRequest)
        m_channelRequest->deleteLater();
    m_channelRequest = nullptr;
    checkDone();
}

void DeviceWidgetHelper::sensorsRetrieved()
{
    disconnect(m_deviceSync, &DeviceSync::refreshComplete, this, &DeviceWidgetHelper::sensorsRetrieved);
    // A second refreshComplete queued before the disconnect still arrives; the cleared flag ends
    // it here.
    if (!m_pending.testFlag(Children))
        return;
    m_pending &= ~Steps(Children);
    checkDone();
}

void DeviceWidgetHelper::detailsError()
{
    m_pending &= ~Steps(Status);
    if (m_statusRequest)
        m_statusRequest->deleteLater();
    m_statusRequest = nullptr;
    checkDone();
}

void DeviceWidgetHelper::checkDone()
{
    if (m_pending || pendingGraphs() != 0 || !m_device)
        return;
    // What the device sync stored meanwhile counts too.
    *m_device = m_dataStorage->pgdObject(m_storageId);
    m_finished = std::move(m_device);
    deliverLater();
}

void DeviceWidgetHelper::deliver()
{
    // A copy goes out.
    const std::unique_ptr<PGDObject> device = std::move(m_finished);
    if (!device)
        return;
    // std::exchange empties m_channels as the records pass to the receiver, so the destructor does
    // not delete them.
    if (m_detailsWanted)
        emit done(*device, std::exchange(m_channels, {}), m_comment);
    else
        emit statusLoaded(*device);
}

// A delivery already scheduled finds m_finished empty after this and emits neither signal.
void DeviceWidgetHelper::abort()
{
    disconnect(m_deviceSync, &DeviceSync::refreshComplete, this, &DeviceWidgetHelper::sensorsRetrieved);
    stopRequest(m_statusRequest);
    stopRequest(m_commentRequest);
    stopRequest(m_channelRequest);
    m_finished.reset();
}

#include "moc_DeviceWidgetHelper.cpp"
