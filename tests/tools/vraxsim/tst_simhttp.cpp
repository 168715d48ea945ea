/*
 * Tests the simulator's HTTP request parser and its JSON writer without a socket or a running
 * simulation. The parser is fed byte chunks and drained of finished requests; the writer's output
 * is read back with Qt's JSON parser, except where it is deliberately not valid JSON.
 */
#include "support/TestEnvironment.h"
#include "tools/vraxsim/HttpMessage.h"
#include "tools/vraxsim/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <limits>

using namespace VraxSim;

class TestSimHttp : public QObject
{
    Q_OBJECT
private slots:
    void parsesRequestsWhateverTheChunks_data()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("small chunks") << 7;
        // Longer than the whole stream, so both requests arrive in a single feed.
        QTest::newRow("all at once") << 100000;
    }

    void parsesRequestsWhateverTheChunks()
    {
        QFETCH(int, chunkSize);
        // The body is 27 bytes long and the GET follows it with no separator, so only
        // Content-Length tells the parser where the second request starts.
        const QByteArray stream = "POST /editsettings?username=a%20b&passhash=12 HTTP/1.1\r\n"
                                  "Host: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                  "Content-Length: 27\r\n\r\n"
                                  "id=5&name_=Web%2520%2526+DB"
                                  "GET /api/table.json?content=sensors&filter_status=5&filter_status=4 HTTP/1.1\r\n"
                                  "User-Agent: Vrax Desktop/26.3.0 (Windows)\r\n\r\n";
        HttpRequestParser parser;
        QList<HttpRequest> requests;
        for (int at = 0; at < stream.size(); at += chunkSize) {
            QCOMPARE_NE(parser.feed(stream.mid(at, chunkSize)), HttpRequestParser::State::Invalid);
            // A loop, because one chunk can complete both requests; with single bytes most rounds
            // yield none.
            while (parser.hasRequest())
                requests.append(parser.take());
        }
        QCOMPARE(requests.size(), 2);
        const HttpRequest &post = requests.at(0);
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.path, QStringLiteral("/editsettings"));
        // item() finds fields from the address, like this one, as well as from the form body, like
        // name_ below.
        QCOMPARE(post.item(QStringLiteral("username")), QStringLiteral("a b"));
        QCOMPARE(post.body.size(), 27);
        // Decoded once, the way the client's builders encoded it; a plus sign stays a plus sign.
        QCOMPARE(post.item(QStringLiteral("name_")), QStringLiteral("Web%20%26+DB"));
        const HttpRequest &get = requests.at(1);
        // A repeated key keeps all its values in the order sent.
        QCOMPARE(get.allItems(QStringLiteral("filter_status")), QStringList({ "5", "4" }));
        // Sent as "User-Agent" and found in lower case.
        QCOMPARE(get.header("user-agent"), QByteArray("Vrax Desktop/26.3.0 (Windows)"));
        QVERIFY(get.body.isEmpty());
    }

    void refusesGarbage()
    {
        HttpRequestParser parser;
        QCOMPARE(parser.feed("NONSENSE\r\n\r\n"), HttpRequestParser::State::Invalid);
    }

    void writesValidJson()
    {
        JsonWriter writer;
        writer.beginObject();
        writer.key("text");
        writer.value(QStringLiteral("quote \" backslash \\ line\nbreak tab\t bell\x07 umlaut ä"));
        writer.key("list");
        writer.beginArray();
        writer.value(1);
        writer.value(2.5);
        writer.value(true);
        writer.null();
        writer.endArray();
        writer.key(QStringLiteral("näme"));
        // Too large for 32 bits, so a narrowed value would show, yet below 2^53, so the double it
        // is read back as holds it exactly.
        writer.value(qint64(1) << 40);
        writer.endObject();
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(writer.data(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value("text").toString(),
            QStringLiteral("quote \" backslash \\ line\nbreak tab\t bell\x07 umlaut ä"));
        QCOMPARE(object.value("list").toArray().size(), 4);
        QCOMPARE(object.value("list").toArray().at(1).toDouble(), 2.5);
        QCOMPARE(object.value(QStringLiteral("näme")).toDouble(), double(qint64(1) << 40));
    }

    void writesNonFiniteNumbersAsTheServersDo()
    {
        JsonWriter writer;
        writer.beginObject();
        writer.key("lastvalue_raw");
        writer.value(std::numeric_limits<double>::infinity());
        writer.endObject();
        // Compared as bytes, since a bare INF is not JSON and a strict parser would reject it.
        QCOMPARE(writer.data(), QByteArray("{\"lastvalue_raw\":INF}"));
    }
};

VRAX_TEST_MAIN(TestSimHttp)
#include "tst_simhttp.moc"
