#include "desktop/admin/StringComboWidget.h"

#include "desktop/admin/ChoiceBox.h"
#include "desktop/admin/StringComboSetting.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomComboBox.h"

#include <QVBoxLayout>

namespace MultiServerSettings {

StringComboWidget::StringComboWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
{
    const LoadGuard loading(mLoading);
    if (mSetting->name() == QLatin1String("priority")) {
        mPriorityWidget = new PriorityWidget(this);
        connect(mPriorityWidget, &PriorityWidget::priorityChanged, this, &ValueSettingWidget::onValueChanged);
        addTitleAndControl(nullptr)->addWidget(mPriorityWidget);
    } else {
        mComboBox = new CustomComboBox(this);
        connect(mComboBox, &QComboBox::currentTextChanged, this, &ValueSettingWidget::onValueChanged);
        const QMap<QString, QString> options = static_cast<const StringComboSetting &>(*mSetting).options();
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            mComboBox->addItem(markupToRichText(it.value()), it.key());
        addTitleAndControl(mComboBox);
    }
    loadCurrentValue();
}

void StringComboWidget::loadCurrentValue()
{
    const QJsonValue current = mSetting->currentValue();
    if (mPriorityWidget)
        mPriorityWidget->setPriority(current.toString().toInt());
    else
        selectItemByData(mComboBox, current.isString() ? QVariant(current.toString()) : QVariant());
}

QJsonValue StringComboWidget::value() const
{
    if (mComboBox)
        return currentItemValue(mComboBox, mSetting->currentValue());
    if (mPriorityWidget && mPriorityWidget->priority() > 0)
        return QString::number(mPriorityWidget->priority());
    // No star shown: the objects differ or hold no priority, and the user has not clicked one.
    return mSetting->currentValue();
}

void StringComboWidget::resetValue(bool useShadowedValues)
{
    const LoadGuard loading(mLoading);
    mSetting->setUseShadowedValues(useShadowedValues);
    loadCurrentValue();
}

} // namespace MultiServerSettings

#include "moc_StringComboWidget.cpp"
