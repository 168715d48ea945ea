#include "desktop/admin/StringInformationWidget.h"

#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"

#include <QVBoxLayout>

namespace MultiServerSettings {

StringInformationWidget::StringInformationWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mNotification(new NotificationInlineWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mNotification->setType(5);
    mNotification->setTextFormat(Qt::RichText);
    layout->addWidget(mNotification);
    updateText();
}

void StringInformationWidget::updateText()
{
    mNotification->setText(markupToRichText(mSetting->currentValue().toString()));
}

void StringInformationWidget::resetValue(bool useShadowedValues)
{
    mSetting->setUseShadowedValues(useShadowedValues);
    updateText();
}

} // namespace MultiServerSettings

#include "moc_StringInformationWidget.cpp"
