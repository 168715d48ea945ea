/*
 * Supplies the rows of three kinds of table: objects of the tree, channels, and the past values of
 * a sensor. Each source turns a column name into a number with columnId(), and that number then
 * selects the case in write(), which emits a cell as JSON members, and in key(), which gives the
 * cell as one bare value. The numbers are private to their source, so an id from one means
 * something else in another. Times are held as fractional days and become text through the two
 * format functions, which the sources share.
 */
#include "NodeTableSource.h"

#include <QHash>
#include <cmath>

namespace VraxSim {

namespace NodeTableSourceInternal {

// Ids of the object table's columns, which tie the names in nodeColumns() to the cases of write()
// and key(). A new column needs an entry in the first two; without a case in write() it adds no
// member to the row.
enum Column {
    ObjId,
    Name,
    ParentId,
    Probe,
    Group,
    Device,
    SensorName,
    StatusColumn,
    Message,
    Priority,
    Favorite,
    Interval,
    Type,
    LastCheck,
    LastUp,
    LastDown,
    LastValue,
    Uptime,
    Downtime,
    UptimeTime,
    DowntimeTime,
    DowntimeSince,
    ProbeGroupDevice,
    Host,
    Location,
    Icon,
    BaseType,
    Info,
    Dependency,
    Access,
    Notifiesx,
    Condition,
    Comments,
    UpSens,
    PartialDownSens,
    DownAckSens,
    DownSens,
    WarnSens,
    PausedSens,
    UnusualSens,
    UndefinedSens,
    TotalSens,
    Tags,
    Position,
    Minimum,
    Maximum,
    DeviceId,
    Active,
};

// Built on the first call and shared by all sources afterwards. The lookup is case-sensitive, so
// names match in lower case only.
const QHash<QString, int> &nodeColumns()
{
    static const QHash<QString, int> columns = {
        { QStringLiteral("objid"), ObjId },
        { QStringLiteral("name"), Name },
        { QStringLiteral("parentid"), ParentId },
        { QStringLiteral("probe"), Probe },
        { QStringLiteral("group"), Group },
        { QStringLiteral("device"), Device },
        { QStringLiteral("sensor"), SensorName },
        { QStringLiteral("status"), StatusColumn },
        { QStringLiteral("message"), Message },
        { QStringLiteral("priority"), Priority },
        { QStringLiteral("favorite"), Favorite },
        { QStringLiteral("interval"), Interval },
        { QStringLiteral("type"), Type },
        { QStringLiteral("lastcheck"), LastCheck },
        { QStringLiteral("lastup"), LastUp },
        { QStringLiteral("lastdown"), LastDown },
        { QStringLiteral("lastvalue"), LastValue },
        { QStringLiteral("uptime"), Uptime },
        { QStringLiteral("downtime"), Downtime },
        { QStringLiteral("uptimetime"), UptimeTime },
        { QStringLiteral("downtimetime"), DowntimeTime },
        { QStringLiteral("downtimesince"), DowntimeSince },
        { QStringLiteral("probegroupdevice"), ProbeGroupDevice },
        { QStringLiteral("host"), Host },
        { QStringLiteral("location"), Location },
        { QStringLiteral("icon"), Icon },
        { QStringLiteral("basetype"), BaseType },
        { QStringLiteral("info"), Info },
        { QStringLiteral("dependency"), Dependency },
        { QStringLiteral("access"), Access },
        { QStringLiteral("notifiesx"), Notifiesx },
        { QStringLiteral("condition"), Condition },
        { QStringLiteral("comments"), Comments },
        { QStringLiteral("upsens"), UpSens },
        { QStringLiteral("partialdownsens"), PartialDownSens },
        { QStringLiteral("downacksens"), DownAckSens },
        { QStringLiteral("downsens"), DownSens },
        { QStringLiteral("warnsens"), WarnSens },
        { QStringLiteral("pausedsens"), PausedSens },
        { QStringLiteral("unusualsens"), UnusualSens },
        { QStringLiteral("undefinedsens"), UndefinedSens },
        { QStringLiteral("totalsens"), TotalSens },
        { QStringLiteral("tags"), Tags },
        { QStringLiteral("position"), Position },
        { QStringLiteral("minimum"), Minimum },
        { QStringLiteral("maximum"), Maximum },
        { QStringLiteral("deviceid"), DeviceId },
        { QStringLiteral("active"), Active },
    };
    return columns;
}

const char *baseTypeName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Probe:
        return "probe";
    case NodeKind::Group:
        return "group";
    case NodeKind::Device:
        return "device";
    case NodeKind::Sensor:
        return "sensor";
    }
    return "";
}

