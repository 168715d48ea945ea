/*
 * Answers table requests over the simulated data: the content name and the request's items lead to
 * a TableSource, its rows are filtered and sorted into a list of row numbers, and one page of that
 * list is written as JSON. handle and the two searches share this path, first selectRows, then
 * writeRows, and differ in how they get the source. Nodes, channels and values have sources of
 * their own, while logs, tickets, users, libraries and the like are first built as JSON objects
 * and wrapped in an ObjectRowsSource. Filters and sorting see a table only through its row count,
 * columnId and key.
 */
#include "TableEndpoint.h"

#include "NodeTableSource.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace VraxSim {

namespace TableEndpointInternal {

// One value of a filter item, read once per request: a table of 100,000 rows tests it 100,000 times.
struct FilterValue
{
    // The kind says how the value is compared. text holds the argument without its function, so
    // "@tag(web)" gives Tag and "web". From and Until compare by number alone, and numeric is
    // false if the date could not be read.
    enum Kind { Equal, NotEqual, Tag, Substring, From, Until } kind = Equal;
    QString text;
    double number = 0;
    bool numeric = false;
};

// The values given under one filter name: a row passes if one of them matches. Values have to go
// in through append, since passes reads the two sets instead of the list while onlyEqual holds.
struct Filter
{
    int column = -1;
    QList<FilterValue> values;
    // A filter of plain values only (ten thousand parent ids, say) is one hash look-up per row instead of a walk
    // through every value.
    bool onlyEqual = true;
    // Keys of type double are looked up here, other keys in texts. A value such as "12" is entered
    // in both, because the key's type is known only when a row is tested.
    QSet<double> numbers;
    QSet<QString> texts;

    void append(const FilterValue &value)
    {
        values.append(value);
        // One value of another kind switches the filter to the walk for good, because a hash
        // look-up can only test equality.
        onlyEqual = onlyEqual && value.kind == FilterValue::Equal;
        if (value.numeric)
            numbers.insert(value.number);
        texts.insert(value.text);
    }
};

// Reads "@function(argument)": in "@ntxt(abc)" the prefix takes 6 of the 10 characters, so mid(6,
// 3) gives "abc". On a mismatch the argument stays untouched, which readFilterValue needs, as it
// tries several functions on the same target.
bool argumentOf(const QString &value, const char *function, QString *argument)
{
    const QString prefix = QLatin1Char('@') + QLatin1String(function) + QLatin1Char('(');
    if (!value.startsWith(prefix) || !value.endsWith(QLatin1Char(')')))
        return false;
    *argument = value.mid(prefix.size(), value.size() - prefix.size() - 1);
    return true;
}

// Turns the text of one filter into a comparable value. A date bound is converted to a raw date
// number and not searched for a function. A text beginning with "@" that fits none of the three
// functions stays an Equal value with its full text.
FilterValue readFilterValue(const QString &value, bool dateBound, bool from)
{
    FilterValue result;
    result.text = value;
    if (dateBound) {
        const QDateTime time = parseFormTime(value);
        result.kind = from ? FilterValue::From : FilterValue::Until;
        // An unreadable date leaves numeric false, and matches then turns down every row instead
        // of comparing with a meaningless number.
        result.numeric = time.isValid();
        result.number = DataSet::toRaw(time);
        return result;
    }
    if (value.startsWith(QLatin1Char('@'))) {
        if (argumentOf(value, "ntxt", &result.text))
            result.kind = FilterValue::NotEqual;
        else if (argumentOf(value, "tag", &result.text))
            result.kind = FilterValue::Tag;
        else if (argumentOf(value, "sub", &result.text))
            result.kind = FilterValue::Substring;
    }
    result.number = result.text.toDouble(&result.numeric);
    return result;
}

// Compares as numbers if the key is a double, so 5 equals both "5" and "5.0", and a value that is
// no number equals no such key. Other keys are compared by their exact text, including case. The
// hash look-up in passes has to follow the same rule.
bool sameValue(const QVariant &key, const FilterValue &value)
{
    if (key.typeId() == QMetaType::Double)
        return value.numeric && value.number == key.toDouble();
    return key.toString() == value.text;
}

bool matches(const QVariant &key, const FilterValue &value)
{
    switch (value.kind) {
    case FilterValue::NotEqual:
        return !sameValue(key, value);
    case FilterValue::Tag:
        // Tags are separated by spaces and compared whole and with case: "web" is found in "web
        // linux" but not in "webserver". The substring test below ignores case.
        return key.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(value.text);
    case FilterValue::Substring:
        return key.toString().contains(value.text, Qt::CaseInsensitive);
    case FilterValue::From:
        return value.numeric && key.toDouble() >= value.number;
    case FilterValue::Until:
        return value.numeric && key.toDouble() <= value.number;
    case FilterValue::Equal:
        break;
    }
    return sameValue(key, value);
}

// Every filter has to accept the row, while within one filter a single matching value is enough.
// The first filter that rejects ends the test, so the keys of later filters are not fetched.
bool passes(const TableSource &source, int row, const QList<Filter> &filters)
{
    for (const Filter &filter : filters) {
        // A table ignores filters on columns it does not have, as the channel table does with the base types.
        if (filter.column < 0)
            continue;
        const QVariant key = source.key(row, filter.column);
        if (filter.onlyEqual) {
            // Gives the same answer as testing value by value, with the key's type choosing the
            // set just as it chooses the comparison in sameValue.
            const bool any = key.typeId() == QMetaType::Double ? filter.numbers.contains(key.toDouble())
                                                               : filter.texts.contains(key.toString());
            if (!any)
                return false;
            continue;
        }
        bool any = false;
        for (const FilterValue &value : filter.values) {
            any = matches(key, value);
            if (any)
                break;
        }
        if (!any)
            return false;
    }
    return true;
}

// Orders two sort keys: doubles by value, an invalid key before a valid one, and the rest as text
// regardless of case. A number beside a text is compared as text too, so a column sorts
// numerically only if its valid keys are all doubles.
int compareKeys(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    if (!a.isValid() || !b.isValid())
        return a.isValid() ? 1 : (b.isValid() ? -1 : 0);
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}

// Splits a list such as "name,status=textraw" into names and representations and looks each name
// up in the table. A name the table does not know stays in the list with a negative id, which
// writeRows skips.
QList<TableColumn> parseColumns(const QString &text, const TableSource &source)
{
    QList<TableColumn> columns;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        TableColumn column;
        const int equals = part.indexOf(QLatin1Char('='));
        column.name = equals < 0 ? part : part.left(equals);
        const QString representation = equals < 0 ? QString() : part.mid(equals + 1);
        if (representation == QLatin1String("textraw"))
            column.representation = TableColumn::TextRaw;
        else if (representation == QLatin1String("treejson"))
            column.representation = TableColumn::TreeJson;
        else if (!representation.isEmpty())
            column.representation = TableColumn::Other;
        column.id = source.columnId(column.name);
        // "location_raw" asks for the raw member of "location"; writing the column gives both.
        if (column.id < 0 && column.name.endsWith(QLatin1String("_raw"))) {
            column.name.chop(4);
            column.id = source.columnId(column.name);
        }
        // Both keys are formed here once instead of for each written cell, and only after the name
        // was shortened: "location_raw" leads to the keys for "location" and "location_raw".
        column.key = JsonWriter::formKey(column.name);
        column.rawKey = JsonWriter::formKey(column.name + QLatin1String("_raw"));
        columns.append(column);
    }
    return columns;
}

