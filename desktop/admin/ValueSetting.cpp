/*
 * Reads a setting's flags, default and master setting from its schema property, compares settings,
 * and reduces the loaded values to the one an editor starts from.
 */
#include "desktop/admin/ValueSetting.h"

#include <QDebug>
#include <QJsonArray>
#include <typeinfo>

ValueSetting::ValueSetting(const QString &name)
    : BaseSetting(name)
{ }

void ValueSetting::fromJson(const QJsonObject &property)
{
    BaseSetting::fromJson(property);
    // Without a "default" key this becomes Undefined, not the Null the field starts with.
    m_defaultValue = property.value(QStringLiteral("default"));
    const QJsonObject flags = meta(property);
    // A flag that is missing or not a boolean counts as false.
    const auto flag = [&flags](const char *key) { return flags.value(QLatin1String(key)).toBool(false); };
    m_notInRoot = flag("notInRoot");
    m_notOnBasicPage = flag("notOnBasicPage");
    m_notForReadOnlyUser = flag("notForReadOnlyUser");
    m_hiddenOnReadOnly = flag("hiddenOnReadOnly");
    m_notInEdit = flag("notInEdit");
    m_notInMulti = flag("notInMulti");
    m_required = flag("required");
    m_masterSetting = flags.value(QStringLiteral("masterSetting")).toString();
    for (const QJsonValue &value : flags.value(QStringLiteral("masterValues")).toArray())
        m_masterValues.append(value);
}

bool ValueSetting::equals(const BaseSetting &other) const
{
    // The type check makes the cast below valid, and also the casts in subclasses that call this
    // method first.
    if (!BaseSetting::equals(other) || typeid(*this) != typeid(other))
        return false;
    const auto &setting = static_cast<const ValueSetting &>(other);
    return m_notInRoot == setting.m_notInRoot && m_notOnBasicPage == setting.m_notOnBasicPage
        && m_notForReadOnlyUser == setting.m_notForReadOnlyUser && m_hiddenOnReadOnly == setting.m_hiddenOnReadOnly
        && m_notInEdit == setting.m_notInEdit && m_notInMulti == setting.m_notInMulti
        && m_required == setting.m_required;
}

// Ticks off the first pending request of the same kind. A reply with an error is logged and ticked
// off too, so the request does not stay pending.
void ValueSetting::addAdditionalData(const AdditionalDataRequest &request, const QJsonObject &reply)
{
    if (reply.contains(QStringLiteral("requestError")))
        qCritical() << "ValueSetting::addAdditionalData"
                    << "Error while get additional data for" << request.kind << ":"
                    << reply.value(QStringLiteral("requestError")).toString();
    for (qsizetype i = 0; i < m_additionalDataRequests.size(); ++i) {
        if (m_additionalDataRequests.at(i).kind == request.kind) {
            m_additionalDataRequests.removeAt(i);
            return;
        }
    }
}

// Comparing neighbours is enough to find a difference: 5, 5, 7 differs at the last pair and gives
// Null, while 5, 5, 5 gives 5.
QJsonValue ValueSetting::currentValue() const
{
    const QList<QJsonValue> &source = m_useShadowedValues ? m_shadowedValues : m_values;
    if (source.isEmpty())
        return m_defaultValue;
    for (qsizetype i = 1; i < source.size(); ++i) {
        if (source.at(i) != source.at(i - 1))
            return QJsonValue(QJsonValue::Null);
    }
    return source.first();
}
