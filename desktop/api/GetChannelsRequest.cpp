#include "GetChannelsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/records/JsonRead.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

GetChannelsRequest::GetChannelsRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, bool sensorMode, bool showHidden, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_sensorMode(sensorMode)
    , m_showHidden(showHidden)
{ }

void GetChannelsRequest::go()
{
    QUrl url;
    if (m_sensorMode) {
        m_rootKey = QStringLiteral("sensors");
        url = UrlFactory::tableUrl(account(), m_objectId, m_rootKey,
            QStringLiteral("objid,name,position=treejson,lastvalue,info=treejson,position,minimum,maximum,"
                           "status=textraw,priority=textraw,message=textraw"),
            QStringLiteral(
                "&filter_priority=1&filter_priority=2&filter_priority=3&filter_priority=4&filter_priority=5"),
            QStringLiteral("priority"), QStringLiteral("0"), QStringLiteral("*"));
    } else {
        m_rootKey = QStringLiteral("channels");
        url = UrlFactory::tableUrl(account(), m_objectId, m_rootKey, QStringLiteral("name,lastvalue_,info=treejson"),
            QStringLiteral("&filter_basetype=probe&filter_basetype=group&filter_basetype=device&showhide=")
                + (m_showHidden ? QLatin1Char('1') : QLatin1Char('0')),
            QStringLiteral("probegroupdevice"), QStringLiteral("0"), QStringLiteral("*"));
    }
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(url);
    get(request);
}

void GetChannelsRequest::successReply(QNetworkReply *reply)
{
    const QByteArray missingText = "GetChannelsRequest::successReply:" + m_rootKey.toUtf8() + "array not found";
    const std::optional<QJsonObject> root
        = parseRootObject(reply, "GetChannelsRequest::successReply", m_rootKey, missingText.constData());
    if (root && !isAborted())
        emit channelsReceived(channelsOf(root->value(m_rootKey).toArray()), m_showHidden);
}

ChannelList GetChannelsRequest::channelsOf(const QJsonArray &rows) const
{
    ChannelList channels;
    for (const QJsonValue &rowValue : rows) {
        const QJsonObject row = rowValue.toObject();
        const QJsonObject info = row.value(QLatin1String("info")).toObject();
        if (!info.contains(QLatin1String("data")))
            continue;
        const QJsonArray data = info.value(QLatin1String("data")).toArray();
        for (const QJsonValue &element : data) {
            Channel *channel = Channel::fromJson(element.toObject());
            if (m_sensorMode) {
                channel->setName(JsonRead::text(row, QLatin1String("name")));
                channel->setMessage(JsonRead::text(row, QLatin1String("message_raw")));
                channel->setPriority(JsonRead::number(row, QLatin1String("priority")));
                channel->setStatus(JsonRead::clampedStatus(row, QLatin1String("status")));
                channels.append(channel);
            } else if (channel->isValid() && channel->isPrimary()) {
                channels.prepend(channel);
            } else {
                channels.append(channel);
            }
        }
    }
    return channels;
}

#include "moc_GetChannelsRequest.cpp"