// Adds a display text and, under the same name with "_raw", the value behind it. The row is taken
// by value and returned, so callers must assign the result back; a call whose result is dropped
// changes nothing.
QJsonObject textPair(QJsonObject row, const char *name, const QString &display, const QJsonValue &raw)
{
    row.insert(QLatin1String(name), display);
    row.insert(QLatin1String(name) + QLatin1String("_raw"), raw);
    return row;
}

// Only 1 and 2 are tested; every other number reads as "Closed".
const char *ticketStatusText(int status)
{
    return status == 1 ? "Open" : (status == 2 ? "Resolved" : "Closed");
}

// As with the status, the last text stands for every number other than 1 and 2.
const char *ticketTypeText(int type)
{
    return type == 1 ? "ToDo Ticket" : (type == 2 ? "Notification Ticket" : "User Ticket");
}

} // namespace TableEndpointInternal

// The offset is read from the zone text once, here: "(UTC+01:00) ..." gives 3600. It shifts the
// texts made with formatDateTime, while the raw numbers beside them stay as stored.
TableEndpoint::TableEndpoint(
    const DataSet &data, const Accounts &accounts, const ServerSettings &settings, const User &user)
    : m_data(data)
    , m_accounts(accounts)
    , m_settings(settings)
    , m_user(user)
    , m_zoneOffset(settings.userTimeOffsetSeconds())
{ }

// Returns the index of the object and of everything below it, in tree order, or an empty list for
// an unknown id. It starts at the root's rank and stops at the first node outside, which relies on
// a subtree being one unbroken run in that order.
QVector<int> TableEndpoint::subtree(int id) const
{
    const int root = m_data.indexOf(id);
    if (root < 0)
        return {};
    QVector<int> result;
    const QVector<int> &order = m_data.treeOrder();
    const int first = m_data.treeRank(root);
    for (int i = first; i < order.size(); ++i) {
        // Testing only i > first keeps the root in the result, whatever isInside says of a node
        // and itself.
        if (i > first && !m_data.isInside(order.at(i), root))
            break;
        result.append(order.at(i));
    }
    return result;
}

// Picks sensors by a fixed rule per library id: 800 and 802 go by the sensor's type, 801 by the
// icon of the device it belongs to. Other ids give an empty list. The result is in tree order,
// which also decides the order of the devices in libraryRows.
QVector<int> TableEndpoint::librarySensors(int libraryId) const
{
    QVector<int> sensors;
    for (int index : m_data.treeOrder()) {
        const Node &n = m_data.at(index);
        if (n.kind != NodeKind::Sensor)
            continue;
        const QLatin1String type(DataSet::sensorTypes().at(n.typeIndex).id);
        const Node &device = m_data.at(n.parent);
        if ((libraryId == 800 && type == QLatin1String("ping"))
            || (libraryId == 801 && device.details().icon == QLatin1String("vendors_cisco.png"))
            || (libraryId == 802 && type == QLatin1String("sslcertificate")))
            sensors.append(index);
    }
    return sensors;
}

// Builds rows from the log entries whose history flag equals the argument. Messages for an object
// include those of everything below it, history only the object's own. A negative id takes all
// objects, and so does id 0 for messages; history for id 0 stays with object 0.
QList<QJsonObject> TableEndpoint::logRows(int id, bool history) const
{
    using TableEndpointInternal::textPair;
    QSet<int> ids;
    const bool all = id < 0 || (id == 0 && !history);
    if (!all) {
        if (history) {
            ids.insert(id);
        } else {
            // For an unknown id the subtree is empty, so the set stays empty and no message
            // passes.
            for (int index : subtree(id))
                ids.insert(m_data.at(index).id);
        }
    }
    QList<QJsonObject> rows;
    for (const LogEntry &entry : m_data.logs()) {
        if (entry.history != history || (!all && !ids.contains(entry.objectId)))
            continue;
        // An entry can name an object that is not in the tree. Then node is null, and each use
        // below has to check it: the row gets the name "(deleted object)" and an empty parent and
        // base type.
        const int index = m_data.indexOf(entry.objectId);
        const Node *node = index < 0 ? nullptr : &m_data.at(index);
        QJsonObject row;
        row.insert(QStringLiteral("objid"), entry.objectId);
        row = textPair(row, "datetime", formatDateTime(entry.time, m_zoneOffset), entry.time);
        row.insert(QStringLiteral("usertime"), entry.time);
        row.insert(QStringLiteral("parent"), node && node->parent >= 0 ? m_data.at(node->parent).name : QString());
        const bool sensor = node && node->kind == NodeKind::Sensor;
        row = textPair(row, "type",
            sensor ? QLatin1String(DataSet::sensorTypes().at(node->typeIndex).name) : QLatin1String("Object"),
            sensor ? QLatin1String(DataSet::sensorTypes().at(node->typeIndex).id)
                   : QLatin1String(node && node->kind == NodeKind::Probe ? "probenode" : "object"));
        row.insert(QStringLiteral("user"), entry.user);
        row.insert(QStringLiteral("name"), node ? node->name : QStringLiteral("(deleted object)"));
        row = textPair(row, "status", Status::text(entry.status), entry.status);
        // The display text is HTML, so the message is escaped there, while the raw member carries
        // it unchanged.
        row = textPair(
            row, "message", QStringLiteral("<div>%1</div>").arg(entry.message.toHtmlEscaped()), entry.message);
        row.insert(QStringLiteral("basetype"),
            node ? QLatin1String(node->kind == NodeKind::Sensor ? "sensor"
                    : node->kind == NodeKind::Device            ? "device"
                    : node->kind == NodeKind::Probe             ? "probenode"
                                                                : "group")
                 : QLatin1String(""));
        row.insert(QStringLiteral("clusternode"), QString());
        rows.append(row);
    }
    return rows;
}

