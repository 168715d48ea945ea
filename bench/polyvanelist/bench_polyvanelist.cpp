// Builds the merged sensor list of the details table over several servers' loaded sensors, copies it into the
// table model and sorts it through the table's sort proxy, and prints the cost of one such refresh as a ratio to one
// std::sort of the same rows with the same comparison, plus the longest single call on the GUI thread.

#include "bench/BenchTiming.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/CompareServerObjects.h"
#include "desktop/dashboard/PolyvaneSensorList.h"
#include "desktop/dashboard/PolyvaneSensorsTableModel.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/pages/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int nameColumn = 4;

struct Server
{
    Account *account = nullptr;
    std::unique_ptr<RAMObjectHierarchyStorage> storage;
    std::unique_ptr<SensorSync> sync;
};

struct Row
{
    Sensor sensor;
    QString server;
    int sqlId = 0;
};

// One server's sensors, stored in the cache and listed in the order the server sorts them by name.
void fill(Server &server, int sensors, QRandomGenerator &random, std::vector<Row> &rows)
{
    QList<Sensor> records;
    for (int i = 0; i < sensors; ++i) {
        Sensor sensor;
        sensor.setObjId(1000 + i);
        sensor.setName(QStringLiteral("Sensor %1").arg(random.bounded(1000000), 7, 10, QLatin1Char('0')));
        sensor.setAccountSqlId(server.account->sqlId());
        records.append(sensor);
    }
    std::sort(records.begin(), records.end(), [](const Sensor &a, const Sensor &b) { return a.name() < b.name(); });
    const StorageIdList ids = RAMObjectDataStorage::instance()->updateItems(records, accountIdentifier(server.account));
    QList<HierarchyObject> children;
    for (const StorageId &id : ids)
        children.append(HierarchyObject(id));
    server.storage->appendChildren(server.storage->rootId(), children);
    for (const Sensor &sensor : std::as_const(records))
        rows.push_back({ sensor, server.account->displayName(), server.account->sqlId() });
}

// The longest single piece of work, in nanoseconds.
struct Stall
{
    qint64 longest = 0;
    void time(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        longest = std::max(longest, timer.nsecsElapsed());
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int serverCount = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    const int sensorsPerServer = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    QTextStream out(stdout);

    QRandomGenerator random(7);
    std::vector<Server> servers(serverCount);
    std::vector<Row> rows;
    for (int i = 0; i < serverCount; ++i) {
        auto *account = new Account;
        account->setSqlId(i + 1);
        account->setName(QStringLiteral("Server %1").arg(i + 1));
        account->setServerGuid(QStringLiteral("bench-%1").arg(i + 1));
        account->setUsername(QStringLiteral("admin"));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
        servers[i].account = CentralInformationManager::instance()->account(i + 1);
        servers[i].storage = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("bench"), i + 1);
        servers[i].sync = std::make_unique<SensorSync>(
            servers[i].account, RAMObjectDataStorage::instance(), servers[i].storage.get());
        fill(servers[i], sensorsPerServer, random, rows);
    }

    const qint64 baselineNs = bestOf(1, [&] {
        std::vector<Row> copy = rows;
        std::sort(copy.begin(), copy.end(), [](const Row &a, const Row &b) {
            return compareServerObjects(
                nameColumn, a.sensor, b.sensor, a.server, b.server, a.sqlId, b.sqlId, Qt::AscendingOrder);
        });
    });

    Stall stall;
    const qint64 refreshNs = bestOf(1, [&] {
        PolyvaneSensorList list(RAMObjectDataStorage::instance());
        list.setSorting(nameColumn, Qt::AscendingOrder);
        for (Server &server : servers)
            stall.time([&] { list.addAccount(server.storage.get(), server.account, server.sync.get()); });
        std::unique_ptr<PolyvaneSensorsTableModel> model;
        stall.time([&] {
            model = std::make_unique<PolyvaneSensorsTableModel>(RAMObjectDataStorage::instance(), &list, nullptr);
        });
        PolyvaneTableProxyModel proxy(true);
        proxy.setSourceModel(model.get());
        stall.time([&] { proxy.sort(nameColumn, Qt::AscendingOrder); });
        if (proxy.rowCount() != int(rows.size()))
            out << "unexpected row count " << proxy.rowCount() << "\n";
    });

    out << "servers: " << serverCount << " x sensors: " << sensorsPerServer << "\n";
    out << "baseline std::sort of the rows: " << baselineNs / 1000000.0 << " ms\n";
    out << "merge, table copy and proxy sort: " << refreshNs / 1000000.0 << " ms, ratio "
        << double(refreshNs) / double(baselineNs) << "\n";
    out << "longest GUI-thread call: " << stall.longest / 1000000.0 << " ms, ratio to one frame (16.7 ms) "
        << stall.longest / 16.7e6 << " (goal <= 1)\n";
    return 0;
}