// Differs from baseTypeName() for probes alone, which are "probenode" here and "probe" there.
const char *kindTypeName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Probe:
        return "probenode";
    case NodeKind::Group:
        return "group";
    case NodeKind::Device:
        return "device";
    case NodeKind::Sensor:
        return "sensor";
    }
    return "";
}

// Writes a cell as two members, the display text and the raw value. A column in TextRaw form
// carries the raw value in both. The keys come ready-made from the column, so they are not escaped
// again for every row.
void writePair(JsonWriter &w, const TableColumn &c, const QString &display, const QString &raw)
{
    w.formedKey(c.key);
    w.value(c.representation == TableColumn::TextRaw ? raw : display);
    w.formedKey(c.rawKey);
    w.value(raw);
}

// Keeps the raw value a JSON number. A priority of 3 gives "***" and 3, or 3 and 3 in TextRaw
// form.
void writePair(JsonWriter &w, const TableColumn &c, const QString &display, double raw)
{
    w.formedKey(c.key);
    if (c.representation == TableColumn::TextRaw)
        w.value(raw);
    else
        w.value(display);
    w.formedKey(c.rawKey);
    w.value(raw);
}

// For columns that have no raw member.
void writeDisplay(JsonWriter &w, const TableColumn &c, const QString &display)
{
    w.formedKey(c.key);
    w.value(display);
}

void writeNumber(JsonWriter &w, const TableColumn &c, double number)
{
    w.formedKey(c.key);
    w.value(number);
    w.formedKey(c.rawKey);
    w.value(number);
}

// Puts the age of a moment behind its date. A raw time of 0 or less stands for "did not happen"
// and gives a dash. Both times count days, so a difference of 0.5 becomes 43200 seconds and reads
// "12 h 0 m ago". The zone offset shifts the date text but not the age.
QString timeText(double raw, double now, int zoneOffset)
{
    if (raw <= 0)
        return QStringLiteral("-");
    const qint64 ago = qint64(std::llround((now - raw) * 86400));
    return formatDateTime(raw, zoneOffset) + QLatin1String(" <span class=\"timeago\">[") + formatDuration(ago)
        + QLatin1String(" ago]</span>");
}

} // namespace NodeTableSourceInternal

// The raw time counts days, with 25569 falling on 1970-01-01, and the offset is in seconds. For
// 25569.5 and an offset of 3600 the sum is 46,800,000 ms, which gives 1970-01-01 13:00:00.
QString formatDateTime(double raw, int zoneOffset)
{
    // Written by hand: a table of 100,000 sensors holds 300,000 such texts, and QDateTime::toString is slow.
    const qint64 msecs = qint64(std::llround((raw - 25569.0) * 86400000.0)) + qint64(zoneOffset) * 1000;
    // Integer division cuts towards zero, so negative values are shifted first to round down. One
    // millisecond before 1970 gives second -1 and day -1, which leaves 86399 as the second of the
    // day: 23:59:59 on 1969-12-31. Without the shift the time of day could turn negative.
    const qint64 seconds = msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000;
    const qint64 days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int ofDay = int(seconds - days * 86400);
    const QDate date = QDate(1970, 1, 1).addDays(days);
    char text[40];
    qsnprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(), ofDay / 3600,
        ofDay % 3600 / 60, ofDay % 60);
    return QString::fromLatin1(text);
}

