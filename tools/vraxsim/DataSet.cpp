/*
 * Holds the simulated server's whole state: the object tree, its logs, tickets, libraries, maps,
 * reports and triggers. The constructor fills it from a seeded random generator, so the same
 * options lead to the same data. Nodes live in one vector and refer to each other by index, while
 * callers use object numbers that are translated through an index map. Changes write to the nodes
 * and call changed() where tree order or states are affected; the next query then rebuilds order,
 * states and counts together. Times are fractional days, and m_now moves forward in tick().
 */
#include "DataSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace VraxSim {

namespace DataSetInternal {

constexpr double msecsPerDay = 86400000.0;
constexpr double unixEpochDays = 25569.0;

// Scatters the bits of a number. Each step can be reversed, so two different inputs cannot give
// the same output.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A stable number in [0, 1) for a tuple of integers: values of the history tables are computed, not stored.
double unitNoise(quint64 a, quint64 b, quint64 c)
{
    // The shift leaves 53 bits, which a double holds exactly; the divisor is 2 to the power of 53,
    // so the result stays below 1.
    return static_cast<double>(mix(mix(mix(a) ^ b) ^ c) >> 11) / 9007199254740992.0;
}

// generate() picks from these tables with divisors written as plain numbers: 12 for the groups, 10
// for the prefixes and 6 for the icons. A longer or shorter table needs its divisor changed as
// well.
const char *const groupNames[] = { "Servers", "Network Infrastructure", "Linux Hosts", "Windows Hosts", "Storage",
    "Printers", "Databases", "Web Frontends", "Virtualisation", "Branch Office", "Firewalls", "Wireless" };
const char *const devicePrefixes[] = { "srv", "sw", "rtr", "fw", "db", "web", "nas", "esx", "ap", "prn" };
const char *const deviceIcons[] = { "device.png", "vendors_cisco.png", "vendors_linux.png", "vendors_windows.png",
    "vendors_vmware.png", "vendors_netapp.png" };
// Remote probe p takes entry p - 1. With at most 12 probes, the first of them local, the index
// reaches 10 at the highest.
const char *const probeCities[] = { "Berlin", "Lisbon", "Oslo", "Madrid", "Vienna", "Prague", "Dublin", "Turin",
    "Ghent", "Krakow", "Tampere", "Leeds" };

} // namespace DataSetInternal

QString formatValue(double value, const char *unit)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    const QString number = std::fabs(value - std::round(value)) < 1e-9 ? QString::number(qint64(std::round(value)))
                                                                       : QString::number(value, 'f', 1);
    return unit[0] ? number + QLatin1Char(' ') + QLatin1String(unit) : number;
}

// Accepts a named size or a plain number: "medium" gives 2500 and "1500" gives 1500. Text that is
// no number, zero and negative numbers give 0 and set ok to false; ok may be null.
int DataSetOptions::sensorsForSize(const QString &size, bool *ok)
{
    static const QHash<QString, int> named
        = { { QStringLiteral("small"), 200 }, { QStringLiteral("medium"), 2500 }, { QStringLiteral("large"), 100000 } };
    bool parsed = named.contains(size);
    int sensors = named.value(size);
    if (!parsed)
        sensors = size.toInt(&parsed);
    parsed = parsed && sensors > 0;
    if (ok)
        *ok = parsed;
    return parsed ? sensors : 0;
}

QString Status::text(int status)
{
    switch (status) {
    case Up:
        return QStringLiteral("Up");
    case Warning:
        return QStringLiteral("Warning");
    case Down:
        return QStringLiteral("Down");
    case PausedByUser:
        return QStringLiteral("Paused (paused)");
    case 8:
    case 9:
    case 11:
    case PausedByParent:
        return QStringLiteral("Paused");
    case Unusual:
        return QStringLiteral("Unusual");
    case DownAcknowledged:
        return QStringLiteral("Down (Acknowledged)");
    case DownPartial:
        return QStringLiteral("Down (Partial)");
    default:
        return QStringLiteral("Unknown");
    }
}

bool Status::isPaused(int status)
{
    return status == 7 || status == 8 || status == 9 || status == 11 || status == 12;
}

// Raises exactly one counter per call, so the eight counters of a container add up to the number
// of sensors below it. A status without a case of its own counts as paused or, failing that, as
// unknown.
void Counts::add(int status)
{
    switch (status) {
    case Status::Up:
        ++up;
        break;
    case Status::Down:
        ++down;
        break;
    case Status::DownAcknowledged:
        ++downAck;
        break;
    case Status::DownPartial:
        ++partial;
        break;
    case Status::Warning:
        ++warning;
        break;
    case Status::Unusual:
        ++unusual;
        break;
    default:
        if (Status::isPaused(status))
            ++paused;
        else
            ++unknown;
    }
}

void Counts::add(const Counts &other)
{
    up += other.up;
    down += other.down;
    downAck += other.downAck;
    partial += other.partial;
    warning += other.warning;
    unusual += other.unusual;
    paused += other.paused;
    unknown += other.unknown;
}

// A node without details reads from one shared empty object, so reading allocates nothing. A
// reference obtained here can go stale once editDetails() gives the node a new object.
const NodeDetails &Node::details() const
{
    static const NodeDetails none;
    return m_details ? *m_details : none;
}

// Copies on write. Duplicated nodes share one details object with their originals, so it is cloned
// before the first change; without that, a new host on the copy would show up on the original too.
// Use it for writing and details() for reading.
NodeDetails &Node::editDetails()
{
    if (!m_details)
        m_details = std::make_shared<NodeDetails>();
    else if (m_details.use_count() > 1)
        m_details = std::make_shared<NodeDetails>(*m_details);
    return *m_details;
}

// A type's position in this list is the typeIndex stored in sensors. generate() relies on ping
// being 0, on the three health types being 11 to 13, and generateItems() on SNMP Traffic being 2,
// so new types belong at the end. The two numbers bound the generated values, and a channel's
// position in its list is its number.
const QList<SensorType> &DataSet::sensorTypes()
{
    static const QList<SensorType> types = {
        { "ping", "Ping", "ms", 1, 40, { "Ping Time", "Minimum", "Maximum", "Packet Loss" } },
        { "http", "HTTP", "ms", 50, 900, { "Loading time" } },
        { "snmptraffic", "SNMP Traffic", "kbit/s", 0, 90000, { "Traffic Total", "Traffic In", "Traffic Out" } },
        { "snmpcpu", "SNMP CPU Load", "%", 0, 100, { "Total", "Processor 1", "Processor 2" } },
        { "diskfree", "Disk Free", "%", 5, 95, { "Free Space", "Free Bytes" } },
        { "snmpmemory", "SNMP Memory", "%", 10, 90, { "Available Memory", "Percent Available Memory" } },
        { "dns", "DNS", "ms", 2, 120, { "Response Time" } },
        { "sslcertificate", "SSL Certificate", "days", 1, 700, { "Days to Expiration" } },
        { "wmiuptime", "Uptime", "d", 0, 400, { "System Uptime" } },
        { "udpsyslog", "Syslog Receiver", "#/s", 0, 30, { "Messages", "Warnings", "Errors" } },
        { "udptrap", "SNMP Trap Receiver", "#/s", 0, 5, { "Traps", "Warnings", "Errors" } },
        { "probestate", "Probe Health", "%", 90, 100, { "Health", "Messages", "Interval Delay" } },
        { "corestate", "Core Health", "%", 90, 100, { "Health", "CPU Load", "Free Memory" } },
        { "systemstate", "System Health", "%", 90, 100, { "Health", "Handles", "Threads" } },
    };
    return types;
}

