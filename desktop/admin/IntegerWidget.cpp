#include "desktop/admin/IntegerWidget.h"

#include "desktop/admin/IntegerSetting.h"
#include "desktop/widgets/controls/CustomSpinBox.h"

#include <QLineEdit>
#include <QStyle>
#include <limits>

namespace MultiServerSettings {

IntegerWidget::IntegerWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mSpinBox(new CustomSpinBox(this))
{
    const auto &integer = static_cast<const IntegerSetting &>(*mSetting);
    mSpinBox->setMinimum(integer.minimum());
    mSpinBox->setMaximum(integer.maximum());
    if (!integer.extra().isEmpty())
        mSpinBox->setSuffixText(integer.extra());
    connect(mSpinBox, &Int64SpinBox::valueChanged, this, &IntegerWidget::checkValidInput);
    addTitleAndControl(mSpinBox);
    const LoadGuard loading(mLoading);
    checkValidInput();
}

qint64 IntegerWidget::unchangedPosition() const
{
    const qint64 minimum = static_cast<const IntegerSetting &>(*mSetting).minimum();
    return minimum == std::numeric_limits<qint64>::min() ? minimum : minimum - 1;
}

void IntegerWidget::checkValidInput()
{
    mValid = !mSetting->isRequired() || !mSpinBox->isEmpty()
        || (mSetting->hasMultipleValues() && mSetting->hasValidValues());
    mSpinBox->setProperty("displayState", mValid ? QString() : QStringLiteral("error"));
    mSpinBox->style()->unpolish(mSpinBox);
    mSpinBox->style()->polish(mSpinBox);
    onValueChanged();
}

void IntegerWidget::resetValue(bool useShadowedValues)
{
    const LoadGuard loading(mLoading);
    mSetting->setUseShadowedValues(useShadowedValues);
    const QJsonValue current = mSetting->currentValue();
    if (usesUnchanged()) {
        const qint64 unchanged = unchangedPosition();
        mSpinBox->setMinimum(unchanged);
        mSpinBox->setSpecialValueText(tr("<Unchanged>"));
        mSpinBox->setValue(current.isDouble() ? IntegerSetting::toBound(current.toDouble()) : unchanged);
    } else if (current.isNull() || current.isUndefined()) {
        mSpinBox->clear();
        checkValidInput();
    } else {
        mSpinBox->setValue(IntegerSetting::toBound(current.toDouble(0)));
    }
}

QJsonValue IntegerWidget::value() const
{
    const QJsonValue current = mSetting->currentValue();
    const bool atUnchanged = mSpinBox->hasValue() && mSpinBox->value() == mSpinBox->minimum() && usesUnchanged();
    if (atUnchanged)
        return current.isNull() ? QJsonValue(QJsonValue::Null) : current;
    if (mSpinBox->isEmpty())
        return current.isUndefined() ? current : QJsonValue(QJsonValue::Null);
    return QJsonValue(mSpinBox->value());
}

} // namespace MultiServerSettings

#include "moc_IntegerWidget.cpp"
