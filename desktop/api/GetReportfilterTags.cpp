#include "GetReportfilterTags.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QXmlStreamReader>

GetReportfilterTags::GetReportfilterTags(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetReportfilterTags::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::objectPropertyUrl(account(), m_objectId, QStringLiteral("tagfilter")));
    get(request);
}

QStringList GetReportfilterTags::tagsOf(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("result"))
            return reader.readElementText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return QStringList();
}

void GetReportfilterTags::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    emit filterTagsReceived(tagsOf(replyBuffer()));
}

#include "moc_GetReportfilterTags.cpp"