// Turns a time into days with the fraction as time of day: midnight UTC on 1 January 1970 is
// 25569.0 and noon that day 25569.5. fromRaw() reverses it, rounded to the millisecond.
double DataSet::toRaw(const QDateTime &time)
{
    return time.toMSecsSinceEpoch() / DataSetInternal::msecsPerDay + DataSetInternal::unixEpochDays;
}

QDateTime DataSet::fromRaw(double raw)
{
    return QDateTime::fromMSecsSinceEpoch(
        qint64(std::llround((raw - DataSetInternal::unixEpochDays) * DataSetInternal::msecsPerDay)), Qt::UTC);
}

// generate() draws from m_random and places its times relative to m_now, so both must be set
// before it runs.
DataSet::DataSet(const DataSetOptions &options)
    : m_options(options)
    , m_random(options.seed)
    , m_now(toRaw(options.now))
{
    generate();
}

// Appends a node, enters it in the number index and hooks it to its parent; the return value is an
// index, not an object number. The append can move the vector's storage, so references to nodes
// taken before this call must not be used after it.
int DataSet::addNode(int parentIndex, NodeKind kind, const QString &name, int fixedId)
{
    Node node;
    // The root gets 0 without using up a number of the sequence.
    node.id = parentIndex < 0 ? 0 : m_nextId++;
    // A fixed number still takes its turn in the sequence, so that every other object keeps its number.
    if (fixedId != -1)
        node.id = fixedId;
    node.parent = parentIndex;
    node.kind = kind;
    node.name = name;
    const int index = m_nodes.size();
    m_indexById.insert(node.id, index);
    m_nodes.append(std::move(node));
    if (parentIndex >= 0)
        m_nodes[parentIndex].children.append(index);
    return index;
}

// Draws a state per mille: 800 up, 40 down, 10 acknowledged, 10 partly down, 45 warning, 15
// unusual, 40 paused and 40 unknown. The limits are running sums, so changing one share shifts the
// ones after it.
int DataSet::sampleStatus()
{
    const int r = int(m_random.bounded(1000));
    if (r < 800)
        return Status::Up;
    if (r < 840)
        return Status::Down;
    if (r < 850)
        return Status::DownAcknowledged;
    if (r < 860)
        return Status::DownPartial;
    if (r < 905)
        return Status::Warning;
    if (r < 920)
        return Status::Unusual;
    if (r < 960)
        return Status::PausedByUser;
    return Status::Unknown;
}

// Creates a sensor with random but mutually fitting values. Each draw from m_random moves the
// sequence on, so an added, removed or reordered draw changes the objects generated afterwards.
void DataSet::addSensor(int deviceIndex, int typeIndex, const QString &name, int fixedId)
{
    // Texts shared by all sensors of a type, so that a large data set holds each of them once.
    static const QList<QPair<QString, QString>> namesAndTags = [] {
        QList<QPair<QString, QString>> result;
        for (const SensorType &t : sensorTypes())
            result.append({ QLatin1String(t.name), QLatin1String(t.id) + QLatin1String("sensor") });
        return result;
    }();
    const int index = addNode(deviceIndex, NodeKind::Sensor, name, fixedId);
    // Taken after addNode(), whose append may have moved the nodes.
    Node &sensor = m_nodes[index];
    if (name.isEmpty())
        sensor.name = namesAndTags.at(typeIndex).first;
    const SensorType &type = sensorTypes().at(typeIndex);
    sensor.typeIndex = typeIndex;
    sensor.tags = namesAndTags.at(typeIndex).second;
    sensor.interval = QList<int> { 30, 60, 60, 300, 600 }.at(int(m_random.bounded(5)));
    sensor.priority = 1 + int(m_random.bounded(5));
    sensor.favorite = m_random.bounded(40) == 0;
    int status = sampleStatus();
    // A pause is kept as a flag beside the base status, and treeOrder() derives the shown state
    // from it. With Up stored underneath, resume() brings the sensor back as Up.
    if (status == Status::PausedByUser) {
        sensor.pausedByUser = true;
        sensor.editDetails().pauseMessage = QStringLiteral("Paused by user for maintenance");
        status = Status::Up;
    }
    sensor.baseStatus = status;
    sensor.lastValue = type.minimum + m_random.generateDouble() * (type.maximum - type.minimum);
    sensor.lastValue = std::round(sensor.lastValue * 10) / 10;
    // A random moment within the last interval: the draw is in seconds, and 86400 of them make a
    // day.
    sensor.lastCheck = m_now - m_random.bounded(sensor.interval) / 86400.0;
    sensor.lastUp = sensor.lastCheck;
    sensor.lastDown = m_now - 1 - m_random.bounded(60 * 24 * 30) / 1440.0;
    sensor.uptimePercent = 99.0 + m_random.bounded(1000) / 1000.0;
    switch (status) {
    case Status::Down:
    case Status::DownAcknowledged:
    case Status::DownPartial:
        sensor.message = QStringLiteral("Connection timed out (code: PE018)");
        // Both figures tell the same story: a sensor down for 3600 seconds has its last failure
        // 1/24 day before m_now and its last good check one minute before that.
        sensor.downSinceSeconds = 60 + int(m_random.bounded(86400));
        sensor.lastDown = m_now - sensor.downSinceSeconds / 86400.0;
        sensor.lastUp = sensor.lastDown - 1 / 1440.0;
        if (status == Status::DownAcknowledged)
            sensor.editDetails().ackMessage = QStringLiteral("Known issue, technician on site");
        break;
    case Status::Warning:
        // The quoted limit is 80 percent of the type's maximum: DNS with a maximum of 120 reads
        // "Above warning limit of 96 ms".
        sensor.message = QStringLiteral("Above warning limit of %1").arg(formatValue(type.maximum * 0.8, type.unit));
        break;
    case Status::Unusual:
        sensor.message = QStringLiteral("Unusual value for this time of day");
        break;
    case Status::Unknown:
        sensor.message = QString();
        sensor.lastCheck = 0;
        break;
    default:
        sensor.message = QStringLiteral("OK");
    }
}

