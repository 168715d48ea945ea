#pragma once

#include "desktop/admin/HttpServerConfig.h"

#include <QTcpServer>
#include <memory>
#include <vector>

class HttpConnection;
class HttpRequestHandler;
class QSslConfiguration;

// The listening end of the local file-transfer endpoint: TLS when its certificate and key load, at most
// maxConnections connections at once, a 503 for any beyond.
class HttpServer : public QTcpServer
{
    Q_OBJECT
public:
    HttpServer(const HttpServerConfig &config, HttpRequestHandler *handler, QObject *parent = nullptr);
    ~HttpServer() override;

    bool listen();
    // Stops listening at once and deletes the server once its last connection has ended, so that an answer or an
    // upload under way is not cut off.
    void closeAndDeleteWhenIdle();
    bool isEncrypted() const { return m_sslConfiguration != nullptr; }
    int connectionCount() const { return int(m_connections.size()); }

signals:
    void connectionTimeout(const QHostAddress &address);

public slots:
    void connectionDisconnected();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void loadSslConfig();
    void log(int level, const QString &text) const;
    void refuse(qintptr socketDescriptor);

    HttpServerConfig m_config;
    HttpRequestHandler *m_handler;
    std::unique_ptr<QSslConfiguration> m_sslConfiguration;
    std::vector<HttpConnection *> m_connections;
    bool m_deleteWhenIdle = false;
};
