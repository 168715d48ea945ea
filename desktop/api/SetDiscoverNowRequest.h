#pragma once

#include "desktop/api/WriteRequest.h"

#include <QStringList>

// Starts an auto-discovery of objects, optionally with chosen device templates. The server confirms the start with
// an "OK" page; anything else means it did not start, and nothing is signalled.
class SetDiscoverNowRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetDiscoverNowRequest(QNetworkAccessManager *manager, Account *account, const QList<int> &objIds,
        const QStringList &templates, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void startedDiscoverNow();

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QList<int> m_objIds;
    QStringList m_templates;
};