// Builds the tree from the root down and spends the requested number of sensors as a budget, so
// the tree ends up with that many, at least one. Names, addresses and icons come from running
// counters, the rest from m_random. Logs, tickets and items come last, since they refer to
// finished nodes.
void DataSet::generate()
{
    // About one device in nine nodes and one group per seven devices: room for all of them at once.
    m_nodes.reserve(m_options.sensors + m_options.sensors / 5 + 64);
    m_indexById.reserve(m_options.sensors + m_options.sensors / 5 + 64);
    const int root = addNode(-1, NodeKind::Group, QStringLiteral("Root"));
    m_nodes[root].editDetails().icon = QStringLiteral("group.png");
    const int total = std::max(1, m_options.sensors);
    // One probe, plus one more for each full 20000 sensors, up to 12: a data set of 200 has one
    // and a set of 100000 has six.
    const int probeCount = std::min(12, 1 + total / 20000);
    int remaining = total;
    int groupCounter = 0;
    int deviceCounter = 0;
    for (int p = 0; p < probeCount && remaining > 0; ++p) {
        const QString probeName = p == 0
            ? QStringLiteral("Local Probe")
            : QStringLiteral("Remote Probe %1").arg(QLatin1String(DataSetInternal::probeCities[p - 1]));
        const int probe = addNode(root, NodeKind::Probe, probeName);
        m_nodes[probe].editDetails().icon = QStringLiteral("probe.png");
        m_nodes[probe].editDetails().location
            = p == 0 ? QStringLiteral("Head Office") : QLatin1String(DataSetInternal::probeCities[p - 1]);
        const int probeDevice = addNode(probe, NodeKind::Device, QStringLiteral("Probe Device"));
        m_nodes[probeDevice].editDetails().host = QStringLiteral("127.0.0.1");
        m_nodes[probeDevice].editDetails().icon = QStringLiteral("device.png");
        m_nodes[probeDevice].fixed = true;
        // The local probe's health sensors have the numbers every server gives them, which the client's example
        // set names.
        addSensor(probeDevice, 11, QStringLiteral("Probe Health"), p == 0 ? 1001 : -1);
        --remaining;
        // The two extra health sensors are left out when fewer than two remain, so that a tiny
        // data set does not exceed its size.
        if (p == 0 && remaining >= 2) {
            addSensor(probeDevice, 12, QStringLiteral("Core Health"), 1002);
            addSensor(probeDevice, 13, QStringLiteral("System Health"), 1003);
            remaining -= 2;
        }
        // An equal share among this probe and those still to come. The last probe divides by one
        // and takes the whole rest, so rounding loses no sensors.
        int budget = remaining / (probeCount - p);
        remaining -= budget;
        while (budget > 0) {
            // The counter runs across all probes: group 0 is "Servers 1", group 11 "Wireless 1"
            // and group 12 "Servers 2".
            const QString groupName = QStringLiteral("%1 %2")
                                          .arg(QLatin1String(DataSetInternal::groupNames[groupCounter % 12]))
                                          .arg(groupCounter / 12 + 1);
            ++groupCounter;
            int group = addNode(probe, NodeKind::Group, groupName);
            m_nodes[group].editDetails().icon = QStringLiteral("group.png");
            m_nodes[group].autoDiscoverable = m_random.bounded(4) == 0;
            // Every fourth group gets a subgroup, and the index moves on to it, so the devices
            // hang one level deeper there.
            if (groupCounter % 4 == 0) {
                group = addNode(group, NodeKind::Group, QStringLiteral("Subnet 10.%1.0.0").arg(groupCounter % 250));
                m_nodes[group].editDetails().icon = QStringLiteral("group.png");
            }
            const int devices = 3 + int(m_random.bounded(10));
            for (int d = 0; d < devices && budget > 0; ++d) {
                const int device = addNode(group, NodeKind::Device,
                    QStringLiteral("%1-%2")
                        .arg(QLatin1String(DataSetInternal::devicePrefixes[deviceCounter % 10]))
                        .arg(deviceCounter + 1, 4, 10, QLatin1Char('0')));
                // This reference must not be used beyond the sensor loop's start, because
                // addSensor() appends nodes and may move them.
                Node &node = m_nodes[device];
                node.editDetails().host = QStringLiteral("10.%1.%2.%3")
                                              .arg(p)
                                              .arg((deviceCounter / 250) % 250)
                                              .arg(deviceCounter % 250 + 1);
                node.editDetails().icon = QLatin1String(DataSetInternal::deviceIcons[deviceCounter % 6]);
                node.favorite = m_random.bounded(25) == 0;
                node.autoDiscoverable = m_random.bounded(3) == 0;
                ++deviceCounter;
                // Between 2 and 18 sensors, cut to what is left of the probe's budget.
                const int sensors = std::min(budget, 2 + int(m_random.bounded(17)));
                for (int s = 0; s < sensors; ++s) {
                    // The first sensor of a device is a ping, and the others come from types 0 to
                    // 10; the health types stay reserved for the probe devices.
                    const int type = s == 0 ? 0 : int(m_random.bounded(11));
                    addSensor(device, type, QString());
                }
                budget -= sensors;
            }
        }
    }
    // A data set with several probes shows one that has lost its connection; with a single probe,
    // that one stays connected.
    if (probeCount > 1)
        m_nodes[m_nodes[root].children.last()].disconnected = true;
    generateLogs();
    generateTickets();
    generateItems();
}

void DataSet::generateLogs()
{
    // One entry for each sensor in a noteworthy state. Sensors paused by the user are stored with
    // an Up base status and so drop out here. The entry of a failed sensor carries its lastDown,
    // so log and sensor agree; the others get a random minute of the past week.
    for (int i = 0; i < m_nodes.size(); ++i) {
        const Node &n = m_nodes.at(i);
        if (n.kind != NodeKind::Sensor || n.baseStatus == Status::Up || n.baseStatus == Status::Unknown)
            continue;
        LogEntry entry;
        entry.objectId = n.id;
        entry.time = n.baseStatus == Status::Down ? n.lastDown : m_now - m_random.bounded(7 * 1440) / 1440.0;
        entry.status = n.baseStatus;
        entry.message = n.message;
        m_logs.append(entry);
    }
    // A tenth of the nodes, but at least 20 and at most 5000 entries: 1200 nodes give 120.
    const int extra = std::min(5000, std::max(20, int(m_nodes.size()) / 10));
    for (int i = 0; i < extra; ++i) {
        const Node &n = m_nodes.at(int(m_random.bounded(int(m_nodes.size()))));
        LogEntry entry;
        entry.objectId = n.id;
        entry.time = m_now - m_random.bounded(7 * 1440) / 1440.0;
        entry.status = n.kind == NodeKind::Sensor ? Status::Up : Status::Unknown;
        entry.message = n.kind == NodeKind::Sensor ? QStringLiteral("Up") : QStringLiteral("Auto-discovery finished");
        m_logs.append(entry);
    }
    // Newest first, which log() keeps up by prepending. Entries of equal time stay in the order
    // they were created.
    std::stable_sort(
        m_logs.begin(), m_logs.end(), [](const LogEntry &a, const LogEntry &b) { return a.time > b.time; });
}

void DataSet::generateTickets()
{
    // One ticket per hundred nodes, at least 6 and at most 300. With six or more, each subject
    // occurs.
    const int count = std::clamp(int(m_nodes.size()) / 100, 6, 300);
    static const char *const subjects[] = { "Check backup job", "Replace failing disk", "Renew certificate",
        "Sensor down since last night", "Update firmware", "Review limits" };
    for (int i = 0; i < count; ++i) {
        Ticket t;
        t.id = 900000 + i;
        t.number = i + 1;
        t.type = 1 + i % 3;
        // The first matching divisor wins: ticket 0 gets status 3, ticket 5 status 2, ticket 1
        // status 1, and ticket 35, divisible by both, status 3.
        t.status = i % 7 == 0 ? 3 : (i % 5 == 0 ? 2 : 1);
        t.priority = 1 + int(m_random.bounded(5));
        t.assignedUser = i % 4 == 0 ? 200 : 100 + i % 3;
        t.subject = QLatin1String(subjects[i % 6]);
        t.objectId = m_nodes.at(int(m_random.bounded(int(m_nodes.size())))).id;
        t.time = m_now - m_random.bounded(30 * 1440) / 1440.0;
        t.history.append(
            { 0, QStringLiteral("<p>%1</p>").arg(t.subject), QStringLiteral("System Administrator"), t.time });
        // A note whose markup came in encoded, as users paste it: it must stay text.
        if (i == 1)
            t.history.append({ 2,
                QStringLiteral(
                    "<p>See &lt;a href=\"http://runbook.example/\"&gt;the <b>runbook</b>&lt;/a&gt; &amp; call</p>"),
                QStringLiteral("Operator"), t.time + 0.25 });
        // Action 3 leads to status 2 and action 4 to status 3, as in ticketAction(), so the
        // history explains the status the ticket has. The second entry follows half a day after
        // the first.
        if (t.status >= 2)
            t.history.append({ 3, QStringLiteral("<p>Done.</p>"), QStringLiteral("Operator"), t.time + 0.5 });
        if (t.status == 3)
            t.history.append({ 4, QString(), QStringLiteral("System Administrator"), t.time + 1 });
        m_tickets.append(t);
    }
}

