#include "desktop/admin/HttpConnection.h"
#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpRequestHandler.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/admin/HttpServer.h"
#include "desktop/admin/HttpServerCertificate.h"
#include "desktop/api/FileTransferLog.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <stdexcept>

// Answers by path: "/async" later, "/never" not at all, "/throw" with an exception, anything else at once with the
// path as body.
class PathEchoHandler : public HttpRequestHandler
{
    Q_OBJECT
public:
    using HttpRequestHandler::HttpRequestHandler;
    void handle(HttpConnection *, HttpRequest *request, HttpResponse *response) override
    {
        const QString path = request->path();
        if (path == QLatin1String("/async")) {
            QPointer<HttpResponse> later(response);
            QTimer::singleShot(200, this, [later] {
                if (later)
                    later->setBody(200, "late", QStringLiteral("text/plain"), true);
            });
        } else if (path == QLatin1String("/throw")) {
            throw std::runtime_error("broken handler");
        } else if (path != QLatin1String("/never")) {
            response->setBody(200, path.toUtf8(), QStringLiteral("text/plain"), true);
        }
    }
};

// The local server on loopback: plain and TLS, limits, time-outs, keep-alive and pipelining, with real clients.
class TestHttpServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void answersInOrderOnOneConnection();
    void keepAliveAndClose_data();
    void keepAliveAndClose();
    void exceptionAnswers500();
    void silentClientGets408();
    void keepAliveEndIsNotReported();
    void slowResponseGets408();
    void refusesBeyondMaxConnections();
    void portInUse();
    void certificateIsMadeOnce();
    void threadsAskingAtOnceGetOnePair();
    void tlsWithCurl();
    void tlsProtocols_data();
    void tlsProtocols();
    void plainWithoutCertificate();
    void unusableDescriptorReleasesItsConnection();

private:
    std::unique_ptr<HttpServer> start(HttpServerConfig config = HttpServerConfig());
    // Sends the bytes and collects everything until the server closes or `until` appears.
    static QByteArray exchange(
        quint16 port, const QByteArray &bytes, const QByteArray &until = QByteArray(), int timeout = 5000);
    static QByteArray runProcess(const QString &program, const QStringList &arguments, const QByteArray &input = {});
    HttpServerConfig tlsConfig() const;

    PathEchoHandler m_handler;
};

void TestHttpServer::init()
{
    FileTransfer::Log::instance();
}

std::unique_ptr<HttpServer> TestHttpServer::start(HttpServerConfig config)
{
    config.host = QHostAddress::LocalHost;
    config.port = 0;
    auto server = std::make_unique<HttpServer>(config, &m_handler);
    if (!server->listen())
        return nullptr;
    return server;
}

QByteArray TestHttpServer::exchange(quint16 port, const QByteArray &bytes, const QByteArray &until, int timeout)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return {};
    socket.write(bytes);
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeout && socket.state() == QAbstractSocket::ConnectedState
        && (until.isEmpty() || !received.contains(until))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        received += socket.readAll();
    }
    received += socket.readAll();
    return received;
}

QByteArray TestHttpServer::runProcess(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    // The server runs on this thread: keep its events flowing while the client talks to it.
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < TestWaits::bound)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    process.waitForFinished(100);
    return process.readAll();
}

HttpServerConfig TestHttpServer::tlsConfig() const
{
    HttpServerCertificate certificate;
    HttpServerConfig config;
    if (certificate.ensure()) {
        config.sslKeyPath = certificate.keyPath();
        config.sslCertPath = certificate.certificatePath();
    }
    return config;
}