// One row per ticket, in the order of the data set. ticketsNamed searches these rows through
// "message_raw", so that member has to stay the plain subject.
QList<QJsonObject> TableEndpoint::ticketRows() const
{
    using namespace TableEndpointInternal;
    QList<QJsonObject> rows;
    for (const Ticket &ticket : m_data.tickets()) {
        // An assigned id that belongs to no user is shown as the group "Administrators".
        const User *user = m_accounts.user(ticket.assignedUser);
        const QString assignee = user ? user->name : QStringLiteral("Administrators");
        QJsonObject row;
        row.insert(QStringLiteral("objid"), ticket.id);
        row = textPair(row, "datetime", formatDateTime(ticket.time, m_zoneOffset), ticket.time);
        row.insert(QStringLiteral("usertime"), ticket.time);
        // A priority of 3 is shown as "***", with the number 3 in the raw member.
        row = textPair(row, "priority", QString(ticket.priority, QLatin1Char('*')), ticket.priority);
        row = textPair(row, "parentid", QStringLiteral("#%1").arg(ticket.number), ticket.number);
        row = textPair(
            row, "message", QStringLiteral("<div>%1</div>").arg(ticket.subject.toHtmlEscaped()), ticket.subject);
        row = textPair(row, "user", assignee, ticket.assignedUser);
        // The opposite of the user: if a user was found, the group's text is empty and its raw id
        // is -1, otherwise the pair names the group and its id.
        row = textPair(row, "group", user ? QString() : assignee, user ? -1 : ticket.assignedUser);
        row = textPair(row, "status", QLatin1String(ticketStatusText(ticket.status)), ticket.status);
        row.insert(QStringLiteral("name"), ticket.subject);
        row = textPair(row, "type", QStringLiteral("Ticket"), ticket.type);
        row.insert(QStringLiteral("basetype"), QStringLiteral("ticket"));
        row = textPair(row, "tickettype", QLatin1String(ticketTypeText(ticket.type)), ticket.type);
        rows.append(row);
    }
    return rows;
}

// Lists the history of the ticket whose id or number equals the argument, since ticketRows gives
// out both. Should one ticket's number be another's id, the entries of both are listed. No match
// gives no rows.
QList<QJsonObject> TableEndpoint::ticketHistoryRows(int id) const
{
    using namespace TableEndpointInternal;
    static const char *const actions[] = { "Opened", "Assigned", "Edited", "Resolved", "Closed", "Reopened" };
    QList<QJsonObject> rows;
    for (const Ticket &ticket : m_data.tickets()) {
        if (ticket.id != id && ticket.number != id)
            continue;
        const User *user = m_accounts.user(ticket.assignedUser);
        for (const TicketHistoryEntry &entry : ticket.history) {
            QJsonObject row;
            row.insert(QStringLiteral("user"), user ? user->name : QStringLiteral("Administrators"));
            // qBound keeps the index within the six texts: an action of 9 is shown as "Reopened",
            // while the raw member still says 9.
            row = textPair(row, "actions", QLatin1String(actions[qBound(0, entry.action, 5)]), entry.action);
            row = textPair(row, "datetime", formatDateTime(entry.time, m_zoneOffset), entry.time);
            row.insert(QStringLiteral("usertime"), entry.time);
            row.insert(QStringLiteral("content"), entry.content);
            row.insert(QStringLiteral("modifiedby"), entry.modifiedBy);
            rows.append(row);
        }
    }
    return rows;
}

QList<QJsonObject> TableEndpoint::userRows() const
{
    QList<QJsonObject> rows;
    for (const User &user : m_accounts.users()) {
        QJsonObject row;
        row.insert(QStringLiteral("objid"), user.id);
        row.insert(QStringLiteral("name"), user.name);
        row.insert(QStringLiteral("email"), user.email);
        rows.append(row);
    }
    return rows;
}

// Gives up to three messages with fixed texts for any existing object, and none for an unknown id.
// For syslog the name differs and three more members are added.
QList<QJsonObject> TableEndpoint::udpMessageRows(int id, bool syslog) const
{
    using TableEndpointInternal::textPair;
    QList<QJsonObject> rows;
    if (!m_data.node(id))
        return rows;
    static const char *const texts[] = { "link down on port 4", "user admin logged in", "fan speed high" };
    // The window holds the first row and the number of rows, a negative number meaning no limit.
    // The pair (1, 1) gives an end of 2 and so only row 1. The minimum keeps i below 3, the size
    // of texts.
    const QPair<int, int> window = m_data.udpMessageWindow(id);
    const int end = window.second < 0 ? 3 : std::min(3, window.first + window.second);
    for (int i = window.first; i < end; ++i) {
        // Dates count in days and a day has 1440 minutes, so row 2 lies two minutes before the
        // simulated present.
        const double time = m_data.now() - i / 1440.0;
        QJsonObject row = textPair(QJsonObject(), "datetime", formatDateTime(time, m_zoneOffset), time);
        row.insert(QStringLiteral("source"), QStringLiteral("10.0.0.%1").arg(i + 1));
        row.insert(QStringLiteral("host"), QStringLiteral("switch-%1").arg(i + 1));
        row.insert(QStringLiteral("message"), QLatin1String(texts[i]));
        row.insert(QStringLiteral("value"), i);
        row.insert(QStringLiteral("msgid"), 100 + i);
        row.insert(QStringLiteral("name"), syslog ? QStringLiteral("kern") : QStringLiteral("linkDown"));
        row.insert(QStringLiteral("knowntime"), formatDateTime(time, m_zoneOffset));
        row.insert(QStringLiteral("condition"), i == 0 ? QStringLiteral("Warning") : QStringLiteral("None"));
        if (syslog) {
            row.insert(QStringLiteral("location"), QStringLiteral("rack %1").arg(i + 1));
            row.insert(QStringLiteral("procid"), 4000 + i);
            row.insert(QStringLiteral("tags"), QStringLiteral("network"));
        }
        rows.append(row);
    }
    return rows;
}