void DataSet::generateItems()
{
    m_libraries = { { 800, QStringLiteral("All Ping Sensors"), QStringLiteral("Every ping of the network") },
        { 801, QStringLiteral("Core Network"), QStringLiteral("Switches, routers and firewalls") },
        { 802, QStringLiteral("Certificates"), QString() } };
    m_maps = { { 810, QStringLiteral("Network Overview"), QStringLiteral("Top level map") },
        { 811, QStringLiteral("Data Centre"), QString() },
        { 812, QStringLiteral("Branch Offices"), QStringLiteral("All remote sites") } };
    m_reports = { { 820, QStringLiteral("Weekly Availability"), QStringLiteral("Sent every Monday") },
        { 821, QStringLiteral("Monthly Traffic"), QString() },
        { 822, QStringLiteral("Top 100 Slowest Pings"), QString() } };
    // Two blanks between the tags, as users type them.
    m_reports.last().tags = QStringLiteral("pingsensor  httpsensor");
    // Three runs for each of the three reports, numbered 830 to 838 and dated 7, 14 and 21 days
    // back.
    int stored = 830;
    for (const Item &report : std::as_const(m_reports)) {
        for (int week = 1; week <= 3; ++week) {
            Item item { stored++, QStringLiteral("%1 (week %2)").arg(report.name).arg(week), QString() };
            item.parentId = report.id;
            item.time = m_now - week * 7;
            item.size = 20000 + int(m_random.bounded(200000));
            item.link = QStringLiteral("/downloadreport.htm?id=%1").arg(item.id);
            m_storedReports.append(item);
        }
    }
    // The last report's files carry links that leave the server, as a tampered server could write them.
    const QStringList foreignLinks = { QStringLiteral("@other.example/report.pdf"),
        QStringLiteral("//other.example/report.pdf"), QStringLiteral("javascript:alert(1)") };
    // Counts back from the end of the list. The last report has as many runs as there are links,
    // so its three files are replaced and the other reports keep theirs.
    for (int i = 0; i < foreignLinks.size(); ++i)
        m_storedReports[m_storedReports.size() - 1 - i].link = foreignLinks.at(i);
    int toplist = 1;
    // Each SNMP Traffic sensor found gets three lists, so the limit of six is reached with the
    // second such sensor. Data sets without one have no toplists.
    for (int i = 0; i < m_nodes.size() && m_toplists.size() < 6; ++i) {
        if (m_nodes.at(i).kind == NodeKind::Sensor && m_nodes.at(i).typeIndex == 2) {
            for (const char *name : { "Top Talkers", "Top Connections", "Top Protocols" })
                m_toplists.append({ toplist++, QLatin1String(name), QString(), m_nodes.at(i).id });
        }
    }
}

// Null for an unknown number. The pointer goes into the node vector, so it holds just until the
// next node is added.
Node *DataSet::node(int id)
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : &m_nodes[index];
}

const Node *DataSet::node(int id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : &m_nodes.at(index);
}

// Must follow each change to children, pause flags or base states; otherwise status(), counts()
// and treeRank() keep returning the old picture. Names, priorities and favourites are not cached
// and need no call.
void DataSet::changed()
{
    m_cacheValid = false;
}

// Walks the tree once and derives the order of nodes, their ranks, states and counts together, so
// that the four cannot disagree. It is const but writes these caches, so readers need the lock on
// the data as well. Nodes cut off from the tree are not reached and keep rank -1 and Unknown.
const QVector<int> &DataSet::treeOrder() const
{
    if (m_cacheValid)
        return m_treeOrder;
    const int size = m_nodes.size();
    m_treeOrder.clear();
    m_treeOrder.reserve(size);
    m_rank.fill(-1, size);
    m_status.fill(Status::Unknown, size);
    m_counts.fill(Counts(), size);
    QVector<bool> pausedAbove(size, false);
    QVector<int> stack { 0 };
    while (!stack.isEmpty()) {
        const int index = stack.takeLast();
        const Node &n = m_nodes.at(index);
        m_rank[index] = m_treeOrder.size();
        m_treeOrder.append(index);
        const bool paused = pausedAbove.at(index) || n.pausedByUser;
        // Children are pushed last to first, so the stack hands them out in their stored order,
        // each followed by its whole subtree.
        for (auto it = n.children.crbegin(); it != n.children.crend(); ++it) {
            pausedAbove[*it] = paused;
            stack.append(*it);
        }
        if (n.kind == NodeKind::Sensor) {
            // A sensor's own pause wins over one inherited from above, and both win over the base
            // status, which survives underneath.
            m_status[index] = n.pausedByUser ? Status::PausedByUser
                                             : (pausedAbove.at(index) ? Status::PausedByParent : n.baseStatus);
            m_counts[index].add(m_status.at(index));
        }
    }
    // In this order a parent comes before its descendants, so going backwards each node's counts
    // are complete before they are added to its parent. The loop stops short of entry 0, the root.
    for (int i = m_treeOrder.size() - 1; i > 0; --i) {
        const int index = m_treeOrder.at(i);
        const Node &n = m_nodes.at(index);
        if (n.parent >= 0)
            m_counts[n.parent].add(m_counts.at(index));
        if (n.kind == NodeKind::Sensor)
            continue;
        // The worst state decides. One sensor down beside three that are up gives DownPartial,
        // while two down and one in warning, with none up, give Down. If no case applies, the node
        // keeps Unknown.
        const Counts &c = m_counts.at(index);
        if (n.pausedByUser)
            m_status[index] = Status::PausedByUser;
        else if (pausedAbove.at(index))
            m_status[index] = Status::PausedByParent;
        else if (c.down > 0)
            m_status[index] = c.up > 0 ? Status::DownPartial : Status::Down;
        else if (c.partial > 0)
            m_status[index] = Status::DownPartial;
        else if (c.downAck > 0)
            m_status[index] = Status::DownAcknowledged;
        else if (c.warning > 0)
            m_status[index] = Status::Warning;
        else if (c.unusual > 0)
            m_status[index] = Status::Unusual;
        else if (c.up > 0)
            m_status[index] = Status::Up;
    }
    // The root shows Up whatever its sensors do; its counts still hold the totals.
    m_status[0] = Status::Up;
    m_cacheValid = true;
    return m_treeOrder;
}

int DataSet::treeRank(int index) const
{
    treeOrder();
    return m_rank.at(index);
}

