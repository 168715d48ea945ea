#include "desktop/admin/SectionWidget.h"

#include "desktop/admin/ArrayTagsWidget.h"
#include "desktop/admin/IntegerWidget.h"
#include "desktop/admin/SectionHeaderWidget.h"
#include "desktop/admin/StringComboWidget.h"
#include "desktop/admin/StringDateTimeWidget.h"
#include "desktop/admin/StringEditWidget.h"
#include "desktop/admin/StringIconWidget.h"
#include "desktop/admin/StringInformationWidget.h"
#include "desktop/admin/StringLookuplistWidget.h"
#include "desktop/admin/StringPasswordWidget.h"
#include "desktop/admin/StringRadioWidget.h"
#include "desktop/admin/UnknownSetting.h"
#include "desktop/admin/UnknownValueWidget.h"
#include "desktop/widgets/controls/CustomCheckBox.h"

#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

namespace MultiServerSettings {

SectionWidget::SectionWidget(const SectionSetting &sectionSetting, QWidget *parent)
    : QFrame(parent)
    , contentWidget(new QWidget(this))
    , contentLayout(new QVBoxLayout(contentWidget))
    , header(new SectionHeaderWidget(sectionSetting.title(), this))
    , dividerLine(new QFrame(this))
    , section(sectionSetting)
{
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(4);
    shadow->setXOffset(0);
    shadow->setYOffset(4);
    shadow->setColor(QColor(0, 0, 20, 102));
    setGraphicsEffect(shadow);
    connect(header, &SectionHeaderWidget::toggled, this, &SectionWidget::toggle);
    contentWidget->setContentsMargins(0, 0, 0, 0);
    if (section.isInheritable())
        createInheritedCheckBox();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    dividerLine->setMinimumSize(0, 1);
    dividerLine->setProperty("type", "dividerLine");
    layout->addWidget(dividerLine);
    layout->addWidget(contentWidget);
    contentLayout->setContentsMargins(20, 20, 20, 20);
    contentLayout->setSpacing(20);
    toggle(true);
}

void SectionWidget::createInheritedCheckBox()
{
    inheritedCheckBox = new CustomCheckBox(contentWidget);
    inheritedCheckBox->setProperty("texttype", "customCheckBox");
    inheritedCheckBox->setText(tr("Inherited"));
    inheritedCheckBox->setTristate(true);
    inheritedCheckBox->skipPartialStateOnClick();
    inheritedCheckBox->setCheckState(section.inheritedState());
    connect(inheritedCheckBox, &QAbstractButton::clicked, this, &SectionWidget::updateInheritance);
    contentLayout->addWidget(inheritedCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void SectionWidget::buildWidgetsForSectionSetting()
{
    for (const std::shared_ptr<ValueSetting> &setting : section.settings()) {
        if (mCurrentValueSetting) {
            qDebug() << "SectionWidget::buildWidgetsForSectionSetting called with mCurrentValueSetting not being a "
                        "nullptr. This should not happen.";
            return;
        }
        mCurrentValueSetting = setting;
        setting->accept(*this);
        mCurrentValueSetting.reset();
    }
    if (contentLayout->isEmpty()) {
        qCritical() << "MultiServerSettings::SectionWidget::buildWidgetsForSectionSetting"
                    << "Section" << section.name() << "is hidden cause it's empty.";
        hide();
    }
    updateInheritance();
}

QList<ValueSettingWidget *> SectionWidget::valueWidgets() const
{
    return findChildren<ValueSettingWidget *>();
}

template<typename Widget> void SectionWidget::createValueWidget(const char *operation)
{
    if (!mCurrentValueSetting) {
        qDebug() << QStringLiteral("MultiServerSettings::SectionWidget::%1").arg(QLatin1String(operation))
                 << "called with unset mCurrentValueWidget.";
        return;
    }
    setupAndConnectValueWidget(new Widget(mCurrentValueSetting, this));
}

void SectionWidget::visitSectionType(SectionSetting &) { }

void SectionWidget::visitStringEditType(StringEditSetting &)
{
    createValueWidget<StringEditWidget>("visitStringEditType");
}

void SectionWidget::visitStringInformationType(StringInformationSetting &)
{
    createValueWidget<StringInformationWidget>("visitStringInformationType");
}

void SectionWidget::visitStringPasswordType(StringPasswordSetting &)
{
    createValueWidget<StringPasswordWidget>("visitStringPasswordType");
}

void SectionWidget::visitStringRadioType(StringRadioSetting &)
{
    createValueWidget<StringRadioWidget>("visitStringRadioType");
}

void SectionWidget::visitStringComboType(StringComboSetting &)
{
    createValueWidget<StringComboWidget>("visitStringComboType");
}

void SectionWidget::visitStringLookuplistType(StringLookuplistSetting &)
{
    createValueWidget<StringLookuplistWidget>("visitStringLookuplistType");
}

void SectionWidget::visitStringDateTimeType(StringDateTimeSetting &)
{
    createValueWidget<StringDateTimeWidget>("visitStringDateTimeType");
}

void SectionWidget::visitArrayTagsType(ArrayTagsSetting &)
{
    createValueWidget<ArrayTagsWidget>("visitArrayTagsType");
}

void SectionWidget::visitIntegerType(IntegerSetting &)
{
    createValueWidget<IntegerWidget>("visitIntegerType");
}

void SectionWidget::visitStringIconType(StringIconSetting &)
{
    createValueWidget<StringIconWidget>("visitStringIconType");
}

void SectionWidget::visitUnknownType(UnknownSetting &setting)
{
    if (!mCurrentValueSetting) {
        qDebug() << "MultiServerSettings::SectionWidget::visitUnknownType"
                 << "called with unset mCurrentValueWidget.";
        return;
    }
    // Logs the setting; it gets no widget.
    (new UnknownValueWidget(setting, this))->deleteLater();
}

void SectionWidget::setupAndConnectValueWidget(ValueSettingWidget *widget)
{
    if (!widget) {
        qDebug() << "MultiServerSettings::SectionWidget::setupAndConnectValueWidget"
                 << "called with unset widget.";
        return;
    }
    contentLayout->addWidget(widget);
    connect(widget, &ValueSettingWidget::valueChanged, this, &SectionWidget::onValueSettingChanged);
    connect(widget, &ValueSettingWidget::valueChanged, this, &SectionWidget::settingChanged);
}

void SectionWidget::onValueSettingChanged(const QString &settingId, const QJsonValue &value)
{
    for (ValueSettingWidget *widget : valueWidgets())
        widget->applyMasterValue(settingId, value);
}

void SectionWidget::reevaluateMasterSettings()
{
    for (ValueSettingWidget *widget : valueWidgets())
        onValueSettingChanged(widget->settingId(), widget->value());
}

bool SectionWidget::isInheritanceSwitched() const
{
    if (!inheritedCheckBox)
        return false;
    const Qt::CheckState loaded = section.inheritedState();
    const Qt::CheckState current = inheritedCheckBox->checkState();
    return (current == Qt::Unchecked) != (loaded == Qt::Unchecked);
}

bool SectionWidget::isInheritanceChanged() const
{
    return inheritedCheckBox && inheritedCheckBox->checkState() != section.inheritedState();
}

void SectionWidget::updateInheritance()
{
    const bool switched = isInheritanceSwitched();
    for (ValueSettingWidget *widget : valueWidgets())
        widget->resetValue(switched);
    reevaluateMasterSettings();
    if (!inheritedCheckBox)
        return;
    const Qt::CheckState state = inheritedCheckBox->checkState();
    header->setInherited(state == Qt::Checked);
    for (ValueSettingWidget *widget : valueWidgets())
        widget->setEnabled(state == Qt::Unchecked);
    if (sender() == inheritedCheckBox)
        emit settingChanged();
}

void SectionWidget::resetSettingChanges()
{
    if (inheritedCheckBox)
        inheritedCheckBox->setCheckState(section.inheritedState());
    updateInheritance();
}

void SectionWidget::toggle(bool collapsed)
{
    if (sender() != header)
        header->setCollapsed(collapsed);
    dividerLine->setVisible(!collapsed);
    contentWidget->setVisible(!collapsed);
}

int SectionWidget::countChanges() const
{
    int count = isInheritanceChanged() ? 1 : 0;
    for (const ValueSettingWidget *widget : valueWidgets()) {
        if (widget->isShown() && widget->isChanged())
            ++count;
    }
    return count;
}

bool SectionWidget::isValid() const
{
    if (inheritedCheckBox && inheritedCheckBox->checkState() != Qt::Unchecked)
        return true;
    const QList<ValueSettingWidget *> widgets = valueWidgets();
    return std::all_of(widgets.cbegin(), widgets.cend(),
        [](const ValueSettingWidget *widget) { return !widget->isShown() || widget->isValid(); });
}

QJsonObject SectionWidget::changes() const
{
    QJsonObject result;
    for (const ValueSettingWidget *widget : valueWidgets())
        widget->collectChange(result);
    if (isInheritanceChanged())
        result.insert(QStringLiteral("_inherited"), inheritedCheckBox->checkState() == Qt::Checked);
    return result;
}

} // namespace MultiServerSettings

#include "moc_SectionWidget.cpp"
