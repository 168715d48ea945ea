#include "desktop/admin/BaseSetting.h"

BaseSetting::BaseSetting(const QString &name)
    : m_name(name)
{ }

QJsonObject BaseSetting::meta(const QJsonObject &property)
{
    return property.value(QStringLiteral("x-vrax-meta")).toObject();
}

void BaseSetting::fromJson(const QJsonObject &property)
{
    m_title = property.value(QStringLiteral("title")).toString();
    m_sortIndex = int(meta(property).value(QStringLiteral("sortIndex")).toInteger(0));
}

bool BaseSetting::equals(const BaseSetting &other) const
{
    return m_name == other.m_name && m_title == other.m_title;
}
