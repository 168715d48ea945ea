#include "GetDynamicGraphRequest.h"

GetDynamicGraphRequest::GetDynamicGraphRequest(
    QNetworkAccessManager *manager, Account *account, const GraphParameters &parameters, QObject *parent)
    : GetGraphRequest(manager, account, parameters, parent)
{
    m_parameters.dynamic = true;
}

#include "moc_GetDynamicGraphRequest.cpp"