// Builds the form row of one trigger. Apart from sub id, type, notifications and link, the values
// are the same for every trigger. The "_input" members carry the choices, either as a list with
// commas or as an HTML select.
QJsonObject TableEndpoint::triggerRow(const Trigger &trigger, const QString &objectLink)
{
    // A negative sub id is written as "new". It also ends the ids of the select elements, so a new
    // trigger has "onnotificationid_new" and trigger 3 has "onnotificationid_3".
    const QString subId = trigger.subId < 0 ? QStringLiteral("new") : QString::number(trigger.subId);
    const auto notificationSelect = [&subId](const char *name) {
        return QStringLiteral("<select id=\"%1_%2\"><option value=\"-1|None\">None</option>"
                              "<option value=\"301|Email to all members of group Administrators\">Email</option>"
                              "<option value=\"302|Ticket &amp; SMS\">Ticket</option></select>")
            .arg(QLatin1String(name), subId);
    };
    // "state" becomes "State Trigger". The check is needed because an empty type has no first
    // character to read.
    QString typeName = trigger.type;
    if (!typeName.isEmpty())
        typeName[0] = typeName.at(0).toUpper();
    QJsonObject row { { QStringLiteral("subid"), subId }, { QStringLiteral("type"), trigger.type },
        { QStringLiteral("typename"), QString(typeName + QStringLiteral(" Trigger")) },
        { QStringLiteral("nodest"), QStringLiteral("Down") },
        { QStringLiteral("nodest_input"), QStringLiteral("Down, Warning, Unusual, Down (Partial)") },
        { QStringLiteral("latency"), QStringLiteral("60") }, { QStringLiteral("esclatency"), QStringLiteral("300") },
        { QStringLiteral("repeatival"), QStringLiteral("0") }, { QStringLiteral("threshold"), QStringLiteral("90") },
        { QStringLiteral("channel"), QStringLiteral("Total") },
        { QStringLiteral("channel_input"),
            QStringLiteral("<select><option value=\"-1\">Primary</option><option value=\"0\">Total</option>"
                           "<option value=\"1\">Free</option></select>") },
        { QStringLiteral("condition"), QStringLiteral("above") },
        { QStringLiteral("condition_input"), QStringLiteral("above, below, equal to, not equal to") },
        { QStringLiteral("unitsize"), QStringLiteral("KByte") },
        { QStringLiteral("unitsize_input"),
            QStringLiteral("<select><option value=\"6\">KByte</option><option value=\"7\">MByte</option></select>") },
        { QStringLiteral("unittime"), QStringLiteral("second") },
        { QStringLiteral("unittime_input"), QStringLiteral("second, minute, hour, day") },
        { QStringLiteral("period"), QStringLiteral("Hour") },
        { QStringLiteral("period_input"), QStringLiteral("Hour, Day, Week, Month") } };
    // A new trigger starts with no notification chosen, a stored one shows 301. Both values have
    // to match an option value in notificationSelect, or the select would lack the current choice.
    for (const char *name : { "onnotificationid", "offnotificationid", "escnotificationid" }) {
        row.insert(QLatin1String(name),
            trigger.subId < 0 ? QStringLiteral("-1|None")
                              : QStringLiteral("301|Email to all members of group Administrators"));
        row.insert(QLatin1String(name) + QStringLiteral("_input"), notificationSelect(name));
    }
    if (!objectLink.isEmpty())
        row.insert(QStringLiteral("objectlink"), objectLink);
    return row;
}

// The sub id -1 is what makes triggerRow write "new" and leave the notifications at None; without
// a link the row has no "objectlink" member.
QJsonObject TableEndpoint::newTriggerRow(const QString &triggerClass)
{
    return triggerRow({ -1, triggerClass, QString() });
}

// Collects the triggers of one object or, for "libtrigger", those of the first library, whatever
// id was asked for. An unknown object gives no rows. Each row has the single member "content",
// which holds the whole trigger row as an object.
QList<QJsonObject> TableEndpoint::triggerTableRows(int id, const QString &content) const
{
    QString link;
    QList<Trigger> triggers;
    if (content == QLatin1String("libtrigger")) {
        // first() must not be called on an empty list.
        if (m_data.libraries().isEmpty())
            return {};
        const Item &library = m_data.libraries().first();
        link
            = QStringLiteral("<a href=\"/library.htm?id=%1\">%2</a>").arg(library.id).arg(library.name.toHtmlEscaped());
        triggers = m_data.triggers(library.id);
    } else if (const Node *node = m_data.node(id)) {
        // The name is escaped because it becomes part of HTML. It is filled in after the id, so
        // that a "%2" inside a name is not taken for a placeholder.
        link = QStringLiteral("<a href=\"/device.htm?id=%1\">%2</a>").arg(node->id).arg(node->name.toHtmlEscaped());
        triggers = m_data.triggers(id);
    }
    QList<QJsonObject> rows;
    for (const Trigger &trigger : std::as_const(triggers))
        rows.append(QJsonObject { { QStringLiteral("content"), triggerRow(trigger, link) } });
    return rows;
}

// Gives fixed rows per kind, the same for every device; other nodes have none. A kind missing from
// the table gets an empty list from value() and so no rows. The member names go out exactly as
// written here, leading underscore included.
QList<QJsonObject> TableEndpoint::sysInfoRows(const Node &node, const QString &kind)
{
    if (node.kind != NodeKind::Device)
        return {};
    using Row = QList<QPair<const char *, QString>>;
    static const QHash<QString, QList<Row>> kinds = {
        { QStringLiteral("system"),
            { { { "_key", QStringLiteral("Operating System") }, { "_value", QStringLiteral("Debian GNU/Linux 12") } },
                { { "_key", QStringLiteral("Uptime") }, { "_value", QStringLiteral("12 d 4 h") } } } },
        { QStringLiteral("hardware"),
            { { { "_displayname", QStringLiteral("Processor") }, { "_class", QStringLiteral("CPU") },
                  { "_caption", QStringLiteral("x86_64, 8 cores") },
                  { "_*=showonhover", QStringLiteral("Family 6, model 85, 2.4 GHz") } },
                { { "_displayname", QStringLiteral("Main memory") }, { "_class", QStringLiteral("Memory") },
                    { "_caption", QStringLiteral("16 GB") } } } },
        { QStringLiteral("software"),
            { { { "_displayname", QStringLiteral("OpenSSH server") }, { "_version", QStringLiteral("9.2") } } } },
        { QStringLiteral("services"),
            { { { "_displayname", QStringLiteral("sshd") }, { "_state", QStringLiteral("running.png") },
                { "_startmode", QStringLiteral("auto") } } } },
        { QStringLiteral("processes"),
            { { { "_displayname", QStringLiteral("init") }, { "_processid", QStringLiteral("1") },
                { "_creationdate", QStringLiteral("2026-01-03 08:00:00") } } } },
        { QStringLiteral("loggedonusers"),
            { { { "_user", QStringLiteral("admin") }, { "_domain", QStringLiteral("local") } } } },
    };
    QList<QJsonObject> rows;
    for (const Row &fields : kinds.value(kind)) {
        QJsonObject row;
        for (const auto &field : fields)
            row.insert(QLatin1String(field.first), field.second);
        rows.append(row);
    }
    return rows;
}

