#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

#include <QPair>

// One of a few options, offered as radio buttons in the order the schema's "enum" gives.
class StringRadioSetting
    : public ValueSettingKind<StringRadioSetting, &IMultiServerSettingsTypeVisitor::visitStringRadioType>
{
public:
    using Option = QPair<QString, QString>; // value, label
    using ValueSettingKind::ValueSettingKind;

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;

    QList<Option> options() const { return m_options; }

private:
    QList<Option> m_options;
};