int DataSet::status(int index) const
{
    treeOrder();
    return m_status.at(index);
}

// The reference points into the cache, so it must not be kept across a change to the data.
const Counts &DataSet::counts(int index) const
{
    treeOrder();
    return m_counts.at(index);
}

// Numbers from the root down to and including the node itself.
QVector<int> DataSet::pathIds(int index) const
{
    QVector<int> path;
    for (int i = index; i >= 0; i = m_nodes.at(i).parent)
        path.prepend(m_nodes.at(i).id);
    return path;
}

// The search starts with the node itself, so a device asked for its device gets its own index.
// Without a match the result is -1.
int DataSet::ancestorOfKind(int index, NodeKind kind) const
{
    for (int i = index; i >= 0; i = m_nodes.at(i).parent) {
        if (m_nodes.at(i).kind == kind)
            return i;
    }
    return -1;
}

// A node counts as inside itself, which move() uses to refuse an object as its own target.
bool DataSet::isInside(int index, int ancestorIndex) const
{
    for (int i = index; i >= 0; i = m_nodes.at(i).parent) {
        if (i == ancestorIndex)
            return true;
    }
    return false;
}

// Gives indexes in tree order, and for a sensor just itself, so callers can treat a sensor and a
// container alike. An explicit stack takes the place of recursion.
QVector<int> DataSet::sensorsBelow(int index) const
{
    QVector<int> result;
    QVector<int> stack { index };
    while (!stack.isEmpty()) {
        const int i = stack.takeLast();
        const Node &n = m_nodes.at(i);
        if (n.kind == NodeKind::Sensor)
            result.append(i);
        for (auto it = n.children.crbegin(); it != n.children.crend(); ++it)
            stack.append(*it);
    }
    return result;
}

// Callers may pass either the long id, such as 900004, or the short number, here 5. The pointer
// holds until tickets are added.
Ticket *DataSet::ticket(int id)
{
    for (Ticket &t : m_tickets) {
        if (t.id == id || t.number == id)
            return &t;
    }
    return nullptr;
}

// Prepending keeps the log newest first, since m_now does not lie before earlier entries as long
// as tick() gets positive steps. The callers here pass history as true for edits such as a rename
// and false for changes of state.
void DataSet::log(int id, int status, const QString &message, const QString &user, bool history)
{
    m_logs.prepend({ id, m_now, status, message, user, history });
}

// Leaves the base status alone, so that resume() reveals it again. Sensors below a paused
// container are not touched; treeOrder() derives their state. "Backup" with 30 minutes is stored
// as "Backup (for 30 minutes)".
bool DataSet::pause(int id, const QString &message, int minutes, const QString &user)
{
    Node *n = node(id);
    if (!n)
        return false;
    n->pausedByUser = true;
    n->editDetails().pauseMessage = message.isEmpty() ? QStringLiteral("Paused by user") : message;
    if (minutes > 0)
        n->editDetails().pauseMessage += QStringLiteral(" (for %1 minutes)").arg(minutes);
    log(id, Status::PausedByUser, QStringLiteral("Paused: %1").arg(n->details().pauseMessage), user, false);
    changed();
    return true;
}

bool DataSet::resume(int id, const QString &user)
{
    Node *n = node(id);
    if (!n)
        return false;
    // Clears the object's own pause alone: below a container that is still paused, it goes on
    // showing as paused by its parent.
    n->pausedByUser = false;
    n->editDetails().pauseMessage.clear();
    log(id, Status::Up, QStringLiteral("Resumed"), user, false);
    changed();
    return true;
}

bool DataSet::simulateError(int id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    // Sets the base status, so a paused sensor below shows the error once its pause ends. For a
    // sensor's own number, the loop runs once, for that sensor.
    for (int sensor : sensorsBelow(index)) {
        m_nodes[sensor].baseStatus = Status::Down;
        m_nodes[sensor].message = QStringLiteral("Simulated error");
        m_nodes[sensor].lastDown = m_now;
        m_nodes[sensor].downSinceSeconds = 0;
    }
    changed();
    return true;
}

// Takes sensors whose base status is Down or DownPartial. A second acknowledgement fails, because
// the first has already changed that status.
bool DataSet::acknowledge(int id, const QString &message, const QString &user)
{
    Node *n = node(id);
    if (!n || n->kind != NodeKind::Sensor || (n->baseStatus != Status::Down && n->baseStatus != Status::DownPartial))
        return false;
    n->baseStatus = Status::DownAcknowledged;
    n->editDetails().ackMessage = message;
    log(id, Status::DownAcknowledged, QStringLiteral("Acknowledged: %1").arg(message), user, false);
    changed();
    return true;
}

bool DataSet::scanNow(int id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    ++m_nodes[index].scanCount;
    for (int sensor : sensorsBelow(index)) {
        m_nodes[sensor].lastCheck = m_now;
        ++m_nodes[sensor].scanCount;
    }
    return true;
}

// Switches on each call, so repeating a request undoes it. The flag is not part of the cached
// tree, hence no changed().
bool DataSet::toggleFavorite(int id)
{
    Node *n = node(id);
    if (!n)
        return false;
    n->favorite = !n->favorite;
    return true;
}

bool DataSet::setSensorStatus(int id, int status, const QString &message, int downSinceSeconds)
{
    Node *n = node(id);
    if (!n || n->kind != NodeKind::Sensor)
        return false;
    n->baseStatus = status;
    n->message = message;
    n->downSinceSeconds = downSinceSeconds;
    if (status == Status::Down || status == Status::DownPartial)
        n->lastDown = m_now;
    changed();
    return true;
}

// Refuses values outside 1 to 5 instead of clamping them, and leaves the node as it was.
bool DataSet::setPriority(int id, int priority)
{
    Node *n = node(id);
    if (!n || priority < 1 || priority > 5)
        return false;
    n->priority = priority;
    return true;
}

bool DataSet::rename(int id, const QString &name, const QString &user)
{
    Node *n = node(id);
    if (!n || name.isEmpty())
        return false;
    // Logged before the assignment, since the entry quotes the old name and would otherwise show
    // the new one twice.
    log(id, Status::Up, QStringLiteral("Name changed from \"%1\" to \"%2\"").arg(n->name, name), user, true);
    n->name = name;
    return true;
}

bool DataSet::setComments(int id, const QString &comments, const QString &user)
{
    Node *n = node(id);
    if (!n) {
        // Libraries, maps and reports keep a comment as well.
        for (QList<Item> *items : { &m_libraries, &m_maps, &m_reports }) {
            for (Item &item : *items) {
                if (item.id == id) {
                    item.comments = comments;
                    return true;
                }
            }
        }
        return false;
    }
    n->editDetails().comments = comments;
    log(id, Status::Up, QStringLiteral("Comments changed"), user, true);
    return true;
}

bool DataSet::setPrimaryChannel(int id, int channel)
{
    const int index = indexOf(id);
    // The order of the tests matters: channelIds() looks up the node's sensor type, so the index
    // and the kind must be checked first.
    if (index < 0 || m_nodes.at(index).kind != NodeKind::Sensor || !channelIds(index).contains(channel))
        return false;
    m_nodes[index].primaryChannel = channel;
    return true;
}

bool DataSet::setInheritTriggers(int id, bool inherit)
{
    Node *n = node(id);
    if (!n)
        return false;
    n->inheritTriggers = inherit;
    return true;
}

