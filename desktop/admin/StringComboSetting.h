#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

#include <QMap>

// One of several options, offered in a drop-down list ordered by value.
class StringComboSetting
    : public ValueSettingKind<StringComboSetting, &IMultiServerSettingsTypeVisitor::visitStringComboType>
{
public:
    using ValueSettingKind::ValueSettingKind;

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;

    // Labels by value.
    QMap<QString, QString> options() const { return m_options; }

private:
    QMap<QString, QString> m_options;
};
