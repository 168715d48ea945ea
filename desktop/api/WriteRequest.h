#pragma once

#include "desktop/api/BaseRequest.h"

#include <QUrlQuery>

// The base of the requests that change something on a server with one GET or one form post. A refused call is
// reported with the reason the server wrote on its error page.
class WriteRequest : public BaseRequest
{
    Q_OBJECT
public:
    using BaseRequest::BaseRequest;

    // A typed text as a form or query value: encoded beforehand, so that "&", "#", "+" and "%" reach the server as
    // typed and cannot add or cut items.
    static QString formText(const QString &text);
    // The text of the first "error" element of a server's error page; empty when there is none.
    static QString errorElementText(const QByteArray &page);

protected:
    void sendGet(const QUrl &url);
    // Posts the items as "application/x-www-form-urlencoded" to the URL, which keeps its own query items.
    void sendForm(const QUrl &url, const QUrlQuery &form);
    QString refusalMessage(QNetworkReply *reply) const override;
};
