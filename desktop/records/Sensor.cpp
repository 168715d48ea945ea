/*
 * Turns the rows of a sensors table into Sensor records and copies, compares and merges them. Rows
 * arrive either as parsed JSON objects or through the byte scanner; the sharedText and
 * sharedSpanText overloads hide the difference, so one readRow template serves both. The texts
 * pass through a SharedTexts table, so records read through the same table hold repeated strings
 * once. Within a row, the type flags, the span texts and the device id are worked out last, from
 * what was read before them.
 */
#include "desktop/records/Sensor.h"

#include "desktop/records/JsonRead.h"
#include "desktop/records/JsonRowScanner.h"
#include "desktop/records/SharedTexts.h"
#include "desktop/records/SpanText.h"
#include "shared/SameElements.h"

#include <QDebug>
#include <QVarLengthArray>
#include <optional>

namespace SensorInternal {

// column: the member's number among the texts read from a row, for a reader of rows that knows the texts of the
// row before (the parser's rows do not come one after another).
QString sharedText(const QJsonObject &row, QLatin1String key, SharedTexts &texts, int column)
{
    // A parsed row is looked up by the text itself, so the number has no use here; the parameter
    // keeps both overloads callable from the same template.
    Q_UNUSED(column)
    return texts.shared(JsonRead::text(row, key));
}

// Found by its bytes: most texts of a large table were seen before, and their conversion would be thrown away.
QString sharedText(const JsonRowScanner &row, QLatin1String key, SharedTexts &texts, int column)
{
    return texts.sharedUtf8(row.utf8Text(key), column);
}

// An empty optional means that the text has no span element, which callers treat differently from
// a span with nothing in it.
std::optional<QString> sharedSpanText(const QString &text, SharedTexts &texts)
{
    const std::optional<QString> joined = SpanText::of(text);
    return joined ? std::optional<QString>(texts.shared(*joined)) : std::nullopt;
}

std::optional<QString> sharedSpanText(const QJsonObject &row, QLatin1String key, SharedTexts &texts, int column)
{
    Q_UNUSED(column)
    return sharedSpanText(JsonRead::text(row, key), texts);
}

// The common shapes are joined and looked up as bytes; the others take the way of the converted text.
std::optional<QString> sharedSpanText(const JsonRowScanner &row, QLatin1String key, SharedTexts &texts, int column)
{
    // For "12 <span>ago</span>" the prefix ends at 3 and the inner text runs from 9 up to 12,
    // which joins to "12 ago". Whatever follows the closing tag is dropped.
    const QByteArrayView utf8 = row.utf8Text(key);
    const SpanText::Found found = SpanText::find(utf8);
    switch (found.shape) {
    case SpanText::Shape::NoSpan:
        return std::nullopt;
    case SpanText::Shape::Span: {
        // Up to 256 bytes are joined on the stack, without an allocation. The buffer may go at the
        // return, as the table keeps its own copy of the bytes.
        QVarLengthArray<char, 256> joined;
        joined.append(utf8.data(), found.prefixEnd);
        joined.append(utf8.data() + found.innerStart, found.innerEnd - found.innerStart);
        return texts.sharedUtf8(QByteArrayView(joined.constData(), joined.size()), column);
    }
    // Reached for texts with a closing tag and some byte other than a tab or printable ASCII, such
    // as an umlaut. SpanText::of then decides on the UTF-16 text, if need be by its regular
    // expression.
    case SpanText::Shape::Uncertain:
        break;
    }
    return sharedSpanText(QString::fromUtf8(utf8), texts);
}

// The whole text has to match, in lower case.
bool isSystemType(const QString &typeRaw)
{
    return typeRaw == QLatin1String("corestate") || typeRaw == QLatin1String("probestate")
        || typeRaw == QLatin1String("systemstate") || typeRaw == QLatin1String("corestateautonomous");
}

bool isMessageType(const QString &typeRaw)
{
    return typeRaw == QLatin1String("udptrap") || typeRaw == QLatin1String("udpsyslog");
}

} // namespace SensorInternal

Sensor::Sensor()
{
    m_type = Vrax::SensorType;
}

Sensor::Sensor(const QJsonObject &row)
    : Sensor()
{
    readJson(row);
}

QList<Sensor> Sensor::listOfRows(const QJsonArray &rows, int accountSqlId)
{
    SharedTexts texts;
    return listOfRows(rows, 0, rows.size(), accountSqlId, texts);
}

// Gives one record for each index, in row order: a row that is not an object is read as an empty
// one instead of being skipped, so the record of row i stands at i - first.
QList<Sensor> Sensor::listOfRows(
    const QJsonArray &rows, qsizetype first, qsizetype end, int accountSqlId, SharedTexts &texts)
{
    QList<Sensor> sensors;
    sensors.reserve(end - first);
    for (qsizetype i = first; i < end; ++i) {
        Sensor &sensor = sensors.emplaceBack();
        sensor.readJson(rows.at(i).toObject(), texts);
        sensor.setAccountSqlId(accountSqlId);
    }
    return sensors;
}

