#pragma once

#include "desktop/admin/HttpServerConfig.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QQueue>
#include <QSslError>

class HttpRequest;
class HttpRequestHandler;
class HttpResponse;
class QSslConfiguration;
class QTcpSocket;
class QTimer;

// One accepted connection of the local server: parses requests as their bytes arrive, hands each complete one to the
// request handler, writes the answers strictly in request order and closes on "Connection: close" or a time-out.
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    HttpConnection(const HttpServerConfig *config, HttpRequestHandler *requestHandler, qintptr socketDescriptor,
        const QSslConfiguration *sslConfiguration, QObject *parent = nullptr);
    ~HttpConnection() override;

    QHostAddress peerAddress() const { return m_peerAddress; }

signals:
    void disconnected();
    // A request stalled (nothing, or only part of it, arrived in time) and was answered 408. The normal end of a
    // keep-alive wait is not reported.
    void connectionTimeout(const QHostAddress &address);

private slots:
    void read();
    void bytesWritten();
    void timeout();
    void responseTimeout();
    void responseFinished();
    void socketDisconnected();
    void sslErrors(const QList<QSslError> &errors);

private:
    bool createSocket(qintptr socketDescriptor);
    void log(int level, const QString &text) const;
    void handleRequest();
    void queueCurrent();
    void dropHead();
    void writeIfHead(HttpResponse *response);

    const HttpServerConfig *m_config;
    QTcpSocket *m_socket = nullptr;
    QHostAddress m_peerAddress;
    QTimer *m_idleTimer;
    QHash<HttpResponse *, QTimer *> m_responseTimers;
    bool m_keepAliveWaiting = false;
    // A queued answer closes the connection: whatever the peer sends after it is not read as a request.
    bool m_closing = false;
    HttpRequest *m_currentRequest = nullptr;
    HttpResponse *m_currentResponse = nullptr;
    HttpRequestHandler *m_requestHandler;
    QQueue<HttpResponse *> m_responseQueue;
    QHash<HttpResponse *, HttpRequest *> m_pendingRequests;
    const QSslConfiguration *m_sslConfiguration;
};