// Shows at most two units and drops the rest without rounding: 59 gives "59 s", 3700 gives "1 h 1
// m" and 90061 gives "1 d 1 h". A negative duration falls into the first case and keeps its sign.
QString formatDuration(qint64 seconds)
{
    char text[40];
    if (seconds < 60)
        qsnprintf(text, sizeof text, "%lld s", seconds);
    else if (seconds < 3600)
        qsnprintf(text, sizeof text, "%lld m %lld s", seconds / 60, seconds % 60);
    else if (seconds < 86400)
        qsnprintf(text, sizeof text, "%lld h %lld m", seconds / 3600, seconds % 3600 / 60);
    else
        qsnprintf(text, sizeof text, "%lld d %lld h", seconds / 86400, seconds % 86400 / 3600);
    return QString::fromLatin1(text);
}

NodeTableSource::NodeTableSource(const DataSet &data, const QVector<int> &indexes, bool writeAccess, int zoneOffset)
    : m_data(data)
    , m_indexes(indexes)
    , m_writeAccess(writeAccess)
    , m_zoneOffset(zoneOffset)
{ }

// Gives -1 for an unknown name, an id that no case of write() or key() has.
int NodeTableSource::columnId(const QString &name) const
{
    using namespace NodeTableSourceInternal;
    return nodeColumns().value(name, -1);
}

// Empty when the node has no ancestor of that kind.
QString NodeTableSource::ancestorName(int index, NodeKind kind) const
{
    const int ancestor = m_data.ancestorOfKind(index, kind);
    return ancestor < 0 ? QString() : m_data.at(ancestor).name;
}

// Finds the nearest group or probe, beginning with the node itself: a group gives its own name,
// and a device directly below a probe gives the probe's. The walk ends before node 0 and at the
// negative parent of a node without one, so the name of node 0 is never given.
QString NodeTableSource::groupName(int index) const
{
    for (int i = index; i > 0; i = m_data.at(i).parent) {
        const NodeKind kind = m_data.at(i).kind;
        if (kind == NodeKind::Group || kind == NodeKind::Probe)
            return m_data.at(i).name;
    }
    return QString();
}

// Writes one channel as an object, for the info column of both the object table and the channel
// table. With sensorRow the entry carries the sensor's id, name and priority, while the values
// still come from the given channel.
void NodeTableSource::writeChannel(JsonWriter &w, const DataSet &data, int sensorIndex, int channelId, bool sensorRow)
{
    const Node &sensor = data.at(sensorIndex);
    const SensorType &type = DataSet::sensorTypes().at(sensor.typeIndex);
    const int status = data.status(sensorIndex);
    const double value = data.channelValue(sensorIndex, channelId, 0);
    double average = 0;
    // Mean of steps 0 to 9, where step 0 is also the value shown as the last one. Dividing each
    // addend by 10 leaves a finished mean after the loop.
    for (int step = 0; step < 10; ++step)
        average += data.channelValue(sensorIndex, channelId, step) / 10;
    w.beginObject();
    // A sensor row's entry stands for the whole sensor: the client opens the sensor by this id.
    w.key("id");
    w.value(sensorRow ? sensor.id : channelId);
    w.key("name");
    w.value(sensorRow ? sensor.name : data.channelName(sensorIndex, channelId));
    w.key("status");
    w.value(status);
    if (sensorRow) {
        w.key("sensorprio");
        w.value(sensor.priority);
    }
    w.key("primary");
    w.value(channelId == sensor.primaryChannel);
    // A paused or unknown sensor has no current value: the text says so, and the raw member is
    // left out rather than written as 0.
    const bool hasValue = status != Status::Unknown && !Status::isPaused(status);
    w.key("lastvalue");
    w.value(hasValue ? formatValue(value, type.unit) : QStringLiteral("No data"));
    if (hasValue) {
        w.key("lastvalueraw");
        w.value(value);
    }
    w.key("graphmin");
    w.value(formatValue(type.minimum, type.unit));
    w.key("graphminraw");
    w.value(type.minimum);
    w.key("graphmax");
    w.value(formatValue(type.maximum, type.unit));
    w.key("graphmaxraw");
    w.value(type.maximum);
    w.key("limitmode");
    w.value(1);
    w.key("limitmaxwarning");
    // The limits follow from the range of the sensor type. A maximum of 100 puts the warning at 80
    // and the error at 95.
    w.value(type.maximum * 0.8);
    w.key("limitmaxerror");
    w.value(type.maximum * 0.95);
    w.key("alltimeminimum");
    w.value(formatValue(type.minimum, type.unit));
    w.key("alltimemaximum");
    w.value(formatValue(type.maximum, type.unit));
    w.key("average");
    // Rounds to one decimal, 12.34 to 12.3, in the same way for the text and the raw number, so
    // that the two agree.
    w.value(formatValue(std::round(average * 10) / 10, type.unit));
    w.key("averageraw");
    w.value(std::round(average * 10) / 10);
    w.endObject();
}

