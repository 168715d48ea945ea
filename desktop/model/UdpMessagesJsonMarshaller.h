#pragma once

#include "desktop/model/BaseJsonMarshaller.h"

#include <QTimeZone>

class Account;

// Rows of a receiver sensor's SNMP trap (kind 0, nine columns) or syslog messages (kind 1, twelve columns).
class UdpMessagesJsonMarshaller : public BaseJsonMarshaller
{
    Q_OBJECT

public:
    UdpMessagesJsonMarshaller(Account *account, int kind, QObject *parent = nullptr);

    InfiniteLoadItem *marshal(const QJsonObject &rootObj) override;
    void setContentKey(const QString &) override { }
    int columnCount(const QJsonObject &rootObj) override;

private:
    QTimeZone m_timeZone;
    int m_kind;
};