void TestHttpServer::answersInOrderOnOneConnection()
{
    const auto server = start();
    QVERIFY(server);
    // The first answer comes late; the second, ready at once, must wait for it.
    const QByteArray received = exchange(
        server->serverPort(), "GET /async HTTP/1.1\r\n\r\nGET /second HTTP/1.1\r\nConnection: close\r\n\r\n");
    const int first = received.indexOf("\r\n\r\nlate");
    const int second = received.indexOf("\r\n\r\n/second");
    QVERIFY2(first > 0 && second > first, received.constData());
    QCOMPARE(received.count("HTTP/1.1 200 OK\r\n"), 2);
}

void TestHttpServer::keepAliveAndClose_data()
{
    QTest::addColumn<QByteArray>("connection");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("default") << QByteArray() << true;
    QTest::newRow("close") << QByteArray("Connection: close\r\n") << false;
    QTest::newRow("close among others") << QByteArray("Connection: Keep-Alive, CLOSE\r\n") << false;
}

void TestHttpServer::keepAliveAndClose()
{
    QFETCH(QByteArray, connection);
    QFETCH(bool, staysOpen);
    HttpServerConfig config;
    config.keepAliveTimeout = 10;
    const auto server = start(config);
    QVERIFY(server);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->serverPort());
    QVERIFY(socket.waitForConnected(2000));
    socket.write("GET /one HTTP/1.1\r\n" + connection + "\r\n");
    QByteArray received;
    const auto receivedEnds = [&](const QByteArray &end) {
        received += socket.readAll();
        return received.endsWith(end);
    };
    QTRY_VERIFY(receivedEnds("/one"));
    QCOMPARE(received.contains("\r\nKeep-Alive: timeout=10\r\n"), staysOpen);
    QTest::qWait(300);
    QCOMPARE(socket.state() == QAbstractSocket::ConnectedState, staysOpen);
    if (staysOpen) {
        socket.write("GET /two HTTP/1.1\r\n\r\n");
        QTRY_VERIFY(receivedEnds("/two"));
    }
}

void TestHttpServer::exceptionAnswers500()
{
    const auto server = start();
    QVERIFY(server);
    const QByteArray received
        = exchange(server->serverPort(), "GET /throw HTTP/1.1\r\n\r\nGET /after HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY2(received.startsWith("HTTP/1.1 500 Internal Server Error\r\n"), received.constData());
    QVERIFY(received.contains("An error occurred while processing request"));
    QVERIFY(received.endsWith("/after"));
}

void TestHttpServer::silentClientGets408()
{
    HttpServerConfig config;
    config.requestTimeout = 1;
    const auto server = start(config);
    QVERIFY(server);
    QSignalSpy timeouts(server.get(), &HttpServer::connectionTimeout);
    for (const QByteArray &partial :
        { QByteArray(), QByteArray("GET /lo"), QByteArray("POST /f HTTP/1.1\r\nContent-Length: 9\r\n\r\nab") }) {
        const QByteArray received = exchange(server->serverPort(), partial);
        QVERIFY2(received.startsWith("HTTP/1.1 408 Request Timeout\r\n"), received.constData());
        QVERIFY(received.contains("\r\nConnection: close\r\n"));
        QVERIFY(received.contains("\r\nContent-Length: 0\r\n"));
        QVERIFY(received.endsWith("\r\n\r\n"));
    }
    QCOMPARE(timeouts.size(), 3);
    QCOMPARE(timeouts.first().at(0).value<QHostAddress>(), QHostAddress(QHostAddress::LocalHost));
    QTRY_COMPARE(server->connectionCount(), 0);
}

void TestHttpServer::keepAliveEndIsNotReported()
{
    HttpServerConfig config;
    config.keepAliveTimeout = 1;
    const auto server = start(config);
    QVERIFY(server);
    QSignalSpy timeouts(server.get(), &HttpServer::connectionTimeout);
    const QByteArray received = exchange(server->serverPort(), "GET /one HTTP/1.1\r\n\r\n", QByteArray(), 3000);
    QVERIFY(received.endsWith("/one"));
    QCOMPARE(received.count("HTTP/1.1"), 1);
    QCOMPARE(timeouts.size(), 0);
}

void TestHttpServer::slowResponseGets408()
{
    HttpServerConfig config;
    config.responseTimeout = 1;
    const auto server = start(config);
    QVERIFY(server);
    const QByteArray received
        = exchange(server->serverPort(), "GET /never HTTP/1.1\r\n\r\nGET /next HTTP/1.1\r\n\r\n", "/next");
    QVERIFY2(received.startsWith("HTTP/1.1 408 Request Timeout\r\n"), received.constData());
    QVERIFY(received.endsWith("/next"));
}

void TestHttpServer::refusesBeyondMaxConnections()
{
    const auto server = start();
    QVERIFY(server);
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 100; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, server->serverPort());
        // The server accepts on this thread: its event loop must run while the clients connect.
        QTRY_COMPARE(sockets.back()->state(), QAbstractSocket::ConnectedState);
    }
    QTRY_COMPARE(server->connectionCount(), 100);
    const QByteArray refused = exchange(server->serverPort(), "GET / HTTP/1.1\r\n\r\n");
    QVERIFY2(refused.startsWith("HTTP/1.1 503 Service Unavailable\r\n"), refused.constData());
    QVERIFY(refused.contains("\"message\": \"Too many connections\""));
    QVERIFY(refused.contains("\r\nConnection: close\r\n"));
    QCOMPARE(server->connectionCount(), 100);
    sockets.front()->disconnectFromHost();
    QTRY_COMPARE(server->connectionCount(), 99);
    QVERIFY(exchange(server->serverPort(), "GET /in HTTP/1.1\r\nConnection: close\r\n\r\n").endsWith("/in"));
}

