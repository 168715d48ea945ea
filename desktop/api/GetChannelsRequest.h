#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/records/Channel.h"

// The channels of an object: its own channel table, or in sensor mode the channels of the sensors below it, each
// carrying its sensor's name, message, priority and state.
class GetChannelsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetChannelsRequest(QNetworkAccessManager *manager, Account *account, int objectId, bool sensorMode, bool showHidden,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    // The receiver owns the channels.
    void channelsReceived(const ChannelList &channels, bool showHidden);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    ChannelList channelsOf(const QJsonArray &rows) const;

    int m_objectId;
    bool m_sensorMode;
    bool m_showHidden;
    QString m_rootKey;
};
