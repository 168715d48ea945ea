#include "desktop/records/Channel.h"

#include "desktop/records/JsonRead.h"
#include "desktop/storage/VraxTypes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace ChannelInternal {

QString statisticText(const QJsonObject &row, const char *key)
{
    const QLatin1String name(key);
    return row.contains(name) ? row.value(name).toString() : QCoreApplication::translate("QObject", "N/A");
}

// The status codes for which a value channel shows no value of its own.
bool isWithoutValue(int status)
{
    return status == 0 || status == Vrax::RawStatusUnknown || isPausedStatus(status);
}

// A lookup element's state text as the gauge state it stands for; none for texts outside the four states.
std::optional<int> lookupState(const QString &stateText)
{
    bool ok = false;
    const int state = stateText.toInt(&ok, 10);
    switch (ok ? state : 0) {
    case 0:
        return 3;
    case 1:
        return 0;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return std::nullopt;
    }
}

int integerText(const QJsonValue &value)
{
    return value.toString().toInt(nullptr, 10);
}

} // namespace ChannelInternal

Channel::Channel()
    : m_allTimeMinimum(QCoreApplication::translate("QObject", "No data"))
    , m_allTimeMaximum(QCoreApplication::translate("QObject", "No data"))
    , m_average(QCoreApplication::translate("QObject", "No data"))
    , m_kindLabel(QCoreApplication::translate("QObject", "Channel"))
{ }

Channel *Channel::fromJson(const QJsonObject &row)
{
    if (row.contains(QLatin1String("lookups")))
        return new LookupChannel(row);
    return new ValueChannel(row);
}

bool Channel::hasValue()
{
    m_hasValue = !isPausedStatus(m_status) && !m_lastValue.isEmpty();
    return m_hasValue;
}

void Channel::readSensorRow(const QJsonObject &row)
{
    m_priority = JsonRead::number(row, QLatin1String("sensorprio"));
    m_primary = m_priority >= 5;
    m_isSensorRow = true;
    m_kindLabel = QCoreApplication::translate("QObject", "Sensor");
}

void Channel::readStatistics(const QJsonObject &row)
{
    m_allTimeMinimum = ChannelInternal::statisticText(row, "alltimeminimum");
    m_allTimeMaximum = ChannelInternal::statisticText(row, "alltimemaximum");
    m_average = ChannelInternal::statisticText(row, "average");
}

QString Channel::lastValueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 6);
    return {};
}

bool channelIdLess(const Channel *left, const Channel *right)
{
    return left->id() < right->id();
}

LookupChannel::LookupChannel(const QJsonObject &row)
{
    m_kind = 1;
    readJson(row);
}

void LookupChannel::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    m_name = text(row, QLatin1String("name"));
    m_id = number(row, QLatin1String("id"));
    m_status = number(row, QLatin1String("status"));
    if (row.contains(QLatin1String("sensorprio")))
        readSensorRow(row);
    if (!row.contains(QLatin1String("lookups")) || !row.contains(QLatin1String("lastvalueraw"))) {
        m_valid = false;
        return;
    }
    m_lastValue = lastValueText(row.value(QLatin1String("lastvalue")));
    m_lastValueRaw = real(row, QLatin1String("lastvalueraw"));
    if (row.contains(QLatin1String("primary")))
        m_primary = row.value(QLatin1String("primary")).toBool();
    readStatistics(row);

    QString joined;
    const bool paused = isPausedStatus(m_status);
    const QJsonArray lookups = row.value(QLatin1String("lookups")).toArray();
    for (const QJsonValue &element : lookups) {
        const QJsonArray lookup = element.toArray();
        if (lookup.size() != 8)
            continue;
        const QString stateText = lookup.at(2).toString();
        if (stateText.isEmpty())
            continue;
        const int lookupValue = ChannelInternal::integerText(lookup.at(0));
        bool current = lookupValue == m_lastValueRaw;
        switch (ChannelInternal::integerText(lookup.at(4))) {
        case 1:
            m_kind = 2;
            current = (qint64(lookupValue) & static_cast<qint64>(m_lastValueRaw)) != 0;
            if (current)
                joined += lookup.at(1).toString() + QLatin1String(", ");
            break;
        case 2:
            current = m_lastValueRaw >= lookupValue && m_lastValueRaw <= ChannelInternal::integerText(lookup.at(3));
            break;
        case 3:
            m_kind = 3;
            break;
        default:
            break;
        }
        const std::optional<int> state = paused ? std::optional<int>(3) : ChannelInternal::lookupState(stateText);
        if (state)
            m_entries.append({ *state, current });
    }
    if (m_kind == 2) {
        joined.chop(2);
        m_lastValue = joined;
    } else {
        std::stable_sort(m_entries.begin(), m_entries.end(),
            [](const LookupEntry &left, const LookupEntry &right) { return left.state < right.state; });
    }
}

ValueChannel::ValueChannel()
{
    m_kind = 0;
}

ValueChannel::ValueChannel(const QJsonObject &row)
    : ValueChannel()
{
    readJson(row);
}

double ValueChannel::gaugeAngle(double range, double value)
{
    // A range of zero or less has no scale to speak of: everything sits at the start of the dial.
    const double fraction = range > 0.0 ? value / range : 0.0;
    return -(fraction * 260.0 + 140.0) * 16.0;
}

