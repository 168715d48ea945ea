#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/SectionSetting.h"

#include <QFrame>
#include <QJsonObject>
#include <memory>

class CustomCheckBox;
class QVBoxLayout;

namespace MultiServerSettings {

class SectionHeaderWidget;
class ValueSettingWidget;

// The card of one settings section: a header that collapses it, an optional "Inherited" box, and a value widget
// per setting, made through the type visitor. It works on its own copy of the section and tells the page how many
// changes it holds, whether they are valid, and what they are.
class SectionWidget : public QFrame, public IMultiServerSettingsTypeVisitor
{
    Q_OBJECT

public:
    SectionWidget(const SectionSetting &sectionSetting, QWidget *parent);

    void buildWidgetsForSectionSetting();
    // A change in a collapsed section counts: what the flags and master settings show counts, not what is on screen.
    int countChanges() const;
    bool isValid() const;
    QJsonObject changes() const;
    QString sectionName() const { return section.name(); }

    SectionHeaderWidget *headerWidget() const { return header; }
    CustomCheckBox *inheritedBox() const { return inheritedCheckBox; }
    QList<ValueSettingWidget *> valueWidgets() const;

    void visitSectionType(SectionSetting &setting) override;
    void visitStringEditType(StringEditSetting &setting) override;
    void visitStringInformationType(StringInformationSetting &setting) override;
    void visitStringPasswordType(StringPasswordSetting &setting) override;
    void visitStringRadioType(StringRadioSetting &setting) override;
    void visitStringComboType(StringComboSetting &setting) override;
    void visitStringLookuplistType(StringLookuplistSetting &setting) override;
    void visitStringDateTimeType(StringDateTimeSetting &setting) override;
    void visitArrayTagsType(ArrayTagsSetting &setting) override;
    void visitIntegerType(IntegerSetting &setting) override;
    void visitStringIconType(StringIconSetting &setting) override;
    void visitUnknownType(UnknownSetting &setting) override;

signals:
    void settingChanged();

public slots:
    void toggle(bool collapsed);
    void resetSettingChanges();

private slots:
    void onValueSettingChanged(const QString &settingId, const QJsonValue &value);

private:
    template<typename Widget> void createValueWidget(const char *operation);
    void setupAndConnectValueWidget(ValueSettingWidget *widget);
    void createInheritedCheckBox();
    void updateInheritance();
    bool isInheritanceSwitched() const;
    bool isInheritanceChanged() const;
    void reevaluateMasterSettings();

    QWidget *contentWidget;
    QVBoxLayout *contentLayout;
    SectionHeaderWidget *header;
    QFrame *dividerLine;
    CustomCheckBox *inheritedCheckBox = nullptr;
    SectionSetting section;
    std::shared_ptr<ValueSetting> mCurrentValueSetting;
};

} // namespace MultiServerSettings
