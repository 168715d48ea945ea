#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace VraxSim {

// How large the generated monitoring data set is and what it derives from.
struct DataSetOptions
{
    quint32 seed = 1;
    int sensors = 200;
    // The server's "now": raw times of the data set are written relative to it, so that two data sets of the
    // same seed and size are equal byte for byte.
    QDateTime now = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);

    // Named sizes of the command line: "small", "medium", "large"; or a plain number of sensors.
    static int sensorsForSize(const QString &size, bool *ok = nullptr);
};

enum class NodeKind { Group, Probe, Device, Sensor };

// A value with its unit as the servers show it ("12.5 ms").
QString formatValue(double value, const char *unit);

// The raw status codes the servers send.
namespace Status {
enum : int {
    Unknown = 1,
    Up = 3,
    Warning = 4,
    Down = 5,
    PausedByUser = 7,
    Unusual = 10,
    PausedByParent = 12,
    DownAcknowledged = 13,
    DownPartial = 14,
};
QString text(int status);
bool isPaused(int status);
} // namespace Status

// Texts and times that most nodes never set, kept apart so that a node of a large data set stays small.
struct NodeDetails
{
    QString comments;
    QString pauseMessage;
    QString ackMessage;
    QString host;
    QString icon;
    QString location;
    QDateTime maintenanceStart;
    QDateTime maintenanceEnd;
    // Object settings changed through the second API, by section: values by setting name and "_inherited".
    QJsonObject settings;
    // A device's "sysinfo" property when set ("Disabled" switches the feature off), and the kinds whose last
    // retrieval failed, with the error number the server reports.
    QString sysInfoProperty;
    QHash<QString, int> sysInfoErrors;
};

// One node of the monitored tree: the root group (id 0), probes, groups, devices and sensors.
struct Node
{
    int id = -1;
    int parent = -1; // index into the node list; -1 for the root
    NodeKind kind = NodeKind::Group;
    bool alive = true;
    QString name;
    QString tags;
    int priority = 3;
    bool favorite = false;
    bool pausedByUser = false;
    QString message;
    QVector<int> children; // indexes, in display order

    // Containers
    bool fixed = false;
    bool autoDiscoverable = false;
    bool unapproved = false;
    bool disconnected = false;
    bool inheritTriggers = true;

    // Sensors
    int baseStatus = Status::Up;
    int typeIndex = 0;
    int interval = 60;
    double lastValue = 0;
    double lastCheck = 0; // raw day counts since 1899-12-30
    double lastUp = 0;
    double lastDown = 0;
    double uptimePercent = 100;
    int downSinceSeconds = 0;
    int primaryChannel = 0;
    int scanCount = 0;

    const NodeDetails &details() const;
    // The details to change; a copied node gets its own on its first change.
    NodeDetails &editDetails();

private:
    std::shared_ptr<NodeDetails> m_details;
};

struct SensorType
{
    const char *id;
    const char *name;
    const char *unit;
    double minimum;
    double maximum;
    QList<const char *> channels;
};

// The eight per-status sensor counters of a node.
struct Counts
{
    int up = 0, down = 0, downAck = 0, partial = 0, warning = 0, unusual = 0, paused = 0, unknown = 0;
    void add(int status);
    void add(const Counts &other);
    int total() const { return up + down + downAck + partial + warning + unusual + paused + unknown; }
};

struct LogEntry
{
    int objectId = 0;
    double time = 0;
    int status = Status::Up;
    QString message;
    QString user;
    bool history = false; // a settings change of the object rather than a monitoring event
};

struct TicketHistoryEntry
{
    int action = 0; // 0 opened, 1 assigned, 2 edited, 3 resolved, 4 closed, 5 reopened
    QString content;
    QString modifiedBy;
    double time = 0;
};

struct Ticket
{
    int id = 0;
    int number = 0;
    QString subject;
    int assignedUser = 0;
    int status = 1; // 1 open, 2 resolved, 3 closed
    int priority = 3;
    int type = 3; // 1 to-do, 2 notification, 3 user ticket
    int objectId = -1;
    double time = 0;
    QList<TicketHistoryEntry> history;
};

// A notification trigger of an object.
struct Trigger
{
    int subId = 0;
    QString type; // "state", "threshold", ...
    QString text;
};

// One line of an object's graph: a channel of one sensor, known to the graph by its own id. A sensor's graph has
// the sensor's channels; a container's has the primary channel of the first sensors below it.
struct GraphChannel
{
    int id = 0;
    QString name;
    const char *unit = "";
    int sensorIndex = -1;
    int sensorChannel = 0;
};

