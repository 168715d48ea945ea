#pragma once

#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <memory>
#include <vector>

// Several simulated servers, each with a data set of its own and an account of its administrator registered under
// consecutive database ids, for code that works across servers.
class SimulatedServerSet
{
public:
    // False when a server cannot listen. The i-th server has sensors + 100 × i sensors from seed + i.
    bool start(int count, int firstSqlId, int sensors = 200, quint32 seed = 1)
    {
        for (int i = 0; i < count; ++i) {
            m_servers.push_back(std::make_unique<SimulatedServer>(
                SimulatedServer::defaultOptions(sensors + 100 * i, seed + quint32(i))));
            if (!m_servers.back()->start())
                return false;
            m_sqlIds << RequestFixture::registeredAccount(*m_servers.back(), firstSqlId + i)->sqlId();
        }
        return true;
    }

    // No faults, no recorded requests: each test starts from the same servers.
    void reset()
    {
        for (auto &server : m_servers) {
            server->clearFaults();
            server->clearRequests();
        }
    }

    int size() const { return int(m_servers.size()); }
    SimulatedServer &at(int index) { return *m_servers.at(size_t(index)); }
    SimulatedServer &front() { return *m_servers.front(); }
    SimulatedServer &back() { return *m_servers.back(); }
    const QList<int> &sqlIds() const { return m_sqlIds; }

    // Objects of the kind whose names contain the text, on every server or on the one of that index.
    int countNamed(const QString &text, VraxSim::NodeKind kind, int only = -1)
    {
        int count = 0;
        for (int i = 0; i < size(); ++i) {
            if (only == -1 || i == only)
                count += at(i).countNamed(text, kind);
        }
        return count;
    }

private:
    std::vector<std::unique_ptr<SimulatedServer>> m_servers;
    QList<int> m_sqlIds;
};