// Writes the cell of one row and column. The row is a position in m_indexes, which leads to the
// node's index in the data set; parents and ancestors are such indexes too and must be turned into
// ids before they go into a reply.
void NodeTableSource::write(JsonWriter &w, int row, const TableColumn &c) const
{
    using namespace NodeTableSourceInternal;
    const int index = m_indexes.at(row);
    const Node &n = m_data.at(index);
    const bool sensor = n.kind == NodeKind::Sensor;
    // Looked up for nodes of every kind, so typeIndex must be a valid position on probes, groups
    // and devices as well.
    const SensorType &type = DataSet::sensorTypes().at(n.typeIndex);
    const int status = m_data.status(index);
    const double now = m_data.now();
    switch (c.id) {
    case ObjId:
        writeNumber(w, c, n.id);
        break;
    case Name:
        writeDisplay(w, c, n.name);
        break;
    case ParentId:
        // The parent's index becomes its id here; a node without a parent reports -1.
        writeNumber(w, c, n.parent < 0 ? -1 : m_data.at(n.parent).id);
        break;
    case Probe:
        writePair(w, c, ancestorName(index, NodeKind::Probe), ancestorName(index, NodeKind::Probe));
        break;
    case Group:
        writePair(w, c, groupName(index), groupName(index));
        break;
    case Device:
        writePair(w, c, ancestorName(index, NodeKind::Device), ancestorName(index, NodeKind::Device));
        break;
    case SensorName:
        writePair(w, c, sensor ? n.name : QString(), sensor ? n.name : QString());
        break;
    case StatusColumn:
        writePair(w, c, Status::text(status), double(status));
        break;
    case Message: {
        QString message = m_data.message(index);
        // The pause is tested first and replaces the message entirely: with the user's text if the
        // node was paused itself, otherwise with a fixed one. An acknowledged node keeps its own
        // message when the acknowledgement came without text.
        if (Status::isPaused(status))
            message = n.pausedByUser ? n.details().pauseMessage : QStringLiteral("Paused by parent");
        else if (status == Status::DownAcknowledged && !n.details().ackMessage.isEmpty())
            message = QStringLiteral("Acknowledged: %1").arg(n.details().ackMessage);
        // The display member is HTML, so the message is escaped there; the raw member holds it as
        // plain text.
        writePair(w, c, QStringLiteral("<div class=\"status\">%1</div>").arg(message.toHtmlEscaped()), message);
        break;
    }
    case Priority:
        writePair(w, c, QString(n.priority, QLatin1Char('*')), double(n.priority));
        break;
    case Favorite:
        writePair(
            w, c, n.favorite ? QStringLiteral("<span class=\"favorite\"></span>") : QString(), n.favorite ? 1.0 : 0.0);
        break;
    case Interval:
        writePair(w, c, formatDuration(n.interval), double(n.interval));
        break;
    case Type:
        if (sensor)
            writePair(w, c, QLatin1String(type.name), QLatin1String(type.id));
        else
            writePair(w, c, QLatin1String(kindTypeName(n.kind)), QLatin1String(kindTypeName(n.kind)));
        break;
    case LastCheck:
    case LastUp:
    case LastDown: {
        const double raw = c.id == LastCheck ? n.lastCheck : (c.id == LastUp ? n.lastUp : n.lastDown);
        // Only sensors are checked, so other nodes get an empty text and no raw member at all.
        if (sensor)
            writePair(w, c, timeText(raw, now, m_zoneOffset), raw);
        else
            writeDisplay(w, c, QString());
        break;
    }
    case LastValue: {
        const bool hasValue = sensor && status != Status::Unknown && !Status::isPaused(status);
        if (hasValue)
            writePair(w, c, formatValue(n.lastValue, type.unit), n.lastValue);
        else
            writePair(w, c, QStringLiteral("-"), QString());
        break;
    }
    case Uptime:
        writePair(w, c, QStringLiteral("%1 %").arg(n.uptimePercent, 0, 'f', 4), n.uptimePercent);
        break;
    case Downtime:
        writePair(w, c, QStringLiteral("%1 %").arg(100 - n.uptimePercent, 0, 'f', 4), 100 - n.uptimePercent);
        break;
    case UptimeTime: {
        // Takes the percentage of a fixed span of 30 days, 2,592,000 seconds. An uptime of 99.5
        // gives 2,579,040 seconds, shown as "29 d 20 h"; the matching downtime is 12,960 seconds,
        // "3 h 36 m".
        const qint64 seconds = qint64(30 * 86400 * n.uptimePercent / 100);
        writePair(w, c, formatDuration(seconds), double(seconds));
        break;
    }
    case DowntimeTime: {
        const qint64 seconds = qint64(30 * 86400 * (100 - n.uptimePercent) / 100);
        writePair(w, c, formatDuration(seconds), double(seconds));
        break;
    }
    case DowntimeSince: {
        // All three down states count, also a partial or acknowledged one. A node in any other
        // state gets an empty text and a raw 0, whatever its lastDown says. A lastDown a quarter
        // of a day ago gives 21,600 seconds, "6 h 0 m".
        const bool down = status == Status::Down || status == Status::DownPartial || status == Status::DownAcknowledged;
        const qint64 seconds = down ? qint64(std::llround((now - n.lastDown) * 86400)) : 0;
        writePair(w, c, down ? formatDuration(seconds) : QString(), double(seconds));
        break;
    }
    case ProbeGroupDevice: {
        const QVector<int> path = m_data.pathIds(index);
        // The tree form is a single array member with the ids of the path. The table form joins
        // names and takes the tree rank as its raw number, the same number that key() gives.
        if (c.representation == TableColumn::TreeJson) {
            w.key(c.name);
            w.beginArray();
            for (int id : path)
                w.value(id);
            w.endArray();
        } else {
            QStringList names;
            // Climbs from the node upwards and prepends, so the outermost name comes first. Node 0
            // is left out.
            for (int i = index; i > 0; i = m_data.at(i).parent)
                names.prepend(m_data.at(i).name);
            writePair(w, c, names.join(QLatin1String(" > ")), double(m_data.treeRank(index)));
        }
        break;
    }
    case Host:
        writePair(w, c, n.details().host, n.details().host);
        break;
    case Location:
        writePair(w, c, n.details().location, n.details().location);
        break;
    case Icon:
        writePair(w, c, n.details().icon, n.details().icon);
        break;
    case BaseType:
        writeDisplay(w, c, QLatin1String(baseTypeName(n.kind)));
        break;
    case Info:
        if (c.representation == TableColumn::TreeJson) {
            w.key(c.name);
            w.beginObject();
            w.key("data");
            w.beginArray();
            // A sensor gives one entry, made from its primary channel. Other nodes keep the empty
            // array, so the shape of the member is the same in every row.
            if (sensor)
                writeChannel(w, m_data, index, n.primaryChannel, true);
            w.endArray();
            w.endObject();
        } else {
            // The table form lists the flags that are set, separated by blanks: a fixed and
            // disconnected node gives "fixed disconnected".
            QStringList flags;
            if (n.fixed)
                flags << QStringLiteral("fixed");
            if (n.autoDiscoverable)
                flags << QStringLiteral("isautodiscoverable");
            if (n.disconnected)
                flags << QStringLiteral("disconnected");
            if (n.unapproved)
                flags << QStringLiteral("unapproved");
            writePair(w, c, flags.join(QLatin1Char(' ')), flags.join(QLatin1Char(' ')));
        }
        break;
    case Dependency:
        if (c.representation == TableColumn::TreeJson) {
            w.key(c.name);
            w.beginObject();
            // Leaves the object empty for node 0 and for its direct children, whose parent index
            // is 0. The table form below draws the same line with an empty text.
            if (n.parent > 0) {
                w.key("objid");
                w.value(m_data.at(n.parent).id);
            }
            w.endObject();
        } else {
            const QString text = n.parent > 0 ? QStringLiteral("Parent") : QString();
            writePair(w, c, text, text);
        }
        break;
    case Access: {
        // The level comes from the constructor, not from the node, so all rows of a table show the
        // same access.
        const int level = m_writeAccess ? 400 : 100;
        if (c.representation == TableColumn::TreeJson) {
            w.key(c.name);
            w.beginObject();
            w.key("access");
            w.value(level);
            w.endObject();
        } else {
            writePair(
                w, c, m_writeAccess ? QStringLiteral("Full access") : QStringLiteral("Read access"), double(level));
        }
        break;
    }
    case Notifiesx: {
        const QString text = n.inheritTriggers ? QStringLiteral("(Inherited)") : QString();
        writePair(w, c, text, text);
        break;
    }
    case Condition: {
        // Only probes have a connection to report; the text is empty for other kinds.
        const QString text = n.kind == NodeKind::Probe
            ? (n.disconnected ? QStringLiteral("Disconnected") : QStringLiteral("Connected"))
            : QString();
        writePair(w, c, text, text);
        break;
    }
    case Comments:
        writePair(w, c, n.details().comments, n.details().comments);
        break;
    case UpSens:
        writeNumber(w, c, m_data.counts(index).up);
        break;
    case PartialDownSens:
        writeNumber(w, c, m_data.counts(index).partial);
        break;
    case DownAckSens:
        writeNumber(w, c, m_data.counts(index).downAck);
        break;
    case DownSens:
        writeNumber(w, c, m_data.counts(index).down);
        break;
    case WarnSens:
        writeNumber(w, c, m_data.counts(index).warning);
        break;
    case PausedSens:
        writeNumber(w, c, m_data.counts(index).paused);
        break;
    case UnusualSens:
        writeNumber(w, c, m_data.counts(index).unusual);
        break;
    case UndefinedSens:
        writeNumber(w, c, m_data.counts(index).unknown);
        break;
    case TotalSens:
        writeNumber(w, c, m_data.counts(index).total());
        break;
    case Tags:
        writePair(w, c, n.tags, n.tags);
        break;
    case Position:
        // Positions go in steps of ten by the order of the children: the first child has 0, the
        // third 20. A node without a parent has 0.
        writeNumber(w, c, n.parent < 0 ? 0 : m_data.at(n.parent).children.indexOf(index) * 10);
        break;
    case Minimum:
        writePair(w, c, formatValue(type.minimum, type.unit), type.minimum);
        break;
    case Maximum:
        writePair(w, c, formatValue(type.maximum, type.unit), type.maximum);
        break;
    case DeviceId: {
        const int device = m_data.ancestorOfKind(index, NodeKind::Device);
        // An object with no device to name, such as a group, reports -1.
        writeNumber(w, c, device < 0 ? -1 : m_data.at(device).id);
        break;
    }
    case Active:
        // The raw value for true is -1, not 1, and 0 for false.
        writePair(w, c, Status::isPaused(status) ? QStringLiteral("false") : QStringLiteral("true"),
            Status::isPaused(status) ? 0.0 : -1.0);
        break;
    // An id without a case adds nothing to the row, neither a key nor a value.
    default:
        break;
    }
}

