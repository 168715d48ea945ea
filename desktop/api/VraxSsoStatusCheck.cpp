#include "VraxSsoStatusCheck.h"

#include "desktop/api/GetSsoConfigRequest.h"
#include "desktop/storage/Account.h"

#include <QDebug>
#include <QNetworkAccessManager>

VraxSsoStatusCheck::VraxSsoStatusCheck(QObject *parent)
    : VraxSsoStatusCheck(nullptr, parent)
{ }

VraxSsoStatusCheck::VraxSsoStatusCheck(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager ? manager : new QNetworkAccessManager(this))
    , m_account(new Account(this))
{ }

VraxSsoStatusCheck::~VraxSsoStatusCheck()
{
    deleteCurrentRequest();
}

void VraxSsoStatusCheck::setState(SsoState state)
{
    m_state = state;
    emit stateChanged();
}

void VraxSsoStatusCheck::updateServerUrl(const QString &serverUrl)
{
    deleteCurrentRequest();
    setState(Unknown);
    if (serverUrl.isEmpty())
        return;
    m_account->setServer(serverUrl);
    m_currentRequest = new GetSsoConfigRequest(m_manager, m_account, this);
    // Runs while the address is typed: a certificate question now would take the keys meant for the form.
    m_currentRequest->setAsksAboutCertificates(false);
    connect(m_currentRequest, &GetSsoConfigRequest::ssoConfigReceived, this, &VraxSsoStatusCheck::ssoConfigReceived);
    m_currentRequest->go();
}

void VraxSsoStatusCheck::ssoConfigReceived(bool ssoEnabled, const QString &ssoProvider)
{
    deleteCurrentRequest();
    qInfo() << "SSO config received from" << m_account->server() << "enabled:" << ssoEnabled << "(" << ssoProvider
            << ")";
    setState(ssoEnabled ? Available : NotAvailable);
}

void VraxSsoStatusCheck::deleteCurrentRequest()
{
    if (!m_currentRequest)
        return;
    GetSsoConfigRequest *request = m_currentRequest;
    m_currentRequest = nullptr;
    request->abort();
    request->deleteLater();
}

#include "moc_VraxSsoStatusCheck.cpp"
