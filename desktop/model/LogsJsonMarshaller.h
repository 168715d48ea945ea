#pragma once

#include "desktop/model/BaseJsonMarshaller.h"

#include <QTimeZone>

class Account;

// Rows of an object's log (six columns, "messages") or of its settings history (three columns, "history").
class LogsJsonMarshaller : public BaseJsonMarshaller
{
    Q_OBJECT

public:
    LogsJsonMarshaller(Account *account, QObject *parent = nullptr);

    InfiniteLoadItem *marshal(const QJsonObject &rootObj) override;
    void setContentKey(const QString &) override { }
    int columnCount(const QJsonObject &rootObj) override;

private:
    QTimeZone m_timeZone;
};
