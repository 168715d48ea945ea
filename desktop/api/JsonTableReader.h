#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Reads the table of a JSON reply (the array under one key of the root object) as the reply's bytes come, without
// building the whole reply as one document: a reply of a hundred thousand rows parses to about three times its
// bytes at once, on top of the records made from it, and held whole until its last byte it is one more copy of the
// table. The rows come a batch at a time, each batch parsed from its own bytes by the same JSON parser; the bytes
// of a batch handed out can go before the next come. The reply's other members come at the end as a small document
// with the table emptied.
//
// Only the plain layout is walked: the root an object, the table named once and without escapes in its key, the
// rows separated by single commas. Any other reply is not walkable, and a batch the parser refuses fails; when
// nothing was handed out yet the caller then reads the whole document, which gives the same result (or the same
// error) as before. Together the small document, the separators and the batches are the whole reply, so the reader
// accepts exactly what the whole document read accepts.
class JsonTableReader
{
public:
    enum class State {
        Reading,
        Done,
        NotWalkable,
        Broken,
    };

    JsonTableReader(const QString &tableKey, qsizetype batchRows);

    // Walks on through `reply`: the bytes come so far from the first one not released on (see release()).
    // `complete` once the last byte has come.
    State walk(const QByteArray &reply, bool complete);
    State state() const { return m_state; }
    // The batches found complete and not released yet.
    qsizetype batchCount() const { return m_batches.size(); }
    // The bytes of one batch: its rows and the separators between them, unchecked.
    QByteArrayView batchBytes(const QByteArray &reply, qsizetype index) const;
    // Each row of a batch on its own, in order, without the separators: views into the same bytes.
    QList<QByteArrayView> batchRows(const QByteArray &reply, qsizetype index) const;
    // The rows of a batch's bytes; false when the parser refuses them.
    static bool readBatch(QByteArrayView bytes, QJsonArray *rows);
    // Forgets the batches found, and gives the number of bytes at the front of the reply that the walk no longer
    // needs: the caller drops them before it walks on.
    qsizetype release();
    // Once done: the root object with the table present and empty.
    QJsonObject root() const { return m_root; }
    // What the whole document read would see of the reply, the released rows left out: for the parser's own error.
    QByteArray unreleased(const QByteArray &reply) const;

private:
    struct Range
    {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    // A batch's bytes, and its rows from the first of its bytes on.
    struct Batch
    {
        Range bytes;
        QList<Range> rows;
    };
    enum class Stage {
        Head,
        Rows,
        Tail,
    };
    // Where the walk of the rows stands: what may come next.
    enum class Expect {
        FirstRow,
        Row,
        Separator,
    };

    // Ends the walk with `state` when the bytes cannot grow any more; else waits for them.
    void waitOrEnd(bool complete, State state);
    void walkHead(const QByteArray &reply, bool complete);
    void walkRows(const QByteArray &reply, bool complete);
    // Past the row that starts at pos: false when it has not fully come (or cannot be a row).
    bool walkRow(const QByteArray &reply, qsizetype pos, bool complete);
    void walkTail(const QByteArray &reply);
    void openTable(const QByteArray &reply, qsizetype open);
    void closeTable(qsizetype close);

    const QByteArray m_key;
    const qsizetype m_batchRowLimit;
    State m_state = State::Reading;
    Stage m_stage = Stage::Head;
    Expect m_expect = Expect::FirstRow;
    // Where the walk goes on: in the head a member's start, in the rows the next token.
    qsizetype m_pos = -1;
    // The bytes at the front that the caller may drop; whether it dropped any.
    qsizetype m_released = 0;
    bool m_releasedAny = false;
    qsizetype m_close = -1;
    qsizetype m_batchRowCount = 0;
    Range m_batch;
    QList<Range> m_batchRows;
    QList<Batch> m_batches;
    // The reply up to and with the table's opening bracket.
    QByteArray m_head;
    QJsonObject m_root;
};
