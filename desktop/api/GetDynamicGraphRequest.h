#pragma once

#include "desktop/api/GetGraphRequest.h"

// The graph image of a free time span of an object.
class GetDynamicGraphRequest : public GetGraphRequest
{
    Q_OBJECT
public:
    GetDynamicGraphRequest(
        QNetworkAccessManager *manager, Account *account, const GraphParameters &parameters, QObject *parent = nullptr);
};
