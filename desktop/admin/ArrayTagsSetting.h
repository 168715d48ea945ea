#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

// A list of tags; a read-only one is shown without being editable.
class ArrayTagsSetting : public ValueSettingKind<ArrayTagsSetting, &IMultiServerSettingsTypeVisitor::visitArrayTagsType>
{
public:
    using ValueSettingKind::ValueSettingKind;

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;

    bool isReadOnly() const { return m_readOnly; }

private:
    bool m_readOnly = false;
};
