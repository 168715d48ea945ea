#include "HttpConnection.h"

#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpRequestHandler.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/api/FileTransferLog.h"

#include <QSslSocket>
#include <QTimer>
#include <exception>

namespace HttpConnectionInternal {
// Answers waiting behind a slow one: beyond this many the connection stops reading until some have gone out, so a
// pipelining peer cannot pile up requests without bound.
constexpr int maxQueuedResponses = 16;
// The socket takes no more than this from the network before the parser has consumed it.
constexpr qint64 socketReadBuffer = 1024 * 1024;
} // namespace HttpConnectionInternal

HttpConnection::HttpConnection(const HttpServerConfig *config, HttpRequestHandler *requestHandler,
    qintptr socketDescriptor, const QSslConfiguration *sslConfiguration, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_idleTimer(new QTimer(this))
    , m_requestHandler(requestHandler)
    , m_sslConfiguration(sslConfiguration)
{
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, &HttpConnection::timeout);
    if (!createSocket(socketDescriptor)) {
        // Nothing will ever arrive on it: let the server release it instead of keeping a dead entry.
        QMetaObject::invokeMethod(this, &HttpConnection::disconnected, Qt::QueuedConnection);
        return;
    }
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::read);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::bytesWritten);
    if (auto *ssl = qobject_cast<QSslSocket *>(m_socket))
        connect(ssl, &QSslSocket::encryptedBytesWritten, this, &HttpConnection::bytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::socketDisconnected);
}

HttpConnection::~HttpConnection()
{
    // The socket's last signals (its disconnection among them) must not reach this half-destroyed connection.
    if (m_socket)
        m_socket->disconnect(this);
    qDeleteAll(m_responseTimers);
    qDeleteAll(m_responseQueue);
    qDeleteAll(m_pendingRequests);
    delete m_currentRequest;
    delete m_currentResponse;
    delete m_socket;
}

void HttpConnection::log(int level, const QString &text) const
{
    if (m_config->logs(level))
        FileTransfer::Log::write(text, level);
}

bool HttpConnection::createSocket(qintptr socketDescriptor)
{
    if (m_sslConfiguration) {
        auto *ssl = new QSslSocket;
        ssl->setSslConfiguration(*m_sslConfiguration);
        connect(ssl, &QSslSocket::sslErrors, this, &HttpConnection::sslErrors);
        m_socket = ssl;
    } else {
        m_socket = new QTcpSocket;
    }
    if (!m_socket->setSocketDescriptor(socketDescriptor)) {
        log(FileTransfer::Log::Fatal,
            QStringLiteral("HttpConnection::createSocket: Invalid socket descriptor given (%1)")
                .arg(m_socket->errorString()));
        return false;
    }
    m_socket->setReadBufferSize(HttpConnectionInternal::socketReadBuffer);
    m_peerAddress = m_socket->peerAddress();
    log(FileTransfer::Log::Debug,
        QStringLiteral("HttpConnection::createSocket: New incoming connection from %1").arg(m_peerAddress.toString()));
    if (auto *ssl = qobject_cast<QSslSocket *>(m_socket))
        ssl->startServerEncryption();
    m_idleTimer->start(m_config->requestTimeout * 1000);
    return true;
}

void HttpConnection::read()
{
    while (!m_closing && m_socket->bytesAvailable() > 0
        && m_responseQueue.size() < HttpConnectionInternal::maxQueuedResponses) {
        if (!m_currentRequest || !m_currentResponse) {
            m_currentRequest = new HttpRequest(m_config);
            m_currentResponse = new HttpResponse(m_config, this);
            m_currentRequest->setHeadersHook([this](HttpRequest *request, HttpResponse *response) {
                m_requestHandler->headersReceived(this, request, response);
            });
        }
        if (!m_currentRequest->parseRequest(m_socket, m_currentResponse))
            break;
        m_idleTimer->stop();
        if (!m_currentResponse->isValid())
            handleRequest();
        queueCurrent();
    }
    if (m_closing)
        m_socket->read(m_socket->bytesAvailable());
    if (m_currentRequest && m_currentRequest->state() == HttpRequest::ReadBody)
        m_idleTimer->start(m_config->requestTimeout * 1000);
}

void HttpConnection::handleRequest()
{
    log(FileTransfer::Log::Info,
        QStringLiteral("HttpConnection::read: Received %1 request to %2?%3 from %4")
            .arg(m_currentRequest->method(), m_currentRequest->path(), m_currentRequest->query().toString(),
                m_peerAddress.toString()));
    const bool blocked = m_currentResponse->blockSignals(true);
    try {
        m_requestHandler->handle(this, m_currentRequest, m_currentResponse);
    } catch (const std::exception &error) {
        m_currentResponse->setError(500, QStringLiteral("An error occurred while processing request"), false, true);
        log(FileTransfer::Log::Warning,
            QStringLiteral(
                "HttpConnection::read: Encountered an exception while attempting to parse request from %1: %2")
                .arg(m_peerAddress.toString(), QString::fromLocal8Bit(error.what())));
    }
    m_currentResponse->blockSignals(blocked);
}

