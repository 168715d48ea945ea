#include "desktop/model/SensorRowReader.h"

#include "desktop/records/JsonRead.h"
#include "desktop/records/JsonRowScanner.h"

std::optional<SensorRowReader::Batch> SensorRowReader::read(
    QByteArrayView rows, qsizetype expectedRows, int accountSqlId, SharedTexts &texts)
{
    JsonRowScanner row(rows);
    Batch batch;
    batch.sensors.reserve(expectedRows);
    while (row.next()) {
        if (!JsonRead::isStorableRow(row)) {
            ++batch.skipped;
            continue;
        }
        // Built in place: appending a finished record would copy it member by member.
        Sensor &sensor = batch.sensors.emplaceBack();
        sensor.readJson(row, texts);
        sensor.setAccountSqlId(accountSqlId);
    }
    if (row.declined())
        return std::nullopt;
    return batch;
}
