#pragma once

#include "desktop/api/BaseRequest.h"

#include <QJsonArray>

// The sensor rows of a list of sensor ids, asked for in pages of at most 500 ids one after the other and handed
// over together.
class GetSensorsByIdRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetSensorsByIdRequest(
        QNetworkAccessManager *manager, Account *account, const QList<int> &objectIds, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;
    void requestPage(int page);

    static constexpr int pageSize = 500;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QList<int> m_objectIds;
    int m_page = 0;
    QJsonArray m_rows;
};
