#pragma once

#include "desktop/core/AccountKey.h"
#include "desktop/records/Sensor.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

class AbstractObjectDataStorage;
class SharedTexts;

// Reads the sensors of one batch of a sensors table straight from the batch's bytes (the rows and the commas
// between them), without building a JSON document first: a large table spends most of its reading time in the
// document. The records and the count of rows skipped for ids the storages cannot hold are exactly those that the
// JSON parser, JsonRead::storableRows and Sensor::listOfRows give for the same bytes; where the reader cannot be
// sure of that it declines, and the batch is left to them.
class SensorRowReader
{
public:
    // Where a row of the batch puts its sensor.
    struct Place
    {
        int objId = -1;
        int parentId = -1;
    };
    struct Batch
    {
        QList<Sensor> sensors;
        qsizetype skipped = 0;
        // readChanged: the digest of each record's row (none when the rows were not given apart), and the place of
        // every row kept, read or not, in the order of the rows.
        QList<quint64> digests;
        QList<Place> places;
    };

    // Empty when declined. The records are reserved for expectedRows at once: growing a list of records copies them.
    static std::optional<Batch> read(QByteArrayView rows, qsizetype expectedRows, int accountSqlId, SharedTexts &texts);
    // The same for a batch whose rows come apart as well (eachRow; none when they do not): a refresh finds most rows
    // as they were, and a row of the digest the storage keeps with the sensor read from it is not read again, but
    // placed as the stored record says. The other rows are read as read() reads them. A null storage: no sensor was
    // stored from a row yet, so every row is read without a look-up of each (their digests are still given).
    static std::optional<Batch> readChanged(QByteArrayView rows, const QList<QByteArrayView> &eachRow, int accountSqlId,
        const AccountKey &key, const AbstractObjectDataStorage *storage, SharedTexts &texts);
    // A row's bytes and the account reading them, as one number; never 0.
    static quint64 digestOf(QByteArrayView row, int accountSqlId);
    // The id a row names first as "objid" written plainly, without reading the row; -1 when there is none. Only a
    // hint: the row's digest decides whether it is the row of that sensor.
    static int peekObjId(QByteArrayView row);

private:
    // read(), telling also which of the rows read (counted from 0) each record came from.
    static std::optional<Batch> scan(QByteArrayView rows, qsizetype expectedRows, int accountSqlId, SharedTexts &texts,
        QList<qsizetype> *rowOfSensor);
};