// Gives the cell as a bare value without markup or units. Numbers come as double and texts as
// QString, so a column has one type over all its rows, whatever the kind of node. Columns without
// a case, such as the icon or the access level, give an invalid QVariant.
QVariant NodeTableSource::key(int row, int columnId) const
{
    using namespace NodeTableSourceInternal;
    const int index = m_indexes.at(row);
    const Node &n = m_data.at(index);
    switch (columnId) {
    case ObjId:
        return double(n.id);
    case Name:
        return n.name;
    case ParentId:
        return double(n.parent < 0 ? -1 : m_data.at(n.parent).id);
    case Probe:
        return ancestorName(index, NodeKind::Probe);
    case Group:
        return groupName(index);
    case Device:
        return ancestorName(index, NodeKind::Device);
    case SensorName:
        return n.kind == NodeKind::Sensor ? n.name : QString();
    case StatusColumn:
        return double(m_data.status(index));
    case Message:
        return m_data.message(index);
    case Priority:
        return double(n.priority);
    case Favorite:
        return n.favorite ? 1.0 : 0.0;
    case Interval:
        return double(n.interval);
    case Type:
        // The id of the sensor type, as in the raw member, not its display name.
        return n.kind == NodeKind::Sensor ? QString::fromLatin1(DataSet::sensorTypes().at(n.typeIndex).id)
                                          : QString::fromLatin1(kindTypeName(n.kind));
    case LastCheck:
        return n.lastCheck;
    case LastUp:
        return n.lastUp;
    case LastDown:
        return n.lastDown;
    case LastValue:
        return n.lastValue;
    case Uptime:
        return n.uptimePercent;
    // The downtime in seconds is a fixed share of 30 days, so the percentage puts rows in the same
    // order and serves both columns. The same holds for the two uptime columns.
    case Downtime:
    case DowntimeTime:
        return 100 - n.uptimePercent;
    case UptimeTime:
        return n.uptimePercent;
    case DowntimeSince: {
        const int status = m_data.status(index);
        const bool down = status == Status::Down || status == Status::DownPartial || status == Status::DownAcknowledged;
        // Follows the same three states as write(), but keeps the fraction of a second. Nodes that
        // are not down all compare as 0.
        return down ? (m_data.now() - n.lastDown) * 86400 : 0.0;
    }
    case ProbeGroupDevice:
        return double(m_data.treeRank(index));
    case Host:
        return n.details().host;
    case Location:
        return n.details().location;
    case BaseType:
        return QString::fromLatin1(baseTypeName(n.kind));
    case Tags:
        return n.tags;
    case Comments:
        return n.details().comments;
    case TotalSens:
        return double(m_data.counts(index).total());
    default:
        return QVariant();
    }
}

