#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/admin/HttpRouter.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The answers of the local server in their wire form, and the route table that picks who answers.
class TestHttpResponse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wireForm_data();
    void wireForm();
    void headerNamesKeepFirstCase();
    void cookies();
    void keepAliveAndAllow_data();
    void keepAliveAndAllow();
    void errorDocuments_data();
    void errorDocuments();
    void sendFileStreams();
    void sendFileMissing();
    void partialWrites();
    void routes_data();
    void routes();

private:
    static QByteArray wire(HttpResponse &response);
    static std::unique_ptr<HttpRequest> request(const QByteArray &raw, const HttpServerConfig *config);

    HttpServerConfig m_config;
    QTemporaryDir m_folder;
};

// A device that takes at most a few bytes per write, like a socket whose buffer is full.
class TrickleDevice : public QIODevice
{
public:
    QByteArray data;
    qint64 perWrite = 5;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *bytes, qint64 size) override
    {
        const qint64 count = qMin(size, perWrite);
        data.append(bytes, count);
        return count;
    }
};

void TestHttpResponse::initTestCase()
{
    m_config.keepAliveTimeout = 10;
    QVERIFY(m_folder.isValid());
}

QByteArray TestHttpResponse::wire(HttpResponse &response)
{
    response.buildOutput();
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    while (!response.writeChunk(&device)) { }
    return device.data();
}

std::unique_ptr<HttpRequest> TestHttpResponse::request(const QByteArray &raw, const HttpServerConfig *config)
{
    auto parsed = std::make_unique<HttpRequest>(config);
    HttpResponse ignored(config);
    QBuffer socket;
    socket.setData(raw);
    socket.open(QIODevice::ReadOnly);
    parsed->parseRequest(&socket, &ignored);
    return parsed;
}

void TestHttpResponse::wireForm_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::newRow("empty body") << 200 << QByteArray() << QByteArray("HTTP/1.1 200 OK\r\n");
    QTest::newRow("unlisted code") << 299 << QByteArray("x") << QByteArray("HTTP/1.1 299 \r\n");
    QTest::newRow("small i") << 501 << QByteArray() << QByteArray("HTTP/1.1 501 Not implemented\r\n");
    QTest::newRow("timeout") << 408 << QByteArray() << QByteArray("HTTP/1.1 408 Request Timeout\r\n");
}

void TestHttpResponse::wireForm()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, statusLine);
    HttpResponse response(&m_config);
    response.setRawBody(body);
    response.setStatus(status, false);
    const QByteArray bytes = wire(response);
    QVERIFY2(bytes.startsWith(statusLine), bytes.constData());
    QVERIFY(bytes.contains(QByteArray("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n")));
    QVERIFY(bytes.endsWith(QByteArray("\r\n\r\n" + body)));
    QVERIFY(!bytes.contains("Date:"));
}

void TestHttpResponse::headerNamesKeepFirstCase()
{
    HttpResponse response(&m_config);
    response.setHeader(QStringLiteral("Content-Type"), QStringLiteral("text/plain"));
    response.setHeader(QStringLiteral("content-type"), QStringLiteral("text/html"));
    response.setHeader(QStringLiteral("X-Name"), QStringLiteral("a b/é"), true);
    response.setStatus(200, false);
    const QByteArray bytes = wire(response);
    QVERIFY(bytes.contains("\r\nContent-Type: text/html\r\n"));
    QVERIFY(!bytes.contains("content-type"));
    QVERIFY(bytes.contains("\r\nX-Name: a%20b%2F%C3%A9\r\n"));
}

