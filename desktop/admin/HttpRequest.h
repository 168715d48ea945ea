#pragma once

#include "desktop/admin/HttpServerConfig.h"

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QSharedPointer>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <vector>

class HttpResponse;
class QIODevice;

// A header name that hashes and compares without regard to letter case but keeps the case it was first given in.
class HttpHeaderName
{
public:
    HttpHeaderName(const QString &name = QString())
        : m_name(name)
    { }
    const QString &text() const { return m_name; }
    bool operator==(const HttpHeaderName &other) const
    {
        return m_name.compare(other.m_name, Qt::CaseInsensitive) == 0;
    }

private:
    QString m_name;
};

size_t qHash(const HttpHeaderName &name, size_t seed = 0);

// One HTTP/1.1 request arriving at the local server, read piece by piece from whatever the socket holds, never
// waiting on it. Malformed or oversized input is answered through the response by the request itself; such a request
// never reaches the handler.
class HttpRequest
{
public:
    enum State {
        ReadRequestLine = 0,
        ReadHeaders = 1,
        ReadBody = 2,
        ReadMultipartData = 3,
        ReadPartHeaders = 4,
        Complete = 5,
        Abort = 6,
    };

    struct UploadedFile
    {
        QSharedPointer<QTemporaryFile> file;
        QString fileName;
    };

    // Called once when the headers have ended, before any byte of the body is read: the place to judge route, token,
    // name and size, and to hand the request a device for its body. Answering the response refuses the request; its
    // body is then never read and the connection closes after the answer.
    using HeadersHook = std::function<void(HttpRequest *request, HttpResponse *response)>;

    explicit HttpRequest(const HttpServerConfig *config);
    ~HttpRequest();
    HttpRequest(const HttpRequest &) = delete;
    HttpRequest &operator=(const HttpRequest &) = delete;

    void setHeadersHook(HeadersHook hook) { m_headersHook = std::move(hook); }
    // A plain body goes to this device instead of memory (not owned; it must outlive the request's body).
    void setBodyDevice(QIODevice *device) { m_bodyDevice = device; }

    // Advances with what the socket holds; true once the request is complete or answered by the parser.
    bool parseRequest(QIODevice *socket, HttpResponse *response);

    State state() const { return m_state; }
    QHostAddress peerAddress() const { return m_peerAddress; }
    // The address of this machine that the client connected to.
    QHostAddress localAddress() const { return m_localAddress; }
    QString method() const { return m_method; }
    QUrl url() const { return m_url; }
    QString path() const { return m_url.path(QUrl::FullyDecoded); }
    QUrlQuery query() const { return m_query; }
    QString version() const { return m_version; }
    bool hasQueryItem(const QString &key) const { return m_query.hasQueryItem(key); }
    QString queryItemValue(const QString &key) const { return m_query.queryItemValue(key); }
    bool hasFragment() const { return m_url.hasFragment(); }
    QString fragment() const { return m_url.fragment(); }
    QString contentType() const { return m_contentType; }
    QString charset() const { return m_charset; }
    void setCharset(const QString &charset) { m_charset = charset; }
    qint64 contentLength() const { return m_contentLength; }
    QByteArray body() const { return m_body; }
    QStringList allowedMethods() const { return m_allowedMethods; }
    QString cookie(const QString &name) const { return m_cookies.value(name); }
    QHash<QString, QString> parameters() const { return m_parameters; }
    QString parameter(const QString &name) const { return m_parameters.value(name); }
    QHash<QString, UploadedFile> files() const { return m_files; }
    UploadedFile file(const QString &name) const { return m_files.value(name); }
    QString parseBodyStr() const;
    QJsonDocument parseJsonBody() const;

    bool hasHeader(const QString &name) const { return m_headers.contains(HttpHeaderName(name)); }
    QString header(const QString &name, const QString &defaultValue = QString(), bool *ok = nullptr) const;
    QString header(const QString &name, const char *defaultValue, bool *ok = nullptr) const;
    short header(const QString &name, short defaultValue, bool *ok = nullptr) const;
    ushort header(const QString &name, ushort defaultValue, bool *ok = nullptr) const;
    int header(const QString &name, int defaultValue, bool *ok = nullptr) const;
    uint header(const QString &name, uint defaultValue, bool *ok = nullptr) const;
    long header(const QString &name, long defaultValue, bool *ok = nullptr) const;
    ulong header(const QString &name, ulong defaultValue, bool *ok = nullptr) const;
    qint64 header(const QString &name, qint64 defaultValue, bool *ok = nullptr) const;
    float header(const QString &name, float defaultValue, bool *ok = nullptr) const;
    double header(const QString &name, double defaultValue, bool *ok = nullptr) const;
    QDateTime header(const QString &name, const QDateTime &defaultValue, bool *ok = nullptr) const;
    QUrl header(const QString &name, const QUrl &defaultValue, bool *ok = nullptr) const;

private:
    struct Part
    {
        QString name;
        QString fileName;
        QSharedPointer<QTemporaryFile> file;
    };

    bool parseRequestLine(QIODevice *socket, HttpResponse *response);
    bool parseHeader(QIODevice *socket, HttpResponse *response);
    bool parseBody(QIODevice *socket, HttpResponse *response);
    bool parseMultipartBody(QIODevice *socket, HttpResponse *response);
    bool parseMultipartData(HttpResponse *response);
    bool parsePartHeaders(HttpResponse *response);
    void endHeaders(HttpResponse *response);
    void parseContentType();
    void parseFormBody();
    void storeHeader(const QString &name, const QString &value);
    void storeCookies(const QString &value);
    void finishPart(const QByteArray &content);
    void refuseMultipart(HttpResponse *response);
    // Reads one line piece into the line buffer; false when the socket held nothing.
    bool readLinePiece(QIODevice *socket, HttpResponse *response, const QString &where, const QString &tooLarge);
    void refuse(HttpResponse *response, int status, const QString &message, State next, bool close = false);
    void logRefusal(const QString &where, const QString &text) const;
    void logProgress();
    qint64 headerLimit() const;

    QStringList m_allowedMethods;
    const HttpServerConfig *m_config;
    QByteArray m_lineBuffer;
    qint64 m_byteCount = 0;
    State m_state = ReadRequestLine;
    QHostAddress m_peerAddress;
    QHostAddress m_localAddress;
    QString m_method;
    QUrl m_url;
    QUrlQuery m_query;
    QString m_version;
    QHash<HttpHeaderName, QString> m_headers;
    QHash<QString, QString> m_cookies;
    qint64 m_contentLength = 0;
    QByteArray m_body;
    qint64 m_bodyReceived = 0;
    int m_lastProgressStep = -1;
    QString m_contentType;
    QString m_charset;
    QString m_boundary;
    std::unique_ptr<Part> m_currentPart;
    // Every temporary file this request made, so that dropped and unfinished parts are removed with it.
    std::vector<QSharedPointer<QTemporaryFile>> m_temporaryFiles;
    QHash<QString, QString> m_parameters;
    QHash<QString, UploadedFile> m_files;
    HeadersHook m_headersHook;
    QIODevice *m_bodyDevice = nullptr;
};
