#pragma once

#include "desktop/records/Sensor.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

class SharedTexts;

// Reads the sensors of one batch of a sensors table straight from the batch's bytes (the rows and the commas
// between them), without building a JSON document first: a large table spends most of its reading time in the
// document. The records and the count of rows skipped for ids the storages cannot hold are exactly those that the
// JSON parser, JsonRead::storableRows and Sensor::listOfRows give for the same bytes; where the reader cannot be
// sure of that it declines, and the batch is left to them.
class SensorRowReader
{
public:
    struct Batch
    {
        QList<Sensor> sensors;
        qsizetype skipped = 0;
    };

    // Empty when declined. The records are reserved for expectedRows at once: growing a list of records copies them.
    static std::optional<Batch> read(QByteArrayView rows, qsizetype expectedRows, int accountSqlId, SharedTexts &texts);
};
