#pragma once

#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpServerConfig.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QObject>
#include <memory>

class QIODevice;

// A cookie of a response and its "Set-Cookie" form.
struct HttpCookie
{
    QString name;
    QString value;
    int maxAge = 0;
    QDateTime expiration;
    QString domain;
    QString path;
    bool secure = false;
    bool httpOnly = false;

    QByteArray toByteArray() const;
};

// The answer to one request of the local server. The connection lets it complete its headers, build its head once
// and write head and body to the socket. A file body is streamed from the file, never held whole in memory.
class HttpResponse : public QObject
{
    Q_OBJECT
public:
    HttpResponse(const HttpServerConfig *config, QObject *parent = nullptr);
    ~HttpResponse() override;

    static QString statusText(int status);
    static QByteArray percentEncoded(const QString &text);

    bool isValid() const { return m_status != 0; }
    bool hasOutput() const { return !m_output.isEmpty(); }
    QString version() const { return m_version; }
    int statusCode() const { return m_status; }
    QByteArray body() const { return m_body; }
    bool header(const QString &name, QString &value) const;
    bool cookie(const QString &name, HttpCookie &cookie) const;

    void setStatus(int status, bool finish);
    void finish();
    void setBody(int status, const QByteArray &body, const QString &mimeType, bool finish);
    void setJsonBody(int status, const QJsonDocument &document, bool finish);
    void setTextBody(int status, const QString &text, const QString &mimeType, bool finish);
    void setRawBody(const QByteArray &body);
    void setError(int status, const QString &message, bool closeConnection, bool finish);
    void redirect(const QUrl &url, bool permanent);
    void redirect(const QString &url, bool permanent);
    // The file becomes the body, read while it is written; false (and the response unchanged) when it cannot be
    // opened.
    bool sendFile(const QString &path, const QString &mimeType, const QString &charset, qint64 maxLength,
        const QString &attachmentName, int cacheTime);
    void setCookie(const HttpCookie &cookie);
    void setHeader(const QString &name, const QString &value, bool encode = false);
    void setHeader(const QString &name, const QDateTime &value);
    void setHeader(const QString &name, int value);

    void prepareToSend(const HttpRequest *request);
    void buildOutput();
    // Hands the device the next part of the answer; true when all of it has gone (or the device failed and was
    // closed).
    bool writeChunk(QIODevice *device);

signals:
    void cancelled();
    void finished();

private:
    void finishIf(bool finish);
    void setContentHeaders(
        const QString &mimeType, const QString &charset, const QString &attachmentName, int cacheTime);
    qint64 bodySize() const;

    const HttpServerConfig *m_config;
    QString m_version = QStringLiteral("HTTP/1.1");
    int m_status = 0;
    QHash<HttpHeaderName, QString> m_headers;
    QHash<QString, HttpCookie> m_cookies;
    QByteArray m_body;
    std::unique_ptr<QIODevice> m_bodyFile;
    qint64 m_bodyFileLength = 0;
    qint64 m_written = 0;
    QByteArray m_output;
};
