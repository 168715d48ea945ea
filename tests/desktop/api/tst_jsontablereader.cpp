#include "desktop/api/JsonTableReader.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

const QString table = QStringLiteral("sensors");

// A row nested depth arrays deep.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// What a caller makes of the reader when the reply comes `piece` bytes at a time: each batch read as soon as it is
// found, its bytes dropped before the next come; a batch the parser refuses ends the read.
struct PieceRead
{
    JsonTableReader::State state = JsonTableReader::State::Reading;
    bool batchesRead = true;
    // Every row of a batch, taken alone by its bytes, is the batch's row of the same place.
    bool rowsApart = true;
    QJsonArray rows;
    QJsonObject root;
    qsizetype largestBatch = 0;
    qsizetype mostHeld = 0;
    bool released = false;
    QByteArray unreleased;
};

bool sameRowsApart(const QList<QByteArrayView> &each, const QJsonArray &batch)
{
    if (each.size() != batch.size())
        return false;
    for (qsizetype i = 0; i < each.size(); ++i) {
        QJsonParseError error;
        const QJsonArray alone = QJsonDocument::fromJson("[" + each.at(i).toByteArray() + "]", &error).array();
        if (error.error != QJsonParseError::NoError || alone.size() != 1 || alone.first() != batch.at(i))
            return false;
    }
    return true;
}

PieceRead readInPieces(const QByteArray &reply, qsizetype batchRows, qsizetype piece)
{
    JsonTableReader reader(table, batchRows);
    QByteArray held;
    PieceRead read;
    for (qsizetype at = 0; read.state == JsonTableReader::State::Reading; at += piece) {
        held.append(reply.mid(at, piece));
        read.mostHeld = std::max(read.mostHeld, held.size());
        read.state = reader.walk(held, at + piece >= reply.size());
        for (qsizetype i = 0; read.batchesRead && i < reader.batchCount(); ++i) {
            QJsonArray batch;
            read.batchesRead = JsonTableReader::readBatch(reader.batchBytes(held, i), &batch);
            read.largestBatch = std::max(read.largestBatch, batch.size());
            read.rowsApart = read.rowsApart && (!read.batchesRead || sameRowsApart(reader.batchRows(held, i), batch));
            for (const QJsonValue &value : std::as_const(batch))
                read.rows.append(value);
        }
        if (!read.batchesRead)
            break;
        if (reader.batchCount() > 0) {
            held.remove(0, reader.release());
            read.released = true;
        }
    }
    read.root = reader.root();
    read.unreleased = reader.unreleased(held);
    return read;
}

} // namespace

// The reader must give exactly what reading the whole reply as one document gives: the same rows and the same other
// members, and nothing where that read fails. What it does not walk is left to that read ("whole").
class TestJsonTableReader : public QObject
{
    Q_OBJECT
private slots:
    void readsAsTheWholeDocument_data();
    void readsAsTheWholeDocument();
    void holdsOneBatchAtATime();
};

