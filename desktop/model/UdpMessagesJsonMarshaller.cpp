/*
 * Builds one page of table items from the udpmessage array of a reply. Each row becomes a
 * temporary UdpMessage, whose date fills the first cell and whose values fill the cells after it.
 * The column count, the row key and the HTML column all follow the value order in UdpMessage and
 * have to change with it.
 */
#include "desktop/model/UdpMessagesJsonMarshaller.h"

#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/UdpMessage.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"

#include <QJsonArray>

namespace UdpMessagesJsonMarshallerInternal {
// Counted with the date column in front: column 2 shows value 1, the syslog message.
constexpr int syslogHtmlColumn = 2;
constexpr int unknownTotal = 1000000;
} // namespace UdpMessagesJsonMarshallerInternal

UdpMessagesJsonMarshaller::UdpMessagesJsonMarshaller(Account *account, int kind, QObject *parent)
    : BaseJsonMarshaller(parent)
    , m_timeZone(account ? account->timeZone() : QTimeZone())
    , m_kind(kind)
{ }

// One more than the number of values in UdpMessage, for the date column: 8 + 1 or 11 + 1. For any
// other kind, -1 keeps the cell loop in marshal from running.
int UdpMessagesJsonMarshaller::columnCount(const QJsonObject &)
{
    if (m_kind == 0)
        return 9;
    return m_kind == 1 ? 12 : -1;
}

InfiniteLoadItem *UdpMessagesJsonMarshaller::marshal(const QJsonObject &rootObj)
{
    using namespace UdpMessagesJsonMarshallerInternal;
    const QJsonArray rows = rootObj.value(QLatin1String("udpmessage")).toArray();
    const int columns = columnCount(QJsonObject());
    // No total is read from the reply: an empty page passes 0, any other page the fixed number.
    InfiniteLoadItem *pageRoot = newPageRoot(rows.isEmpty() ? 0 : unknownTotal, int(rows.size()), columns);
    const int htmlColumn = m_kind == 1 ? syslogHtmlColumn : -1;

    for (const QJsonValue &row : rows) {
        // A value in the cell keeps its own copy; the message itself lives only for this row.
        const UdpMessage message(row.toObject(), m_kind, m_timeZone);
        const qint64 msecs = message.dateTime().toMSecsSinceEpoch();
        const QChar colon = QLatin1Char(':');
        // Time, source and bindings identify a trap; time, message and procid a syslog row. Rows
        // equal in all three get the same key.
        const QString key = QString::number(msecs) + colon + message.value(m_kind == 0 ? 0 : 1).toString() + colon
            + message.value(m_kind == 0 ? 3 : 8).toString();

        InfiniteLoadItem *first = appendCell(pageRoot, key);
        first->setText(dateTimeText(message.dateTime(), m_timeZone));
        first->setData(QVariant::fromValue(message), ObjectRoles::ObjectRole);
        first->setData(msecs, ObjectRoles::ObjIdRole);
        first->setKey(key);

        for (int column = 1; column < columns; ++column) {
            const QVariant value = message.value(column - 1);
            InfiniteLoadItem *cell = appendCell(pageRoot, column == htmlColumn ? QString() : key);
            cell->setData(value, Qt::DisplayRole);
            if (column == htmlColumn) {
                cell->setText(plainTextOfHtml(value.toString()));
            } else {
                cell->setText(value.toString());
            }
        }
    }
    return pageRoot;
}

#include "moc_UdpMessagesJsonMarshaller.cpp"
