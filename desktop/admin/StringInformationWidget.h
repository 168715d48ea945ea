#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class NotificationInlineWidget;

namespace MultiServerSettings {

// A text of the server shown for information; never changed.
class StringInformationWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringInformationWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QJsonValue value() const override { return mSetting->currentValue(); }
    void resetValue(bool useShadowedValues) override;

    NotificationInlineWidget *notification() const { return mNotification; }

private:
    void updateText();

    NotificationInlineWidget *mNotification;
};

} // namespace MultiServerSettings
