/*
 * Keeps a setting's type and class as text and compares them too.
 */
#include "desktop/admin/UnknownSetting.h"

UnknownSetting::UnknownSetting(const QString &name, const QString &type, const QString &kindClass)
    : ValueSettingKind(name)
    , m_type(type)
    , m_class(kindClass)
{ }

bool UnknownSetting::equals(const BaseSetting &other) const
{
    if (!ValueSetting::equals(other))
        return false;
    // ValueSetting::equals has already compared the dynamic types, so the cast holds.
    const auto &setting = static_cast<const UnknownSetting &>(other);
    return m_type == setting.m_type && m_class == setting.m_class;
}
