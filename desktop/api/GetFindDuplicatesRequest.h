#pragma once

#include "desktop/api/BaseRequest.h"

// The server's page of objects that look like duplicates of an object, prepared for a text browser in the
// application's theme.
class GetFindDuplicatesRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetFindDuplicatesRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // The page in the application's font and text colour, links in the link colour, without the part meant for
    // the server's own web interface.
    static QString preparedPage(const QString &html, const QString &textColor);

signals:
    void htmlReceived(const QString &html);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    QString m_textColor;
};