// Collects the rows once, as pairs of sensor index and channel id. A negative index gives an empty
// table.
ChannelTableSource::ChannelTableSource(const DataSet &data, int index)
    : m_data(data)
{
    if (index < 0)
        return;
    if (data.at(index).kind == NodeKind::Sensor) {
        // For a sensor the table lists each of its channels.
        for (int channel : data.channelIds(index))
            m_rows.append({ index, channel });
        return;
    }
    // For any other node it holds one row per sensor below it, represented by that sensor's
    // primary channel.
    for (int sensor : data.sensorsBelow(index))
        m_rows.append({ sensor, data.at(sensor).primaryChannel });
}

// The position in the list is the id that write() and key() switch on, so the order must not
// change without them. An unknown name gives -1. The names with and without the trailing
// underscore, 2 and 3, lead to the same cell.
int ChannelTableSource::columnId(const QString &name) const
{
    static const QStringList columns = { QStringLiteral("objid"), QStringLiteral("name"), QStringLiteral("lastvalue"),
        QStringLiteral("lastvalue_"), QStringLiteral("info") };
    return columns.indexOf(name);
}

// Writes fixed member names and looks at nothing of the column but its id, so its representation
// makes no difference here.
void ChannelTableSource::write(JsonWriter &w, int row, const TableColumn &c) const
{
    const auto [sensor, channel] = m_rows.at(row);
    const SensorType &type = DataSet::sensorTypes().at(m_data.at(sensor).typeIndex);
    const double value = m_data.channelValue(sensor, channel, 0);
    switch (c.id) {
    case 0:
        w.key("objid");
        w.value(channel);
        break;
    case 1:
        w.key("name");
        w.value(m_data.channelName(sensor, channel));
        break;
    case 2:
    case 3:
        w.key("lastvalue");
        w.value(formatValue(value, type.unit));
        w.key("lastvalue_raw");
        w.value(value);
        break;
    case 4:
        w.key("info");
        w.beginObject();
        w.key("data");
        w.beginArray();
        // Passing false makes the entry describe the channel itself, with the channel's own id and
        // name.
        NodeTableSource::writeChannel(w, m_data, sensor, channel, false);
        w.endArray();
        w.endObject();
        break;
    default:
        break;
    }
}