struct Item
{
    int id = 0;
    QString name;
    QString comments;
    int sensorId = -1; // toplists: the sensor they belong to
    int parentId = -1; // stored reports: the report
    QString link; // stored reports: the address of the file, as the server writes it into the name
    QString tags; // reports: the tag filter, blank-separated as the server stores it
    double time = 0;
    qint64 size = 0;
};

// A notification trigger as the object-settings form stored it: its fields without the sub-id suffix.
struct SavedTrigger
{
    int objectId = -1;
    QString subid;
    QString type;
    QList<QPair<QString, QString>> fields;
};

// One call-back of the server to a client's local file server, by the token the client gave: each request made
// ("GET /login 202"), the bytes uploaded or fetched, and whether it has ended.
struct AssetTransfer
{
    QString host;
    QStringList steps;
    QByteArray uploaded;
    QByteArray fetched;
    bool done = false;
};

// A device template the server holds; the server's own ones are defaults.
struct DeviceTemplateFile
{
    QString name;
    qint64 size = 0;
    bool isDefault = false;
    double lastModified = 0; // days since 1899-12-30
    QString hash;
};

// The monitoring data of one simulated server, generated from a seed and a size, and changed by the actions the
// client sends. Not thread-safe: the server serialises all access.
class DataSet
{
public:
    explicit DataSet(const DataSetOptions &options = DataSetOptions());

    QHash<QString, AssetTransfer> &assetTransfers() { return m_assetTransfers; }
    // The configuration file the server uploads on request; tests put a generated one in its place.
    QByteArray &configuration() { return m_configuration; }
    // What the server uploads: the file put in place, or else one written from the tree (made when asked for, so
    // that a large data set costs nothing until its file is fetched).
    QByteArray configurationFile() const;
    // Whether the configuration file holds a probe node of that id: the probes a hand-over may name.
    bool configurationHasProbe(int id) const;
    // The device templates the server lists; tests add custom ones.
    QList<DeviceTemplateFile> &deviceTemplates() { return m_deviceTemplates; }
    bool hasDeviceTemplate(const QString &name) const;
    // The archive the server uploads of the named templates, and what a server that fetched such an archive
    // keeps of it: each template as a custom one, a template of the same name replaced.
    static QByteArray deviceTemplateArchive(const QStringList &names);
    void importDeviceTemplateArchive(const QByteArray &archive);

    const DataSetOptions &options() const { return m_options; }
    double now() const { return m_now; }
    static double toRaw(const QDateTime &time);
    static QDateTime fromRaw(double raw);
    static const QList<SensorType> &sensorTypes();

    const QVector<Node> &nodes() const { return m_nodes; }
    Node *node(int id);
    const Node *node(int id) const;
    int indexOf(int id) const { return m_indexById.value(id, -1); }
    const Node &at(int index) const { return m_nodes.at(index); }

    // Tree order: the root first, every node before its children, siblings in display order.
    const QVector<int> &treeOrder() const;
    int treeRank(int index) const;
    QVector<int> pathIds(int index) const;
    int ancestorOfKind(int index, NodeKind kind) const;
    bool isInside(int index, int ancestorIndex) const;
    int status(int index) const;
    const Counts &counts(int index) const;
    Counts totals() const { return counts(0); }
    QVector<int> sensorsBelow(int index) const;

    const QList<LogEntry> &logs() const { return m_logs; }
    QList<Ticket> &tickets() { return m_tickets; }
    const QList<Ticket> &tickets() const { return m_tickets; }
    Ticket *ticket(int id);
    const QList<Item> &libraries() const { return m_libraries; }
    const QList<Item> &maps() const { return m_maps; }
    const QList<Item> &reports() const { return m_reports; }
    const QList<Item> &storedReports() const { return m_storedReports; }
    const QList<Item> &toplists() const { return m_toplists; }