bool DataSet::setMaintenance(int id, const QDateTime &start, const QDateTime &end)
{
    Node *n = node(id);
    // A window that ends before it starts is refused; equal start and end pass.
    if (!n || !start.isValid() || !end.isValid() || end < start)
        return false;
    n->editDetails().maintenanceStart = start;
    n->editDetails().maintenanceEnd = end;
    return true;
}

// Takes out an object with everything below it. The nodes stay in the vector, marked as not alive
// and missing from the number index, because erasing them would shift the indexes by which the
// others refer to each other. Code that runs over m_nodes directly therefore has to check alive.
bool DataSet::remove(int id)
{
    const int index = indexOf(id);
    // Covers both an unknown number and the root, which has index 0 and no parent to be detached
    // from.
    if (index <= 0)
        return false;
    QVector<int> stack { index };
    while (!stack.isEmpty()) {
        const int i = stack.takeLast();
        m_nodes[i].alive = false;
        m_indexById.remove(m_nodes.at(i).id);
        stack += m_nodes.at(i).children;
    }
    // Detaching the top node is enough to hide the subtree from each walk that starts at the root.
    m_nodes[m_nodes.at(index).parent].children.removeOne(index);
    changed();
    return true;
}

// Copies a node and its descendants below a new parent and returns the copy's index. Each copy
// gets a number of its own but shares its details with the original until one of them is edited.
// The caller has to check the target and call changed().
int DataSet::copyTree(int index, int parentIndex)
{
    // A copy by value, because the append below may move the node it came from.
    Node copy = m_nodes.at(index);
    copy.id = m_nextId++;
    copy.parent = parentIndex;
    copy.children.clear();
    const int copyIndex = m_nodes.size();
    m_nodes.append(copy);
    m_indexById.insert(copy.id, copyIndex);
    m_nodes[parentIndex].children.append(copyIndex);
    // Held separately, since the recursive calls append to m_nodes while the loop runs.
    const QVector<int> children = m_nodes.at(index).children;
    for (int child : children)
        copyTree(child, copyIndex);
    return copyIndex;
}

// Returns the number of the new object, not its index, or -1 when refused. An empty name or host
// keeps what the original has.
int DataSet::duplicate(int id, int targetId, const QString &name, const QString &host)
{
    const int index = indexOf(id);
    const int target = indexOf(targetId);
    if (index <= 0 || target < 0 || m_nodes.at(target).kind == NodeKind::Sensor)
        return -1;
    const NodeKind kind = m_nodes.at(index).kind;
    const NodeKind targetKind = m_nodes.at(target).kind;
    // Sensors may go just onto devices, and other objects just onto something that is not a
    // device: a sensor on a group fails, and so does a group on a device. Probes cannot be
    // duplicated.
    if ((kind == NodeKind::Sensor) != (targetKind == NodeKind::Device) || kind == NodeKind::Probe)
        return -1;
    const int copy = copyTree(index, target);
    if (!name.isEmpty())
        m_nodes[copy].name = name;
    if (!host.isEmpty())
        m_nodes[copy].editDetails().host = host;
    changed();
    return m_nodes.at(copy).id;
}

// Searches libraries, maps and reports in this order; stored report files and toplists are not
// covered. Null when the number is in none of them.
QList<Item> *DataSet::itemListOf(int id)
{
    for (QList<Item> *list : { &m_libraries, &m_maps, &m_reports }) {
        for (const Item &item : std::as_const(*list)) {
            if (item.id == id)
                return list;
        }
    }
    return nullptr;
}

int DataSet::duplicateItem(int id)
{
    QList<Item> *list = itemListOf(id);
    if (!list)
        return -1;
    // The search cannot come up empty, since itemListOf() has just found the number in this list.
    // Copying the item first also keeps the append from reading moved storage.
    Item copy = *std::find_if(list->cbegin(), list->cend(), [id](const Item &item) { return item.id == id; });
    copy.id = m_nextId++;
    copy.name = QStringLiteral("Copy of ") + copy.name;
    list->append(copy);
    return copy.id;
}

int DataSet::addItem(const QString &kind, const QString &name)
{
    QList<Item> *list = kind == QLatin1String("map") ? &m_maps
        : kind == QLatin1String("library")           ? &m_libraries
                                                     : nullptr;
    // Maps and libraries can be added; another kind, or a name of blanks alone, gives -1. An
    // accepted name is stored untrimmed.
    if (!list || name.trimmed().isEmpty())
        return -1;
    list->append({ m_nextId++, name, QString() });
    return list->constLast().id;
}

bool DataSet::storeReportRun(int reportId)
{
    const auto report = std::find_if(
        m_reports.cbegin(), m_reports.cend(), [reportId](const Item &item) { return item.id == reportId; });
    if (report == m_reports.cend())
        return false;
    // The number is drawn first because the download link below contains it.
    Item item { m_nextId++, report->name + QStringLiteral(" (manual run)"), QString() };
    item.parentId = reportId;
    item.time = m_now;
    item.size = 40000;
    item.link = QStringLiteral("/downloadreport.htm?id=%1").arg(item.id);
    m_storedReports.append(item);
    return true;
}

QString DataSet::itemName(int id) const
{
    for (const QList<Item> *list : { &m_libraries, &m_maps, &m_reports }) {
        for (const Item &item : *list) {
            if (item.id == id)
                return item.name;
        }
    }
    return QString();
}

bool DataSet::renameItem(int id, const QString &name)
{
    QList<Item> *list = itemListOf(id);
    if (!list || name.isEmpty())
        return false;
    std::find_if(list->begin(), list->end(), [id](const Item &item) { return item.id == id; })->name = name;
    return true;
}

bool DataSet::removeItem(int id)
{
    QList<Item> *list = itemListOf(id);
    if (!list)
        return false;
    list->removeIf([id](const Item &item) { return item.id == id; });
    return true;
}

bool DataSet::removeToplist(int sensorId, int toplistId)
{
    // Both numbers must match, so a toplist cannot be removed through another sensor. The result
    // tells whether something was removed.
    return m_toplists.removeIf([&](const Item &item) { return item.id == toplistId && item.sensorId == sensorId; }) > 0;
}

// Stores a trigger form under its object and subid and returns the subid used, or an empty string
// for an unknown object. The text "new" creates a trigger; another subid replaces the fields saved
// for it and leaves the trigger list unchanged.
QString DataSet::saveTrigger(
    int objectId, const QString &subid, const QString &type, const QList<QPair<QString, QString>> &fields)
{
    if (!node(objectId))
        return QString();
    QList<Trigger> list = triggers(objectId);
    int next = 1;
    // One above the highest number in either place: with triggers 1 and 2 listed and a saved form
    // numbered 5, the next is 6.
    for (const Trigger &trigger : std::as_const(list))
        next = std::max(next, trigger.subId + 1);
    for (const SavedTrigger &trigger : std::as_const(m_savedTriggers)) {
        if (trigger.objectId == objectId)
            next = std::max(next, trigger.subid.toInt() + 1);
    }
    // A new trigger joins the object's list, at its end, as the server lists it afterwards.
    if (subid == QLatin1String("new")) {
        list.append({ next, type, QString() });
        // Stores the complete list, including the two default entries that triggers() supplied,
        // since a stored list takes their place.
        m_triggers.insert(objectId, list);
    }
    const QString stored = subid == QLatin1String("new") ? QString::number(next) : subid;
    // Removing the earlier form first keeps one entry per object and subid.
    m_savedTriggers.removeIf([&](const SavedTrigger &t) { return t.objectId == objectId && t.subid == stored; });
    m_savedTriggers.append({ objectId, stored, type, fields });
    return stored;
}

