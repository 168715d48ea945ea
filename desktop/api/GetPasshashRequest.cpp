#include "GetPasshashRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QUrlQuery>

GetPasshashRequest::GetPasshashRequest(
    QNetworkAccessManager *manager, Account *account, int credentialKind, const QString &secret, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_credentialKind(credentialKind)
    , m_secret(secret)
{ }

void GetPasshashRequest::go()
{
    if (refuseWithoutAccount())
        return;
    // Typed texts are encoded before they enter the form, so that "+", "&" and "%" reach the server as typed.
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("username"), formValue(account()->username()));
    if (m_credentialKind == 1)
        form.addQueryItem(QStringLiteral("bearer"), m_secret);
    else
        form.addQueryItem(QStringLiteral("password"), formValue(m_secret));

    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::passhashUrl(account()));
    // A server that answers the login with a redirect is on another protocol or port: that answer is reported.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    postForm(request, form);
}

void GetPasshashRequest::successReply(QNetworkReply *reply)
{
    const QString answer = QString::fromUtf8(replyBuffer());
    if (!answer.isEmpty() && answer.at(0) >= QLatin1Char('1') && answer.at(0) <= QLatin1Char('9')) {
        emit passhashReceived(answer);
        return;
    }
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 302) {
        emit error(VraxError::Redirect,
            tr("Error Code 302: Vrax is not available at this location. Check your protocol and port settings."));
        return;
    }
    emit error(VraxError::InvalidPassword, tr("Invalid username or password"));
}

#include "moc_GetPasshashRequest.cpp"
