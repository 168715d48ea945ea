#pragma once

#include "desktop/api/BaseRequest.h"

#include <QList>

// One device of a server's device list.
struct APIv2DeviceEntry
{
    int sqlId = -1;
    int id = 0;
    QString name;
};

// Reads every device of a server, one page after the other on this object, then reports success; the caller reads
// the list from devices.
class GetAPIv2DevicesRequest : public BaseRequest
{
    Q_OBJECT

public:
    static constexpr int PageSize = 100;

    GetAPIv2DevicesRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    void go() override;

    QList<APIv2DeviceEntry> devices() const { return m_devices; }
    QByteArray replyData() const { return m_replyData; }

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QList<APIv2DeviceEntry> m_devices;
    QByteArray m_replyData;
    int m_offset = 0;
};
