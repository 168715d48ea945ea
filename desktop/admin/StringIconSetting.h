#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

#include <QStringList>

// A device icon, picked from the icons the server offers at an endpoint the schema names.
class StringIconSetting
    : public ValueSettingKind<StringIconSetting, &IMultiServerSettingsTypeVisitor::visitStringIconType>
{
public:
    StringIconSetting(const QString &name, int accountId);

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;
    void addAdditionalData(const AdditionalDataRequest &request, const QJsonObject &reply) override;

    int accountId() const { return m_accountId; }
    QStringList icons() const { return m_icons; }
    QString server() const { return m_server; }

private:
    int m_accountId;
    QStringList m_icons;
    QString m_server;
};