// Lists the libraries for a negative id, otherwise the contents of one library. Each content row
// carries its path in "probegroupdevice", from the libraries' parent down to the row itself, and
// the selection at the end reads these paths.
QList<QJsonObject> TableEndpoint::libraryRows(int id) const
{
    QList<QJsonObject> rows;
    if (id < 0) {
        for (const Item &library : m_data.libraries()) {
            QJsonObject row;
            row.insert(QStringLiteral("objid"), library.id);
            row.insert(QStringLiteral("name"), library.name);
            row.insert(QStringLiteral("comments"), library.comments);
            row.insert(QStringLiteral("parentid"), -6);
            row.insert(QStringLiteral("basetype"), QStringLiteral("library"));
            rows.append(row);
        }
        return rows;
    }
    // A library shows the devices of its sensors as linked entries below one node, and beside them a folder with
    // a filter of the library's sensors that are down. Paths begin with the libraries' parent, as the servers write
    // them. Asked for a node of a library, the server lists the rows below that node.
    const int library = id >= 8000 ? id / 10 : id;
    const int librariesParent = -6;
    const int node = library * 10 + 1;
    const int folder = library * 10 + 2;
    const int filter = library * 10 + 3;
    QJsonObject nodeRow;
    nodeRow.insert(QStringLiteral("objid"), node);
    nodeRow.insert(QStringLiteral("name"), QStringLiteral("All"));
    nodeRow.insert(QStringLiteral("probegroupdevice"), QJsonArray { librariesParent, library, node });
    nodeRow.insert(QStringLiteral("basetype"), QStringLiteral("node"));
    nodeRow.insert(QStringLiteral("libkind"), QStringLiteral("node"));
    rows.append(nodeRow);
    // counts sums up the sensor states per device, and devices keeps the order in which the
    // devices were first met, because a QHash has no dependable order.
    QHash<int, Counts> counts;
    QList<int> devices;
    for (int sensor : librarySensors(library)) {
        const int device = m_data.at(sensor).parent;
        // This test has to come before counts[device], which creates the entry; after it the
        // device would pass as known and not be listed.
        if (!counts.contains(device))
            devices.append(device);
        counts[device].add(m_data.status(sensor));
    }
    for (int device : std::as_const(devices)) {
        const Counts &c = counts.value(device);
        QJsonObject row;
        row.insert(QStringLiteral("objid"), m_data.at(device).id);
        row.insert(QStringLiteral("name"), m_data.at(device).name);
        row.insert(
            QStringLiteral("probegroupdevice"), QJsonArray { librariesParent, library, node, m_data.at(device).id });
        row.insert(QStringLiteral("basetype"), QStringLiteral("device"));
        row.insert(QStringLiteral("libkind"), QStringLiteral("linked"));
        row.insert(QStringLiteral("liblinkedid"), m_data.at(device).id);
        row.insert(QStringLiteral("upsens"), c.up);
        row.insert(QStringLiteral("downsens"), c.down);
        row.insert(QStringLiteral("downacksens"), c.downAck);
        row.insert(QStringLiteral("partialdownsens"), c.partial);
        row.insert(QStringLiteral("warnsens"), c.warning);
        row.insert(QStringLiteral("pausedsens"), c.paused);
        row.insert(QStringLiteral("unusualsens"), c.unusual);
        row.insert(QStringLiteral("comments"), m_data.at(device).details().comments);
        rows.append(row);
    }
    QJsonObject folderRow;
    folderRow.insert(QStringLiteral("objid"), folder);
    folderRow.insert(QStringLiteral("name"), QStringLiteral("Filters"));
    folderRow.insert(QStringLiteral("probegroupdevice"), QJsonArray { librariesParent, library, node, folder });
    folderRow.insert(QStringLiteral("basetype"), QStringLiteral("node"));
    folderRow.insert(QStringLiteral("libkind"), QStringLiteral("node"));
    rows.append(folderRow);
    QJsonObject filterRow;
    filterRow.insert(QStringLiteral("objid"), filter);
    filterRow.insert(QStringLiteral("name"), QStringLiteral("Down"));
    filterRow.insert(QStringLiteral("probegroupdevice"), QJsonArray { librariesParent, library, node, folder, filter });
    filterRow.insert(QStringLiteral("basetype"), QString());
    filterRow.insert(QStringLiteral("libkind"), QStringLiteral("filter"));
    rows.append(filterRow);
    // Each path contains the library's id, so the search below would keep all rows anyway.
    if (id == library)
        return rows;
    QList<QJsonObject> below;
    // A row belongs to a node if the node's id is in its path. The node's own path ends with its
    // id, so it is listed as well: 8002 gives the folder and the filter, 8001 gives all rows.
    for (const QJsonObject &row : std::as_const(rows)) {
        if (row.value(QStringLiteral("probegroupdevice")).toArray().contains(id))
            below.append(row);
    }
    return below;
}

