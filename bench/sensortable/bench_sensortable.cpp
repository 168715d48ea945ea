// Reads a sensor table reply of many rows into records and table rows and prints the cost as a ratio to
// QJsonDocument::fromJson of the same bytes alone (the parse floor every read pays), plus the memory each row takes.

#include "bench/BenchTiming.h"
#include "desktop/api/JsonTableReader.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/model/SensorRowReader.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/records/JsonRead.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/SharedTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <malloc.h>

namespace {

// Row i gets the id 3000 + i and the device 2000 + i / 10, so ten rows in a row share a device:
// rows 0 to 9 name 2000, row 10 names 2001. Most other values are the same in every row, which
// lets a reader that shares equal texts gain from it.
QByteArray sensorTableReply(int rows)
{
    QByteArray json;
    // A row takes fewer than 900 bytes, so one allocation holds the whole reply.
    json.reserve(rows * 900);
    json += "{\"vrax-version\":\"26.3.128.1300\",\"treesize\":" + QByteArray::number(rows) + ",\"sensors\":[";
    for (int i = 0; i < rows; ++i) {
        const QByteArray id = QByteArray::number(3000 + i);
        const QByteArray device = QByteArray::number(2000 + i / 10);
        // The comma goes before every row but the first; one after the last row would make the
        // JSON invalid.
        if (i > 0)
            json += ',';
        json += "{\"objid\":" + id + ",\"name\":\"Ping " + id
            + "\",\"status\":\"Up\",\"status_raw\":3,\"probe\":\"Local Probe\",\"group\":\"Servers\",\"device\":"
              "\"web-"
            + device + ".example.net\",\"parentid\":" + device
            + ",\"message_raw\":\"OK\",\"lastvalue\":\"4 msec\",\"lastvalue_raw\":4.0,\"priority\":3,"
              "\"interval\":\"60 s\",\"interval_raw\":60,\"type\":\"Ping\",\"type_raw\":\"ping\","
              "\"uptime\":\"99.9870 %\",\"uptime_raw\":99.987,\"downtime\":\"0.0130 %\",\"downtimesince\":\"\","
              "\"downtimesince_raw\":0,\"lastcheck\":\"13.12.2026 18:20:11 <span class=\\\"percent\\\">[31 s ago]"
              "</span>\",\"lastcheck_raw\":46369.76401,\"lastup\":\"13.12.2026 18:20:11 <span>[31 s ago]</span>\","
              "\"lastup_raw\":46369.76401,\"lastdown\":\"01.12.2026 02:01:13\",\"lastdown_raw\":46357.0841,"
              "\"comments\":\"\",\"notifiesx_raw\":\"Inherited\",\"favorite_raw\":\"0\",\"probegroupdevice\":[1,"
            + device + "," + id + "]}";
    }
    json += "]}";
    return json;
}

// Counts what malloc has handed out, not what the process holds from the system. Only the
// difference of two calls says something: it is what was allocated between them and is still
// alive.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const QByteArray reply = sensorTableReply(rows);
    QTextStream out(stdout);

    // Every ratio to the parse divides by this time, so all readers below get the same bytes in
    // the same run.
    const qint64 parseNs = bestOf(5, [&] { QJsonDocument::fromJson(reply); });
    // The parse is part of the timed work, so this ratio includes the floor itself and shows the
    // records' cost on top of it.
    const qint64 recordsNs = bestOf(5, [&] {
        const QJsonArray array = QJsonDocument::fromJson(reply).object().value(QLatin1String("sensors")).toArray();
        QList<Sensor> sensors;
        sensors.reserve(array.size());
        for (const QJsonValue &row : array)
            sensors.append(Sensor(row.toObject()));
    });
    SensorsJsonMarshaller marshaller(7, 1, nullptr, QStringLiteral("sensors"));
    const qint64 rowsNs = bestOf(5, [&] {
        InfiniteLoadItem *page = marshaller.marshal(QJsonDocument::fromJson(reply).object());
        // Freeing the page happens inside the timed run, so its cost counts towards the rows.
        page->deleteChildren();
        delete page;
    });

