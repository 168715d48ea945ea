#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

// A date and time, written as text.
class StringDateTimeSetting
    : public ValueSettingKind<StringDateTimeSetting, &IMultiServerSettingsTypeVisitor::visitStringDateTimeType>
{
public:
    using ValueSettingKind::ValueSettingKind;

    // No value is missing when the setting is required.
    bool hasValidValues() const override;
};