// Lists the eight latest complete periods of a toplist, newest first. The toplist has to exist and
// belong to the given sensor, otherwise there are no rows.
QList<QJsonObject> TableEndpoint::toplistIndexRows(int sensorId, int toplistId) const
{
    const QList<Item> &toplists = m_data.toplists();
    const bool known = std::any_of(toplists.cbegin(), toplists.cend(),
        [&](const Item &toplist) { return toplist.id == toplistId && toplist.sensorId == sensorId; });
    QList<QJsonObject> rows;
    if (!known)
        return rows;
    const double periodDays = 0.25;
    // A period lasts a quarter of a day. floor finds the start of the running period, and one step
    // further back is the newest complete one: 46000.6 gives 46000.5 and then 46000.25, the period
    // from 06:00 to 12:00.
    const double newestStart = std::floor(m_data.now() / periodDays) * periodDays - periodDays;
    for (int i = 0; i < 8; ++i) {
        const double start = newestStart - i * periodDays;
        // Raw dates count days from 1899-12-30. 25569 is that count for 1970-01-01, and a day has
        // 86400000 milliseconds.
        const QDateTime from
            = QDateTime::fromMSecsSinceEpoch(qint64(std::llround((start - 25569.0) * 86400000.0)), Qt::UTC);
        QJsonObject period;
        // Toplist 2 and period 3 give 1203. The numbers of two toplists stay apart as long as no
        // more than 100 periods are listed.
        period.insert(QStringLiteral("topnumber"), 1000 + toplistId * 100 + i);
        period.insert(QStringLiteral("date"), from.date().toString(Qt::ISODate));
        period.insert(QStringLiteral("start"), from.time().toString(QStringLiteral("HH:mm")));
        // The six hours repeat periodDays and have to be changed together with it.
        period.insert(QStringLiteral("stop"), from.addSecs(6 * 3600).time().toString(QStringLiteral("HH:mm")));
        rows.append(QJsonObject { { QStringLiteral("datetime"), period }, { QStringLiteral("datetime_raw"), start } });
    }
    return rows;
}

// Maps a content name to a table that the caller then owns, or returns null for an unknown name,
// which handle answers with a 400. Without a readable id, id is 0 and hasId false; contents that
// must tell this from object 0 pass on -1.
std::unique_ptr<TableSource> TableEndpoint::source(const QString &content, const HttpRequest &request) const
{
    bool hasId = false;
    const int id = request.item(QStringLiteral("id")).toInt(&hasId);
    const bool write = m_user.mayWrite();
    auto nodes = [&](const QVector<int> &indexes) {
        return std::make_unique<NodeTableSource>(m_data, indexes, write, m_zoneOffset);
    };
    auto objects = [](const QList<QJsonObject> &rows) { return std::make_unique<ObjectRowsSource>(rows); };

    if (content == QLatin1String("sensors") || content == QLatin1String("sensorxref")) {
        // Without an id the scope is the tree from object 0. "sensorxref" takes every node in it,
        // containers included, "sensors" only the sensors.
        const QVector<int> scope = subtree(hasId ? id : 0);
        if (content == QLatin1String("sensorxref"))
            return nodes(scope);
        QVector<int> sensors;
        for (int index : scope) {
            if (m_data.at(index).kind == NodeKind::Sensor)
                sensors.append(index);
        }
        return nodes(sensors);
    }
    if (content == QLatin1String("multiobj")) {
        QVector<int> indexes;
        // The rows follow the order of the ids asked for. An id given twice gives two rows, and
        // ids of unknown objects are dropped.
        for (const QString &text : request.item(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int index = m_data.indexOf(text.toInt());
            if (index >= 0)
                indexes.append(index);
        }
        return nodes(indexes);
    }
    if (content == QLatin1String("libobjects")) {
        // A filter row of a library lists the library's sensors that are down.
        if (id >= 8000 && id % 10 == 3) {
            QVector<int> down;
            for (int sensor : librarySensors(id / 10)) {
                if (m_data.status(sensor) == Status::Down)
                    down.append(sensor);
            }
            return nodes(down);
        }
        return nodes(librarySensors(id));
    }
    if (content == QLatin1String("reportsensors")) {
        // "@tag(a,b)" keeps the sensors that carry one of the tags.
        const QString filter = request.item(QStringLiteral("filter_tags"));
        const bool filtered = filter.startsWith(QLatin1String("@tag(")) && filter.endsWith(QLatin1Char(')'));
        // 5 is the length of "@tag(", and 6 adds the closing bracket: "@tag(a,b)" has 9
        // characters, so mid(5, 3) gives "a,b". Without such a filter the list is meaningless, and
        // filtered keeps it from being used.
        const QStringList wanted = filter.mid(5, filter.size() - 6).split(QLatin1Char(','));
        QVector<int> sensors;
        for (int index : m_data.treeOrder()) {
            const Node &node = m_data.at(index);
            if (node.kind != NodeKind::Sensor)
                continue;
            const QStringList tags = node.tags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!filtered || std::any_of(tags.cbegin(), tags.cend(), [&wanted](const QString &tag) {
                    return wanted.contains(tag);
                }))
                sensors.append(index);
        }
        return nodes(sensors);
    }
    // A missing id goes on as index -1, and indexOf also answers an unknown id with a negative
    // index, so the source has to accept one. The same holds for "values".
    if (content == QLatin1String("channels"))
        return std::make_unique<ChannelTableSource>(m_data, hasId ? m_data.indexOf(id) : -1);
    if (content == QLatin1String("values")) {
        const int index = hasId ? m_data.indexOf(id) : -1;
        return std::make_unique<ValueTableSource>(m_data, index, m_zoneOffset);
    }
    // -1 asks logRows for the entries of all objects.
    if (content == QLatin1String("messages"))
        return objects(logRows(hasId ? id : -1, false));
    if (content == QLatin1String("history"))
        return objects(logRows(hasId ? id : -1, true));
    if (content == QLatin1String("tickets"))
        return objects(ticketRows());
    if (content == QLatin1String("ticketdata"))
        return objects(ticketHistoryRows(id));
    if (content == QLatin1String("users"))
        return objects(userRows());
    if (content == QLatin1String("udpmessage"))
        return objects(udpMessageRows(id, request.item(QStringLiteral("udptype")) == QLatin1String("syslog")));
    if (content == QLatin1String("library"))
        return objects(libraryRows(hasId ? id : -1));
    if (content == QLatin1String("triggers") || content == QLatin1String("libtrigger"))
        return objects(triggerTableRows(id, content));
    if (content == QLatin1String("sysinfo")) {
        const Node *node = m_data.node(id);
        const QString category = request.item(QStringLiteral("category"));
        // A kind whose retrieval failed has no rows to give.
        if (!node || node->details().sysInfoErrors.contains(category))
            return objects({});
        return objects(sysInfoRows(*node, category));
    }
    // Turns a list of items into rows. With byParent the requested id limits the list to the items
    // of one parent. Only the stored reports ask for this, and without an id they are listed in
    // full too.
    auto items = [&](const QList<Item> &list, bool byParent) {
        QList<QJsonObject> rows;
        for (const Item &item : list) {
            if (byParent && hasId && item.parentId != id)
                continue;
            QJsonObject row;
            row.insert(QStringLiteral("objid"), item.id);
            if (item.link.isEmpty()) {
                row.insert(QStringLiteral("name"), item.name);
            } else {
                // Stored files: the name as a link to the file, and the plain name beside it.
                row.insert(QStringLiteral("name"),
                    QStringLiteral("<a href=\"%1\">%2</a>").arg(item.link.toHtmlEscaped(), item.name.toHtmlEscaped()));
                row.insert(QStringLiteral("name_raw"), item.name);
            }
            row.insert(QStringLiteral("comments"), item.comments);
            // Optional members are left out rather than written empty: "sensor" for a negative
            // sensor id, and date and size together for an item without a time.
            if (item.sensorId >= 0)
                row.insert(QStringLiteral("sensor"), item.sensorId);
            if (item.time > 0) {
                row = TableEndpointInternal::textPair(
                    row, "datetime", formatDateTime(item.time, m_zoneOffset), item.time);
                row = TableEndpointInternal::textPair(
                    row, "size", QStringLiteral("%1 KB").arg(item.size / 1024), double(item.size));
            }
            rows.append(row);
        }
        return objects(rows);
    };
    if (content == QLatin1String("maps"))
        return items(m_data.maps(), false);
    if (content == QLatin1String("reports"))
        return items(m_data.reports(), false);
    if (content == QLatin1String("storedreports"))
        return items(m_data.storedReports(), true);
    if (content == QLatin1String("toplists"))
        return items(m_data.toplists(), false);
    if (content == QLatin1String("topidx"))
        return objects(toplistIndexRows(id, request.item(QStringLiteral("subid")).toInt()));
    return nullptr;
}

