/*
 * Runs one simulation behind one or more listening servers, which live on a worker thread while
 * the test reads and changes the same simulation from its own. The functions that begin listening
 * all go through startServer, which starts the thread when needed and creates each server there
 * under m_anchor. stop deletes the servers on that thread before ending it. The queries and fault
 * settings go straight to the simulation, so they need no listening server.
 */
#include "SimulatedServer.h"

#include "TestCertificates.h"
#include "tools/vraxsim/Server.h"

#include <QRandomGenerator>
#include <QTest>

SimulatedServer::SimulatedServer()
    : SimulatedServer(defaultOptions())
{ }

SimulatedServer::SimulatedServer(const VraxSim::SimulationOptions &options)
    : m_options(options)
    , m_simulation(std::make_shared<VraxSim::Simulation>(options))
{
    m_thread.setObjectName(QStringLiteral("SimulatedServer"));
}

SimulatedServer::~SimulatedServer()
{
    // Destroying a QThread that still runs aborts the program, so the thread has to end before the
    // members go.
    stop();
}

VraxSim::SimulationOptions SimulatedServer::defaultOptions(int sensors, quint32 seed)
{
    VraxSim::SimulationOptions options;
    options.data.sensors = sensors;
    options.data.seed = seed;
    return options;
}

bool SimulatedServer::start(quint16 port)
{
    return startServer(port, nullptr, true);
}

bool SimulatedServer::startTls(const TestCertificate &certificate, quint16 port)
{
    return startServer(port, &certificate, true);
}

bool SimulatedServer::listenAlso(quint16 port)
{
    // Not primary: port() and url() keep describing what start or startTls opened.
    return startServer(port, nullptr, false);
}

QString SimulatedServer::listenApiV2(bool withFirstApi)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The upper bound is excluded, so value is 1 to 0xFFFFFD and its three bytes fill the
        // address: 0x010203 gives 127.1.2.3. A last byte of 0 is raised to 1, so 0x000100 gives
        // 127.0.1.1.
        const quint32 value = QRandomGenerator::global()->bounded(1u, 0xFFFFFEu);
        const QString address = QStringLiteral("127.%1.%2.%3")
                                    .arg((value >> 16) & 0xFF)
                                    .arg((value >> 8) & 0xFF)
                                    .arg(std::max(1u, value & 0xFF));
        // With withFirstApi, start must have succeeded before: m_port is 0 until then, and port 0
        // would listen on a free port that nothing records.
        if (startServer(1615, nullptr, false, address)
            && (!withFirstApi || startServer(m_port, nullptr, false, address)))
            return QStringLiteral("http://") + address;
    }
    return {};
}

bool SimulatedServer::startServer(
    quint16 port, const TestCertificate *certificate, bool primary, const QString &address)
{
    // Further servers share the running thread and anchor; after stop, both are set up anew. The
    // anchor has no parent because Qt refuses to move an object that has one.
    if (!m_thread.isRunning()) {
        m_thread.start();
        m_anchor = new QObject;
        m_anchor->moveToThread(&m_thread);
    }
    quint16 listening = 0;
    // A child has to be created in its parent's thread, hence the call through the anchor. It
    // blocks until the lambda is done, which keeps the captured references valid and listening
    // readable afterwards; called from m_thread itself it would deadlock.
    QMetaObject::invokeMethod(
        m_anchor,
        [&] {
            auto *server = new VraxSim::Server(m_simulation, m_anchor);
            if (certificate)
                server->setTls(certificate->certificate, certificate->key);
            const QHostAddress loopback = !address.isEmpty() ? QHostAddress(address)
                : m_ipv6                                     ? QHostAddress(QHostAddress::LocalHostIPv6)
                                                             : QHostAddress(QHostAddress::LocalHost);
            // For port 0 the server's actual port is read back. After a failure listening stays 0,
            // which is the result the caller sees.
            if (server->start(port, loopback))
                listening = server->serverPort();
            else
                delete server;
        },
        Qt::BlockingQueuedConnection);
    // A failed start leaves the port and scheme of an earlier one in place.
    if (primary && listening) {
        m_port = listening;
        m_tls = certificate != nullptr;
    }
    return listening != 0;
}