// Member by member, moving what a record handed over holds; whatever kind the source claimed, the copy is a
// sensor.
template<typename Other> void Sensor::assign(Other &&other)
{
    // Takes only the base part out of a source that is moved from, so its other members are still
    // whole for the lines below. A new member has to be added to this list and to operator==, or
    // copies lose it and changes to it go unreported.
    VraxObject::operator=(std::forward<Other>(other));
    m_comments = std::forward<Other>(other).m_comments;
    m_status = std::forward<Other>(other).m_status;
    m_interval = std::forward<Other>(other).m_interval;
    m_typeName = std::forward<Other>(other).m_typeName;
    m_lastCheck = std::forward<Other>(other).m_lastCheck;
    m_lastCheckRaw = std::forward<Other>(other).m_lastCheckRaw;
    m_lastUp = std::forward<Other>(other).m_lastUp;
    m_lastUpRaw = std::forward<Other>(other).m_lastUpRaw;
    m_lastDown = std::forward<Other>(other).m_lastDown;
    m_lastDownRaw = std::forward<Other>(other).m_lastDownRaw;
    m_uptime = std::forward<Other>(other).m_uptime;
    m_uptimeRaw = std::forward<Other>(other).m_uptimeRaw;
    m_downtime = std::forward<Other>(other).m_downtime;
    m_downtimeSince = std::forward<Other>(other).m_downtimeSince;
    m_typeRaw = std::forward<Other>(other).m_typeRaw;
    m_messageSensor = std::forward<Other>(other).m_messageSensor;
    m_downtimeSinceRaw = std::forward<Other>(other).m_downtimeSinceRaw;
    m_deviceId = std::forward<Other>(other).m_deviceId;
    m_systemSensor = std::forward<Other>(other).m_systemSensor;
    m_notificationsInherited = std::forward<Other>(other).m_notificationsInherited;
    m_pathIds = std::forward<Other>(other).m_pathIds;
    m_type = Vrax::SensorType;
}

Sensor::Sensor(const Sensor &other)
{
    assign(other);
}

Sensor::Sensor(Sensor &&other) noexcept
{
    assign(std::move(other));
}

Sensor &Sensor::operator=(const Sensor &other)
{
    if (this != &other)
        assign(other);
    // Outside the check, so that even an assignment to itself ends with the sensor type.
    m_type = Vrax::SensorType;
    return *this;
}

Sensor &Sensor::operator=(Sensor &&other) noexcept
{
    if (this != &other)
        assign(std::move(other));
    m_type = Vrax::SensorType;
    return *this;
}

bool Sensor::operator==(const Sensor &other) const
{
    // updateFrom reports a change by this comparison. The raw times are compared exactly, without
    // a tolerance.
    return baseFieldsEqual(other) && m_comments == other.m_comments && m_status == other.m_status
        && m_interval == other.m_interval && m_typeName == other.m_typeName && m_lastCheck == other.m_lastCheck
        && m_lastCheckRaw == other.m_lastCheckRaw && m_lastUp == other.m_lastUp && m_lastUpRaw == other.m_lastUpRaw
        && m_lastDown == other.m_lastDown && m_lastDownRaw == other.m_lastDownRaw && m_uptime == other.m_uptime
        && m_uptimeRaw == other.m_uptimeRaw && m_downtime == other.m_downtime
        && m_downtimeSince == other.m_downtimeSince && m_typeRaw == other.m_typeRaw
        && m_messageSensor == other.m_messageSensor && m_downtimeSinceRaw == other.m_downtimeSinceRaw
        && m_deviceId == other.m_deviceId && m_systemSensor == other.m_systemSensor
        && m_notificationsInherited == other.m_notificationsInherited && sameElements(m_pathIds, other.m_pathIds);
}

void Sensor::readJson(const QJsonObject &row)
{
    // The table may end with this call, as the strings in the record keep their own reference to
    // the shared data.
    SharedTexts texts;
    readJson(row, texts);
}

void Sensor::readJson(const QJsonObject &row, SharedTexts &texts)
{
    readRow(row, texts);
}

void Sensor::readJson(const JsonRowScanner &row, SharedTexts &texts)
{
    readRow(row, texts);
}

