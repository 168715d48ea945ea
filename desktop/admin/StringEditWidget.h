#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class CustomLineEdit;

namespace MultiServerSettings {

// A line of text; with several objects an empty line leaves every object's text alone.
class StringEditWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringEditWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    bool isValid() const override { return mValid; }
    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    CustomLineEdit *lineEdit() const { return mLineEdit; }

public slots:
    void checkValidInput();

protected:
    CustomLineEdit *mLineEdit;
    bool mValid = true;
};

} // namespace MultiServerSettings
