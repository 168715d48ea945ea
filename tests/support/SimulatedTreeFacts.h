#pragma once

#include "support/SimulatedServer.h"

#include <QList>
#include <algorithm>

// A group with at least two devices, another group to move them to, and the devices themselves.
struct TreeFacts
{
    int sourceGroup = -1;
    int targetGroup = -1;
    QList<int> devices;
};

// The first such groups in the simulated server's tree.
inline TreeFacts findTreeFacts(SimulatedServer &server)
{
    return server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        TreeFacts facts;
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind != VraxSim::NodeKind::Group || node.id <= 0 || !node.alive)
                continue;
            QList<int> devices;
            for (int child : node.children) {
                if (data.at(child).kind == VraxSim::NodeKind::Device && data.at(child).alive)
                    devices.append(data.at(child).id);
            }
            if (facts.sourceGroup < 0 && devices.size() >= 2) {
                facts.sourceGroup = node.id;
                facts.devices = devices;
            } else if (facts.targetGroup < 0 && facts.sourceGroup >= 0) {
                facts.targetGroup = node.id;
            }
        }
        return facts;
    });
}

// The object id of the server-side parent of an object; -1 for none.
inline int serverParentOf(SimulatedServer &server, int objId)
{
    return server.simulation().withState([objId](VraxSim::DataSet &data, auto &, auto &) {
        const VraxSim::Node *node = data.node(objId);
        return node && node->parent >= 0 ? data.at(node->parent).id : -1;
    });
}

inline QString serverName(SimulatedServer &server, int objId)
{
    return server.simulation().withState(
        [objId](VraxSim::DataSet &data, auto &, auto &) { return data.node(objId)->name; });
}

// How often the server was asked for its device tree (probes, groups and devices).
inline int deviceTreeRequests(const SimulatedServer &server)
{
    const QList<VraxSim::HttpRequest> tables = server.requests(QStringLiteral("/api/table.json"));
    return int(std::count_if(tables.cbegin(), tables.cend(), [](const VraxSim::HttpRequest &request) {
        return request.item(QStringLiteral("content")) == QLatin1String("sensorxref");
    }));
}
