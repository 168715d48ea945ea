/*
 * Turns one page of a server reply into the cells of a page root. The content key found in the
 * reply picks the layout, each row is read into a LogEntry, and its fields are appended as cells
 * from left to right. The appendCell calls per row must therefore match columnCount, or later rows
 * shift sideways.
 */
#include "desktop/model/LogsJsonMarshaller.h"

#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

namespace LogsJsonMarshallerInternal {

QString contentKey(const QJsonObject &rootObj)
{
    // "messages" wins when a reply has both keys. With neither, the empty key leads to six columns
    // and no rows.
    if (rootObj.contains(QLatin1String("messages")))
        return QStringLiteral("messages");
    if (rootObj.contains(QLatin1String("history")))
        return QStringLiteral("history");
    return {};
}

} // namespace LogsJsonMarshallerInternal

// Without an account the zone is a default QTimeZone, which is invalid.
LogsJsonMarshaller::LogsJsonMarshaller(Account *account, QObject *parent)
    : BaseJsonMarshaller(parent)
    , m_timeZone(account ? account->timeZone() : QTimeZone())
{ }

int LogsJsonMarshaller::columnCount(const QJsonObject &rootObj)
{
    return LogsJsonMarshallerInternal::contentKey(rootObj) == QLatin1String("history") ? 3 : 6;
}

InfiniteLoadItem *LogsJsonMarshaller::marshal(const QJsonObject &rootObj)
{
    const QString key = LogsJsonMarshallerInternal::contentKey(rootObj);
    const bool history = key == QLatin1String("history");
    const QJsonArray rows = key.isEmpty() ? QJsonArray() : rootObj.value(key).toArray();
    // A page without rows reports a total of 0, whatever "treesize" says.
    const int total = rows.isEmpty() ? 0 : rootObj.value(QLatin1String("treesize")).toInt();
    InfiniteLoadItem *pageRoot = newPageRoot(total, int(rows.size()), columnCount(rootObj));

    for (const QJsonValue &row : rows) {
        const LogEntry entry(row.toObject(), m_timeZone);
        const QChar colon = QLatin1Char(':');
        // The cells of one row share this text: message "Up", name "Ping" and raw status 3 give
        // "Up:Ping:3".
        const QString fingerprint = entry.message() + colon + entry.name() + colon + QString::number(entry.statusRaw());
        const qint64 msecs = entry.dateTime().toMSecsSinceEpoch();

        InfiniteLoadItem *first = appendCell(pageRoot, fingerprint);
        first->setText(dateTimeText(entry.dateTime(), m_timeZone));
        first->setData(QVariant::fromValue(entry), ObjectRoles::ObjectRole);
        first->setData(msecs, ObjectRoles::SecondaryId);
        first->setData(entry.objId(), ObjectRoles::ObjIdRole);
        // Entries that agree in object id, time, raw status, cluster node and message get the same
        // key.
        first->setKey(QString::number(entry.objId()) + colon + QString::number(msecs) + colon
            + QString::number(entry.statusRaw()) + colon + entry.clusterNode() + colon + entry.message());

        if (history) {
            appendCell(pageRoot, fingerprint)->setText(entry.user());
            appendCell(pageRoot, fingerprint)->setText(entry.message());
            continue;
        }
        appendCell(pageRoot, fingerprint)->setText(entry.parent());
        appendCell(pageRoot, fingerprint)->setText(entry.type());
        appendCell(pageRoot, fingerprint)->setText(entry.name());
        InfiniteLoadItem *status = appendCell(pageRoot, fingerprint);
        status->setText(entry.status());
        // The same role holds the whole LogEntry in the first column but a plain number here, so a
        // reader must check the column first.
        status->setData(entry.statusRaw(), ObjectRoles::ObjectRole);
        appendCell(pageRoot, fingerprint)->setText(entry.message());
    }
    return pageRoot;
}

#include "moc_LogsJsonMarshaller.cpp"
