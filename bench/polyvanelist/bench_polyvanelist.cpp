// The details table over several servers' loaded sensors, sorted two ways: by the table's sort proxy on the GUI
// thread (as the table once did), and by the merged list on its own thread while the servers' pages arrive and
// when the user picks another order. Prints the times as ratios to one std::sort of the same rows with the same
// comparison, and the longest stall of the GUI thread as a ratio to one frame.

#include "bench/BenchStall.h"
#include "bench/BenchTiming.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/PolyvaneSensorList.h"
#include "desktop/dashboard/PolyvaneSensorsTableModel.h"
#include "desktop/model/CompareServerObjects.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QApplication>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTextStream>
#include <QThread>
#include <QTimer>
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
    StorageId id;
};

// One server's sensors, stored in the cache and listed in the order the server sorts them by name.
void fill(Server &server, int firstObjId, int sensors, QRandomGenerator &random, std::vector<Row> &rows)
{
    QList<Sensor> records;
    for (int i = 0; i < sensors; ++i) {
        Sensor sensor;
        sensor.setObjId(firstObjId + i);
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
    for (int i = 0; i < records.size(); ++i)
        rows.push_back({ records.at(i), server.account->displayName(), server.account->sqlId(), ids.at(i) });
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

// Runs the event loop until the table shows every row with the expected first and last sensor, or a minute passed.
// Returns the time taken; the watch sees every gap of the GUI thread meanwhile.
qint64 runUntilShown(const PolyvaneSensorsTableModel &model, int rows, const StorageId &first, const StorageId &last,
    GuiStallWatch &watch)
{
    const auto shown = [&] {
        return model.rowCount() == rows
            && model.index(0, 0).data(ObjectRoles::StorageIdRole).value<StorageId>() == first
            && model.index(rows - 1, 0).data(ObjectRoles::StorageIdRole).value<StorageId>() == last;
    };
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shown() || timer.elapsed() > 60000)
            loop.quit();
    });
    watch.start();
    poll.start(5);
    loop.exec();
    watch.stop();
    return timer.nsecsElapsed();
}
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
    }

    // Before: the rows in the list's order, sorted by the table's sort proxy on the GUI thread.
    qint64 proxyNs = 0;
    Stall stall;
    {
        for (Server &server : servers)
            fill(server, 1000, sensorsPerServer, random, rows);
        PolyvaneSensorList list(RAMObjectDataStorage::instance());
        for (Server &server : servers)
            list.addAccount(server.storage.get(), server.account, server.sync.get());
        PolyvaneSensorsTableModel model(RAMObjectDataStorage::instance(), &list, nullptr);
        PolyvaneTableProxyModel proxy(false);
        proxy.setSourceModel(&model);
        proxyNs = bestOf(1, [&] { stall.time([&] { proxy.sort(nameColumn, Qt::AscendingOrder); }); });
    }

    std::vector<Row> sorted = rows;
    const qint64 baselineNs = bestOf(1, [&] {
        std::sort(sorted.begin(), sorted.end(), [](const Row &a, const Row &b) {
            return compareServerObjects(
                nameColumn, a.sensor, b.sensor, a.server, b.server, a.sqlId, b.sqlId, Qt::AscendingOrder);
        });
    });
    const auto storageIdOf = [](const Row &row) { return row.id; };

    // After: the list on its own thread, as the details view runs it; the servers' pages arrive while the table
    // shows them, then the user sorts the other way.
    for (int i = 0; i < serverCount; ++i) {
        servers[i].sync.reset();
        servers[i].storage = std::make_unique<RAMObjectHierarchyStorage>(QStringLiteral("bench"), i + 1);
        servers[i].sync = std::make_unique<SensorSync>(
            servers[i].account, RAMObjectDataStorage::instance(), servers[i].storage.get());
    }
    QThread listThread;
    listThread.start();
    auto *list = new PolyvaneSensorList(RAMObjectDataStorage::instance());
    list->moveToThread(&listThread);
    list->setSorting(nameColumn, Qt::AscendingOrder);
    for (Server &server : servers)
        list->addAccount(server.storage.get(), server.account, server.sync.get());
    PolyvaneSensorsTableModel model(RAMObjectDataStorage::instance(), list, nullptr);
    PolyvaneTableProxyModel proxy(false);
    proxy.setSourceModel(&model);
    const int total = int(rows.size());
    rows.clear();
    // New sensors, so that no update of the first run's records reaches the list.
    for (Server &server : servers)
        fill(server, 1000 + sensorsPerServer, sensorsPerServer, random, rows);
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return compareServerObjects(
            nameColumn, a.sensor, b.sensor, a.server, b.server, a.sqlId, b.sqlId, Qt::AscendingOrder);
    });
    GuiStallWatch loadWatch;
    const qint64 loadNs = runUntilShown(model, total, storageIdOf(rows.front()), storageIdOf(rows.back()), loadWatch);
    GuiStallWatch sortWatch;
    list->setSorting(nameColumn, Qt::DescendingOrder);
    const qint64 sortNs = runUntilShown(model, total, storageIdOf(rows.back()), storageIdOf(rows.front()), sortWatch);
    const bool complete = proxy.rowCount() == total
        && model.index(0, 0).data(ObjectRoles::StorageIdRole).value<StorageId>() == storageIdOf(rows.back());

    out << "servers: " << serverCount << " x sensors: " << sensorsPerServer << "\n";
    out << "baseline std::sort of the rows: " << baselineNs / 1000000.0 << " ms\n";
    out << "before, proxy sort on the GUI thread: " << proxyNs / 1000000.0 << " ms, ratio "
        << ratioText(proxyNs, baselineNs) << "; longest GUI-thread call " << stall.longest / 1000000.0
        << " ms, ratio to one frame (16.7 ms) " << stall.longest / 16.7e6 << "\n";
    out << "after, pages placed on the list's thread until all are shown: " << loadNs / 1000000.0 << " ms, ratio "
        << ratioText(loadNs, baselineNs) << "; longest GUI gap " << loadWatch.longestGapNs() / 1000000.0
        << " ms (own work " << loadWatch.longestWorkNs() / 1000000.0 << " ms), ratio of the work to one frame "
        << loadWatch.longestWorkNs() / 16.7e6 << "\n";
    out << "after, new sort order on the list's thread until shown: " << sortNs / 1000000.0 << " ms, ratio "
        << ratioText(sortNs, baselineNs) << "; longest GUI gap " << sortWatch.longestGapNs() / 1000000.0
        << " ms (own work " << sortWatch.longestWorkNs() / 1000000.0 << " ms), ratio of the work to one frame "
        << sortWatch.longestWorkNs() / 16.7e6 << "\n";
    out << "GUI stall before / after (own work of the re-sort): "
        << ratioText(stall.longest, std::max(sortWatch.longestWorkNs(), loadWatch.longestWorkNs())) << "\n";
    if (!complete)
        out << "the table did not show every row in order\n";
    QMetaObject::invokeMethod(list, &QObject::deleteLater);
    listThread.quit();
    listThread.wait();
    return complete ? 0 : 1;
}
