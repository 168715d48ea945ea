#include "desktop/admin/StringIconSetting.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

#include <QDebug>
#include <QJsonArray>
#include <algorithm>

StringIconSetting::StringIconSetting(const QString &name, int accountId)
    : ValueSettingKind(name)
    , m_accountId(accountId)
{ }

void StringIconSetting::fromJson(const QJsonObject &property)
{
    ValueSetting::fromJson(property);
    if (const Account *account = CentralInformationManager::instance()->account(m_accountId))
        m_server = account->server();
    const QString endpoint = meta(property).value(QStringLiteral("endpoint")).toString();
    if (!endpoint.isEmpty())
        addAdditionalDataRequest({ AdditionalDataKind::DeviceIcons, endpoint, QString() });
}

bool StringIconSetting::equals(const BaseSetting &other) const
{
    if (!ValueSetting::equals(other))
        return false;
    const QStringList &others = static_cast<const StringIconSetting &>(other).m_icons;
    return m_icons.size() == others.size()
        && std::all_of(
            m_icons.cbegin(), m_icons.cend(), [&others](const QString &icon) { return others.contains(icon); });
}

void StringIconSetting::addAdditionalData(const AdditionalDataRequest &request, const QJsonObject &reply)
{
    ValueSetting::addAdditionalData(request, reply);
    if (request.kind != AdditionalDataKind::DeviceIcons)
        return;
    const QJsonValue icons = reply.value(QStringLiteral("icons"));
    if (!icons.isArray()) {
        qCritical() << "StringIconSetting::addAdditionalData" << name() << "Unsupported format!";
        return;
    }
    for (const QJsonValue &icon : icons.toArray()) {
        const QJsonObject element = icon.toObject();
        if (element.contains(QStringLiteral("id")))
            m_icons.append(element.value(QStringLiteral("id")).toVariant().toString());
    }
}