void TestJsonTableReader::readsAsTheWholeDocument_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("outcome");
    const auto row = [](const char *name, const QByteArray &reply, const char *outcome) {
        QTest::newRow(name) << reply << QString::fromLatin1(outcome);
    };
    row("rows", R"({"treesize":3,"sensors":[{"objid":1},{"objid":2},{"objid":3}]})", "rows");
    row("table first", R"({"sensors":[{"objid":1}],"treesize":1})", "rows");
    row("empty table", R"({"treesize":0,"sensors":[]})", "rows");
    row("empty table with blanks", "{ \"sensors\" : [ \r\n\t ] }", "rows");
    row("blanks everywhere", "\n{\r\n \"sensors\"\t:\t[ {\"a\" : 1} ,\n {\"b\":2}\n ] , \"x\" : 1 \n}\n", "rows");
    row("quotes and brackets in texts",
        R"({"sensors":[{"name":"a\"]},{\\","x":[1,{"y":"}]"}]},{"objid":2,"m":"\\\""}]})", "rows");
    row("runs of backslashes before quotes", R"({"sensors":[{"a":"\\"},{"b":"\\\"]\\\\"},"\\\\\\",{"c":"x\\\"y"}]})",
        "rows");
    QByteArray everyPlace = R"({"sensors":[)";
    for (int filler = 0; filler < 40; ++filler)
        everyPlace
            += QByteArray(filler > 0 ? "," : "") + R"({"a":")" + QByteArray(filler, 'x') + R"(\"}]\\","b":[{}]})";
    row("escapes at every place of a block", everyPlace + "]}", "rows");
    row("same key deeper", R"({"meta":{"sensors":[9,[8]],"s":"\"sensors\":["},"sensors":[{"objid":1}]})", "rows");
    row("nested rows", R"({"sensors":[{"a":{"b":[1,2,{"c":[]}]},"d":[[[]]]},{"e":{}}]})", "rows");
    row("UTF-8 and escapes",
        "{\"sensors\":[{\"name\":\"Gr\xc3\xb6\xc3\x9f"
        "e \xe2\x9c\x93 \\u00e4\\n\"}]}",
        "rows");
    row("rows of every kind", R"({"sensors":[1,-2.5e3,"two",null,true,false,[3],{}]})", "rows");
    row("deepest row the parser takes", "{\"sensors\":[" + nested(1022) + "]}", "rows");
    row("one level too deep", "{\"sensors\":[" + nested(1023) + "]}", "error");
    row("key written with escapes", R"({"sens\u006frs":[1]})", "whole");
    row("table twice", R"({"sensors":[1],"sensors":[2]})", "whole");
    row("byte order mark", "\xef\xbb\xbf{\"sensors\":[1]}", "whole");
    row("cut in a row", R"({"sensors":[{"objid":1},{"obj)", "error");
    row("cut in a text", R"({"sensors":[{"objid":1,"n":"a\")", "error");
    row("cut after the table", R"({"sensors":[{"objid":1}])", "error");
    row("cut before the table", R"({"treesize":1,)", "error");
    row("comma in a row", R"({"sensors":[{"objid":1,}]})", "error");
    row("missing comma", R"({"sensors":[{"a":1} {"b":2}]})", "error");
    row("trailing comma", R"({"sensors":[1,]})", "error");
    row("double comma", R"({"sensors":[1,,2]})", "error");
    row("leading comma", R"({"sensors":[,1]})", "error");
    row("crossed brackets", R"({"sensors":[[1},{2]]})", "error");
    row("bare word", R"({"sensors":[{"v":INF}]})", "error");
    row("broken member before", R"({"x":[1}],"sensors":[1]})", "error");
    row("garbage after", R"({"sensors":[1]} x)", "error");
    row("two roots", R"({"sensors":[1]}{})", "error");
    row("invalid UTF-8", "{\"sensors\":[\"\xff\"]}", "error");
    row("root an array", R"([{"sensors":[1]}])", "error");
    row("no table", R"({"other":[1]})", "error");
    row("table an object", R"({"sensors":{"a":1}})", "error");
    row("empty", "", "error");
}

void TestJsonTableReader::readsAsTheWholeDocument()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, outcome);
    QJsonParseError error;
    const QJsonObject whole = QJsonDocument::fromJson(reply, &error).object();
    const bool wholeReads = error.error == QJsonParseError::NoError && whole.value(table).isArray();
    QJsonObject rest = whole;
    rest.insert(table, QJsonArray());

    for (const qsizetype batchRows : { 1, 2, 2048 }) {
        for (const qsizetype piece : { qsizetype(1), qsizetype(7), std::max<qsizetype>(1, reply.size()) }) {
            const QByteArray context
                = QByteArray::number(batchRows) + " rows a batch, " + QByteArray::number(piece) + " bytes a piece";
            const PieceRead read = readInPieces(reply, batchRows, piece);
            const bool done = read.state == JsonTableReader::State::Done && read.batchesRead;
            QVERIFY2(read.largestBatch <= batchRows, context);
            QVERIFY2((done ? "rows" : wholeReads ? "whole" : "error") == outcome, context);
            if (done) {
                QVERIFY2(read.rows == whole.value(table).toArray(), context);
                QVERIFY2(read.rowsApart, context);
                QVERIFY2(read.root == rest, context);
            } else if (!wholeReads && read.released) {
                // The error of what is left once rows went out is the one the parser finds in the whole reply.
                QJsonParseError left;
                QJsonDocument::fromJson(read.unreleased, &left);
                QVERIFY2(left.errorString() == error.errorString(),
                    QByteArray(context + ": " + left.errorString().toUtf8()));
            }
        }
    }
}

// Read as it comes, a long table is never held whole: only the batch being found and the piece that came last.
void TestJsonTableReader::holdsOneBatchAtATime()
{
    QByteArray reply = R"({"treesize":5000,"sensors":[)";
    const QByteArray row = R"({"objid":1234,"name":"Ping \"main\" [1]","status":3})";
    for (int i = 0; i < 5000; ++i)
        reply += (i > 0 ? ",\n" : "") + row;
    reply += R"(],"x":1})";
    const qsizetype batchRows = 10;
    const qsizetype piece = 500;
    const PieceRead read = readInPieces(reply, batchRows, piece);
    QCOMPARE(read.state, JsonTableReader::State::Done);
    QCOMPARE(read.rows.size(), 5000);
    QCOMPARE(read.root.value(QStringLiteral("treesize")).toInt(), 5000);
    QVERIFY2(read.mostHeld <= (batchRows + 1) * (row.size() + 2) + piece, QByteArray::number(read.mostHeld));
}

VRAX_TEST_MAIN(TestJsonTableReader)
#include "tst_jsontablereader.moc"
