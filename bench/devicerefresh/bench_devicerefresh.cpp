// What an automatic refresh of a device page costs its overview for a device with 2,000 sensors: each sensor's
// record stored, the gauges and the table rows built anew. Printed as a ratio to storing the same 2,000 records in
// one batch write of the data storage, the floor of any refresh that keeps the records current.

#include "bench/BenchTiming.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Channel.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

#include <QApplication>
#include <QJsonObject>
#include <QTextStream>

namespace {

constexpr int accountId = 11;
constexpr int deviceId = 4000;
constexpr int sensorCount = 2000;
constexpr int runs = 3;

// The sensors of the device as its loader hands them over: one record each, owned by the receiver.
ChannelList deviceSensors()
{
    ChannelList sensors;
    for (int index = 0; index < sensorCount; ++index) {
        sensors.append(Channel::fromJson({ { "id", 5000 + index }, { "name", QStringLiteral("Ping %1").arg(index) },
            { "lastvalue", QStringLiteral("%1 msec").arg(index % 50) }, { "lastvalueraw", double(index % 50) },
            { "status", index % 11 == 0 ? 5 : 3 }, { "sensorprio", 1 + index % 5 } }));
    }
    return sensors;
}

QList<Sensor> sensorRecords()
{
    QList<Sensor> records;
    for (int index = 0; index < sensorCount; ++index) {
        Sensor sensor;
        sensor.setObjId(5000 + index);
        sensor.setName(QStringLiteral("Ping %1").arg(index));
        sensor.setAccountSqlId(accountId);
        sensor.setParentId(deviceId);
        sensor.setStatusRaw(index % 11 == 0 ? 5 : 3);
        sensor.setPriority(1 + index % 5);
        sensor.setLastValue(QStringLiteral("%1 msec").arg(index % 50));
        records.append(sensor);
    }
    return records;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VraxBench"));
    QTextStream out(stdout);

    auto *account = new Account;
    account->setSqlId(accountId);
    account->setServerGuid(QStringLiteral("{bench-device-refresh}"));
    // No server answers here: the overview's own requests fail at once and cost nothing measurable.
    account->setServer(QStringLiteral("http://127.0.0.1:9"));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    PGDObject device;
    device.setObjId(deviceId);
    device.setType(Vrax::DeviceType);
    device.setName(QStringLiteral("web-1"));
    const StorageId deviceKey = storage->updateItem(device, accountIdentifier(account));

    DeviceChannelsAndValuesWidget overview;
    overview.resize(1200, 800);
    // The user's load first: the refreshes then find the records and the table in place.
    overview.setDeviceData(account, deviceKey, deviceSensors(), false);
    QList<ChannelList> lists;
    for (int run = 0; run < runs; ++run)
        lists.append(deviceSensors());
    int next = 0;
    const qint64 refresh = bestOf(runs, [&] { overview.setDeviceData(account, deviceKey, lists.at(next++), true); });

    const QList<Sensor> records = sensorRecords();
    const AccountKey key = accountIdentifier(account);
    const qint64 batch = bestOf(runs, [&] { storage->updateItems(records, key); });

    out << "device refresh, " << sensorCount << " sensors: " << refresh / 1000000.0 << " ms\n";
    out << "batch write of the same records: " << batch / 1000000.0 << " ms, refresh ratio "
        << ratioText(refresh, batch) << " to the batch write\n";
    return 0;
}
