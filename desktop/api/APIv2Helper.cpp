#include "APIv2Helper.h"

#include "desktop/api/DeleteAPIv2KeyRequest.h"
#include "desktop/api/GetAPIv2KeyListRequest.h"
#include "desktop/api/GetAPIv2KeyRequest.h"
#include "desktop/api/GetAPIv2SessionKeyRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"

#include <QDebug>

APIv2Helper::APIv2Helper(Account *account, QObject *parent)
    : QObject(parent)
    , m_account(account)
{ }

void APIv2Helper::finishOnError(BaseRequest *request, const char *function, const char *text)
{
    connect(request, &BaseRequest::error, this,
        [this, request, function, text](VraxError::ErrorCode code, const QString &message) {
            QDebug line = qDebug();
            if (function)
                line << function;
            line << text << code << message;
            request->deleteLater();
            emit finished();
        });
}

void APIv2Helper::fetchAPIv2Key(const QString &password)
{
    auto *request = new GetAPIv2SessionKeyRequest(VraxClient::instance(), m_account, password, this);
    connect(
        request, &GetAPIv2SessionKeyRequest::sessionKeyReceived, this, [this, request](const APIkey::SessionKey &key) {
            m_account->setAPIv2Enabled(true);
            onSessionKeyReceived(key);
            request->deleteLater();
        });
    connect(request, &BaseRequest::error, this, [this] { m_account->setAPIv2Enabled(false); });
    finishOnError(request, "fetchAPIv2Key", "Error while getting the session key: ");
    // A login that hangs must not keep the account form waiting for the usual time-out.
    request->setTimeout(10);
    request->go();
}

void APIv2Helper::onSessionKeyReceived(const APIkey::SessionKey &key)
{
    const APIkey::Token current = m_account->apiKey();
    if (!current.isValid()) {
        createAndSaveAPIv2Key(key);
        return;
    }
    auto *request = new GetAPIv2KeyListRequest(VraxClient::instance(), m_account, key, this);
    connect(request, &GetAPIv2KeyListRequest::keyListReceived, this,
        [this, request, key, current](const QList<APIkey::KeyDescription> &keys) {
            request->deleteLater();
            for (const APIkey::KeyDescription &listed : keys) {
                if (listed.id != current.id)
                    continue;
                qDebug() << "onSessionKeyReceived"
                         << "Using existing API v2 key" << listed.id << "for user" << listed.ownerId
                         << "with access level" << APIkey::accessLevelToString(listed.accessLevel);
                emit finished();
                return;
            }
            createAndSaveAPIv2Key(key);
        });
    finishOnError(request, "onSessionKeyReceived", "Error while getting list of API v2 keys: ");
    request->go();
}

void APIv2Helper::createAndSaveAPIv2Key(const APIkey::SessionKey &key)
{
    // The flags come from the server status of the account, not from the session's rights.
    if (m_account->readOnly() || m_account->readOnlyAcknowledge()) {
        qWarning() << "createAndSaveAPIv2Key"
                   << "Read-only users currently not supported to use APIv2";
        emit finished();
        return;
    }
    auto *request = new GetAPIv2KeyRequest(VraxClient::instance(), m_account, key, this);
    connect(request, &GetAPIv2KeyRequest::keyReceived, this, [this, request](const APIkey::Token &token) {
        m_account->setApiKey(token);
        request->deleteLater();
        emit finished();
    });
    finishOnError(request, "createAndSaveAPIv2Key", "Error while getting the API v2 key: ");
    request->go();
}

void APIv2Helper::deleteAPIv2Key()
{
    auto *request = new DeleteAPIv2KeyRequest(VraxClient::instance(), m_account, this);
    // From here on the account may go away; the request forgets it and still reports.
    connect(request, &BaseRequest::success, this, [this, request] {
        qDebug() << "API v2 key was deleted successfully.";
        request->deleteLater();
        emit finished();
    });
    finishOnError(request, nullptr, "Error while deleting the API v2 key: ");
    request->go();
}

#include "moc_APIv2Helper.cpp"
