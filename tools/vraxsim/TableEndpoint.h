#pragma once

#include "Accounts.h"
#include "DataSet.h"
#include "HttpMessage.h"
#include "ServerSettings.h"
#include "TableSource.h"

#include <QJsonObject>
#include <memory>

namespace VraxSim {

// The servers' general reader of object lists, "/api/table.json": content, columns, filters, sort, start and
// count, answered with the content's rows under its own name and the number of matching rows as "treesize".
class TableEndpoint
{
public:
    TableEndpoint(const DataSet &data, const Accounts &accounts, const ServerSettings &settings, const User &user);

    HttpResponse handle(const HttpRequest &request) const;
    // "/api/search.htm": objects of one kind, or tickets, whose name holds the search text.
    HttpResponse search(const HttpRequest &request) const;
    // "/api/searchall.json": the same for every kind at once, one section per kind.
    HttpResponse searchAll(const HttpRequest &request) const;
    // One notification trigger as the trigger list and the trigger tables show it: every setting with its choices
    // as the server's form fragments; an inherited one names the object it comes from.
    static QJsonObject triggerRow(const Trigger &trigger, const QString &objectLink = QString());
    // The form of a new trigger of the class, sub-id "new".
    static QJsonObject newTriggerRow(const QString &triggerClass);
    // The system information of one kind a device reports ("system", "hardware", "software", "services",
    // "processes", "loggedonusers"); nothing for other objects.
    static QList<QJsonObject> sysInfoRows(const Node &node, const QString &kind);

private:
    static QVector<int> selectRows(const TableSource &table, const HttpRequest &request);
    static void writeRows(JsonWriter &w, const TableSource &table, const QVector<int> &rows, const HttpRequest &request,
        const QString &arrayName);
    QVector<int> nodesNamed(const QString &text, NodeKind kind) const;
    QList<QJsonObject> ticketsNamed(const QString &text) const;
    std::unique_ptr<TableSource> source(const QString &content, const HttpRequest &request) const;
    QVector<int> subtree(int id) const;
    QList<QJsonObject> logRows(int id, bool history) const;
    QList<QJsonObject> ticketRows() const;
    // The stored periods of one toplist of a sensor, newest first: six-hour periods of the last two days.
    QList<QJsonObject> toplistIndexRows(int sensorId, int toplistId) const;
    QList<QJsonObject> ticketHistoryRows(int id) const;
    QList<QJsonObject> userRows() const;
    // A few syslog or trap messages of a receiving sensor, newest first.
    QList<QJsonObject> udpMessageRows(int id, bool syslog) const;
    QList<QJsonObject> libraryRows(int id) const;
    // "triggers": the object's own triggers, as its children inherit them; "libtrigger": those of the first
    // library, which the data set shares.
    QList<QJsonObject> triggerTableRows(int id, const QString &content) const;
    QVector<int> librarySensors(int libraryId) const;

    const DataSet &m_data;
    const Accounts &m_accounts;
    const ServerSettings &m_settings;
    const User &m_user;
    // The user's clock, ahead of UTC by this many seconds, at which the table's dates are written.
    int m_zoneOffset;
};

} // namespace VraxSim
