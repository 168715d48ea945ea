/*
 * Models a section as an ordered list of shared value settings plus a list of inheritance flags.
 * Copying clones the settings, so that editing a copy leaves the original alone, while
 * addSetting() shares the pointer it is given.
 */
#include "desktop/admin/SectionSetting.h"

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "shared/SameElements.h"

#include <algorithm>
#include <typeinfo>

SectionSetting::SectionSetting(const QString &name)
    : BaseSetting(name)
{ }

SectionSetting::SectionSetting(const SectionSetting &other)
    : BaseSetting(other)
    , m_inheritable(other.m_inheritable)
    , m_inheritedValues(other.m_inheritedValues)
{
    for (const std::shared_ptr<ValueSetting> &setting : other.m_settings)
        m_settings.append(setting->clone());
}

SectionSetting &SectionSetting::operator=(const SectionSetting &other)
{
    // Without this check, self-assignment would clear the settings before they could be cloned.
    if (this == &other)
        return *this;
    BaseSetting::operator=(other);
    m_inheritable = other.m_inheritable;
    m_inheritedValues = other.m_inheritedValues;
    m_settings.clear();
    for (const std::shared_ptr<ValueSetting> &setting : other.m_settings)
        m_settings.append(setting->clone());
    return *this;
}

void SectionSetting::fromJson(const QJsonObject &property)
{
    BaseSetting::fromJson(property);
    // A missing or non-boolean value leaves the current m_inheritable as it was.
    const QJsonValue inheritable = meta(property).value(QStringLiteral("inheritable"));
    if (inheritable.isBool())
        m_inheritable = inheritable.toBool();
}

bool SectionSetting::equals(const BaseSetting &other) const
{
    // The type comparison is what makes the cast below valid.
    if (!BaseSetting::equals(other) || typeid(*this) != typeid(other))
        return false;
    const auto &section = static_cast<const SectionSetting &>(other);
    if (m_inheritable != section.m_inheritable || !sameElements(m_inheritedValues, section.m_inheritedValues)
        || m_settings.size() != section.m_settings.size())
        return false;
    // Compares by position, so the same settings in another order are unequal.
    for (qsizetype i = 0; i < m_settings.size(); ++i) {
        if (!m_settings.at(i)->equals(*section.m_settings.at(i)))
            return false;
    }
    return true;
}

void SectionSetting::accept(IMultiServerSettingsTypeVisitor &visitor)
{
    visitor.visitSectionType(*this);
}

// Returns the new setting's index, which holds only until settings are removed or sorted.
int SectionSetting::addSetting(const std::shared_ptr<ValueSetting> &setting)
{
    m_settings.append(setting);
    return int(m_settings.size()) - 1;
}

// Also removes the settings that name this one as their master, but not those that depend on them
// in turn.
void SectionSetting::removeSetting(const QString &name)
{
    m_settings.removeIf([&name](const std::shared_ptr<ValueSetting> &setting) {
        return setting->name() == name || setting->masterSetting() == name;
    });
}

// Flags of true, false and true count 2 of 3 and give a partial state. An empty list gives
// Unchecked, as the zero test comes first.
Qt::CheckState SectionSetting::inheritedState() const
{
    const auto inherited = std::count(m_inheritedValues.cbegin(), m_inheritedValues.cend(), true);
    if (inherited == 0)
        return Qt::Unchecked;
    return inherited == m_inheritedValues.size() ? Qt::Checked : Qt::PartiallyChecked;
}

// std::sort() isn't stable, so settings with equal sort indexes may end up in either order.
void SectionSetting::sortSettings()
{
    std::sort(m_settings.begin(), m_settings.end(),
        [](const std::shared_ptr<ValueSetting> &a, const std::shared_ptr<ValueSetting> &b) {
            return a->sortIndex() < b->sortIndex();
        });
}
