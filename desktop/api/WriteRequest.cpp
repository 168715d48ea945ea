#include "WriteRequest.h"

#include <QXmlStreamReader>

QString WriteRequest::formText(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString WriteRequest::errorElementText(const QByteArray &page)
{
    QXmlStreamReader reader(page);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("error"))
            return reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return QString();
}

void WriteRequest::sendGet(const QUrl &url)
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(url);
    get(request);
}

void WriteRequest::sendForm(const QUrl &url, const QUrlQuery &form)
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    post(request, form.query(QUrl::EncodeUnicode).toUtf8());
}

QString WriteRequest::refusalMessage(QNetworkReply *reply) const
{
    // The error page may still wait in the reply when the failure is reported.
    return errorElementText(replyBuffer() + reply->peek(reply->bytesAvailable()));
}

#include "moc_WriteRequest.cpp"