template<typename Row> void Sensor::readRow(const Row &row, SharedTexts &texts)
{
    using JsonRead::number;
    using JsonRead::real;
    // The texts are numbered in the order they are read, the same in every row.
    int column = 0;
    // Every call takes the next number, so none may depend on the row's content. A shifted number
    // would still give the right text, but would compare it with another member's text of the row
    // before and lose the shortcut.
    const auto text
        = [&row, &texts, &column](QLatin1String key) { return SensorInternal::sharedText(row, key, texts, column++); };
    setObjId(number(row, QLatin1String("objid")));
    m_message = text(QLatin1String("message_raw"));
    m_name = text(QLatin1String("name"));
    m_status = text(QLatin1String("status"));
    m_probeName = text(QLatin1String("probe"));
    m_groupName = text(QLatin1String("group"));
    m_deviceName = text(QLatin1String("device"));
    m_parentId = number(row, QLatin1String("parentid"));
    m_statusRaw = JsonRead::clampedStatus(row, QLatin1String("status_raw"));

    const qsizetype pathSize = JsonRead::appendPathIds(row, m_pathIds);

    m_comments = text(QLatin1String("comments"));
    m_lastValue = text(QLatin1String("lastvalue"));
    m_lastValueRaw = JsonRead::measured(row, QLatin1String("lastvalue_raw"));
    m_priority = number(row, QLatin1String("priority"));
    m_interval = text(QLatin1String("interval"));
    m_intervalRaw = number(row, QLatin1String("interval_raw"));
    m_typeName = text(QLatin1String("type"));
    m_uptime = text(QLatin1String("uptime"));
    m_uptimeRaw = real(row, QLatin1String("uptime_raw"));
    m_lastCheckRaw = real(row, QLatin1String("lastcheck_raw"));
    m_lastDownRaw = real(row, QLatin1String("lastdown_raw"));
    m_lastUpRaw = real(row, QLatin1String("lastup_raw"));
    m_downtime = text(QLatin1String("downtime"));
    m_downtimeSince = text(QLatin1String("downtimesince"));
    m_typeRaw = text(QLatin1String("type_raw"));
    m_downtimeSinceRaw = number(row, QLatin1String("downtimesince_raw"));
    // Only searched for a word and then dropped, so it is neither shared nor numbered.
    m_notificationsInherited = JsonRead::text(row, QLatin1String("notifiesx_raw")).contains(QLatin1String("Inherited"));
    // A row without this key leaves the flag as it was.
    if (row.contains(QLatin1String("favorite_raw")))
        m_favorite = JsonRead::favoriteFlag(row.value(QLatin1String("favorite_raw")));
    // Both flags are derived from m_typeRaw and so have to follow its reading.
    m_systemSensor = SensorInternal::isSystemType(m_typeRaw);
    m_messageSensor = SensorInternal::isMessageType(m_typeRaw);
    // By now column is 14, the count of texts read above, so the three span texts take the numbers
    // 14 to 16.
    applySpanRules(row, texts, column);
    // The device is the last but one id of the path: 40 for 0, 5, 40, 2001. With a shorter path
    // the id stays as it was, -1 in a new record.
    if (pathSize > 1)
        m_deviceId = m_pathIds.at(m_pathIds.size() - 2);
}

template<typename Row> void Sensor::applySpanRules(const Row &row, SharedTexts &texts, int firstColumn)
{
    using SensorInternal::sharedSpanText;
    // Without a span, the last check and last up texts keep their former value, while the last
    // down text becomes "-".
    if (const auto lastCheck = sharedSpanText(row, QLatin1String("lastcheck"), texts, firstColumn))
        m_lastCheck = *lastCheck;
    if (const auto lastUp = sharedSpanText(row, QLatin1String("lastup"), texts, firstColumn + 1))
        m_lastUp = *lastUp;
    const auto lastDown = sharedSpanText(row, QLatin1String("lastdown"), texts, firstColumn + 2);
    // By its bytes: a text given as a text would have every text of new bytes looked for among those too.
    m_lastDown = lastDown ? *lastDown : texts.sharedUtf8(QByteArrayView("-"));
}

bool Sensor::updateFrom(const Sensor &incoming)
{
    // Compared before the assignment, after which the two would no longer differ.
    const bool changed = *this != incoming;
    // Saved because the assignment overwrites it. A stored account 3 survives an incoming 0 or -1,
    // but gives way to an incoming 5.
    const int storedAccount = m_accountSqlId;
    *this = incoming;
    if (storedAccount > 0 && incoming.m_accountSqlId <= 0)
        m_accountSqlId = storedAccount;
    return changed;
}

QDebug operator<<(QDebug debug, const Sensor &sensor)
{
    // Without noquote, QDebug would put each name in quotation marks and escape its special
    // characters.
    debug.noquote() << "ObjectID: " << sensor.objId() << "\n"
                    << "Name: " << sensor.name() << "\n"
                    << "Probe: " << sensor.probeName() << "\n"
                    << "Group: " << sensor.groupName() << "\n"
                    << "Device: " << sensor.deviceName() << "\n";
    return debug;
}
