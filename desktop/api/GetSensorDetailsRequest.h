#pragma once

#include "desktop/api/BaseRequest.h"

// The table row of one sensor (or the rows below one object) with the columns of a sensor's details.
class GetSensorDetailsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetSensorDetailsRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);
    GetSensorDetailsRequest(QNetworkAccessManager *manager, Account *account, int objectId, const QString &content,
        const QString &columns, QObject *parent = nullptr);

    // Asks for at most count rows instead of all of them.
    void setCount(int count);

    using BaseRequest::go;
    void go() override;

    static const QString detailColumns;

protected:
    void successReply(QNetworkReply *reply) override;
    void errorReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    QString m_columns;
    QString m_content;
    QString m_count = QStringLiteral("*");
};
