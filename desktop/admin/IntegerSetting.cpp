#include "desktop/admin/IntegerSetting.h"

#include <algorithm>
#include <cmath>

qint64 IntegerSetting::toBound(double number)
{
    if (std::isnan(number))
        return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit)
        return std::numeric_limits<qint64>::max();
    if (number <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(number);
}

void IntegerSetting::fromJson(const QJsonObject &property)
{
    ValueSetting::fromJson(property);
    if (property.contains(QStringLiteral("minimum")))
        m_minimum = toBound(property.value(QStringLiteral("minimum")).toDouble(0));
    if (property.contains(QStringLiteral("maximum")))
        m_maximum = toBound(property.value(QStringLiteral("maximum")).toDouble(0));
    const QJsonObject flags = meta(property);
    if (flags.contains(QStringLiteral("extra")))
        m_extra = flags.value(QStringLiteral("extra")).toString();
}

bool IntegerSetting::equals(const BaseSetting &other) const
{
    if (!ValueSetting::equals(other))
        return false;
    const auto &setting = static_cast<const IntegerSetting &>(other);
    return m_minimum == setting.m_minimum && m_maximum == setting.m_maximum && m_extra == setting.m_extra;
}

bool IntegerSetting::hasValidValues() const
{
    if (!isRequired())
        return true;
    return std::none_of(values().cbegin(), values().cend(), [this](const QJsonValue &value) {
        return value.isNull() || value.toDouble() < double(m_minimum) || value.toDouble() > double(m_maximum);
    });
}
