/*
 * Serves HTTP answers from a table that the test fills, one request per connection. The
 * constructor starts listening on a port the system picks, so addresses have to come from url(),
 * and answers go out only while an event loop runs.
 */
#pragma once

#include <QMap>
#include <QPair>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// An update service on 127.0.0.1 that answers each path with a fixed status and body; unknown paths get 404.
class UpdateService : public QTcpServer
{
public:
    // Looked up when a request arrives, so entries may change after construction. The key is the
    // target as sent, any query included.
    QMap<QByteArray, QPair<int, QByteArray>> routes;

    UpdateService()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray path = socket->readAll().split(' ').value(1);
                const auto answer = routes.value(path, { 404, QByteArray() });
                socket->write("HTTP/1.1 " + QByteArray::number(answer.first) + " X\r\nContent-Length: "
                    + QByteArray::number(answer.second.size()) + "\r\nConnection: close\r\n\r\n" + answer.second);
                socket->disconnectFromHost();
            });
        });
    }

    QUrl url(const char *path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)));
    }
};
