#include "desktop/admin/StringDateTimeWidget.h"

#include "desktop/widgets/controls/CustomDateTimeWidget.h"

#include <QDateTime>

namespace MultiServerSettings {

StringDateTimeWidget::StringDateTimeWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mDateTimeWidget(new CustomDateTimeWidget(this))
{
    connect(mDateTimeWidget, &CustomDateTimeWidget::valueChanged, this, &StringDateTimeWidget::checkValidInput);
    addTitleAndControl(mDateTimeWidget);
}

QDateTime StringDateTimeWidget::loadedDateTime() const
{
    return QDateTime::fromString(mSetting->currentValue().toString(), mDateFormat);
}

bool StringDateTimeWidget::checkValidInput()
{
    const bool valid = !mSetting->isRequired() || mDateTimeWidget->dateTime().isValid();
    mDateTimeWidget->setErrorState(!valid);
    onValueChanged();
    return valid;
}

QJsonValue StringDateTimeWidget::value() const
{
    const QDateTime shown = mDateTimeWidget->dateTime();
    if (!shown.isValid() || shown == loadedDateTime())
        return mSetting->currentValue();
    return shown.toString(mDateFormat);
}

void StringDateTimeWidget::resetValue(bool useShadowedValues)
{
    const LoadGuard loading(mLoading);
    mSetting->setUseShadowedValues(useShadowedValues);
    mDateTimeWidget->setDateTime(loadedDateTime());
    checkValidInput();
}

} // namespace MultiServerSettings

#include "moc_StringDateTimeWidget.cpp"
