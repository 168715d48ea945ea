#pragma once

#include "desktop/admin/ValueSetting.h"

#include <QList>
#include <memory>

// A section of the settings structure: its value settings in display order and, for an inheritable section, what
// each edited object said about inheriting it. A copy owns copies of the settings, never the same ones.
class SectionSetting : public BaseSetting
{
public:
    explicit SectionSetting(const QString &name);
    SectionSetting(const SectionSetting &other);
    SectionSetting &operator=(const SectionSetting &other);

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;
    void accept(IMultiServerSettingsTypeVisitor &visitor) override;

    int addSetting(const std::shared_ptr<ValueSetting> &setting);
    // Removes the setting and the settings whose master it is.
    void removeSetting(const QString &name);
    void addInherited(bool inherited) { m_inheritedValues.append(inherited); }
    Qt::CheckState inheritedState() const;
    void sortSettings();

    bool isInheritable() const { return m_inheritable; }
    const QList<std::shared_ptr<ValueSetting>> &settings() const { return m_settings; }

private:
    QList<std::shared_ptr<ValueSetting>> m_settings;
    bool m_inheritable = false;
    QList<bool> m_inheritedValues;
};
