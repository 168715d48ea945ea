#pragma once

#include "Accounts.h"
#include "DataSet.h"
#include "Faults.h"
#include "HttpMessage.h"
#include "RequestLog.h"
#include "ServerSettings.h"

#include <QMutex>

namespace VraxSim {

struct SimulationOptions
{
    DataSetOptions data;
    ServerSettings settings;
    // The administrator; further users with fixed names and roles are added beside it.
    QString user = QStringLiteral("vraxadmin");
    QString password = QStringLiteral("vraxdemo");
    QString token = QStringLiteral("VRAXSIMTOKEN0ADMIN0000000000000000");
};

// The whole state of one simulated server: data set, accounts, settings, faults and request log. Requests may
// come from several connections and threads; one lock serialises them.
class Simulation
{
public:
    explicit Simulation(const SimulationOptions &options = SimulationOptions());

    // Answers one request as the server would, without faults; logs it first.
    HttpResponse handle(const HttpRequest &request);

    Faults &faults() { return m_faults; }
    RequestLog &requestLog() { return m_log; }
    void tick(int seconds);

    // Runs f with the state locked, for tests that look into or change the server's data.
    template<typename F> auto withState(F f)
    {
        QMutexLocker locker(&m_mutex);
        return f(m_data, m_accounts, m_settings);
    }

    static QStringList endpoints();

private:
    QMutex m_mutex;
    DataSet m_data;
    Accounts m_accounts;
    ServerSettings m_settings;
    Faults m_faults;
    RequestLog m_log;
};

} // namespace VraxSim