// Returns the numbers of the rows that pass the filters, in sorted order, and leaves the table as
// it is. The length of the result is the total that writeRows reports before it cuts out a page.
QVector<int> TableEndpoint::selectRows(const TableSource &table, const HttpRequest &request)
{
    using namespace TableEndpointInternal;
    QList<Filter> filters;
    QHash<QString, int> filterIndex;
    for (const auto &item : request.query + request.form) {
        if (!item.first.startsWith(QLatin1String("filter_")))
            continue;
        // A tag list picks the rows before this (the report sensors): it is no value to compare.
        if (item.first == QLatin1String("filter_tags") && item.second.startsWith(QLatin1String("@tag(")))
            continue;
        // 7 is the length of "filter_". Both date bounds test the column "datetime", and
        // "filter_status_raw" tests the same column as "filter_status".
        QString column = item.first.mid(7);
        const bool dateBound = column == QLatin1String("dstart") || column == QLatin1String("dend");
        const bool from = column == QLatin1String("dstart");
        if (dateBound)
            column = QStringLiteral("datetime");
        else if (column.endsWith(QLatin1String("_raw")))
            column.chop(4);
        // Values are gathered under the full item name and not under the column: "filter_dstart"
        // and "filter_dend" stay two filters that must both hold, while a repeated "filter_status"
        // adds an alternative to one filter.
        const QString key = item.first;
        if (!filterIndex.contains(key)) {
            // The position has to be noted before the append, while size() is still the index the
            // new filter will get.
            filterIndex.insert(key, filters.size());
            filters.append(Filter { table.columnId(column), {} });
        }
        // A bracketed list ("[12,345]") matches any of its values, as repeating the filter does.
        const bool list = item.second.startsWith(QLatin1Char('[')) && item.second.endsWith(QLatin1Char(']'));
        const QStringList values
            = list ? item.second.mid(1, item.second.size() - 2).split(QLatin1Char(',')) : QStringList { item.second };
        for (const QString &value : values)
            filters[filterIndex.value(key)].append(readFilterValue(value, dateBound, from));
    }

    QVector<int> rows;
    rows.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        if (passes(table, row, filters))
            rows.append(row);
    }

    QString sortBy = request.item(QStringLiteral("sortby"));
    bool descending = sortBy.startsWith(QLatin1Char('-'));
    if (descending)
        sortBy.remove(0, 1);
    // Like the servers, these two read their plain key as highest priority and longest down first.
    if (sortBy == QLatin1String("priority") || sortBy == QLatin1String("downtimesince"))
        descending = !descending;
    // With the reversal above, "priority" sorts descending and "-priority" ascending. A column the
    // table does not know leaves the rows in table order.
    const int sortColumn = sortBy.isEmpty() ? -1 : table.columnId(sortBy);
    if (sortColumn >= 0) {
        // Each key is fetched once per row here; inside the comparison it would be fetched again
        // for each pair compared.
        QVector<QPair<QVariant, int>> keyed;
        keyed.reserve(rows.size());
        for (int row : std::as_const(rows))
            keyed.append({ table.key(row, sortColumn), row });
        // Rows with equal keys keep their table order in both directions. Both comparisons are
        // strict, as std::stable_sort requires; negating the ascending one would put equal keys
        // before each other.
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto &a, const auto &b) {
            const int order = compareKeys(a.first, b.first);
            return descending ? order > 0 : order < 0;
        });
        for (int i = 0; i < keyed.size(); ++i)
            rows[i] = keyed.at(i).second;
    }
    return rows;
}

// Writes "treesize" and the array of rows into an object that the caller has opened and will
// close. Of 120 selected rows, start 50 and count 100 write rows 50 to 119, while "treesize" stays
// 120, so a client can tell how much there is to page through.
void TableEndpoint::writeRows(JsonWriter &w, const TableSource &table, const QVector<int> &rows,
    const HttpRequest &request, const QString &arrayName)
{
    using namespace TableEndpointInternal;
    const int start = std::max(0, request.item(QStringLiteral("start")).toInt());
    const QString countText = request.item(QStringLiteral("count"));
    // No count or "*" means all rows. A text that is no number reads as 0 and gives an empty
    // array, as does a negative count.
    const int count
        = countText.isEmpty() || countText == QLatin1String("*") ? int(rows.size()) : std::max(0, countText.toInt());
    const QList<TableColumn> columns = parseColumns(request.item(QStringLiteral("columns")), table);
    w.key("treesize");
    w.value(int(rows.size()));
    w.key(arrayName);
    w.beginArray();
    // Added in 64 bits, because start and count may each be near the limit of an int. A start past
    // the last row leaves the array empty.
    const int end = int(std::min<qint64>(rows.size(), qint64(start) + count));
    for (int i = start; i < end; ++i) {
        w.beginObject();
        for (const TableColumn &column : columns) {
            // A column the table does not know is missing from the row; it is neither an error nor
            // an empty member.
            if (column.id >= 0)
                table.write(w, rows.at(i), column);
        }
        w.endObject();
    }
    w.endArray();
}

