#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/api/GraphParameters.h"

// The image of one of the server's standard graphs of an object, in the application's theme.
class GetGraphRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetGraphRequest(
        QNetworkAccessManager *manager, Account *account, const GraphParameters &parameters, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void graphReceived(int graphId, const QByteArray &data);

protected:
    void successReply(QNetworkReply *reply) override;

    GraphParameters m_parameters;

private:
    int m_graphId = -1;
};
