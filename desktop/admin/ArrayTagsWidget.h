#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class TagsEditWidget;

namespace MultiServerSettings {

// A list of tags as removable chips; a read-only list cannot be changed.
class ArrayTagsWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    ArrayTagsWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    TagsEditWidget *tagsEdit() const { return mTagsEdit; }

private:
    TagsEditWidget *mTagsEdit;
};

} // namespace MultiServerSettings
