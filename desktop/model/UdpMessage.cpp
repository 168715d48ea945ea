/*
 * Turns one JSON row into a timestamp and a flat list of column values. The constructor stores
 * kind and zone first, as readJson needs them to pick the column layout and to place the time.
 * Values are read by position, so UdpMessagesJsonMarshaller depends on the order in which readJson
 * appends them.
 */
#include "desktop/model/UdpMessage.h"

#include "desktop/records/JsonRead.h"

namespace UdpMessageInternal {

// Text that is empty or no decimal integer gives 0.
int integerText(const QJsonObject &row, const char *key)
{
    return JsonRead::text(row, QLatin1String(key)).toInt(nullptr, 10);
}

} // namespace UdpMessageInternal

UdpMessage::UdpMessage(const QJsonObject &row, int kind, const QTimeZone &timeZone, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_timeZone(timeZone)
{
    readJson(row);
}

// QObject cannot be copied, so the members are taken over one by one; a new member has to be added
// here too.
UdpMessage::UdpMessage(const UdpMessage &other)
    : QObject()
    , m_kind(other.m_kind)
    , m_dateTime(other.m_dateTime)
    , m_timeZone(other.m_timeZone)
    , m_values(other.m_values)
{ }

QVariant UdpMessage::value(int index) const
{
    return index >= 0 && index < m_values.size() ? m_values.at(index) : QVariant();
}

void UdpMessage::readJson(const QJsonObject &row)
{
    using JsonRead::text;
    using UdpMessageInternal::integerText;
    m_values.clear();
    m_dateTime = JsonRead::rowDateTime(row, m_timeZone);
    m_values << text(row, QLatin1String("source"));
    // The trap layout has eight values, with the bindings at index 3.
    if (m_kind == 0) {
        // Bindings are shown as rich text: escape what the device sent before the line breaks become markup.
        QString bindings = text(row, QLatin1String("value")).toHtmlEscaped();
        bindings.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        m_values << text(row, QLatin1String("host")) << text(row, QLatin1String("message")) << bindings
                 << integerText(row, "msgid") << text(row, QLatin1String("name")) << integerText(row, "knowntime")
                 << integerText(row, "condition");
        return;
    }
    // The syslog layout has eleven values, with the message at index 1 and procid at 8.
    m_values << text(row, QLatin1String("message")) << text(row, QLatin1String("host"))
             << text(row, QLatin1String("knowntime")) << integerText(row, "condition")
             << text(row, QLatin1String("tags")) << text(row, QLatin1String("location"))
             << text(row, QLatin1String("name")) << text(row, QLatin1String("procid"))
             << text(row, QLatin1String("msgid")) << text(row, QLatin1String("value"));
}

#include "moc_UdpMessage.cpp"
