#pragma once

#include "desktop/api/PagedTableRequest.h"

// Pages of the value table of one sensor: the historic values of every channel for one graph span.
class GetDatasetRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    GetDatasetRequest(QNetworkAccessManager *manager, Account *account, int objectId, int graphId,
        const QString &sortText, QObject *parent = nullptr);

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

    // Each row repeats the member "value" once per channel; JSON keeps only one of equal keys, so they are
    // numbered "value01", "value02", ... within each row before the reply is parsed.
    static QByteArray numberValueKeys(const QByteArray &body);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    int m_graphId;
    QString m_sortText;
};
