/*
 * Turns a trigger's JSON, whose settings arrive partly as markup, into plain values, option lists
 * and selected positions. The constructor runs readTrigger(), which cleans the texts, fills the
 * lists and ends with readSelections(), where the current texts are looked up in those lists.
 * Positions tie the parts together: channel ids and channel texts are parallel lists, and the code
 * of a time unit is its place in m_timeUnits. The setters change the stored choice later, and the
 * id getters derive their result from it at each call.
 */
#include "NotificationsData.h"

#include "desktop/widgets/UiHelpers.h"

#include <QJsonValue>
#include <QXmlStreamReader>
#include <limits>

namespace NotificationsDataInternal {
const QString notSelected = QStringLiteral("<not selected>");
const QString separator = QStringLiteral(", ");

// Takes a number or its text, so 60 and "60" both give 60. A missing member, a fraction, a number
// outside the range of int or text that is no whole number gives 0.
int intValue(const QJsonValue &value)
{
    return value.isDouble() ? value.toInt(0) : value.toString().toInt(nullptr, 10);
}

// Cut toward zero; values beyond the 64-bit range (or no number at all) are clamped rather than left undefined.
qint64 wholeNumber(double value)
{
    // Only NaN differs from itself. It has to be caught first, as both range tests below are false
    // for it and the cast would be undefined.
    if (value != value)
        return 0;
    // The literal is 2 to the power of 63. The largest qint64, one less, has no exact double, so
    // >= tests for the first value that no longer fits.
    if (value >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

// Text goes through double too: "12.9" gives 12, "1e3" gives 1000, and text that is no number
// gives 0.
qint64 thresholdValue(const QJsonValue &value)
{
    return wholeNumber(value.isDouble() ? value.toDouble() : value.toString().toDouble());
}

// Calls take(reader) for every "option" start element with at least one attribute.
template<typename F> void forEachOption(const QString &markup, F take)
{
    QXmlStreamReader reader(markup);
    // atEnd() also turns true on a parse error, so malformed markup ends the loop and the options
    // taken before it stay.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("option")
            || reader.attributes().isEmpty())
            continue;
        // The id is the first attribute whatever its name, read before readElementText() moves the
        // reader on to the end tag. An option with value="3" and the text Email gives take(3,
        // "Email").
        const int value = reader.attributes().first().value().toInt(nullptr, 10);
        take(value, reader.readElementText());
    }
}
} // namespace NotificationsDataInternal