bool DataSet::move(int id, int targetId)
{
    const int index = indexOf(id);
    const int target = indexOf(targetId);
    // The last test refuses the object itself and its descendants as targets; otherwise the branch
    // would be cut off from the root and form a loop.
    if (index <= 0 || target < 0 || isInside(target, index))
        return false;
    const NodeKind kind = m_nodes.at(index).kind;
    const NodeKind targetKind = m_nodes.at(target).kind;
    // Groups and devices can move, and their new parent must be a probe or a group other than the
    // root.
    if (kind == NodeKind::Sensor || kind == NodeKind::Probe || targetKind == NodeKind::Device
        || targetKind == NodeKind::Sensor || target == 0)
        return false;
    m_nodes[m_nodes.at(index).parent].children.removeOne(index);
    m_nodes[index].parent = target;
    // The object becomes the last child, also when the target is the parent it already has.
    m_nodes[target].children.append(index);
    changed();
    return true;
}

// Takes a zero-based place among the siblings or one of the words up, down, top and bottom.
// Targets beyond the ends are clamped: among four siblings, 9 means the last place, and "up" on
// the first changes nothing. Other text is refused.
bool DataSet::setPosition(int id, const QString &position)
{
    const int index = indexOf(id);
    if (index <= 0)
        return false;
    QVector<int> &siblings = m_nodes[m_nodes.at(index).parent].children;
    const int from = siblings.indexOf(index);
    int to = from;
    bool numeric = false;
    const int number = position.toInt(&numeric);
    if (numeric)
        to = number;
    else if (position == QLatin1String("up"))
        to = from - 1;
    else if (position == QLatin1String("down"))
        to = from + 1;
    else if (position == QLatin1String("top"))
        to = 0;
    else if (position == QLatin1String("bottom"))
        to = siblings.size() - 1;
    else
        return false;
    siblings.move(from, std::clamp(to, 0, int(siblings.size()) - 1));
    changed();
    return true;
}

// Rewrites the stored order of the direct children, ignoring case; deeper levels keep theirs.
// Equal names stay in their present order.
bool DataSet::sortChildren(int id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    QVector<int> &children = m_nodes[index].children;
    std::stable_sort(children.begin(), children.end(),
        [this](int a, int b) { return m_nodes.at(a).name.compare(m_nodes.at(b).name, Qt::CaseInsensitive) < 0; });
    changed();
    return true;
}

QList<Trigger> DataSet::triggers(int id) const
{
    const bool library
        = std::any_of(m_libraries.cbegin(), m_libraries.cend(), [id](const Item &item) { return item.id == id; });
    if (!node(id) && !library)
        return {};
    // The two defaults apply until a list is stored for the object. A stored list wins even when
    // it is empty, so deleting both triggers does not bring them back.
    return m_triggers.value(id,
        { { 1, QStringLiteral("state"), QStringLiteral("When sensor state is Down for at least 60 seconds") },
            { 2, QStringLiteral("threshold"), QStringLiteral("When channel Total is above 90 for 60 seconds") } });
}

bool DataSet::isLibrary(int id) const
{
    return std::any_of(m_libraries.cbegin(), m_libraries.cend(), [id](const Item &item) { return item.id == id; });
}

QStringList DataSet::supportedTriggerClasses(int id) const
{
    return m_supportedTriggerClasses.value(id,
        { QStringLiteral("state"), QStringLiteral("threshold"), QStringLiteral("change"), QStringLiteral("speed"),
            QStringLiteral("volume") });
}

bool DataSet::deleteTrigger(int id, int subId)
{
    QList<Trigger> list = triggers(id);
    const auto found = std::find_if(list.begin(), list.end(), [subId](const Trigger &t) { return t.subId == subId; });
    if (found == list.end())
        return false;
    list.erase(found);
    // Writes back what remains of the list; deleting trigger 1 of the defaults stores a list with
    // just trigger 2.
    m_triggers.insert(id, list);
    return true;
}

bool DataSet::approveProbe(int id, bool approve)
{
    Node *n = node(id);
    if (!n || n->kind != NodeKind::Probe)
        return false;
    // Refusing a probe removes it with everything below it.
    if (!approve)
        return remove(id);
    n->unapproved = false;
    return true;
}

// Returns the short number, while the id counts up separately. Both continue from the last ticket,
// which holds the highest values because tickets are appended.
int DataSet::addTicket(
    int objectId, const QString &subject, int priority, int assignedUser, const QString &content, const QString &user)
{
    Ticket t;
    t.id = m_tickets.isEmpty() ? 900000 : m_tickets.last().id + 1;
    t.number = m_tickets.isEmpty() ? 1 : m_tickets.last().number + 1;
    t.subject = subject;
    t.priority = priority;
    t.assignedUser = assignedUser;
    t.objectId = objectId;
    t.time = m_now;
    t.history.append({ 0, content, user, m_now });
    m_tickets.append(t);
    return t.number;
}

// Applies a step and records it in the ticket's history. Action 1 changes the assignee, 3 sets
// status 2, 4 sets status 3, and 5 goes back to status 1, keeping the assignee unless a positive
// user is given. Other actions are recorded without changing the ticket.
bool DataSet::ticketAction(int ticketId, int action, const QString &content, int assignedUser, const QString &user)
{
    Ticket *t = ticket(ticketId);
    if (!t)
        return false;
    switch (action) {
    case 1:
        t->assignedUser = assignedUser;
        break;
    case 3:
        t->status = 2;
        break;
    case 4:
        t->status = 3;
        break;
    case 5:
        t->status = 1;
        if (assignedUser > 0)
            t->assignedUser = assignedUser;
        break;
    default:
        break;
    }
    t->history.prepend({ action, content, user, m_now });
    return true;
}

// Updates what is usable: a priority outside 1 to 5 or an empty subject leaves that field alone
// and still returns true. False means the ticket does not exist.
bool DataSet::setTicket(int ticketId, int priority, const QString &subject)
{
    Ticket *t = ticket(ticketId);
    if (!t)
        return false;
    if (priority >= 1 && priority <= 5)
        t->priority = priority;
    if (!subject.isEmpty())
        t->subject = subject;
    return true;
}

// Moves the simulated clock and flips the state of some randomly drawn sensors, logging each flip.
void DataSet::tick(int seconds)
{
    m_now += seconds / 86400.0;
    // One draw per 200 sensors and at least one: 2500 sensors give 12. Draws that hit a container
    // or a removed node are skipped, so fewer sensors may change.
    const int flips = std::max(1, m_options.sensors / 200);
    for (int i = 0; i < flips; ++i) {
        const int index = int(m_random.bounded(int(m_nodes.size())));
        Node &n = m_nodes[index];
        if (!n.alive || n.kind != NodeKind::Sensor)
            continue;
        // Sensors that are up fail or warn with equal chance, and those in another state recover.
        // This works on the base status, so a paused sensor changes underneath without showing it.
        if (n.baseStatus == Status::Up) {
            n.baseStatus = m_random.bounded(2) ? Status::Down : Status::Warning;
            n.message = n.baseStatus == Status::Down ? QStringLiteral("Connection timed out (code: PE018)")
                                                     : QStringLiteral("Above warning limit");
            n.lastDown = m_now;
            n.downSinceSeconds = 0;
        } else {
            n.baseStatus = Status::Up;
            n.message = QStringLiteral("OK");
            n.lastUp = m_now;
        }
        n.lastCheck = m_now;
        log(n.id, n.baseStatus, n.message, QString(), false);
    }
    changed();
}

