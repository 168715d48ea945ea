/*
 * Posts a form that asks the server to copy an object. The URL is set on the request before the
 * form is built, because the form takes its first items from that URL.
 */
#include "DuplicateObjectRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

DuplicateObjectRequest::DuplicateObjectRequest(QNetworkAccessManager *manager, Account *account, int objectId,
    int targetId, const QString &name, const QString &host, const QString &serviceUrl, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_targetId(targetId)
    , m_name(name)
    , m_host(host)
    , m_serviceUrl(serviceUrl)
{
    setServerMessages(true);
}

void DuplicateObjectRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::duplicateObjectUrl(account(), m_objectId));
    // The server reads the login from the form too: the form starts with the items of the URL.
    QUrlQuery form(request.url());
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objectId));
    form.addQueryItem(QStringLiteral("targetid"), QString::number(m_targetId));
    form.addQueryItem(QStringLiteral("name"), formValue(m_name));
    // An empty host or service URL leaves its field out instead of sending a blank one. With both
    // empty, the items added here are just id, targetid and name.
    if (!m_host.isEmpty())
        form.addQueryItem(QStringLiteral("host"), formValue(m_host));
    if (!m_serviceUrl.isEmpty())
        form.addQueryItem(QStringLiteral("serviceurl"), formValue(m_serviceUrl));
    postForm(request, form);
}

#include "moc_DuplicateObjectRequest.cpp"