// Runs one table request from source through selection to writing. The array of rows gets the
// content's name as its key.
HttpResponse TableEndpoint::handle(const HttpRequest &request) const
{
    const QString content = request.item(QStringLiteral("content"));
    const std::unique_ptr<TableSource> table = source(content, request);
    if (!table)
        return HttpResponse::error(400, QStringLiteral("The content \"%1\" is not known.").arg(content));
    const QVector<int> rows = selectRows(*table, request);
    // The argument is 1200 per selected row plus 256, so 1000 rows give 1200256, even if only a
    // page of them is written. It is worked out in 64 bits and capped at 512 MiB, which keeps the
    // cast to int in range.
    JsonWriter w(int(std::min<qint64>(qint64(rows.size()) * 1200 + 256, 512 * 1024 * 1024)));
    w.beginObject();
    w.key("vrax-version");
    w.value(m_settings.version);
    writeRows(w, *table, rows, request, content);
    w.endObject();
    return HttpResponse::json(w.take());
}

// Finds nodes of one kind whose name contains the text, ignoring case, in tree order. The node at
// index 0 is left out. An empty text is contained in every name and so finds all the others of
// that kind.
QVector<int> TableEndpoint::nodesNamed(const QString &text, NodeKind kind) const
{
    QVector<int> found;
    for (int index : m_data.treeOrder()) {
        const Node &n = m_data.at(index);
        if (index > 0 && n.kind == kind && n.name.contains(text, Qt::CaseInsensitive))
            found.append(index);
    }
    return found;
}

// Searches the finished rows, so the hits can be written as they are. It reads the raw message,
// because the display text has markup around an escaped subject.
QList<QJsonObject> TableEndpoint::ticketsNamed(const QString &text) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &row : ticketRows()) {
        if (row.value(QStringLiteral("message_raw")).toString().contains(text, Qt::CaseInsensitive))
            found.append(row);
    }
    return found;
}

// Searches one kind of object; the request's filters, sorting and paging apply to the hits as they
// do in handle. An unknown type is answered with an empty "multiobj" array and no error.
HttpResponse TableEndpoint::search(const HttpRequest &request) const
{
    // The search text travels encoded twice; the request parser took off one layer.
    const QString text = QUrl::fromPercentEncoding(request.item(QStringLiteral("searchtext")).toUtf8());
    const QString type = request.item(QStringLiteral("searchtype"));
    JsonWriter w;
    w.beginObject();
    w.key("vrax-version");
    w.value(m_settings.version);
    if (type == QLatin1String("ticket")) {
        const ObjectRowsSource tickets(ticketsNamed(text));
        writeRows(w, tickets, selectRows(tickets, request), request, QStringLiteral("tickets"));
    } else {
        static const QHash<QString, NodeKind> kinds
            = { { QStringLiteral("probenode"), NodeKind::Probe }, { QStringLiteral("group"), NodeKind::Group },
                  { QStringLiteral("device"), NodeKind::Device }, { QStringLiteral("sensor"), NodeKind::Sensor } };
        // contains has to be asked first: for an unknown type value() would return a default
        // NodeKind, and the search would list nodes of a kind nobody asked for.
        const NodeTableSource nodes(m_data, kinds.contains(type) ? nodesNamed(text, kinds.value(type)) : QVector<int>(),
            m_user.mayWrite(), m_zoneOffset);
        writeRows(w, nodes, selectRows(nodes, request), request, QStringLiteral("multiobj"));
    }
    w.endObject();
    return HttpResponse::json(w.take());
}

// Searches all kinds at once and writes one member per section, each an object with its own
// "treesize" and rows. Columns, filters, sorting and paging apply to each section by itself, so a
// count of 10 allows ten hits in each. A section without hits is still written.
HttpResponse TableEndpoint::searchAll(const HttpRequest &request) const
{
    // Takes off the second layer of encoding, as search does: "a%2520b" arrives here as "a%20b"
    // and becomes "a b".
    const QString text = QUrl::fromPercentEncoding(request.item(QStringLiteral("searchtext")).toUtf8());
    JsonWriter w;
    w.beginObject();
    w.key("vrax-version");
    w.value(m_settings.version);
    const QList<QPair<const char *, NodeKind>> sections = { { "probenodes", NodeKind::Probe },
        { "groups", NodeKind::Group }, { "devices", NodeKind::Device }, { "sensors", NodeKind::Sensor } };
    for (const auto &[name, kind] : sections) {
        const NodeTableSource nodes(m_data, nodesNamed(text, kind), m_user.mayWrite(), m_zoneOffset);
        w.key(name);
        w.beginObject();
        writeRows(w, nodes, selectRows(nodes, request), request, QStringLiteral("multiobj"));
        w.endObject();
    }
    // The pointers lead to the lists inside the data set, which avoids copying them; they are used
    // only during this call.
    const QList<QPair<const char *, const QList<Item> *>> itemSections
        = { { "maps", &m_data.maps() }, { "libraries", &m_data.libraries() }, { "reports", &m_data.reports() } };
    for (const auto &[name, list] : itemSections) {
        QList<QJsonObject> rows;
        for (const Item &item : *list) {
            // These hits carry nothing but id and name, unlike the item rows that source builds.
            if (item.name.contains(text, Qt::CaseInsensitive))
                rows.append(
                    QJsonObject { { QStringLiteral("objid"), item.id }, { QStringLiteral("name"), item.name } });
        }
        const ObjectRowsSource source(rows);
        w.key(name);
        w.beginObject();
        writeRows(w, source, selectRows(source, request), request, QStringLiteral("multiobj"));
        w.endObject();
    }
    const ObjectRowsSource tickets(ticketsNamed(text));
    w.key("tickets");
    w.beginObject();
    writeRows(w, tickets, selectRows(tickets, request), request, QStringLiteral("tickets"));
    w.endObject();
    w.endObject();
    return HttpResponse::json(w.take());
}

} // namespace VraxSim
