#include "desktop/admin/StringRadioWidget.h"

#include "desktop/admin/StringRadioSetting.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomRadioButton.h"

#include <QVBoxLayout>

namespace MultiServerSettings {

StringRadioWidget::StringRadioWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
{
    auto *options = new QVBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(0);
    const QJsonValue current = mSetting->currentValue();
    for (const StringRadioSetting::Option &option : static_cast<const StringRadioSetting &>(*mSetting).options()) {
        auto *button = new CustomRadioButton(this);
        button->setProperty("texttype", "customRadioButton");
        button->setProperty("option_value", option.first);
        button->setText(withoutShortcutMarks(option.second));
        button->setChecked(current.isString() && current.toString() == option.first);
        connect(button, &QAbstractButton::clicked, this, &ValueSettingWidget::onValueChanged);
        options->addWidget(button);
    }
    addTitleAndControl(nullptr)->addLayout(options);
}

QList<CustomRadioButton *> StringRadioWidget::buttons() const
{
    return findChildren<CustomRadioButton *>();
}

QJsonValue StringRadioWidget::value() const
{
    for (const CustomRadioButton *button : buttons()) {
        if (button->isChecked())
            return button->property("option_value").toString();
    }
    return QJsonValue(QJsonValue::Null);
}

void StringRadioWidget::resetValue(bool useShadowedValues)
{
    mSetting->setUseShadowedValues(useShadowedValues);
    const QString current = mSetting->currentValue().toString();
    for (CustomRadioButton *button : buttons()) {
        button->setAutoExclusive(false);
        button->setChecked(button->property("option_value").toString() == current);
        button->setAutoExclusive(true);
    }
}

} // namespace MultiServerSettings

#include "moc_StringRadioWidget.cpp"