void TestHttpServer::portInUse()
{
    const auto first = start();
    QVERIFY(first);
    HttpServerConfig config;
    config.host = QHostAddress::LocalHost;
    config.port = first->serverPort();
    config.verbosity = 2;
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    HttpServer second(config, &m_handler);
    QVERIFY(!second.listen());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().at(0).toString().contains(
        QStringLiteral("HttpServer::listen: Unable to listen on 127.0.0.1:%1: ").arg(config.port)));
}

void TestHttpServer::certificateIsMadeOnce()
{
    HttpServerCertificate certificate;
    QVERIFY(certificate.ensure());
    QCOMPARE(QFileInfo(certificate.keyPath()).permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QDateTime made = QFileInfo(certificate.keyPath()).lastModified();
    QVERIFY(certificate.ensure());
    QCOMPARE(QFileInfo(certificate.keyPath()).lastModified(), made);
    const HttpServerConfig config = tlsConfig();
    const auto server = start(config);
    QVERIFY(server && server->isEncrypted());
    QFile key(certificate.keyPath());
    QVERIFY(key.open(QIODevice::ReadOnly));
    QVERIFY(key.readAll().startsWith("-----BEGIN PRIVATE KEY-----"));
}

void TestHttpServer::threadsAskingAtOnceGetOnePair()
{
    // A new profile: the GUI thread and a transfer thread both start a file server and both find no pair.
    HttpServerCertificate certificate;
    QFile::remove(certificate.keyPath());
    QFile::remove(certificate.certificatePath());
    std::atomic<bool> go { false };
    std::array<std::atomic<bool>, 32> made {};
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::atomic<bool> &result : made) {
        threads.emplace_back(QThread::create([&go, &result, &certificate] {
            while (!go)
                QThread::yieldCurrentThread();
            result = certificate.ensure();
        }));
        threads.back()->start();
    }
    go = true;
    for (const auto &thread : threads)
        QVERIFY(thread->wait(60000));
    for (const std::atomic<bool> &result : made)
        QVERIFY(result);
    // The key that stayed belongs to the certificate that stayed.
    QFile keyFile(certificate.keyPath());
    QFile certificateFile(certificate.certificatePath());
    QVERIFY(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
    const QByteArray keyPem = keyFile.readAll();
    const QByteArray certificatePem = certificateFile.readAll();
    BIO *keyBio = BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()));
    BIO *certificateBio = BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    X509 *x509 = PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr);
    const bool matching = key && x509 && X509_check_private_key(x509, key) == 1;
    X509_free(x509);
    EVP_PKEY_free(key);
    BIO_free(certificateBio);
    BIO_free(keyBio);
    QVERIFY(matching);
}

