/*
 * Gathers the data of one sensor in two stages. The first asks for the details alone, and only a
 * usable answer starts the second, where comment, channels, graphs and toplists load side by side.
 * Open work is tracked by the bits of m_pending, the base class's graph count and
 * m_pendingToplists; the slots take their own part off, and checkDone lets the result through once
 * nothing is left. The record then moves from m_sensor to m_finished, and deliver emits it. A
 * failed step counts as finished, so the page gets whatever did arrive.
 */
#include "desktop/pages/SensorWidgetHelper.h"

#include "desktop/api/GetChannelsRequest.h"
#include "desktop/api/GetPropertyRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/api/GetToplistRequest.h"
#include "desktop/api/GetToplistsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/DeviceWidgetHelper.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <algorithm>
#include <utility>

namespace {

Account *accountOf(int sqlId)
{
    return CentralInformationManager::instance()->account(sqlId);
}

// A text holding a decimal number counts as that number, any other text as 0.
int toplistSensorId(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toInt();
    return value.toVariant().toInt();
}

} // namespace

// The record exists from the start, so a load that fails at the details still has one to deliver,
// only an empty one.
SensorWidgetHelper::SensorWidgetHelper(int accountSqlId, int objId, bool loadToplists, QObject *parent)
    : PageLoader(parent)
    , m_accountSqlId(accountSqlId)
    , m_objId(objId)
    , m_loadToplists(loadToplists)
    , m_sensor(std::make_unique<Sensor>())
    , m_dataStorage(RAMObjectDataStorage::instance())
{ }

SensorWidgetHelper::~SensorWidgetHelper()
{
    // Until done hands them over, the channel records are the loader's.
    qDeleteAll(m_channels);
}

void SensorWidgetHelper::load()
{
    Account *account = accountOf(m_accountSqlId);
    // Nothing has been asked for yet, so checkDone finds no open step and the empty record is
    // delivered.
    if (!account) {
        checkDone();
        return;
    }
    m_pending |= Details;
    m_detailsRequest = new GetSensorDetailsRequest(VraxClient::instance(), account, m_objId, this);
    connect(m_detailsRequest, &AbstractRequest::jsonReceived, this, &SensorWidgetHelper::detailsReceived);
    connect(m_detailsRequest, &BaseRequest::error, this, &SensorWidgetHelper::detailsError);
    m_detailsRequest->go();
}

void SensorWidgetHelper::detailsReceived(const QJsonObject &obj)
{
    // From here until the new bits are set no step is pending, so an early return has to call
    // checkDone itself or the load would never finish.
    m_pending &= ~Steps(Details);
    m_detailsRequest->deleteLater();
    m_detailsRequest = nullptr;
    const QJsonArray rows = obj.value(QLatin1String("sensorxref")).toArray();
    // Anything but exactly one row leaves the record empty, and the second stage is not started.
    if (rows.size() != 1) {
        checkDone();
        return;
    }
    m_sensor->readJson(rows.first().toObject());
    m_sensor->setAccountSqlId(m_accountSqlId);
    Account *account = accountOf(m_accountSqlId);
    if (!account) {
        checkDone();
        return;
    }
    m_commentRequest
        = new GetPropertyRequest(VraxClient::instance(), account, m_objId, QStringLiteral("comments"), this);
    connect(m_commentRequest, &GetPropertyRequest::propertyReceived, this, &SensorWidgetHelper::commentReceived);
    connect(m_commentRequest, &BaseRequest::error, this, &SensorWidgetHelper::commentError);
    // The bits go in before the requests start, so a step that ends early cannot find the mask
    // empty and finish the load. Comment | Channels is 4 | 1 = 5, with toplists 13; once the
    // comment is in, 13 & ~4 = 9 still holds the load open.
    m_pending |= Comment | Channels;
    for (int graphId = 0; graphId <= 3; ++graphId)
        requestGraph(account, m_objId, graphId);
    if (m_loadToplists) {
        m_pending |= Toplists;
        m_toplistsRequest = new GetToplistsRequest(VraxClient::instance(), account, m_objId, this);
        connect(m_toplistsRequest, &AbstractRequest::jsonReceived, this, &SensorWidgetHelper::topListsReceived);
        connect(m_toplistsRequest, &BaseRequest::error, this, &SensorWidgetHelper::topListsError);
        m_toplistsRequest->go();
    }
    m_commentRequest->go();
    requestChannels(true, &SensorWidgetHelper::channelsReceivedWithHidden);
}

