#pragma once

#include "desktop/api/BaseRequest.h"

// The sensors that carry a tag, for the sensors table of a report. The tag and sort texts are the caller's own
// strings, read at every go: the caller (the request's parent) changes its sort and reloads.
class GetSensorsByTagRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetSensorsByTagRequest(QNetworkAccessManager *manager, Account *account, int objectId, const QString &tag,
        const QString &sortText, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    const QString &m_tag;
    const QString &m_sortText;
};
