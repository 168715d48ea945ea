#include "GetDatasetRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetDatasetRequest::GetDatasetRequest(QNetworkAccessManager *manager, Account *account, int objectId, int graphId,
    const QString &sortText, QObject *parent)
    : PagedTableRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_graphId(graphId)
    , m_sortText(sortText)
{ }

void GetDatasetRequest::go(int start, const QString &count)
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, QStringLiteral("values"),
        QStringLiteral("datetime%2Cvalue_%2Ccoverage"),
        QStringLiteral("&tableid=valuetable&graphid=") + QString::number(m_graphId), m_sortText, QString::number(start),
        count));
    get(request);
}

QByteArray GetDatasetRequest::numberValueKeys(const QByteArray &body)
{
    static const QByteArray marker = QByteArrayLiteral("\"value\"");
    if (body.count(marker) < 2)
        return body;
    qsizetype p = body.indexOf(marker);
    QByteArray result = body.left(p);
    result.reserve(body.size() + body.size() / 8);
    while (p < body.size()) {
        qsizetype rowEnd = body.indexOf('}', p);
        if (rowEnd < 0)
            rowEnd = body.size();
        int n = 1;
        qsizetype q = 0;
        do {
            result += "\"value" + QByteArray::number(n).rightJustified(2, '0') + '"';
            ++n;
            q = body.indexOf(marker, p + 1);
            if (q < 0)
                q = body.size();
            result += body.mid(p + marker.size(), q - p - marker.size());
            p = q;
        } while (q < rowEnd);
    }
    return result;
}

void GetDatasetRequest::successReply(QNetworkReply *reply)
{
    // A repaired reply comes through here a second time; its numbered keys hold no marker any more.
    replyBuffer() = numberValueKeys(replyBuffer());
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetDatasetRequest::successReply",
        QStringLiteral("values"), "GetDatasetRequest::successReply: missing values array");
    if (root && !isAborted())
        emit jsonReceived(*root);
}

#include "moc_GetDatasetRequest.cpp"