// The two channel reads run one after the other and share m_channelRequest, so the earlier request
// must be given up before this overwrites the pointer. The caller has to check the account first,
// as the lookup here is passed on untested.
void SensorWidgetHelper::requestChannels(bool withHidden, void (SensorWidgetHelper::*receiver)(const ChannelList &))
{
    m_channelRequest
        = new GetChannelsRequest(VraxClient::instance(), accountOf(m_accountSqlId), m_objId, false, withHidden, this);
    connect(m_channelRequest, &GetChannelsRequest::channelsReceived, this, receiver);
    connect(m_channelRequest, &BaseRequest::error, this, &SensorWidgetHelper::channelsError);
    m_channelRequest->go();
}

void SensorWidgetHelper::commentReceived(const QString &comment)
{
    m_sensor->setComments(comment);
    // Success and failure end the step in the same way, so the clean-up is shared.
    commentError();
}

void SensorWidgetHelper::commentError()
{
    m_pending &= ~Steps(Comment);
    if (m_commentRequest)
        m_commentRequest->deleteLater();
    m_commentRequest = nullptr;
    checkDone();
}

// The Channels bit stays set, because the step is over only after the second list. That one is
// asked for without the hidden channels, and the difference shows which they are: with 1, 2, 3
// here and 1, 3 there, channel 2 is the hidden one.
void SensorWidgetHelper::channelsReceivedWithHidden(const ChannelList &channels)
{
    m_channels = channels;
    m_channelRequest->deleteLater();
    m_channelRequest = nullptr;
    if (!accountOf(m_accountSqlId)) {
        m_pending &= ~Steps(Channels);
        checkDone();
        return;
    }
    requestChannels(false, &SensorWidgetHelper::channelsReceivedWithoutHidden);
}

void SensorWidgetHelper::channelsReceivedWithoutHidden(const ChannelList &channels)
{
    m_channelRequest->deleteLater();
    m_channelRequest = nullptr;
    DeviceWidgetHelper::markHiddenChannels(m_channels, channels);
    // The second list serves only for the comparison.
    qDeleteAll(channels);
    m_pending &= ~Steps(Channels);
    checkDone();
}

// Serves both reads. If the second one fails, the list of the first is kept and delivered, just
// without the comparison that marks hidden channels.
void SensorWidgetHelper::channelsError()
{
    m_pending &= ~Steps(Channels);
    if (m_channelRequest)
        m_channelRequest->deleteLater();
    m_channelRequest = nullptr;
    checkDone();
}

