#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/api/IMultiServerSettingsObjectVisitor.h"

#include <QUrl>

class MultiServerSettingsBaseObject;

// A settings read or write of a multi-server settings session: records its outcome and, visiting the session's
// objects, marks the objects it concerns as done or failed.
class MultiServerSettingsRequest : public BaseRequest, public IMultiServerSettingsObjectVisitor
{
    Q_OBJECT

public:
    MultiServerSettingsRequest(QNetworkAccessManager *manager, Account *account, const QUrl &url, QObject *parent);

    void finish(int code);
    // Moves the object to the success state, or fails it with this request's message.
    void applyResult(MultiServerSettingsBaseObject *object, int state);

    int errorCode() const { return m_errorCode; }
    QString errorMessage() const { return m_errorMessage; }

    void visitProbeObject(MultiServerSettingsProbeObject *) override { }
    void visitGroupObject(MultiServerSettingsGroupObject *) override { }
    void visitDeviceObject(MultiServerSettingsDeviceObject *) override { }
    void visitSensorObject(MultiServerSettingsSensorObject *) override { }

signals:
    void multiSettingsRequestFinished();

protected:
    QUrl url() const { return m_url; }
    // Applies the outcome to a device object of this request's account whose values or save URL is this one's.
    void applyToDevice(MultiServerSettingsDeviceObject *object, bool saveUrl, int state);

private:
    const QUrl m_url;
    int m_errorCode = VraxError::Unknown;
    QString m_errorMessage;
};
