#pragma once

#include "desktop/api/BaseRequest.h"

#include <QUrl>

// Reads the settings schema of an object kind from the URL the settings session built for it.
class GetAPIv2ObjectSchemaRequest : public BaseRequest
{
    Q_OBJECT

public:
    GetAPIv2ObjectSchemaRequest(
        QNetworkAccessManager *manager, Account *account, const QUrl &schemaUrl, QObject *parent = nullptr);

    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    const QUrl m_url;
};
