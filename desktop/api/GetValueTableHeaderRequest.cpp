#include "GetValueTableHeaderRequest.h"

#include "desktop/api/UrlFactory.h"

#include <QXmlStreamReader>

GetValueTableHeaderRequest::GetValueTableHeaderRequest(
    QNetworkAccessManager *manager, Account *account, int sensorId, int graphId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_sensorId(sensorId)
    , m_graphId(graphId)
{ }

void GetValueTableHeaderRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::valueTableHeaderUrl(account(), m_sensorId, m_graphId));
    get(request);
}

QList<std::pair<int, QString>> GetValueTableHeaderRequest::channelNames(const QByteArray &xml)
{
    QList<std::pair<int, QString>> names;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("value"))
            continue;
        // The name and the channel id are the element's first two attributes; a shorter element names no channel.
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.size() < 2)
            continue;
        names.append({ attributes.at(1).value().toInt(nullptr, 10), attributes.at(0).value().toString() });
    }
    return names;
}

void GetValueTableHeaderRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    const QList<std::pair<int, QString>> names = channelNames(replyBuffer());
    if (names.isEmpty())
        emit emptyResponse();
    else
        emit success(names);
}

#include "moc_GetValueTableHeaderRequest.cpp"
