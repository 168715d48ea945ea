#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

#include <limits>

// A whole number within the schema's bounds, with an optional unit text shown beside it.
class IntegerSetting : public ValueSettingKind<IntegerSetting, &IMultiServerSettingsTypeVisitor::visitIntegerType>
{
public:
    using ValueSettingKind::ValueSettingKind;

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;
    // When required, every value is present and within the bounds.
    bool hasValidValues() const override;

    qint64 minimum() const { return m_minimum; }
    qint64 maximum() const { return m_maximum; }
    QString extra() const { return m_extra; }

    // A schema number truncated toward zero; numbers beyond the 64-bit range give its nearest end.
    static qint64 toBound(double number);

private:
    qint64 m_minimum = std::numeric_limits<qint64>::min();
    qint64 m_maximum = std::numeric_limits<qint64>::max();
    QString m_extra;
};
