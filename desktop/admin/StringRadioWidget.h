#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class CustomRadioButton;

namespace MultiServerSettings {

// One of a few options as radio buttons; none is checked while the objects differ.
class StringRadioWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringRadioWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    QList<CustomRadioButton *> buttons() const;
};

} // namespace MultiServerSettings
