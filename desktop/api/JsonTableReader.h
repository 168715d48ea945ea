#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QString>

// Reads the table of a JSON reply (the array under one key of the root object) without building the whole reply as
// one document: a reply of a hundred thousand rows parses to about three times its bytes at once, on top of the
// records made from it. The reply's other members come as a small document with the table emptied, the rows a batch
// at a time, each batch parsed from its own bytes by the same JSON parser.
//
// Only the plain layout is walked: the root an object, the table named once and without escapes in its key, the
// rows separated by single commas. Any other reply is not walkable, and a batch the parser refuses fails; the
// caller then reads the whole document, which gives the same result (or the same error) as before. Together the
// small document, the separators and the batches are the whole reply, so the reader accepts exactly what the whole
// document read accepts.
class JsonTableReader
{
public:
    JsonTableReader(const QByteArray &reply, const QString &tableKey, qsizetype batchRows);

    bool isWalkable() const { return m_walkable; }
    // The root object with the table present and empty.
    QJsonObject root() const { return m_root; }
    qsizetype batchCount() const { return m_batches.size(); }
    // The rows of one batch; false when the parser refuses them.
    bool readBatch(qsizetype index, QJsonArray *rows) const;
    // The bytes of one batch: its rows and the separators between them, unchecked.
    QByteArrayView batchBytes(qsizetype index) const;

private:
    struct Range
    {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    bool walk(const QString &tableKey);
    // Past the table's closing bracket, recording the batches; -1 when the rows are not plainly separated.
    qsizetype walkRows(qsizetype open);
    bool readRoot(qsizetype open, qsizetype close);

    const QByteArray &m_reply;
    const qsizetype m_batchRows;
    QList<Range> m_batches;
    QJsonObject m_root;
    bool m_walkable = false;
};
