/*
 * Turns the bytes of table rows into sensor records in one scan, or gives nothing when the scanner
 * declines. For a refresh it digests every row, asks the storage which ones it already holds,
 * scans only the others, and then walks all rows in order to merge stored parents with fresh
 * records.
 */
#include "desktop/model/SensorRowReader.h"

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/records/JsonRead.h"
#include "desktop/records/JsonRowScanner.h"

#include <QHashFunctions>
#include <limits>

std::optional<SensorRowReader::Batch> SensorRowReader::read(
    QByteArrayView rows, qsizetype expectedRows, int accountSqlId, SharedTexts &texts)
{
    return scan(rows, expectedRows, accountSqlId, texts, nullptr);
}

std::optional<SensorRowReader::Batch> SensorRowReader::scan(
    QByteArrayView rows, qsizetype expectedRows, int accountSqlId, SharedTexts &texts, QList<qsizetype> *rowOfSensor)
{
    JsonRowScanner row(rows);
    Batch batch;
    batch.sensors.reserve(expectedRows);
    // The index counts skipped rows too: if the first of three rows is skipped, the records come
    // from rows 1 and 2.
    for (qsizetype index = 0; row.next(); ++index) {
        if (!JsonRead::isStorableRow(row)) {
            ++batch.skipped;
            continue;
        }
        // Built in place: appending a finished record would copy it member by member.
        Sensor &sensor = batch.sensors.emplaceBack();
        sensor.readJson(row, texts);
        sensor.setAccountSqlId(accountSqlId);
        if (rowOfSensor)
            rowOfSensor->append(index);
    }
    // Records made before the scanner declined are dropped with the batch, so a caller never takes
    // a part for the whole.
    if (row.declined())
        return std::nullopt;
    return batch;
}

std::optional<SensorRowReader::Batch> SensorRowReader::readChanged(QByteArrayView rows,
    const QList<QByteArrayView> &eachRow, int accountSqlId, const AccountKey &key,
    const AbstractObjectDataStorage *storage, SharedTexts &texts)
{
    QList<AbstractObjectDataStorage::RowDigest> digests;
    digests.reserve(eachRow.size());
    for (const QByteArrayView row : eachRow)
        digests.append({ peekObjId(row), digestOf(row, accountSqlId) });
    const QList<std::optional<int>> stored
        = storage ? storage->parentsOfRows(digests, key) : QList<std::optional<int>>(eachRow.size());
    QList<qsizetype> unread;
    unread.reserve(eachRow.size());
    for (qsizetype i = 0; i < eachRow.size(); ++i) {
        if (!stored.at(i))
            unread.append(i);
    }
    // A batch read whole is read from its bytes as they came.
    const bool readAll = unread.size() == eachRow.size();
    const QByteArray joined = readAll ? QByteArray() : JsonRowScanner::joinedRows(eachRow, unread);
    QList<qsizetype> rowOfSensor;
    std::optional<Batch> batch
        = scan(readAll ? rows : QByteArrayView(joined), unread.size(), accountSqlId, texts, &rowOfSensor);
    if (!batch)
        return std::nullopt;
    // With no separate rows, 0 unread equals 0 rows, so the whole batch was scanned; places come
    // from the records alone.
    if (eachRow.isEmpty()) {
        for (const Sensor &sensor : std::as_const(batch->sensors))
            batch->places.append({ sensor.objId(), sensor.parentId() });
        return batch;
    }
    // The rows read must be the rows the table reader found, one for one.
    if (batch->sensors.size() + batch->skipped != unread.size())
        return std::nullopt;
    batch->places.reserve(eachRow.size());
    batch->digests.reserve(batch->sensors.size());
    // Example: of rows 0 to 3, row 1 is stored, so 0, 2 and 3 are scanned. If row 2 is skipped,
    // the records stem from scanned rows 0 and 2, that is rows 0 and 3; row 2 matches neither
    // branch and gets no place.
    qsizetype next = 0;
    for (qsizetype i = 0; i < eachRow.size(); ++i) {
        if (stored.at(i)) {
            batch->places.append({ digests.at(i).objId, *stored.at(i) });
        } else if (next < rowOfSensor.size() && unread.at(rowOfSensor.at(next)) == i) {
            const Sensor &sensor = batch->sensors.at(next++);
            batch->places.append({ sensor.objId(), sensor.parentId() });
            batch->digests.append(digests.at(i).digest);
        }
    }
    return batch;
}

quint64 SensorRowReader::digestOf(QByteArrayView row, int accountSqlId)
{
    const quint64 digest = qHash(row, size_t(accountSqlId));
    // 0 stands for no digest in the look-up, so a row hashing to it would never be found again.
    return digest != 0 ? digest : 1;
}

int SensorRowReader::peekObjId(QByteArrayView row)
{
    static constexpr char name[] = "\"objid\":";
    const qsizetype at = row.indexOf(QByteArrayView(name));
    if (at < 0)
        return -1;
    qint64 id = -1;
    // The array's size includes its terminating null, hence the 1 taken off to start right after
    // the colon.
    for (qsizetype pos = at + qsizetype(sizeof(name)) - 1; pos < row.size(); ++pos) {
        const char c = row.at(pos);
        if (c < '0' || c > '9')
            break;
        // The first digit replaces the -1: 12 goes -1, 1, 12. Checking the range at each digit
        // keeps the 64-bit value from overflowing, however long the number.
        id = (id < 0 ? 0 : id * 10) + (c - '0');
        if (id > std::numeric_limits<int>::max())
            return -1;
    }
    return int(id);
}