// Channel numbers run from 0 and are positions in the type's channel list. The index must belong
// to a sensor.
QList<int> DataSet::channelIds(int sensorIndex) const
{
    const int count = sensorTypes().at(m_nodes.at(sensorIndex).typeIndex).channels.size();
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids.append(i);
    return ids;
}

// A sensor yields a line for each of its channels. A container yields the primary channel of its
// first eight sensors in tree order, with the line's own number counting from 0 and the last two
// fields telling graphValue() which sensor and channel to read.
QList<GraphChannel> DataSet::graphChannels(int index) const
{
    // As many lines as a graph of a container still tells apart.
    constexpr int mostContainerLines = 8;
    QList<GraphChannel> channels;
    if (m_nodes.at(index).kind == NodeKind::Sensor) {
        for (int channel : channelIds(index))
            channels.append({ channel, channelName(index, channel), sensorTypes().at(m_nodes.at(index).typeIndex).unit,
                index, channel });
        return channels;
    }
    for (int sensor : sensorsBelow(index)) {
        if (channels.size() == mostContainerLines)
            break;
        const Node &n = m_nodes.at(sensor);
        if (n.alive)
            channels.append(
                { int(channels.size()), n.name, sensorTypes().at(n.typeIndex).unit, sensor, n.primaryChannel });
    }
    return channels;
}

double DataSet::graphValue(const GraphChannel &channel, int step) const
{
    return channelValue(channel.sensorIndex, channel.sensorChannel, step);
}

QString DataSet::message(int index) const
{
    const Node &n = m_nodes.at(index);
    if (n.kind == NodeKind::Sensor)
        return n.message;
    // The most severe state that sensors below are in, with their number; short enough for a header.
    const Counts &c = counts(index);
    // Acknowledged and partly failed sensors count as down: three down and one acknowledged read
    // "4 Down", even with warnings present, since the first count above zero wins.
    const QList<QPair<int, const char *>> bySeverity { { c.down + c.downAck + c.partial, "%1 Down" },
        { c.warning, "%1 Warning" }, { c.unusual, "%1 Unusual" }, { c.paused, "%1 Paused" } };
    for (const auto &[count, text] : bySeverity) {
        if (count > 0)
            return QString::fromLatin1(text).arg(count);
    }
    return QStringLiteral("OK");
}

QString DataSet::channelName(int sensorIndex, int channelId) const
{
    // A number outside the type's channel list gives an empty name.
    return QLatin1String(sensorTypes().at(m_nodes.at(sensorIndex).typeIndex).channels.value(channelId, ""));
}

// Computes a value from the sensor's number, the channel, the step and the seed, so repeated calls
// agree and no history has to be stored. Results lie within the type's range, rounded to one
// decimal.
double DataSet::channelValue(int sensorIndex, int channelId, int step) const
{
    const Node &n = m_nodes.at(sensorIndex);
    const SensorType &type = sensorTypes().at(n.typeIndex);
    // Step 0 of channel 0 is the stored last value, so that history and sensor show the same
    // current figure.
    if (step == 0 && channelId == 0)
        return n.lastValue;
    const double noise = DataSetInternal::unitNoise(quint64(n.id), quint64(channelId), quint64(step) + m_options.seed);
    return std::round((type.minimum + noise * (type.maximum - type.minimum)) * 10) / 10;
}

QByteArray DataSet::configurationFile() const
{
    // A stored file takes precedence over one written from the tree.
    if (!m_configuration.isEmpty())
        return m_configuration;
    // Indexed by the numeric value of NodeKind, so the entries must stay in the order of that
    // enum.
    static const char *const elements[] = { "group", "probenode", "device", "sensor" };
    QByteArray file;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("7"));
    writer.writeAttribute(QStringLiteral("max"), QString::number(m_nextId));
    writer.writeStartElement(QStringLiteral("basenode"));
    writer.writeAttribute(QStringLiteral("id"), QStringLiteral("-1000"));
    writer.writeStartElement(QStringLiteral("nodes"));
    // Depth first, each node closing once its children are written.
    const std::function<void(int)> write = [&](int index) {
        const Node &node = m_nodes.at(index);
        writer.writeStartElement(QLatin1String(elements[int(node.kind)]));
        writer.writeAttribute(QStringLiteral("id"), QString::number(node.id));
        writer.writeStartElement(QStringLiteral("data"));
        writer.writeTextElement(QStringLiteral("name"), node.name);
        if (node.kind == NodeKind::Device)
            writer.writeTextElement(QStringLiteral("host"), node.details().host);
        writer.writeEndElement();
        if (!node.children.isEmpty()) {
            writer.writeStartElement(QStringLiteral("nodes"));
            for (int child : node.children) {
                if (m_nodes.at(child).alive)
                    write(child);
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    };
    if (!m_nodes.isEmpty())
        write(0);
    writer.writeEndDocument();
    return file;
}

// Looks in the stored file, not in the live tree, so an empty m_configuration gives false. The
// reader also counts as at its end after a parse error, which stops the loop on broken XML.
bool DataSet::configurationHasProbe(int id) const
{
    QXmlStreamReader reader(m_configuration);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("probenode")
            && reader.attributes().value(QLatin1String("id")).toInt() == id)
            return true;
    }
    return false;
}

bool DataSet::hasDeviceTemplate(const QString &name) const
{
    return std::any_of(m_deviceTemplates.cbegin(), m_deviceTemplates.cend(),
        [&name](const DeviceTemplateFile &file) { return file.name == name; });
}

namespace DataSetInternal {
const QByteArray templateArchivePrefix = "PK simulated archive of ";
} // namespace DataSetInternal

// The archive is the prefix followed by the names as a compact JSON array, the form that
// importDeviceTemplateArchive() reads back.
QByteArray DataSet::deviceTemplateArchive(const QStringList &names)
{
    return DataSetInternal::templateArchivePrefix
        + QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact);
}

void DataSet::importDeviceTemplateArchive(const QByteArray &archive)
{
    // Data without the prefix is ignored. With the prefix but unreadable JSON, the array is empty
    // and nothing is imported.
    if (!archive.startsWith(DataSetInternal::templateArchivePrefix))
        return;
    const QJsonArray names
        = QJsonDocument::fromJson(archive.mid(DataSetInternal::templateArchivePrefix.size())).array();
    for (const QJsonValue &name : names) {
        const QString text = name.toString();
        // An imported template replaces one of the same name, so importing an archive twice leaves
        // no duplicates.
        m_deviceTemplates.erase(std::remove_if(m_deviceTemplates.begin(), m_deviceTemplates.end(),
                                    [&text](const DeviceTemplateFile &file) { return file.name == text; }),
            m_deviceTemplates.end());
        m_deviceTemplates.append({ text, archive.size(), false, m_now, QStringLiteral("imported") });
    }
}

} // namespace VraxSim
