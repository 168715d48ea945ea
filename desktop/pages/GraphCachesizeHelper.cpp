#include "desktop/pages/GraphCachesizeHelper.h"

#include "desktop/api/GetGraphSettings.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"

GraphCachesizeHelper::GraphCachesizeHelper(Account *account, QObject *parent)
    : QObject(parent)
    , m_account(account)
{ }

QList<int> GraphCachesizeHelper::defaultGraphSizes()
{
    return { 120, 2, 30, 365 };
}

void GraphCachesizeHelper::start()
{
    auto *request = new GetGraphSettings(VraxClient::instance(), m_account, this);
    connect(request, &GetGraphSettings::success, this, [this, request](const QList<int> &sizes) {
        request->deleteLater();
        if (m_account)
            m_account->setGraphSizes(sizes);
        deleteLater();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode code) {
        request->deleteLater();
        failed(code);
        deleteLater();
    });
    request->go();
}

void GraphCachesizeHelper::failed(VraxError::ErrorCode code)
{
    if (!m_account)
        return;
    m_account->setGraphSizes(defaultGraphSizes());
    // Only a refused login says the account's credentials are wrong; a time-out or a server fault says nothing
    // about them, so the account keeps the validity the request left it with.
    if (code == VraxError::InvalidPassword)
        m_account->setValidity(false, VraxError::InvalidPassword);
}

#include "moc_GraphCachesizeHelper.cpp"
