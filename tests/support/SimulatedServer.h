#pragma once

#include "tools/vraxsim/Faults.h"
#include "tools/vraxsim/HttpMessage.h"
#include "tools/vraxsim/Simulation.h"

#include <QSet>
#include <QString>
#include <QThread>
#include <memory>

struct TestCertificate;

// A simulated Vrax server for one test: started on a free loopback port on a thread of its own, so that the
// test's event loop and its requests run freely. Faults are set per endpoint path; every request the server
// received can be read back.
class SimulatedServer
{
public:
    // A small data set (200 sensors, seed 1) and the default accounts unless options say otherwise.
    SimulatedServer();
    explicit SimulatedServer(const VraxSim::SimulationOptions &options);
    ~SimulatedServer();

    static VraxSim::SimulationOptions defaultOptions(int sensors = 200, quint32 seed = 1);

    // Serves on ::1 instead of 127.0.0.1; set before start. Tests of the second API, whose port is fixed, use it
    // so that they do not collide with other servers on that port of 127.0.0.1.
    void useIPv6Loopback() { m_ipv6 = true; }

    // Plain HTTP, or HTTPS with the given certificate; port 0 picks a free port. False when it cannot listen.
    bool start(quint16 port = 0);
    bool startTls(const TestCertificate &certificate, quint16 port = 0);
    // Answers on one more loopback port too (the second API's port, for instance).
    bool listenAlso(quint16 port);
    // Answers on the second API's fixed port (1615, plain HTTP) at a loopback address of its own, picked at random
    // so that tests running side by side do not collide; returns "http://127.x.y.z" (an account's server address
    // whose APIv2 URLs reach this server), or an empty text when no address could be had. With withFirstApi the
    // address answers on port() too, so that one account reaches both APIs there.
    QString listenApiV2(bool withFirstApi = false);
    void stop();

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:port" or "https://127.0.0.1:port" ("[::1]" after useIPv6Loopback), without a trailing
    // slash.
    QString url() const;
    // The first API's URL at an address listenApiV2(true) returned: "http://127.x.y.z:port".
    QString urlAt(const QString &address) const { return address + QLatin1Char(':') + QString::number(m_port); }

    // The administrator's credentials; the other users are "operator", "readonly" and "acknowledger", each with
    // its name as password.
    QString user() const { return m_options.user; }
    QString password() const { return m_options.password; }
    QString token() const { return m_options.token; }
    QString passhash(const QString &user = QString()) const;
    // The id the server gives itself in its status, as an account added from it keeps it.
    QString guid() const;

    void setFault(const QString &path, const VraxSim::Fault &fault);
    void clearFaults();
    QList<VraxSim::HttpRequest> requests(const QString &path = QString()) const;
    void clearRequests();
    // Returns once the request log has stopped growing for quietMs: a request a client sent just before can still be
    // on its way, and tests that count requests must not see it after they cleared the log. A longer span also
    // outlasts a client's own short delays (a debounce of a few hundred milliseconds, say).
    void waitForQuietLog(int quietMs = 100) const;

    // The server's state, for checks and changes beyond the above (withState locks it).
    VraxSim::Simulation &simulation() { return *m_simulation; }
    // The first live object of the kind in the server's tree order, and the id of an object's parent (-1 for the
    // root).
    VraxSim::Node firstNode(VraxSim::NodeKind kind);
    int parentId(const VraxSim::Node &node);
    // The number of objects of the kind whose names contain the text, as the server's search finds them.
    int countNamed(const QString &text, VraxSim::NodeKind kind);
    // The icons the live objects of the tree name, each once.
    QSet<QString> treeIcons();

private:
    bool startServer(quint16 port, const TestCertificate *certificate, bool primary, const QString &address = {});

    VraxSim::SimulationOptions m_options;
    std::shared_ptr<VraxSim::Simulation> m_simulation;
    QThread m_thread;
    QObject *m_anchor = nullptr; // lives on m_thread; parent of the servers
    quint16 m_port = 0;
    bool m_tls = false;
    bool m_ipv6 = false;
};