// The info column has no bare value and falls to the invalid QVariant.
QVariant ChannelTableSource::key(int row, int columnId) const
{
    const auto [sensor, channel] = m_rows.at(row);
    switch (columnId) {
    case 0:
        return double(channel);
    case 1:
        return m_data.channelName(sensor, channel);
    case 2:
    case 3:
        return m_data.channelValue(sensor, channel, 0);
    default:
        return QVariant();
    }
}

// A negative sensor index makes an empty table; otherwise there are always 2000 rows. The other
// methods use the index unchecked, so they may be called only for rows that exist.
ValueTableSource::ValueTableSource(const DataSet &data, int sensorIndex, int zoneOffset)
    : m_data(data)
    , m_sensor(sensorIndex)
    , m_rows(sensorIndex < 0 ? 0 : 2000)
    , m_zoneOffset(zoneOffset)
{ }

// Row 0 is the newest and each further row lies one interval earlier; the result is in days. The
// interval is a divisor and must not be 0.
double ValueTableSource::rowTime(int row) const
{
    const int interval = m_data.at(m_sensor).interval;
    // Rounds the present down to a whole multiple of the interval, so the times stay put until the
    // next interval begins. With an interval of 60 and a clock at second 1000, row 0 lies at 960
    // and row 2 at 840.
    const double newest = std::floor(m_data.now() * 86400 / interval) * interval / 86400;
    return newest - double(row) * interval / 86400;
}

