#pragma once

#include "desktop/api/BaseRequest.h"

#include <QHash>
#include <QVariantMap>

// The legend entries (the channels) of an object's graph, by their position in the legend.
class GetChartLegendRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetChartLegendRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void legendReceived(const QHash<int, QVariantMap> &legendValues);

protected:
    void successReply(QNetworkReply *reply) override;
    // Some servers write a colour as the bare number 183E; it is made a text.
    bool fixJson() override;

private:
    int m_objectId;
};