GaugeArc ValueChannel::arc(double range, double from, double to)
{
    const double start = gaugeAngle(range, from);
    return { start, gaugeAngle(range, to) - start };
}

void ValueChannel::extendRangeByLimit(const QJsonValue &limit)
{
    if (limit.isDouble())
        extendRange(limit.toDouble());
}

void ValueChannel::extendRange(double value)
{
    if (value > m_graphMax)
        m_graphMax = value;
    else if (value < m_graphMin)
        m_graphMin = value;
}

void ValueChannel::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    if (row.contains(QLatin1String("lookups"))) {
        m_valid = false;
        return;
    }
    m_name = text(row, QLatin1String("name"));
    m_id = number(row, QLatin1String("id"));
    m_lastValue = lastValueText(row.value(QLatin1String("lastvalue")));
    m_status = number(row, QLatin1String("status"));
    if (row.contains(QLatin1String("sensorprio")))
        readSensorRow(row);
    const QJsonValue lastValueRaw = row.value(QLatin1String("lastvalueraw"));
    if (!lastValueRaw.isDouble()) {
        m_valid = false;
        return;
    }
    m_lastValueRaw = lastValueRaw.toDouble();

    m_graphMaxText = text(row, QLatin1String("graphmax"));
    if (row.contains(QLatin1String("primary")))
        m_primary = row.value(QLatin1String("primary")).toBool();
    if (row.contains(QLatin1String("sensorprio")))
        m_priority = number(row, QLatin1String("sensorprio"));
    const QJsonValue graphMin = row.value(QLatin1String("graphmin"));
    m_graphMinText = graphMin.isString() ? graphMin.toString() : QStringLiteral("0");
    const QJsonValue graphMaxRaw = row.value(QLatin1String("graphmaxraw"));
    m_graphMax = graphMaxRaw.isDouble() ? graphMaxRaw.toDouble() : 1000.0;
    m_graphMin = real(row, QLatin1String("graphminraw"));
    readStatistics(row);
    m_averageRaw = real(row, QLatin1String("averageraw"));

    for (const char *limit : { "limitminwarning", "limitmaxwarning", "limitminerror", "limitmaxerror" })
        extendRangeByLimit(row.value(QLatin1String(limit)));
    extendRange(m_lastValueRaw);

    const QJsonValue limitModeValue = row.value(QLatin1String("limitmode"));
    bool limitMode = false;
    if (limitModeValue.isBool())
        limitMode = limitModeValue.toBool();
    else if (!limitModeValue.isUndefined())
        limitMode = limitModeValue.isDouble() && limitModeValue.toDouble() == 1.0;

    rescale(row, limitMode);
    buildDial(row, limitMode);
}

void ValueChannel::rescale(const QJsonObject &row, bool limitMode)
{
    const double range = m_graphMax - m_graphMin;
    if (range <= 0.0)
        return;
    const double base = m_graphMin;
    const auto scaled = [&](double value) { return std::round((value - base) / range * 1000.0); };
    m_graphMin = scaled(m_graphMin);
    m_graphMax = scaled(m_graphMax);
    m_lastValueRaw = scaled(m_lastValueRaw);
    m_averageRaw = scaled(m_averageRaw);
    if (!limitMode)
        return;
    const auto limit = [&](const char *key) -> std::optional<double> {
        const QJsonValue value = row.value(QLatin1String(key));
        return value.isDouble() ? std::optional<double>(scaled(value.toDouble())) : std::nullopt;
    };
    m_limitMinWarning = limit("limitminwarning");
    m_limitMaxWarning = limit("limitmaxwarning");
    m_limitMinError = limit("limitminerror");
    m_limitMaxError = limit("limitmaxerror");
}

void ValueChannel::buildDial(const QJsonObject &row, bool limitMode)
{
    using ChannelInternal::isWithoutValue;
    const double range = m_graphMax - m_graphMin;
    m_hasValue = !(m_lastValueRaw < 0.0 || isWithoutValue(m_status));

    const bool active = row.contains(QLatin1String("graphmaxraw")) && row.contains(QLatin1String("graphminraw"))
        && !isWithoutValue(m_status) && m_status != Vrax::RawStatusNoProbe && m_lastValueRaw >= 0.0;
    if (active)
        m_activeArcs.append(arc(range, m_graphMin, m_graphMax));
    else
        m_inactiveArcs.append(arc(1000.0, 0.0, 1000.0));

    if (m_hasValue && limitMode && m_lastValueRaw >= 0.0) {
        if (m_limitMinWarning)
            m_warningArcs.append(arc(range, m_graphMin, *m_limitMinWarning));
        if (m_limitMaxWarning)
            m_warningArcs.append(arc(range, *m_limitMaxWarning, m_graphMax));
        if (m_limitMinError)
            m_errorArcs.append(arc(range, m_graphMin, *m_limitMinError));
        if (m_limitMaxError)
            m_errorArcs.append(arc(range, *m_limitMaxError, m_graphMax));
    }
    if (m_hasValue)
        m_needleAngle = 90.0 - gaugeAngle(range, m_lastValueRaw) / 16.0;

    if (range <= 0.0 || m_graphMax == 0.0) {
        m_averageAngle = 0.0;
        return;
    }
    m_averageAngle = 90.0 - gaugeAngle(range, m_averageRaw) / 16.0;
    const double ratio = m_averageRaw / m_graphMax;
    if (ratio < 0.05 || ratio > 0.95)
        m_averageAngle = 0.0;
}
