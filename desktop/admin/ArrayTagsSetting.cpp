/*
 * Adds a read-only flag to the base setting's JSON reading and comparison; without the property
 * the tags stay editable.
 */
#include "desktop/admin/ArrayTagsSetting.h"

void ArrayTagsSetting::fromJson(const QJsonObject &property)
{
    ValueSetting::fromJson(property);
    m_readOnly = property.value(QStringLiteral("readOnly")).toBool(false);
}

bool ArrayTagsSetting::equals(const BaseSetting &other) const
{
    // The cast is reached only after the base comparison has succeeded.
    return ValueSetting::equals(other) && m_readOnly == static_cast<const ArrayTagsSetting &>(other).m_readOnly;
}
