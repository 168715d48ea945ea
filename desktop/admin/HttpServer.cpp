/*
 * Accepts TCP connections, hands each descriptor to an HttpConnection and keeps that connection in
 * m_connections until it reports its end. The TLS material is read once, in the constructor, so
 * whether the server speaks HTTPS is settled before listen() is called. The connections work with
 * pointers to the configuration and TLS settings held here, so they must be gone before the
 * server's members are. Shutting down is either immediate, through the destructor, or gradual,
 * through closeAndDeleteWhenIdle() and the last connectionDisconnected().
 */
#include "HttpServer.h"

#include "desktop/admin/HttpConnection.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/api/FileTransferLog.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

HttpServer::HttpServer(const HttpServerConfig &config, HttpRequestHandler *handler, QObject *parent)
    : QTcpServer(parent)
    , m_config(config)
    , m_handler(handler)
{
    setMaxPendingConnections(m_config.maxPendingConnections);
    loadSslConfig();
}

HttpServer::~HttpServer()
{
    // A connection ending now must not call back into this half-destroyed server.
    for (HttpConnection *connection : std::exchange(m_connections, {})) {
        // The exchange has already emptied m_connections, so the loop walks a list that no slot
        // can change.
        connection->disconnect(this);
        delete connection;
    }
    close();
}

void HttpServer::log(int level, const QString &text) const
{
    // With verbosity 2, for example, levels 2 to 4 are written and levels 0 and 1 are dropped.
    if (m_config.logs(level))
        FileTransfer::Log::write(text, level);
}

// Each early return leaves m_sslConfiguration null; isEncrypted() then says false and new
// connections get a null TLS pointer. The certificate is read before the key, so when both are bad
// only the certificate is logged.
void HttpServer::loadSslConfig()
{
    const QString disabling = QStringLiteral("Disabling TLS");
    if (m_config.sslKeyPath.isEmpty() || m_config.sslCertPath.isEmpty()) {
        log(FileTransfer::Log::Debug,
            QStringLiteral("HttpServer::loadSslConfig: No private key or certificate file path given. ") + disabling);
        return;
    }
    if (!QSslSocket::supportsSsl()) {
        log(FileTransfer::Log::Warning,
            QStringLiteral("HttpServer::loadSslConfig: OpenSSL is not supported for HTTP server (OpenSSL Qt build "
                           "version: %1). %2")
                .arg(QSslSocket::sslLibraryBuildVersionString(), disabling));
        return;
    }
    QFile certificateFile(m_config.sslCertPath);
    if (!certificateFile.open(QIODevice::ReadOnly)) {
        log(FileTransfer::Log::Warning,
            QStringLiteral(
                "HttpServer::loadSslConfig: Failed to open SSL certificate file for HTTP server: %1 (%2). %3")
                .arg(m_config.sslCertPath, certificateFile.errorString(), disabling));
        return;
    }
    // Takes the first certificate in the file. Content that cannot be parsed gives a null
    // certificate, not an error, hence the check below.
    const QSslCertificate certificate(&certificateFile, QSsl::Pem);
    certificateFile.close();
    if (certificate.isNull()) {
        log(FileTransfer::Log::Warning,
            QStringLiteral("HttpServer::loadSslConfig: Invalid SSL certificate file for HTTP server: %1. %2")
                .arg(m_config.sslCertPath, disabling));
        return;
    }
    QFile keyFile(m_config.sslKeyPath);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        log(FileTransfer::Log::Warning,
            QStringLiteral(
                "HttpServer::loadSslConfig: Failed to open private SSL key file for HTTP server: %1 (%2). %3")
                .arg(m_config.sslKeyPath, keyFile.errorString(), disabling));
        return;
    }
    // The key is read as RSA in PEM form; a key of another algorithm comes out null and ends in
    // the branch below.
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, m_config.sslKeyPassPhrase);
    keyFile.close();
    if (key.isNull()) {
        log(FileTransfer::Log::Warning,
            QStringLiteral("HttpServer::loadSslConfig: Invalid private SSL key for HTTP server: %1. %2")
                .arg(m_config.sslKeyPath, disabling));
        return;
    }
    // Created only after both certificate and key have parsed, so a non-null pointer means both
    // are present.
    m_sslConfiguration = std::make_unique<QSslConfiguration>();
    m_sslConfiguration->setLocalCertificate(certificate);
    m_sslConfiguration->setPrivateKey(key);
    m_sslConfiguration->setPeerVerifyMode(QSslSocket::VerifyNone);
    m_sslConfiguration->setProtocol(QSsl::SecureProtocols);
    log(FileTransfer::Log::Debug,
        QStringLiteral("HttpServer::loadSslConfig: Successfully setup SSL configuration, HTTPS enabled"));
}

