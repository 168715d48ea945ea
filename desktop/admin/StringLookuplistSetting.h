#pragma once

#include "desktop/admin/IMultiServerSettingsTypeVisitor.h"
#include "desktop/admin/ValueSetting.h"

#include <QPair>

// One entry of a list the server hands out at an endpoint the schema names.
class StringLookuplistSetting
    : public ValueSettingKind<StringLookuplistSetting, &IMultiServerSettingsTypeVisitor::visitStringLookuplistType>
{
public:
    using Entry = QPair<QString, QString>; // value, label
    using ValueSettingKind::ValueSettingKind;

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;
    void addAdditionalData(const AdditionalDataRequest &request, const QJsonObject &reply) override;

    QList<Entry> entries() const { return m_entries; }

private:
    // Reads one "value;label" text; false (after the log line) when it has not exactly two parts.
    bool addEntry(const QString &text, const char *invalid);
    void logProblem(const char *message) const;

    QList<Entry> m_entries;
};