    // The sync's read in batches: each batch parsed and read from its rows, or read from its bytes.
    JsonTableReader batches(QStringLiteral("sensors"), DeviceSync::SensorBatchRows);
    // The split into batches is done once and outside both timings below, which therefore compare
    // only the reading of the batches. The batches are later fetched from the same reply, which
    // must stay unchanged.
    batches.walk(reply, true);
    const qint64 parsedBatchesNs = bestOf(5, [&] {
        // Made anew for each run: batches of one run share texts, but no run profits from those of
        // an earlier one.
        SharedTexts texts;
        QJsonArray batch;
        for (qsizetype i = 0; i < batches.batchCount(); ++i) {
            JsonTableReader::readBatch(batches.batchBytes(reply, i), &batch);
            // Only receives the count that storableRows reports; nothing here reads it.
            qsizetype skipped = 0;
            const QJsonArray storable = JsonRead::storableRows(batch, skipped);
            Sensor::listOfRows(storable, 0, storable.size(), 1, texts);
        }
    });
    const qint64 directBatchesNs = bestOf(5, [&] {
        SharedTexts texts;
        for (qsizetype i = 0; i < batches.batchCount(); ++i)
            SensorRowReader::read(batches.batchBytes(reply, i), DeviceSync::SensorBatchRows, 1, texts);
    });

    const QJsonArray array = QJsonDocument::fromJson(reply).object().value(QLatin1String("sensors")).toArray();
    // Read after the parse, so the JSON array is not charged to the records.
    const size_t beforeRecords = heapInUse();
    QList<Sensor> sensors;
    sensors.reserve(array.size());
    for (const QJsonValue &row : array)
        sensors.append(Sensor(row.toObject()));
    // The list is still alive here, so its own buffer counts as well as what the records
    // allocated.
    const size_t recordBytes = heapInUse() - beforeRecords;

    const QJsonObject root = QJsonDocument::fromJson(reply).object();
    // The records and the parsed JSON are still alive, but they are in both readings and cancel
    // out.
    const size_t beforeRows = heapInUse();
    InfiniteLoadItem *page = marshaller.marshal(root);
    // Has to be read before the page is deleted, or the rows' memory would already be gone from
    // the count.
    const size_t rowBytes = heapInUse() - beforeRows;
    page->deleteChildren();
    delete page;

    out << "rows: " << rows << ", reply bytes: " << reply.size() << "\n";
    out << "baseline QJsonDocument::fromJson: " << parseNs / 1000000.0 << " ms\n";
    out << "parse + Sensor records: " << recordsNs / 1000000.0 << " ms, ratio " << double(recordsNs) / double(parseNs)
        << "\n";
    out << "batches parsed, then Sensor records: " << parsedBatchesNs / 1000000.0 << " ms, ratio "
        << double(parsedBatchesNs) / double(parseNs) << "\n";
    // Prints two ratios: with 100 ms for the parse, 300 ms for the parsed batches and 60 ms for
    // this way, it shows 0.6 and 5 x faster.
    out << "batches read straight into Sensor records: " << directBatchesNs / 1000000.0 << " ms, ratio "
        << double(directBatchesNs) / double(parseNs) << " (" << double(parsedBatchesNs) / double(directBatchesNs)
        << " x faster)\n";
    // The goal is only printed; a higher ratio does not change the exit code.
    out << "parse + records + 7-column rows: " << rowsNs / 1000000.0 << " ms, ratio "
        << double(rowsNs) / double(parseNs) << " (goal <= 3)\n";
    out << "memory per Sensor record: " << double(recordBytes) / rows << " bytes (sizeof " << sizeof(Sensor) << ")\n";
    out << "memory per 7-column table row: " << double(rowBytes) / rows << " bytes\n";
    return 0;
}
