#include "desktop/admin/StringComboSetting.h"

void StringComboSetting::fromJson(const QJsonObject &property)
{
    ValueSetting::fromJson(property);
    const QJsonObject options = meta(property).value(QStringLiteral("options")).toObject();
    for (auto it = options.begin(); it != options.end(); ++it)
        m_options.insert(it.key(), it.value().toString());
}

bool StringComboSetting::equals(const BaseSetting &other) const
{
    return ValueSetting::equals(other) && m_options == static_cast<const StringComboSetting &>(other).m_options;
}
