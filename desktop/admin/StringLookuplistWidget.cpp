#include "desktop/admin/StringLookuplistWidget.h"

#include "desktop/admin/ChoiceBox.h"
#include "desktop/admin/StringLookuplistSetting.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomComboBox.h"

namespace MultiServerSettings {

StringLookuplistWidget::StringLookuplistWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mComboBox(new CustomComboBox(this))
{
    addTitleAndControl(mComboBox);
    const LoadGuard loading(mLoading);
    for (const StringLookuplistSetting::Entry &entry :
        static_cast<const StringLookuplistSetting &>(*mSetting).entries())
        mComboBox->addItem(markupToRichText(entry.second), entry.first);
    connect(mComboBox, &QComboBox::currentTextChanged, this, &ValueSettingWidget::onValueChanged);
}

QJsonValue StringLookuplistWidget::value() const
{
    return currentItemValue(mComboBox, mSetting->currentValue());
}

void StringLookuplistWidget::resetValue(bool useShadowedValues)
{
    const LoadGuard loading(mLoading);
    mSetting->setUseShadowedValues(useShadowedValues);
    selectItemByData(mComboBox, mSetting->currentValue().toVariant());
}

} // namespace MultiServerSettings

#include "moc_StringLookuplistWidget.cpp"
