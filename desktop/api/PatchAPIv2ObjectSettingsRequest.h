/*
 * Holds the body until go() sends it: setBody() has to come first, since an unset body goes out as
 * an empty JSON object.
 */
#pragma once

#include "desktop/api/MultiServerSettingsRequest.h"

#include <QJsonObject>

// Writes changed settings of one object.
class PatchAPIv2ObjectSettingsRequest : public MultiServerSettingsRequest
{
    Q_OBJECT

public:
    static constexpr int SettingsWrittenState = 4;

    PatchAPIv2ObjectSettingsRequest(
        QNetworkAccessManager *manager, Account *account, const QUrl &settingsUrl, QObject *parent = nullptr);

    // Replaces the whole body; nothing is merged.
    void setBody(const QJsonObject &body) { m_body = body; }
    void go() override;

    void visitDeviceObject(MultiServerSettingsDeviceObject *object) override;

private:
    QJsonObject m_body;
};