bool HttpServer::listen()
{
    // The qualified name is needed: the listen() of this class hides the base one that takes host
    // and port.
    if (QTcpServer::listen(m_config.host, m_config.port))
        return true;
    log(FileTransfer::Log::Warning,
        QStringLiteral("HttpServer::listen: Unable to listen on %1:%2: %3")
            .arg(m_config.host.toString())
            .arg(m_config.port)
            .arg(errorString()));
    return false;
}

void HttpServer::closeAndDeleteWhenIdle()
{
    // This stops the listener only; accepted connections have their own sockets and go on. If some
    // remain, connectionDisconnected() does the deleting, so callers must not use the server after
    // this call.
    close();
    m_deleteWhenIdle = true;
    if (m_connections.empty())
        deleteLater();
}

void HttpServer::incomingConnection(qintptr socketDescriptor)
{
    // With a limit of 100, the 101st simultaneous connection is refused. A connection counts until
    // its disconnected signal has been handled.
    if (int(m_connections.size()) >= m_config.maxConnections) {
        refuse(socketDescriptor);
        return;
    }
    auto *connection = new HttpConnection(&m_config, m_handler, socketDescriptor, m_sslConfiguration.get());
    connect(connection, &HttpConnection::disconnected, this, &HttpServer::connectionDisconnected);
    connect(connection, &HttpConnection::connectionTimeout, this, &HttpServer::connectionTimeout);
    m_connections.push_back(connection);
}

// Answers 503 through a short-lived socket that never enters m_connections, so it takes up no
// place under the limit.
void HttpServer::refuse(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        log(FileTransfer::Log::Fatal,
            QStringLiteral("HttpServer::incomingConnection: Invalid socket descriptor given (%1)")
                .arg(socket->errorString()));
        // A socket that never got its descriptor will not emit disconnected, so its deletion has
        // to be scheduled here.
        socket->deleteLater();
        return;
    }
    log(FileTransfer::Log::Warning,
        QStringLiteral("HttpServer::incomingConnection: Maximum connections reached (%1). Rejecting connection from %2")
            .arg(m_config.maxConnections)
            .arg(socket->peerAddress().toString()));
    HttpResponse response(&m_config);
    response.setError(503, QStringLiteral("Too many connections"), true, true);
    response.buildOutput();
    response.writeChunk(socket);
    // Closes only after the pending bytes are written, so the 503 still goes out; the disconnected
    // signal then deletes the socket.
    socket->disconnectFromHost();
}

void HttpServer::connectionDisconnected()
{
    // The connection is known only through sender(), which is null when this public slot is called
    // directly.
    auto *connection = qobject_cast<HttpConnection *>(sender());
    if (!connection)
        return;
    const auto it = std::find(m_connections.begin(), m_connections.end(), connection);
    if (it != m_connections.end())
        m_connections.erase(it);
    // The connection is still emitting its signal at this point, so deleting it at once would pull
    // the object from under its own call.
    connection->deleteLater();
    if (m_deleteWhenIdle && m_connections.empty())
        deleteLater();
}

#include "moc_HttpServer.cpp"