void TestHttpServer::tlsWithCurl()
{
    const auto server = start(tlsConfig());
    QVERIFY(server && server->isEncrypted());
    const QString url = QStringLiteral("https://127.0.0.1:%1/login?token=0a1b2c3d").arg(server->serverPort());
    const QByteArray output = runProcess(QStringLiteral("curl"),
        { QStringLiteral("-sk"), QStringLiteral("-i"), url, QStringLiteral("-H"),
            QStringLiteral("Connection: close") });
    QVERIFY2(output.startsWith("HTTP/1.1 200 OK\r\n"), output.constData());
    QVERIFY(output.endsWith("/login"));
    // Plain HTTP to the TLS port is not answered as HTTP.
    QVERIFY(!exchange(server->serverPort(), "GET /login HTTP/1.1\r\n\r\n", QByteArray(), 1500).contains("200 OK"));
}

void TestHttpServer::tlsProtocols_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("TLS 1.1") << QStringLiteral("-tls1_1") << false;
    QTest::newRow("TLS 1.2") << QStringLiteral("-tls1_2") << true;
    QTest::newRow("TLS 1.3") << QStringLiteral("-tls1_3") << true;
}

void TestHttpServer::tlsProtocols()
{
    QFETCH(QString, protocol);
    QFETCH(bool, accepted);
    const auto server = start(tlsConfig());
    QVERIFY(server && server->isEncrypted());
    const QByteArray output = runProcess(QStringLiteral("openssl"),
        { QStringLiteral("s_client"), QStringLiteral("-connect"),
            QStringLiteral("127.0.0.1:%1").arg(server->serverPort()), protocol, QStringLiteral("-ign_eof"),
            QStringLiteral("-cipher"), QStringLiteral("DEFAULT:@SECLEVEL=0") },
        "GET /hello HTTP/1.1\r\nConnection: close\r\n\r\n");
    QCOMPARE(output.contains("HTTP/1.1 200 OK"), accepted);
    QCOMPARE(output.contains("/hello"), accepted);
}

void TestHttpServer::plainWithoutCertificate()
{
    HttpServerConfig config = tlsConfig();
    config.sslCertPath.clear();
    config.verbosity = 4;
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    const auto plain = start(config);
    QVERIFY(plain && !plain->isEncrypted());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().at(0).toString().endsWith(
        QStringLiteral("No private key or certificate file path given. Disabling TLS")));
    config = tlsConfig();
    config.sslKeyPath = config.sslCertPath;
    config.verbosity = 2;
    lines.clear();
    const auto brokenKey = start(config);
    QVERIFY(brokenKey && !brokenKey->isEncrypted());
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().at(0).toString().contains(QStringLiteral("Invalid private SSL key for HTTP server")));
    QVERIFY(exchange(brokenKey->serverPort(), "GET /p HTTP/1.1\r\nConnection: close\r\n\r\n").endsWith("/p"));
}

void TestHttpServer::unusableDescriptorReleasesItsConnection()
{
    HttpServerConfig config;
    config.verbosity = 1;
    QSignalSpy lines(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    auto *connection = new HttpConnection(&config, &m_handler, -1, nullptr);
    QSignalSpy ended(connection, &HttpConnection::disconnected);
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(lines.first().at(0).toString().contains(QStringLiteral("Invalid socket descriptor given")));
    delete connection;
}

VRAX_TEST_MAIN(TestHttpServer)
#include "tst_httpserver.moc"