// The empty first entry of m_timeUnits makes a position in the list the code that unitTimeCode()
// returns. m_noNotificationText has to be set before readTrigger() runs, because clean() puts it
// in place of "None".
NotificationsData::NotificationsData(const QJsonObject &trigger, const QString &type, bool isNew, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_subid(isNew ? QStringLiteral("new") : QString())
    , m_timeUnits({ QString(), QStringLiteral("second"), QStringLiteral("minute"), QStringLiteral("hour"),
          QStringLiteral("day") })
    , m_noNotificationText(tr("no notification"))
{
    readTrigger(trigger);
}

QString NotificationsData::cleanTriggerText(const QString &text, const QString &noNotificationText)
{
    using namespace NotificationsDataInternal;
    QString html = text;
    // The tags vanish in the plain text, so a separator goes in front of each closing option tag
    // to keep neighbouring options apart.
    if (html.contains(QLatin1String("</option")))
        html.replace(QLatin1String("</option"), QLatin1String(", </option"));
    // Splitting and joining again drops empty parts, so an option without text leaves no doubled
    // separator.
    const QString plain = plainTextOfHtml(html).split(separator, Qt::SkipEmptyParts).join(separator);
    // Only a text that is "None" as a whole is replaced; "None, Email" stays as it is.
    return plain == QLatin1String("None") ? noNotificationText : plain;
}

QString NotificationsData::clean(const QString &text) const
{
    return cleanTriggerText(text, m_noNotificationText);
}

// With KeepEmptyParts an empty text becomes a list of one empty entry, not an empty list.
QList<QString> NotificationsData::cleanedList(const QString &text) const
{
    return clean(text).split(NotificationsDataInternal::separator, Qt::KeepEmptyParts);
}

void NotificationsData::readTrigger(const QJsonObject &trigger)
{
    using namespace NotificationsDataInternal;
    auto text = [&trigger](const char *key) { return trigger.value(QLatin1String(key)).toString(); };
    m_typeName = text("typename");
    // A type handed to the constructor wins over the one in the JSON.
    if (m_type.isEmpty())
        m_type = text("type");
    const QJsonValue subid = trigger.value(QLatin1String("subid"));
    m_subid = subid.isString() ? subid.toString() : QString::number(subid.toInt());
    // With the sub-id "new" the three notifications keep their defaults, id -1 and name "None".
    if (m_subid != QLatin1String("new")) {
        readNotification(trigger, QStringLiteral("onnotificationid"), &m_on);
        readNotification(trigger, QStringLiteral("offnotificationid"), &m_off);
        readNotification(trigger, QStringLiteral("escnotificationid"), &m_esc);
    }
    m_nodest = clean(text("nodest"));
    m_latency = intValue(trigger.value(QLatin1String("latency")));
    m_threshold = thresholdValue(trigger.value(QLatin1String("threshold")));
    m_escLatency = intValue(trigger.value(QLatin1String("esclatency")));
    m_repeatInterval = intValue(trigger.value(QLatin1String("repeatival")));
    const QString unitSize = clean(text("unitsize"));
    const QString period = clean(text("period"));
    const QString unitTime = clean(text("unittime"));
    readObjectLink(text("objectlink"));
    m_nodestOptions = cleanedList(text("nodest_input"));
    m_channel = clean(text("channel"));
    // Both lists grow together, so an index into the texts is also the index of the matching id.
    forEachOption(text("channel_input"), [this](int value, const QString &option) {
        m_channelIds.append(value);
        m_channelTexts.append(option);
    });
    m_condition = clean(text("condition"));
    m_conditionOptions = cleanedList(text("condition_input"));
    // Without a list of choices the current text becomes the only choice, here with id -1, so that
    // index 0 stands for it. Unit time and period below do the same without an id.
    if (trigger.contains(QLatin1String("unitsize_input")))
        forEachOption(text("unitsize_input"), [this](int value, const QString &option) {
            m_unitSizeOptions.append({ value, option });
        });
    else
        m_unitSizeOptions = { { -1, unitSize } };
    m_unitTimeOptions = trigger.contains(QLatin1String("unittime_input")) ? cleanedList(text("unittime_input"))
                                                                          : QList<QString> { unitTime };
    m_periodOptions = trigger.contains(QLatin1String("period_input")) ? cleanedList(text("period_input"))
                                                                      : QList<QString> { period };
    // The element ids end in the sub-id: for sub-id 5 the options are looked for under
    // onnotificationid_5.
    m_on.options
        = readNotificationOptions(text("onnotificationid_input"), QStringLiteral("onnotificationid_") + m_subid);
    m_off.options
        = readNotificationOptions(text("offnotificationid_input"), QStringLiteral("offnotificationid_") + m_subid);
    m_esc.options
        = readNotificationOptions(text("escnotificationid_input"), QStringLiteral("escnotificationid_") + m_subid);
    // Has to come last, as it searches the option lists filled above.
    readSelections(unitSize, unitTime, period);
}

void NotificationsData::readNotification(
    const QJsonObject &trigger, const QString &key, Notification *notification) const
{
    // "id|name"
    const QString text = trigger.value(key).toString();
    // "12|Email" gives id 12 and the name Email. A missing member gives id 0 and an empty name,
    // not the -1 that stands for no notification.
    notification->id = clean(text.section(QLatin1Char('|'), 0, 0)).toInt(nullptr, 10);
    notification->name = notification->id == -1 ? QStringLiteral("None") : clean(text.section(QLatin1Char('|'), 1, 1));
}

QMap<QString, int> NotificationsData::readNotificationOptions(const QString &markup, const QString &elementId) const
{
    QMap<QString, int> options;
    bool found = false;
    bool done = false;
    QXmlStreamReader reader(markup);
    // The wanted select element must be the first element with an id: reading stops at any other id.
    while (!done && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            // Values count only once the wanted id was seen. "12|Email" is stored as Email with id
            // 12; when a name occurs twice, the later id replaces the earlier one.
            if (found && attribute.name() == QLatin1String("value")) {
                const QString value = attribute.value().toString();
                options.insert(
                    value.section(QLatin1Char('|'), 1, 1), value.section(QLatin1Char('|'), 0, 0).toInt(nullptr, 10));
            } else if (attribute.name() == QLatin1String("id")) {
                done = attribute.value() != elementId;
                if (done)
                    break;
                found = true;
            }
        }
    }
    // "None" moves to the text the user sees and gets -1 whatever id the markup gave it, so that
    // setNotification() finds it by the shown name.
    if (options.remove(QStringLiteral("None")) > 0)
        options.insert(m_noNotificationText, -1);
    return options;
}