void HttpConnection::queueCurrent()
{
    HttpResponse *response = m_currentResponse;
    response->prepareToSend(m_currentRequest);
    QString connection;
    if (response->header(QStringLiteral("Connection"), connection)
        && connection.contains(QLatin1String("close"), Qt::CaseInsensitive))
        m_closing = true;
    m_pendingRequests.insert(response, m_currentRequest);
    m_responseQueue.enqueue(response);
    m_currentRequest = nullptr;
    m_currentResponse = nullptr;
    if (response->isValid()) {
        response->buildOutput();
        if (m_responseQueue.size() == 1)
            bytesWritten();
        return;
    }
    if (m_config->responseTimeout > 0) {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &HttpConnection::responseTimeout);
        m_responseTimers.insert(response, timer);
        timer->start(m_config->responseTimeout * 1000);
    }
    connect(response, &HttpResponse::finished, this, &HttpConnection::responseFinished, Qt::QueuedConnection);
}

void HttpConnection::dropHead()
{
    HttpResponse *head = m_responseQueue.dequeue();
    delete m_pendingRequests.take(head);
    delete m_responseTimers.take(head);
    delete head;
}

void HttpConnection::bytesWritten()
{
    bool close = false;
    bool wroteAny = false;
    while (!m_responseQueue.isEmpty()) {
        HttpResponse *head = m_responseQueue.head();
        if (!head->hasOutput() || !head->writeChunk(m_socket))
            return;
        QString connection = QStringLiteral("keep-alive");
        head->header(QStringLiteral("Connection"), connection);
        close = close || connection.contains(QLatin1String("close"), Qt::CaseInsensitive);
        dropHead();
        wroteAny = true;
    }
    if (!wroteAny)
        return;
    if (close) {
        m_socket->disconnectFromHost();
        return;
    }
    m_keepAliveWaiting = true;
    m_idleTimer->start(m_config->keepAliveTimeout * 1000);
    // Requests held back while the queue was full are still in the socket.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &HttpConnection::read, Qt::QueuedConnection);
}

void HttpConnection::timeout()
{
    log(FileTransfer::Log::Debug, QStringLiteral("HttpConnection::timeout: after new connection."));
    const bool pastRequestLine = m_currentRequest && m_currentRequest->state() != HttpRequest::ReadRequestLine;
    if (m_keepAliveWaiting && (!m_currentRequest || pastRequestLine)) {
        m_socket->disconnectFromHost();
        return;
    }
    // Only a request that stalled is reported: a peer that simply stays silent after its answers did nothing wrong.
    emit connectionTimeout(m_peerAddress);
    HttpResponse response(m_config);
    response.setError(408, QString(), true, true);
    response.buildOutput();
    response.writeChunk(m_socket);
    m_socket->disconnectFromHost();
}

void HttpConnection::responseTimeout()
{
    log(FileTransfer::Log::Debug, QStringLiteral("HttpConnection::responseTimeout: after reading."));
    auto *timer = qobject_cast<QTimer *>(sender());
    HttpResponse *response = m_responseTimers.key(timer);
    if (!response) {
        if (timer)
            timer->deleteLater();
        return;
    }
    m_responseTimers.remove(response);
    timer->deleteLater();
    if (response->isValid())
        return;
    emit response->cancelled();
    response->setError(408, QString(), false, false);
    response->buildOutput();
    writeIfHead(response);
}

void HttpConnection::responseFinished()
{
    log(FileTransfer::Log::Debug, QStringLiteral("HttpConnection::responseFinished"));
    auto *response = qobject_cast<HttpResponse *>(sender());
    if (!response || !m_pendingRequests.contains(response))
        return;
    if (QTimer *timer = m_responseTimers.take(response))
        timer->deleteLater();
    response->buildOutput();
    writeIfHead(response);
}

void HttpConnection::writeIfHead(HttpResponse *response)
{
    if (!m_responseQueue.isEmpty() && m_responseQueue.head() == response)
        bytesWritten();
}

void HttpConnection::socketDisconnected()
{
    log(FileTransfer::Log::Debug,
        QStringLiteral("HttpConnection::socketDisconnected: Client %1 disconnected").arg(m_peerAddress.toString()));
    m_idleTimer->stop();
    for (QTimer *timer : std::as_const(m_responseTimers))
        timer->stop();
    emit disconnected();
}

void HttpConnection::sslErrors(const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &error : errors)
        texts << error.errorString();
    log(FileTransfer::Log::Warning,
        QStringLiteral("HttpConnection::sslErrors: TLS handshake failed for client %1: %2")
            .arg(m_peerAddress.toString(), texts.join(QStringLiteral(", "))));
}

#include "moc_HttpConnection.cpp"
