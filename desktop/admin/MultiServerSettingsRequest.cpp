/*
 * Reduces a settings request to one error code and message, then signals its end so that the
 * session can pass its objects through it. An object takes the outcome only if its account and URL
 * match the request's.
 */
#include "desktop/admin/MultiServerSettingsRequest.h"

#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/storage/Account.h"

MultiServerSettingsRequest::MultiServerSettingsRequest(
    QNetworkAccessManager *manager, Account *account, const QUrl &url, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_url(url)
{
    connect(this, &BaseRequest::success, this, [this] { finish(VraxError::None); });
    connect(this, &BaseRequest::error, this, [this](VraxError::ErrorCode code, const QString &message) {
        m_errorMessage = message;
        finish(code);
    });
}

void MultiServerSettingsRequest::finish(int code)
{
    // Stored before the emission, because receivers hand their objects to this request during the
    // signal and applyResult reads the code then.
    m_errorCode = code;
    emit multiSettingsRequestFinished();
}

void MultiServerSettingsRequest::applyResult(MultiServerSettingsBaseObject *object, int state)
{
    // On failure the state argument is ignored and the object gets the message kept by the error
    // handler.
    if (m_errorCode == VraxError::None)
        object->setState(MultiServerSettingsBaseObject::State(state));
    else
        object->setError(m_errorMessage);
}

void MultiServerSettingsRequest::applyToDevice(MultiServerSettingsDeviceObject *object, bool saveUrl, int state)
{
    const Account *account = object->getAccount();
    if (!account || account->sqlId() != sqlId())
        return;
    if ((saveUrl ? object->saveUrl() : object->valuesUrl()) != m_url)
        return;
    applyResult(object, state);
}

#include "moc_MultiServerSettingsRequest.cpp"
