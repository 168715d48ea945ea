#include "desktop/admin/StringLookuplistSetting.h"

#include <QDebug>
#include <QJsonArray>
#include <algorithm>

void StringLookuplistSetting::fromJson(const QJsonObject &property)
{
    ValueSetting::fromJson(property);
    const QJsonObject flags = meta(property);
    const QString href = flags.value(QStringLiteral("href")).toString();
    if (!href.isEmpty())
        addAdditionalDataRequest(
            { AdditionalDataKind::LookupList, href, flags.value(QStringLiteral("lookupkey")).toString() });
}

bool StringLookuplistSetting::equals(const BaseSetting &other) const
{
    if (!ValueSetting::equals(other))
        return false;
    const QList<Entry> &others = static_cast<const StringLookuplistSetting &>(other).m_entries;
    return std::all_of(
        m_entries.cbegin(), m_entries.cend(), [&others](const Entry &entry) { return others.contains(entry); });
}

void StringLookuplistSetting::logProblem(const char *message) const
{
    qCritical() << "StringLookuplistSetting::addAdditionalData" << name() << message;
}

bool StringLookuplistSetting::addEntry(const QString &text, const char *invalid)
{
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        logProblem(invalid);
        return false;
    }
    m_entries.append({ parts.at(0), parts.at(1) });
    return true;
}

void StringLookuplistSetting::addAdditionalData(const AdditionalDataRequest &request, const QJsonObject &reply)
{
    ValueSetting::addAdditionalData(request, reply);
    if (request.kind != AdditionalDataKind::LookupList)
        return;
    const QString type = reply.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("LIST")) {
        const QJsonArray values
            = reply.value(QStringLiteral("list")).toObject().value(QStringLiteral("values")).toArray();
        for (const QJsonValue &value : values) {
            const QJsonObject element = value.toObject();
            if (element.value(QStringLiteral("type")).toString() != QLatin1String("STRING")) {
                logProblem("Unsupported list value!");
                return;
            }
            if (!addEntry(element.value(QStringLiteral("string_value")).toString(), "Invalid string value!"))
                return;
        }
    } else if (type == QLatin1String("ARRAY")) {
        for (const QJsonValue &value : reply.value(QStringLiteral("values")).toArray()) {
            if (!addEntry(value.toObject().value(request.lookupKey).toString(), "Invalid lookup value!"))
                return;
        }
    } else {
        logProblem("Unsupported format!");
    }
}
