#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class CustomComboBox;

namespace MultiServerSettings {

// One entry of a list the server delivered, in a drop-down list.
class StringLookuplistWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringLookuplistWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    CustomComboBox *comboBox() const { return mComboBox; }

private:
    CustomComboBox *mComboBox;
};

} // namespace MultiServerSettings
