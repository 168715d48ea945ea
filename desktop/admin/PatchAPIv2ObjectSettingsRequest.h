#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"
#include "desktop/admin/MultiServerSettingsRequest.h"

#include <QJsonObject>

// Writes changed settings of one object.
class PatchAPIv2ObjectSettingsRequest : public MultiServerSettingsRequest
{
    Q_OBJECT

public:
    static constexpr int SettingsWrittenState = MultiServerSettingsBaseObject::Saved;

    PatchAPIv2ObjectSettingsRequest(
        QNetworkAccessManager *manager, Account *account, const QUrl &settingsUrl, QObject *parent = nullptr);

    void setBody(const QJsonObject &body) { m_body = body; }
    void go() override;

    void visitDeviceObject(MultiServerSettingsDeviceObject *object) override;

protected:
    // The "message" of the server's refusal, which says what was wrong with the change.
    QString refusalMessage(QNetworkReply *reply) const override;

private:
    QJsonObject m_body;
};
