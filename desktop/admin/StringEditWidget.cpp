#include "desktop/admin/StringEditWidget.h"

#include "desktop/widgets/controls/CustomLineEdit.h"

#include <QStyle>

namespace MultiServerSettings {

StringEditWidget::StringEditWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mLineEdit(new CustomLineEdit(this))
{
    {
        const LoadGuard loading(mLoading);
        mLineEdit->setText(mSetting->currentValue().toString());
    }
    connect(mLineEdit, &QLineEdit::textChanged, this, &StringEditWidget::checkValidInput);
    if (mSetting->hasMultipleValues() && (!mSetting->isRequired() || mSetting->hasValidValues()))
        mLineEdit->setPlaceholderText(tr("<Unchanged>"));
    addTitleAndControl(mLineEdit);
    const LoadGuard loading(mLoading);
    checkValidInput();
}

void StringEditWidget::checkValidInput()
{
    mValid = !mSetting->isRequired() || !mLineEdit->text().isEmpty()
        || (mSetting->hasMultipleValues() && mSetting->hasValidValues());
    mLineEdit->setProperty("displayState", mValid ? QString() : QStringLiteral("error"));
    mLineEdit->style()->unpolish(mLineEdit);
    mLineEdit->style()->polish(mLineEdit);
    onValueChanged();
}

QJsonValue StringEditWidget::value() const
{
    const QString text = mLineEdit->text();
    const QJsonValue current = mSetting->currentValue();
    if (!mSetting->hasMultipleValues() && text.isEmpty() && !current.isNull() && !current.isUndefined())
        return QString();
    if (text.isEmpty())
        return current;
    return text;
}

void StringEditWidget::resetValue(bool useShadowedValues)
{
    const LoadGuard loading(mLoading);
    mSetting->setUseShadowedValues(useShadowedValues);
    mLineEdit->setText(mSetting->currentValue().toString());
}

} // namespace MultiServerSettings

#include "moc_StringEditWidget.cpp"
