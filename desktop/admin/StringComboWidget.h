#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class CustomComboBox;
class PriorityWidget;

namespace MultiServerSettings {

// One of fixed options in a drop-down list; the setting named "priority" as five stars.
class StringComboWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringComboWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    CustomComboBox *comboBox() const { return mComboBox; }
    PriorityWidget *priorityWidget() const { return mPriorityWidget; }

private:
    void loadCurrentValue();

    CustomComboBox *mComboBox = nullptr;
    PriorityWidget *mPriorityWidget = nullptr;
};

} // namespace MultiServerSettings
