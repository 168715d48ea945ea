#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

// A free text.
class StringEditSetting
    : public ValueSettingKind<StringEditSetting, &IMultiServerSettingsTypeVisitor::visitStringEditType>
{
public:
    using ValueSettingKind::ValueSettingKind;

    // Every value is a text, and none is empty when the setting is required.
    bool hasValidValues() const override;
};