void TestHttpResponse::cookies()
{
    HttpResponse response(&m_config);
    response.setCookie(
        HttpCookie { QStringLiteral("a"), QStringLiteral("1 2"), 0, QDateTime(), QString(), QString(), false, true });
    response.setCookie(HttpCookie { QStringLiteral("a"), QStringLiteral("other") });
    response.setCookie(HttpCookie { QStringLiteral("A"), QStringLiteral("3"), 60, QDateTime(),
        QStringLiteral("d.example"), QStringLiteral("/a b"), true, false });
    response.setStatus(200, false);
    const QByteArray bytes = wire(response);
    QCOMPARE(bytes.count("Set-Cookie: "), 2);
    QVERIFY(bytes.contains("\r\nSet-Cookie: a=1%202; HttpOnly\r\n"));
    QVERIFY(bytes.contains("\r\nSet-Cookie: A=3; Max-Age=60; Domain=d.example; Path=%2Fa%20b; Secure\r\n"));
}

void TestHttpResponse::keepAliveAndAllow_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("connection");
    QTest::addColumn<bool>("keepAlive");
    QTest::addColumn<QByteArray>("allow");
    QTest::newRow("no header") << QByteArray("GET / HTTP/1.1\r\n\r\n") << QByteArray("keep-alive") << true
                               << QByteArray();
    QTest::newRow("echoed") << QByteArray("GET / HTTP/1.1\r\nConnection: Keep-Alive\r\n\r\n")
                            << QByteArray("Keep-Alive") << true << QByteArray();
    QTest::newRow("close") << QByteArray("GET / HTTP/1.1\r\nConnection: close\r\n\r\n") << QByteArray("close") << false
                           << QByteArray();
    QTest::newRow("method refused") << QByteArray("PATCH / HTTP/1.1\r\n\r\n") << QByteArray("keep-alive") << true
                                    << QByteArray("GET, HEAD, POST, PUT, DELETE, OPTIONS");
}

void TestHttpResponse::keepAliveAndAllow()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, connection);
    QFETCH(bool, keepAlive);
    QFETCH(QByteArray, allow);
    const auto parsed = request(raw, &m_config);
    HttpResponse response(&m_config);
    response.setStatus(allow.isEmpty() ? 200 : 405, false);
    response.prepareToSend(parsed.get());
    const QByteArray bytes = wire(response);
    QVERIFY2(bytes.contains(QByteArray("\r\nConnection: " + connection + "\r\n")), bytes.constData());
    QCOMPARE(bytes.contains("\r\nKeep-Alive: timeout=10\r\n"), keepAlive);
    QCOMPARE(bytes.contains(QByteArray("\r\nAllow: " + allow + "\r\n")), !allow.isEmpty());
}

void TestHttpResponse::errorDocuments_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no message") << 404 << QString() << QByteArray() << QByteArray();
    QTest::newRow("json")
        << 404 << QStringLiteral("gone") << QByteArray()
        << QJsonDocument(QJsonObject { { QStringLiteral("message"), QStringLiteral("gone") } }).toJson();
    QTest::newRow("template") << 501 << QStringLiteral("at ${statusCode}")
                              << QByteArray("<p>${statusStr}: ${message}</p>")
                              << QByteArray("<p>Not implemented: at 501</p>");
}

