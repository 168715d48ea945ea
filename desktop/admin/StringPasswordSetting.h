#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

// A secret text; the editor hides it while it is typed.
class StringPasswordSetting
    : public ValueSettingKind<StringPasswordSetting, &IMultiServerSettingsTypeVisitor::visitStringPasswordType>
{
public:
    using ValueSettingKind::ValueSettingKind;
};
