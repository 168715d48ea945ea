#pragma once

#include "desktop/api/BaseRequest.h"

#include <QList>
#include <utility>

// Reads the channel names of a sensor's value table, in the order of its columns.
class GetValueTableHeaderRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetValueTableHeaderRequest(
        QNetworkAccessManager *manager, Account *account, int sensorId, int graphId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // The (channel id, channel name) pairs of a value table page; what was read before an XML error counts.
    static QList<std::pair<int, QString>> channelNames(const QByteArray &xml);

signals:
    void success(const QList<std::pair<int, QString>> &channelNames);
    void emptyResponse();

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_sensorId = 0;
    int m_graphId = 0;
};
