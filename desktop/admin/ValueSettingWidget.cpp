#include "desktop/admin/ValueSettingWidget.h"

#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace MultiServerSettings {

ValueSettingWidget::ValueSettingWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : QWidget(parent)
    , mSetting(setting)
{
    setVisible(!setting->isNotOnBasicPage() && !setting->isNotInEdit()
        && !(setting->hasMultipleValues() && setting->isNotInMulti()));
    setContentsMargins(0, 0, 0, 0);
}

QLabel *ValueSettingWidget::createTitleLabel()
{
    auto *label = new QLabel(this);
    label->setProperty("texttype", "customDescriptionLabel");
    // Server texts stay text: the title is escaped before the marker's mark-up goes around it.
    if (mSetting->isRequired()) {
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("<font style='font-weight:bold; color:%1;'>*</font> %2")
                           .arg(requiredFieldMarkerColor(), mSetting->title().toHtmlEscaped()));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(mSetting->title());
    }
    return label;
}

QVBoxLayout *ValueSettingWidget::addTitleAndControl(QWidget *control)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(createTitleLabel());
    if (control) {
        // The title without the marker of a required setting, which the label shows as mark-up.
        if (auto *combo = qobject_cast<QComboBox *>(control))
            setComboBoxName(combo, mSetting->title());
        else
            control->setAccessibleName(mSetting->title());
        // A composite control types into a field of its own, which a screen reader reads.
        if (QWidget *field = control->focusProxy())
            field->setAccessibleName(mSetting->title());
        // The field takes the pane's width up to a comfortable line, and shrinks in a narrow pane instead of
        // pushing the form sideways.
        control->setMinimumWidth(200);
        control->setMaximumWidth(450);
        layout->addWidget(control);
    }
    return layout;
}

void ValueSettingWidget::onValueChanged()
{
    if (!mLoading)
        mTouched = true;
    emit valueChanged(settingId(), value());
}

bool ValueSettingWidget::isChanged() const
{
    return mTouched && value() != mSetting->currentValue();
}

void ValueSettingWidget::collectChange(QJsonObject &changes) const
{
    // An undefined value has nothing to write: the objects reported none and the user set none.
    if (isShown() && isChanged() && !value().isUndefined())
        changes.insert(settingId(), value());
}

void ValueSettingWidget::applyMasterValue(const QString &settingId, const QJsonValue &value)
{
    if (!mSetting->hasMasterSetting() || settingId != mSetting->masterSetting())
        return;
    setVisible(mSetting->masterValues().contains(value));
}

} // namespace MultiServerSettings

#include "moc_ValueSettingWidget.cpp"