void NotificationsData::readObjectLink(const QString &link)
{
    if (link.isEmpty())
        return;
    m_linkedObjectName = plainTextOfHtml(link);
    const QStringList parts = link.split(QStringLiteral("?id="));
    // In a link to device.htm?id=2041 the second part starts with 2041 and is cut at the quote
    // that closes the address. A link without "?id=" leaves the id empty.
    if (parts.size() > 1)
        m_linkedObjectId = parts.at(1).section(QLatin1Char('"'), 0, 0);
    m_linkedObjectKind
        = link.contains(QLatin1String("library.htm")) ? QStringLiteral("libraries") : QStringLiteral("devices");
}

void NotificationsData::readSelections(const QString &unitSize, const QString &unitTime, const QString &period)
{
    using NotificationsDataInternal::notSelected;
    // The marker for an open choice gives way to the first option, or to an empty text when there
    // are no options. This must precede the index look-ups below, which then find that option.
    if (m_nodest == notSelected)
        m_nodest = m_nodestOptions.value(0);
    if (m_channel == notSelected)
        m_channel = m_channelTexts.value(0);
    if (m_condition == notSelected)
        m_condition = m_conditionOptions.value(0);
    // These three indexes become -1 when the options lack the current text, unlike the unit and
    // period indexes, which fall back to 0.
    m_nodestIndex = int(m_nodestOptions.indexOf(m_nodest));
    m_channelIndex = int(m_channelTexts.indexOf(m_channel));
    m_conditionIndex = int(m_conditionOptions.indexOf(m_condition));
    if (!m_unitSizeOptions.isEmpty()) {
        if (unitSize != notSelected) {
            const auto found = std::find_if(m_unitSizeOptions.cbegin(), m_unitSizeOptions.cend(),
                [&unitSize](const QPair<int, QString> &option) { return option.second == unitSize; });
            if (found != m_unitSizeOptions.cend())
                m_unitSizeIndex = int(found - m_unitSizeOptions.cbegin());
        }
        // Reached only when there are unit sizes; otherwise the unit time index keeps its 0 as
        // well.
        if (unitTime != notSelected)
            m_unitTimeIndex = std::max(0, int(m_unitTimeOptions.indexOf(unitTime)));
    }
    if (period != notSelected)
        m_periodIndex = std::max(0, int(m_periodOptions.indexOf(period)));
}

QString NotificationsData::nameOf(const Notification &notification) const
{
    return notification.id == -1 ? m_noNotificationText : notification.name;
}

int NotificationsData::selectedUnitSizeId() const
{
    return m_unitSizeOptions.value(m_unitSizeIndex, { -1, QString() }).first;
}

// "minute" gives 2. An index outside the options yields an empty text, which matches the empty
// first unit and gives 0.
int NotificationsData::unitTimeCode() const
{
    return int(m_timeUnits.indexOf(m_unitTimeOptions.value(m_unitTimeIndex)));
}

int NotificationsData::selectedChannelId() const
{
    return m_channelIndex < 0 ? -1 : m_channelIds.value(m_channelIndex, -1);
}

// The name is stored even when the options lack it, with id 0. Choosing the no-notification text
// gives -1, under which readNotificationOptions() filed it.
int NotificationsData::setNotification(Notification *notification, const QString &name)
{
    notification->name = name;
    notification->id = notification->options.value(name, 0);
    return notification->id;
}

int NotificationsData::setOnNotification(const QString &name)
{
    return setNotification(&m_on, name);
}

int NotificationsData::setOffNotification(const QString &name)
{
    return setNotification(&m_off, name);
}

int NotificationsData::setEscNotification(const QString &name)
{
    return setNotification(&m_esc, name);
}

// Index and text change together here and in the next two setters, so that their getters agree;
// value() gives an empty text for an index outside the list.
void NotificationsData::setNodestIndex(int index)
{
    m_nodestIndex = index;
    m_nodest = m_nodestOptions.value(index);
}

void NotificationsData::setChannelIndex(int index)
{
    m_channelIndex = index;
    m_channel = m_channelTexts.value(index);
}

void NotificationsData::setConditionIndex(int index)
{
    m_conditionIndex = index;
    m_condition = m_conditionOptions.value(index);
}

#include "moc_NotificationsData.cpp"