void TestHttpResponse::errorDocuments()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, body);
    HttpServerConfig config;
    if (!document.isEmpty()) {
        const QString path = m_folder.filePath(QStringLiteral("error.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
        config.errorDocumentMap.insert(status, path);
    }
    HttpResponse response(&config);
    QSignalSpy finished(&response, &HttpResponse::finished);
    response.setError(status, message, true, true);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(response.statusCode(), status);
    QCOMPARE(response.body(), body);
    const QByteArray bytes = wire(response);
    QVERIFY(bytes.contains("\r\nConnection: close\r\n"));
    QCOMPARE(bytes.contains("Content-Type: application/json"), document.isEmpty() && !message.isEmpty());
    QCOMPARE(bytes.contains("Cache-Control: max-age=86400"), !document.isEmpty());
}

void TestHttpResponse::sendFileStreams()
{
    const QString path = m_folder.filePath(QStringLiteral("big.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray content;
    for (int i = 0; i < 300000; ++i)
        content += char('a' + i % 26);
    file.write(content);
    file.close();
    HttpResponse response(&m_config);
    QVERIFY(response.sendFile(path, QString(), QString(), -1, QString(), 0));
    response.setStatus(200, false);
    response.buildOutput();
    TrickleDevice device;
    device.perWrite = 10000;
    device.open(QIODevice::WriteOnly);
    int calls = 0;
    while (!response.writeChunk(&device))
        ++calls;
    QVERIFY(calls > 0);
    QVERIFY(device.data.endsWith(QByteArray("\r\n\r\n" + content)));
    QVERIFY(device.data.contains("\r\nContent-Length: 300000\r\n"));
    QVERIFY(device.data.contains("\r\nContent-Type: application/xml\r\n"));
    QVERIFY(response.body().isEmpty());
}

void TestHttpResponse::sendFileMissing()
{
    HttpResponse response(&m_config);
    QVERIFY(!response.sendFile(m_folder.filePath(QStringLiteral("none")), QString(), QString(), -1, QString(), 0));
    response.setStatus(200, false);
    const QByteArray bytes = wire(response);
    QVERIFY(bytes.contains("\r\nContent-Length: 0\r\n"));
    QVERIFY(bytes.endsWith("\r\n\r\n"));
    QVERIFY(!bytes.contains("Content-Type"));
}

void TestHttpResponse::partialWrites()
{
    HttpResponse response(&m_config);
    response.setBody(200, QByteArray("hello world"), QStringLiteral("text/plain"), false);
    response.buildOutput();
    TrickleDevice device;
    device.open(QIODevice::WriteOnly);
    int falses = 0;
    while (!response.writeChunk(&device))
        ++falses;
    QVERIFY(falses > 3);
    QVERIFY(device.data.endsWith("\r\n\r\nhello world"));
}

void TestHttpResponse::routes_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("route");
    QTest::newRow("post reaches the second") << QByteArray("POST /file/x HTTP/1.1\r\n\r\n") << 2;
    QTest::newRow("put reaches none") << QByteArray("PUT /file HTTP/1.1\r\n\r\n") << 0;
    QTest::newRow("unanchored") << QByteArray("DELETE /a/file/b HTTP/1.1\r\n\r\n") << 3;
    QTest::newRow("first of two") << QByteArray("GET /file HTTP/1.1\r\n\r\n") << 1;
    QTest::newRow("decoded path") << QByteArray("GET /fi%6Ce HTTP/1.1\r\n\r\n") << 1;
    QTest::newRow("query left out") << QByteArray("GET /login?file=1 HTTP/1.1\r\n\r\n") << 4;
    QTest::newRow("case matters") << QByteArray("GET /FILE HTTP/1.1\r\n\r\n") << 0;
}

void TestHttpResponse::routes()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, route);
    int called = 0;
    auto mark = [&called](int number) {
        return [&called, number](const QRegularExpressionMatch &, HttpConnection *, HttpRequest *, HttpResponse *) {
            called = number;
        };
    };
    HttpRouter router;
    router.addRoute(QStringLiteral("GET"), QStringLiteral("^/file.*$"), mark(1));
    router.addRoute(QStringLiteral("POST"), QStringLiteral("^/file.*$"), mark(2));
    router.addRoute(QStringList { QStringLiteral("DELETE"), QStringLiteral("GET") }, QStringLiteral("file"), mark(3));
    router.addRoute(QStringLiteral("GET"), QStringLiteral("^/login$"), mark(4));
    const auto parsed = request(raw, &m_config);
    HttpResponse response(&m_config);
    QCOMPARE(router.route(nullptr, parsed.get(), &response), route != 0);
    QCOMPARE(called, route);
    QCOMPARE(response.statusCode(), 0);
}

VRAX_TEST_MAIN(TestHttpResponse)
#include "tst_httpresponse.moc"