    // Actions. Each returns false when the object does not exist (or cannot take the action).
    bool pause(int id, const QString &message, int minutes, const QString &user);
    bool resume(int id, const QString &user);
    bool simulateError(int id);
    bool acknowledge(int id, const QString &message, const QString &user);
    bool scanNow(int id);
    bool toggleFavorite(int id);
    bool setPriority(int id, int priority);
    // Puts a sensor into a state with its message, as a monitoring result would; false for anything but a sensor.
    bool setSensorStatus(int id, int status, const QString &message, int downSinceSeconds = 0);
    bool rename(int id, const QString &name, const QString &user);
    bool setComments(int id, const QString &comments, const QString &user);
    bool setPrimaryChannel(int id, int channel);
    bool setInheritTriggers(int id, bool inherit);
    bool setMaintenance(int id, const QDateTime &start, const QDateTime &end);
    bool remove(int id);
    int duplicate(int id, int targetId, const QString &name, const QString &host);
    bool move(int id, int targetId);
    // Libraries, maps and reports: a copy beside the original (its new id, or -1), and deletion.
    int duplicateItem(int id);
    // A new map ("map") or library ("library") of that name: its id, or -1 for another kind or an empty name.
    int addItem(const QString &kind, const QString &name);
    bool renameItem(int id, const QString &name);
    bool removeItem(int id);
    bool removeToplist(int sensorId, int toplistId);
    // The window of messages a prepared syslog or trap list holds, as its preparation asked: start and count (-1:
    // all). A list never prepared holds them all.
    void setUdpMessageWindow(int listId, int start, int count) { m_udpMessageWindows.insert(listId, { start, count }); }
    QPair<int, int> udpMessageWindow(int listId) const { return m_udpMessageWindows.value(listId, { 0, -1 }); }
    // A report run that stores its result: a new stored file of the report; false for an unknown report.
    bool storeReportRun(int reportId);
    // The name of a library, map or report; empty for other ids.
    QString itemName(int id) const;
    // Stores a trigger; "new" gets the object's next sub-id. The stored sub-id, empty when the object does not exist.
    QString saveTrigger(
        int objectId, const QString &subid, const QString &type, const QList<QPair<QString, QString>> &fields);
    const QList<SavedTrigger> &savedTriggers() const { return m_savedTriggers; }
    // Tests give an object triggers of their own and the trigger classes it supports (all five unless set).
    void setTriggers(int id, const QList<Trigger> &triggers) { m_triggers.insert(id, triggers); }
    void setSupportedTriggerClasses(int id, const QStringList &classes)
    {
        m_supportedTriggerClasses.insert(id, classes);
    }
    QStringList supportedTriggerClasses(int id) const;
    bool isLibrary(int id) const;
    bool setPosition(int id, const QString &position);
    bool sortChildren(int id);
    bool approveProbe(int id, bool approve);
    int addTicket(int objectId, const QString &subject, int priority, int assignedUser, const QString &content,
        const QString &user);
    bool ticketAction(int ticketId, int action, const QString &content, int assignedUser, const QString &user);
    bool setTicket(int ticketId, int priority, const QString &subject);
    // Moves the simulated clock on: a few sensors change their state, so alarms come and go.
    void tick(int seconds);

    // The notification triggers of an object or library: each has two until the client deletes them.
    QList<Trigger> triggers(int id) const;
    bool deleteTrigger(int id, int subId);

    QList<int> channelIds(int sensorIndex) const;
    QString channelName(int sensorIndex, int channelId) const;
    double channelValue(int sensorIndex, int channelId, int step) const;
    QList<GraphChannel> graphChannels(int index) const;
    double graphValue(const GraphChannel &channel, int step) const;
    // A sensor's own message; a container sums its sensors up, as the servers' tables do.
    QString message(int index) const;

private:
    void generate();
    int addNode(int parentIndex, NodeKind kind, const QString &name, int fixedId = -1);
    void addSensor(int deviceIndex, int typeIndex, const QString &name, int fixedId = -1);
    void generateLogs();
    void generateTickets();
    void generateItems();
    void log(int id, int status, const QString &message, const QString &user, bool history);
    void changed();
    int sampleStatus();
    int copyTree(int index, int parentIndex);
    QList<Item> *itemListOf(int id);

    DataSetOptions m_options;
    QHash<QString, AssetTransfer> m_assetTransfers;
    QList<DeviceTemplateFile> m_deviceTemplates {
        { QStringLiteral("Generic Linux Server.odt"), 18234, true, 46000.5, QStringLiteral("9c2f0b51") },
        { QStringLiteral("Windows Server.odt"), 22410, true, 46010.25, QStringLiteral("4e81aa07") },
        { QStringLiteral("Cisco Switch.odt"), 9120, false, 46020.0, QStringLiteral("d06b3c92") },
    };
    QByteArray m_configuration;
    QRandomGenerator m_random;
    double m_now = 0;
    int m_nextId = 2000;
    QVector<Node> m_nodes;
    QHash<int, int> m_indexById;
    QHash<int, QPair<int, int>> m_udpMessageWindows;
    QList<LogEntry> m_logs;
    QList<Ticket> m_tickets;
    QList<SavedTrigger> m_savedTriggers;
    QList<Item> m_libraries, m_maps, m_reports, m_storedReports, m_toplists;
    QHash<int, QList<Trigger>> m_triggers; // objects whose triggers changed
    QHash<int, QStringList> m_supportedTriggerClasses;

    mutable bool m_cacheValid = false;
    mutable QVector<int> m_treeOrder;
    mutable QVector<int> m_rank;
    mutable QVector<Counts> m_counts;
    mutable QVector<int> m_status;
};

} // namespace VraxSim
