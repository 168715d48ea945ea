#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

// A property of a type and class the editor has no widget for; it takes part in the merge all the same.
class UnknownSetting : public ValueSettingKind<UnknownSetting, &IMultiServerSettingsTypeVisitor::visitUnknownType>
{
public:
    UnknownSetting(const QString &name, const QString &type, const QString &kindClass);

    bool equals(const BaseSetting &other) const override;

    QString type() const { return m_type; }
    QString kindClass() const { return m_class; }

private:
    QString m_type;
    QString m_class;
};
