// The sensor table model over many stored sensors: what a table view asks of it for the rows on screen (every
// column, the roles a delegate reads), and then 1,000 updates of stored sensors in one batch, each answered with a
// change notice.
// Printed as a ratio to reading the same records from the data storage directly (one read per visible row and one
// per updated sensor), the floor any model over the storage pays.

#include "bench/BenchTiming.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/storage/Account.h"
#include "desktop/views/SensorTableModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace {

constexpr int accountId = 9;
constexpr int visibleRows = 40;
constexpr int updates = 1000;

const QList<int> delegateRoles = { Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, ObjectRoles::ObjectTypeRole,
    ObjectRoles::StatusRole, ObjectRoles::LastValueRole, ObjectRoles::PathRole, ObjectRoles::ObjectRole };

Sensor sensorAt(int index)
{
    Sensor sensor(QJsonObject { { "objid", 3000 + index }, { "name", QStringLiteral("Ping %1").arg(index) },
        { "status_raw", index % 9 == 0 ? 5 : 3 }, { "probe", "Local Probe" }, { "group", "Servers" },
        { "device", QStringLiteral("web-%1").arg(index / 10) }, { "parentid", 2000 + index / 10 },
        { "message_raw", "OK" }, { "lastvalue", "4 msec" }, { "priority", 3 }, { "interval", "60 s" } });
    sensor.setAccountSqlId(accountId);
    return sensor;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTextStream out(stdout);

    Account account;
    account.setSqlId(accountId);
    account.setServerGuid(QStringLiteral("{bench}"));
    account.setUsername(QStringLiteral("admin"));
    const AccountKey key(account.serverGuid(), account.username());
    RAMObjectDataStorage *data = RAMObjectDataStorage::instance();
    RAMObjectHierarchyStorage hierarchy(QStringLiteral("benchStorage"), accountId);
    QList<Sensor> sensors;
    sensors.reserve(count);
    for (int index = 0; index < count; ++index)
        sensors.append(sensorAt(index));
    const StorageIdList ids = data->updateItems(sensors, key);
    QList<HierarchyObject> rows;
    rows.reserve(count);
    for (const StorageId &id : ids)
        rows.append(HierarchyObject(id));
    hierarchy.replaceChildren(hierarchy.rootId(), rows);
    SensorSync sync(&account, data, &hierarchy);
    SensorTableModel model(data, &hierarchy, &sync, &account);
    QCoreApplication::processEvents();

    // The rows in the middle of the list, as a scrolled table shows them; the updates spread over the list.
    const int first = count / 2;
    QList<StorageId> updated;
    for (int index = 0; index < updates; ++index)
        updated.append(ids.at(int((qint64(index) * count) / updates)));

    int answered = 0;
    const qint64 rowsNs = bestOf(5, [&] {
        for (int row = first; row < first + visibleRows; ++row) {
            for (int column = 0; column < SensorTableModel::ColumnCount; ++column) {
                for (int role : delegateRoles)
                    answered += model.index(row, column).data(role).isValid() ? 1 : 0;
            }
        }
    });
    // The first burst after the rows changed also indexes the rows once.
    const qint64 firstBurstNs = bestOf(1, [&] { model.dataStorageItemsUpdated(updated); });
    const qint64 updatesNs = bestOf(5, [&] { model.dataStorageItemsUpdated(updated); });
    qint64 read = 0;
    const qint64 rowReadsNs = bestOf(5, [&] {
        for (int row = first; row < first + visibleRows; ++row)
            read += data->sensor(ids.at(row)).objId();
    });
    const qint64 updateReadsNs = bestOf(5, [&] {
        for (const StorageId &id : std::as_const(updated))
            read += data->sensor(id).objId();
    });

    const auto ratio = [](qint64 model, qint64 storage) {
        return QString::number(double(model) / double(std::max<qint64>(storage, 1)), 'f', 2);
    };
    out << "sensor table model over " << count << " stored sensors (" << answered << " answers, " << read << " read)\n";
    out << "  visible rows (" << visibleRows << " rows x " << SensorTableModel::ColumnCount << " columns x "
        << delegateRoles.size() << " roles): model " << rowsNs / 1000 << " us, storage reads " << rowReadsNs / 1000
        << " us, ratio " << ratio(rowsNs, rowReadsNs) << "\n";
    out << "  " << updates << " updates: model " << updatesNs / 1000 << " us, storage reads " << updateReadsNs / 1000
        << " us, ratio " << ratio(updatesNs, updateReadsNs) << "\n";
    out << "  " << updates << " updates, first burst after the rows changed: model " << firstBurstNs / 1000
        << " us, ratio " << ratio(firstBurstNs, updateReadsNs) << "\n";
    out << "  ratio model / storage reads, both together: " << ratio(rowsNs + updatesNs, rowReadsNs + updateReadsNs)
        << "\n";
    return 0;
}
