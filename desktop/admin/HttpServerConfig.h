#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>

// Limits, time-outs and TLS material of the local HTTP(S) server. The server keeps its own copy; its connections,
// requests and responses read that copy through a pointer.
struct HttpServerConfig
{
    QHostAddress host = QHostAddress(QHostAddress::AnyIPv4);
    quint16 port = 80;
    int maxConnections = 100;
    int maxPendingConnections = 100;
    qint64 maxRequestSize = 16 * 1024 * 1024;
    qint64 maxMultipartSize = 1024 * 1024;
    // Seconds a connection waits for a request: after connecting, and anew whenever more of a body arrives.
    int requestTimeout = 10;
    int keepAliveTimeout = 5;
    // Seconds a response left unfinished by the handler may take; 0 or less: no limit.
    int responseTimeout = 10;
    QString defaultContentType = QStringLiteral("application/octet-stream");
    QString defaultCharset = QStringLiteral("utf-8");
    // 0 nothing, 1 fatal, 2 also warnings, 3 also information, 4 and more also debug lines.
    int verbosity = 0;
    QString sslKeyPath;
    QByteArray sslKeyPassPhrase;
    QString sslCertPath;
    QMap<int, QString> errorDocumentMap;
    int errorDocumentCacheTime = 86400;

    // Whether a transfer-log line of that level (0 debug to 4 fatal) is written at this verbosity.
    bool logs(int level) const
    {
        static constexpr int threshold[] = { 4, 3, 2, 1, 1 };
        return verbosity >= threshold[level < 0 ? 0 : (level > 4 ? 4 : level)];
    }
};