// As in the channel table, the position in the list is the id: "value_" is 1 and "value" is 3, and
// both write the same cell.
int ValueTableSource::columnId(const QString &name) const
{
    static const QStringList columns
        = { QStringLiteral("datetime"), QStringLiteral("value_"), QStringLiteral("coverage"), QStringLiteral("value") };
    return columns.indexOf(name);
}

void ValueTableSource::write(JsonWriter &w, int row, const TableColumn &c) const
{
    switch (c.id) {
    case 0:
        w.key("datetime");
        w.value(formatDateTime(rowTime(row), m_zoneOffset));
        w.key("datetime_raw");
        // The raw time is written without the zone offset, which goes into the text alone.
        w.value(rowTime(row));
        break;
    case 1:
    case 3:
        // Every channel adds a pair under the same two names, so a sensor with three channels
        // gives six members. Just their order, that of graphChannels(), tells the channels apart.
        for (const GraphChannel &channel : m_data.graphChannels(m_sensor)) {
            const double value = m_data.graphValue(channel, row);
            w.key("value");
            w.value(formatValue(value, channel.unit));
            w.key("value_raw");
            w.value(value);
        }
        break;
    case 2:
        w.key("coverage");
        w.value(QStringLiteral("100 %"));
        w.key("coverage_raw");
        // The raw number is a hundred times the percentage in the text, and both are the same for
        // every row.
        w.value(10000);
        break;
    default:
        break;
    }
}

// Only the time has a bare value, and it falls as the row number grows. The value column may hold
// several channels and gives an invalid QVariant, as the coverage does.
QVariant ValueTableSource::key(int row, int columnId) const
{
    return columnId == 0 ? QVariant(rowTime(row)) : QVariant();
}

} // namespace VraxSim