void SimulatedServer::stop()
{
    // Makes a second stop, or one without any start, harmless: m_anchor is null then.
    if (!m_thread.isRunning())
        return;
    // The servers and their connections go on their own thread; the anchor then comes back to be deleted here.
    QThread *caller = QThread::currentThread();
    // Qt lets an object be moved only from the thread it lives in, so the anchor is sent back from
    // there, after its children are gone.
    QMetaObject::invokeMethod(
        m_anchor,
        [this, caller] {
            qDeleteAll(m_anchor->children());
            m_anchor->moveToThread(caller);
        },
        Qt::BlockingQueuedConnection);
    delete m_anchor;
    m_anchor = nullptr;
    m_thread.quit();
    m_thread.wait();
    // The simulation stays, so accounts, faults and the request log carry over to a later start.
    m_port = 0;
}

QString SimulatedServer::url() const
{
    return QStringLiteral("%1://%2:%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"),
            m_ipv6 ? QStringLiteral("[::1]") : QStringLiteral("127.0.0.1"))
        .arg(m_port);
}

QString SimulatedServer::guid() const
{
    return m_simulation->withState(
        [](VraxSim::DataSet &, VraxSim::Accounts &, const VraxSim::ServerSettings &settings) { return settings.guid; });
}

QString SimulatedServer::passhash(const QString &user) const
{
    const QString name = user.isEmpty() ? m_options.user : user;
    return m_simulation->withState([&name](VraxSim::DataSet &, VraxSim::Accounts &accounts, VraxSim::ServerSettings &) {
        const VraxSim::User *found = accounts.byName(name);
        // The hash is taken out inside withState, while the pointer into the accounts is still
        // protected by its lock; an unknown user gives an empty text.
        return found ? found->passhash : QString();
    });
}

void SimulatedServer::setFault(const QString &path, const VraxSim::Fault &fault)
{
    m_simulation->faults().set(path, fault);
}

void SimulatedServer::clearFaults()
{
    m_simulation->faults().clearAll();
}

QList<VraxSim::HttpRequest> SimulatedServer::requests(const QString &path) const
{
    return path.isEmpty() ? m_simulation->requestLog().entries() : m_simulation->requestLog().entries(path);
}

void SimulatedServer::clearRequests()
{
    m_simulation->requestLog().clear();
}

void SimulatedServer::waitForQuietLog(int quietMs) const
{
    // No log has -1 entries, so at least one span is waited, even for an empty log. With 3
    // entries, then 4, then 4 again, it returns after the third wait. A client that keeps sending
    // more often than quietMs keeps it waiting.
    qsizetype logged = -1;
    while (logged != requests().size()) {
        logged = requests().size();
        QTest::qWait(quietMs);
    }
}

VraxSim::Node SimulatedServer::firstNode(VraxSim::NodeKind kind)
{
    return m_simulation->withState([kind](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            // The parent check leaves out the root. When nothing matches, the caller gets a
            // default-constructed node.
            if (node.kind == kind && node.alive && node.parent >= 0)
                return node;
        }
        return VraxSim::Node();
    });
}

QSet<QString> SimulatedServer::treeIcons()
{
    return m_simulation->withState([](VraxSim::DataSet &data, auto &, auto &) {
        QSet<QString> icons;
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.alive && !node.details().icon.isEmpty())
                icons.insert(node.details().icon);
        }
        return icons;
    });
}

int SimulatedServer::countNamed(const QString &text, VraxSim::NodeKind kind)
{
    return m_simulation->withState([&](VraxSim::DataSet &data, auto &, auto &) {
        int count = 0;
        for (int index : data.treeOrder()) {
            const VraxSim::Node &node = data.at(index);
            // The condition adds 0 or 1. Index 0 is left out whatever its kind and name.
            count += index > 0 && node.kind == kind && node.name.contains(text, Qt::CaseInsensitive);
        }
        return count;
    });
}

int SimulatedServer::parentId(const VraxSim::Node &node)
{
    // parent is an index into the data set and not an object id, so it is looked up with at() to
    // get the id; the node must come from this server.
    return m_simulation->withState(
        [&node](VraxSim::DataSet &data, auto &, auto &) { return node.parent >= 0 ? data.at(node.parent).id : -1; });
}
