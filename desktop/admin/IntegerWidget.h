#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class CustomSpinBox;

namespace MultiServerSettings {

// A whole number; with several valid objects the position below the minimum reads "<Unchanged>" and leaves every
// object's number alone.
class IntegerWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    IntegerWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    bool isValid() const override { return mValid; }
    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    CustomSpinBox *spinBox() const { return mSpinBox; }

public slots:
    void checkValidInput();

private:
    bool usesUnchanged() const { return mSetting->hasMultipleValues() && mSetting->hasValidValues(); }
    // One below the setting's minimum; at the smallest 64-bit number the minimum moves up by one instead.
    qint64 unchangedPosition() const;

    CustomSpinBox *mSpinBox;
    bool mValid = true;
};

} // namespace MultiServerSettings
