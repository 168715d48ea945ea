#include "desktop/admin/StringRadioSetting.h"

#include <QJsonArray>
#include <algorithm>

void StringRadioSetting::fromJson(const QJsonObject &property)
{
    ValueSetting::fromJson(property);
    const QJsonObject options = meta(property).value(QStringLiteral("options")).toObject();
    QStringList keys = options.keys();
    const QJsonValue order = property.value(QStringLiteral("enum"));
    if (order.isArray()) {
        const QJsonArray listed = order.toArray();
        const auto position = [&listed](const QString &key) {
            const auto found = std::find(listed.begin(), listed.end(), QJsonValue(key));
            return found == listed.end() ? listed.size() : qsizetype(found - listed.begin());
        };
        std::stable_sort(keys.begin(), keys.end(),
            [&position](const QString &a, const QString &b) { return position(a) < position(b); });
    }
    for (const QString &key : std::as_const(keys))
        m_options.append({ key, options.value(key).toString() });
}

bool StringRadioSetting::equals(const BaseSetting &other) const
{
    return ValueSetting::equals(other) && m_options == static_cast<const StringRadioSetting &>(other).m_options;
}