void SensorWidgetHelper::topListsReceived(const QJsonObject &toplists)
{
    // One bit cannot stand for several requests, so a count takes over: m_pendingToplists goes up
    // with a request sent below and down with its answer.
    m_pending &= ~Steps(Toplists);
    m_toplistsRequest->deleteLater();
    m_toplistsRequest = nullptr;
    const QJsonArray list = toplists.value(QLatin1String("toplists")).toArray();
    Account *account = accountOf(m_accountSqlId);
    if (!account || list.isEmpty()) {
        checkDone();
        return;
    }
    bool sent = false;
    for (const QJsonValue &element : list) {
        const QJsonObject toplist = element.toObject();
        if (toplistSensorId(toplist.value(QLatin1String("sensor"))) != m_objId)
            continue;
        ChordDiagramWidgetParams params;
        params.toplistId = toplist.value(QLatin1String("objid")).toVariant().toInt();
        params.sensorId = m_objId;
        params.name = toplist.value(QLatin1String("name")).toString();
        ++m_pendingToplists;
        // Id and name wait here under the toplist id until topListAnswered adds the data or the
        // error.
        m_toplistsById.insert(params.toplistId, QVariant::fromValue(params));
        const int toplistId = params.toplistId;
        auto *request = new GetToplistRequest(VraxClient::instance(), account, m_objId, toplistId, QString(), this);
        connect(request, &AbstractRequest::jsonReceived, this,
            [this, toplistId](const QJsonObject &data) { topListAnswered(toplistId, &data, QString()); });
        connect(request, &BaseRequest::error, this, [this, toplistId](VraxError::ErrorCode, const QString &message) {
            topListAnswered(toplistId, nullptr, message);
        });
        request->go();
        sent = true;
    }
    // Where requests were sent, their answers call checkDone; where no toplist matched, it has to
    // happen here.
    if (!sent)
        checkDone();
}

// Null data means failure, and error then holds the message. A failed toplist still joins the
// results, flagged as an error, so the receiver can tell it from one that does not exist.
void SensorWidgetHelper::topListAnswered(int toplistId, const QJsonObject *data, const QString &error)
{
    --m_pendingToplists;
    auto params = m_toplistsById.value(toplistId).value<ChordDiagramWidgetParams>();
    if (data) {
        params.data = *data;
    } else {
        params.error = true;
        params.errorMessage = error;
    }
    m_results.append(QVariant::fromValue(params));
    checkDone();
}

void SensorWidgetHelper::topListsError()
{
    m_pending &= ~Steps(Toplists);
    if (m_toplistsRequest)
        m_toplistsRequest->deleteLater();
    m_toplistsRequest = nullptr;
    checkDone();
}

void SensorWidgetHelper::detailsError()
{
    m_pending &= ~Steps(Details);
    if (m_detailsRequest)
        m_detailsRequest->deleteLater();
    m_detailsRequest = nullptr;
    checkDone();
}

// Can be called as often as needed: while a step is open it does nothing, and once the record has
// moved out, the null m_sensor stops a second delivery.
void SensorWidgetHelper::checkDone()
{
    if (m_pending || pendingGraphs() != 0 || m_pendingToplists != 0 || !m_sensor)
        return;
    if (Account *account = accountOf(m_accountSqlId)) {
        // A record without a valid key is still delivered but kept out of the shared storage. This
        // has to come before the move below, which leaves m_sensor null.
        const AccountKey key = accountIdentifier(account);
        if (StorageId(*m_sensor, key).isValid())
            m_dataStorage->updateItem(*m_sensor, key);
    }
    // Toplists are listed in the order of their answers, which can differ from load to load;
    // sorted by id, 12 and 7 come out as 7 and 12.
    std::sort(m_results.begin(), m_results.end(), [](const QVariant &left, const QVariant &right) {
        return left.value<ChordDiagramWidgetParams>().toplistId < right.value<ChordDiagramWidgetParams>().toplistId;
    });
    m_finished = std::move(m_sensor);
    deliverLater();
}

void SensorWidgetHelper::deliver()
{
    // A null m_finished means that abort came in between, and no signal goes out. release and
    // exchange leave the members empty, so the destructor does not free records that the receiver
    // now owns.
    if (m_finished)
        emit done(m_finished.release(), std::exchange(m_channels, {}), m_results);
}

void SensorWidgetHelper::abort()
{
    stopRequest(m_detailsRequest);
    stopRequest(m_commentRequest);
    stopRequest(m_channelRequest);
    stopRequest(m_toplistsRequest);
    // A result may already be waiting for deliver; dropping it keeps done from following an abort.
    m_finished.reset();
}

#include "moc_SensorWidgetHelper.cpp"
