#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"
#include "desktop/admin/MultiServerSettingsRequest.h"

// Reads the settings of one object; the session takes the data over from jsonReceived and then calls finish.
class GetAPIv2ObjectSettingsRequest : public MultiServerSettingsRequest
{
    Q_OBJECT

public:
    static constexpr int SettingsReadState = MultiServerSettingsBaseObject::ValuesReceived;

    GetAPIv2ObjectSettingsRequest(
        QNetworkAccessManager *manager, Account *account, const QUrl &settingsUrl, QObject *parent = nullptr);

    void go() override;
    QByteArray replyData() const { return m_replyData; }

    void visitDeviceObject(MultiServerSettingsDeviceObject *object) override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QByteArray m_replyData;
};
