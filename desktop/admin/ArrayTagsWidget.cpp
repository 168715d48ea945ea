/*
 * Edits a tag list setting: changes in the tag editor go to the base class's slot, value() returns
 * the tags as a JSON array, and resetValue() refills the editor from the setting.
 */
#include "desktop/admin/ArrayTagsWidget.h"

#include "desktop/admin/ArrayTagsSetting.h"
#include "desktop/widgets/TagsEditWidget.h"

#include <QJsonArray>

namespace MultiServerSettings {

ArrayTagsWidget::ArrayTagsWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mTagsEdit(new TagsEditWidget(this))
{
    // The setting must be an ArrayTagsSetting, as the cast is unchecked.
    mTagsEdit->setDisabled(static_cast<const ArrayTagsSetting &>(*mSetting).isReadOnly());
    connect(mTagsEdit, &TagsEditWidget::valuesChanged, this, &ValueSettingWidget::onValueChanged);
    addTitleAndControl(mTagsEdit);
}

QJsonValue ArrayTagsWidget::value() const
{
    return QJsonArray::fromStringList(mTagsEdit->values());
}

void ArrayTagsWidget::resetValue(bool useShadowedValues)
{
    mSetting->setUseShadowedValues(useShadowedValues);
    mTagsEdit->clear();
    QStringList tags;
    // A value that is no array yields no tags and leaves the editor empty.
    for (const QJsonValue &tag : mSetting->currentValue().toArray())
        tags.append(tag.toString());
    mTagsEdit->addValues(tags, true);
}

} // namespace MultiServerSettings

#include "moc_ArrayTagsWidget.cpp"
