#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

// A text the server shows for information; the editor only displays it.
class StringInformationSetting
    : public ValueSettingKind<StringInformationSetting, &IMultiServerSettingsTypeVisitor::visitStringInformationType>
{
public:
    using ValueSettingKind::ValueSettingKind;
};
