#include "HttpRequest.h"

#include "desktop/admin/HttpResponse.h"
#include "desktop/api/FileTransferLog.h"

#include <QAbstractSocket>
#include <QHashFunctions>
#include <QIODevice>
#include <QRegularExpression>
#include <optional>

namespace HttpRequestInternal {
constexpr qint64 lineChunk = 4096;
// The request line and headers together never take more than this, whatever the body limit: a client cannot make the
// server hold an unbounded header block in memory.
constexpr qint64 headerBlockLimit = 64 * 1024;

const QRegularExpression &partDispositionPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("Content-Disposition: form-data; name=\"?([^;\"]*)\"?(?:; filename=\"?([^;\"]*)\"?)?"));
    return pattern;
}

QString unquoted(QString value)
{
    if (value.startsWith(QLatin1Char('"')))
        value.remove(0, 1);
    if (value.endsWith(QLatin1Char('"')))
        value.chop(1);
    return value;
}

// A Content-Length the server can trust: decimal digits only, so that a sign, blanks or a second value joined from a
// repeated header are refused instead of read as some other length.
std::optional<qint64> parseContentLength(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    }
    return text.toLongLong();
}
} // namespace HttpRequestInternal

size_t qHash(const HttpHeaderName &name, size_t seed)
{
    return qHash(name.text().toLower(), seed);
}

HttpRequest::HttpRequest(const HttpServerConfig *config)
    : m_allowedMethods({ QStringLiteral("GET"), QStringLiteral("HEAD"), QStringLiteral("POST"), QStringLiteral("PUT"),
        QStringLiteral("DELETE"), QStringLiteral("OPTIONS") })
    , m_config(config)
{ }

HttpRequest::~HttpRequest() = default;

bool HttpRequest::parseRequest(QIODevice *socket, HttpResponse *response)
{
    for (;;) {
        bool took = false;
        switch (m_state) {
        case ReadRequestLine:
            took = parseRequestLine(socket, response);
            break;
        case ReadHeaders:
            took = parseHeader(socket, response);
            break;
        case ReadBody:
            took = parseBody(socket, response);
            break;
        case ReadMultipartData:
        case ReadPartHeaders:
            took = parseMultipartBody(socket, response);
            break;
        case Complete:
            return true;
        case Abort:
            socket->readAll();
            m_lineBuffer.clear();
            return true;
        }
        if (!took)
            return false;
    }
}

qint64 HttpRequest::headerLimit() const
{
    return qMin(m_config->maxRequestSize, HttpRequestInternal::headerBlockLimit);
}

void HttpRequest::logRefusal(const QString &where, const QString &text) const
{
    if (m_config->verbosity > 2)
        FileTransfer::Log::write(QStringLiteral("%1: %2").arg(where, text), FileTransfer::Log::Info);
}

void HttpRequest::refuse(HttpResponse *response, int status, const QString &message, State next, bool close)
{
    // After an abort the position in the byte stream is lost: whatever follows could be mistaken for a next
    // request, so the connection ends with this answer.
    response->setError(status, message, close || next == Abort, true);
    m_state = next;
    if (next == Abort)
        m_lineBuffer.clear();
}

bool HttpRequest::readLinePiece(
    QIODevice *socket, HttpResponse *response, const QString &where, const QString &tooLarge)
{
    const QByteArray piece = socket->readLine(HttpRequestInternal::lineChunk);
    if (piece.isEmpty())
        return false;
    m_byteCount += piece.size();
    if (m_byteCount > headerLimit()) {
        logRefusal(where,
            QStringLiteral("Maximum size for request was reached for %1 (%2)")
                .arg(m_peerAddress.toString())
                .arg(headerLimit()));
        refuse(response, 431, tooLarge.arg(headerLimit()), Abort);
        return true;
    }
    m_lineBuffer.append(piece);
    return true;
}

bool HttpRequest::parseRequestLine(QIODevice *socket, HttpResponse *response)
{
    static const QString where = QStringLiteral("HttpRequest::parseRequestLine");
    if (auto *tcp = qobject_cast<QAbstractSocket *>(socket)) {
        m_peerAddress = tcp->peerAddress();
        m_localAddress = tcp->localAddress();
    }
    if (!readLinePiece(
            socket, response, where, QStringLiteral("The request line was too large to parse (max size: %1")))
        return false;
    if (m_state == Abort || !m_lineBuffer.endsWith('\n'))
        return true;
    const QByteArray line = m_lineBuffer.trimmed();
    m_lineBuffer.clear();
    if (line.isEmpty())
        return true;
    const QList<QByteArray> tokens = line.split(' ');
    if (tokens.size() != 3 || !tokens.at(2).startsWith("HTTP")) {
        logRefusal(where,
            QStringLiteral("Invalid HTTP request line received from %1: %2")
                .arg(m_peerAddress.toString(), QString::fromLatin1(line)));
        refuse(response, 400, QStringLiteral("Invalid HTTP request, invalid request line"), Abort);
        return true;
    }
    m_method = QString::fromLatin1(tokens.at(0));
    m_url = QUrl(QString::fromUtf8(tokens.at(1)), QUrl::TolerantMode);
    m_query = QUrlQuery(m_url.query());
    m_version = QString::fromLatin1(tokens.at(2));
    m_state = ReadHeaders;
    if (!m_allowedMethods.contains(m_method)) {
        logRefusal(
            where, QStringLiteral("Invalid method received from %1: %2").arg(m_peerAddress.toString(), m_method));
        refuse(response, 405, QString(), ReadHeaders);
    } else if (!m_url.isValid()) {
        logRefusal(where,
            QStringLiteral("Invalid URI received from %1: %2")
                .arg(m_peerAddress.toString(), QString::fromUtf8(tokens.at(1))));
        refuse(response, 400, QStringLiteral("Invalid URI"), ReadHeaders);
    } else if (m_version.mid(5) == QLatin1String("0.9") || m_version.mid(5) == QLatin1String("1.0")) {
        refuse(response, 505, QStringLiteral("HTTP version must be at least 1.1"), ReadHeaders);
    }
    return true;
}

bool HttpRequest::parseHeader(QIODevice *socket, HttpResponse *response)
{
    static const QString where = QStringLiteral("HttpRequest::parseHeader");
    if (!readLinePiece(socket, response, where, QStringLiteral("The headers were too large to parse (max size: %1")))
        return false;
    if (m_state == Abort || !m_lineBuffer.endsWith('\n'))
        return true;
    const QByteArray line = m_lineBuffer.trimmed();
    m_lineBuffer.clear();
    if (line.isEmpty()) {
        endHeaders(response);
        return true;
    }
    const int colon = line.indexOf(':');
    if (colon < 0) {
        logRefusal(where,
            QStringLiteral("Invalid headers in request for %1 (%2)")
                .arg(m_peerAddress.toString(), QString::fromLatin1(line)));
        refuse(response, 400, QStringLiteral("Invalid headers in request, must contain a field name and value"),
            ReadHeaders);
        return true;
    }
    const QString name = QString::fromLatin1(line.left(colon));
    const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
    if (name.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0)
        storeCookies(value);
    else
        storeHeader(name, value);
    return true;
}

void HttpRequest::storeHeader(const QString &name, const QString &value)
{
    const HttpHeaderName key(name);
    auto it = m_headers.find(key);
    if (it == m_headers.end())
        m_headers.insert(key, value);
    else
        it.value() += QStringLiteral(", ") + value;
}

void HttpRequest::storeCookies(const QString &value)
{
    const QStringList pieces = value.split(QLatin1Char(';'));
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() == 2) {
            m_cookies.insert(parts.at(0).trimmed(), parts.at(1));
        } else if (m_config->verbosity > 2) {
            FileTransfer::Log::write(QStringLiteral("HttpRequest::parseHeader: Invalid cookie header for %1: %2")
                                         .arg(m_peerAddress.toString(), value),
                FileTransfer::Log::Info);
        }
    }
}

void HttpRequest::endHeaders(HttpResponse *response)
{
    static const QString where = QStringLiteral("HttpRequest::parseHeader");
    m_lastProgressStep = -1;
    m_lineBuffer.clear();
    // A transfer coding would frame the body in a way this reader does not follow; reading on would take the chunks
    // for a next request.
    if (hasHeader(QStringLiteral("Transfer-Encoding"))) {
        logRefusal(where, QStringLiteral("Transfer coding refused for %1").arg(m_peerAddress.toString()));
        refuse(response, 501, QStringLiteral("Transfer codings are not supported, send a Content-Length"), Abort);
        return;
    }
    if (hasHeader(QStringLiteral("Content-Length"))) {
        const auto length = HttpRequestInternal::parseContentLength(header(QStringLiteral("Content-Length")));
        if (!length) {
            logRefusal(where, QStringLiteral("Invalid Content-Length from %1").arg(m_peerAddress.toString()));
            refuse(response, 400, QStringLiteral("Invalid Content-Length"), Abort);
            return;
        }
        m_contentLength = *length;
    }
    parseContentType();
    const bool multipart = m_contentType == QLatin1String("multipart/form-data");
    const qint64 limit = multipart ? m_config->maxMultipartSize : m_config->maxRequestSize;
    if (m_contentLength > 0 && m_byteCount + m_contentLength > limit) {
        logRefusal(where,
            QStringLiteral("Maximum size for request was reached for %1 (%2)")
                .arg(m_peerAddress.toString())
                .arg(limit));
        refuse(response, 413, QStringLiteral("The body is too large to parse (max size: %1)").arg(limit), Abort);
        return;
    }
    if (m_headersHook && !response->isValid())
        m_headersHook(this, response);
    if (response->isValid() && m_contentLength > 0) {
        // Refused before its body: the body is never read, so the connection cannot go on after it.
        response->setHeader(QStringLiteral("Connection"), QStringLiteral("close"));
        m_state = Abort;
        return;
    }
    if (m_contentLength == 0) {
        m_state = Complete;
    } else if (multipart) {
        m_byteCount = 0;
        m_state = ReadMultipartData;
    } else {
        m_state = ReadBody;
    }
}

void HttpRequest::parseContentType()
{
    m_charset = m_config->defaultCharset;
    if (!hasHeader(QStringLiteral("Content-Type"))) {
        m_contentType = m_config->defaultContentType;
        return;
    }
    const QString value = header(QStringLiteral("Content-Type"));
    static const QRegularExpression multipart(QStringLiteral("^multipart/form-data;\\s*boundary=(.*)$"));
    static const QRegularExpression charset(QStringLiteral(";\\s*[cC]harset=(.*)$"));
    const QRegularExpressionMatch multipartMatch = multipart.match(value);
    if (multipartMatch.hasMatch()) {
        m_contentType = QStringLiteral("multipart/form-data");
        m_boundary = HttpRequestInternal::unquoted(multipartMatch.captured(1));
        return;
    }
    // The last charset parameter counts.
    const int at = value.lastIndexOf(charset);
    if (at >= 0) {
        m_contentType = value.left(at);
        m_charset = HttpRequestInternal::unquoted(charset.match(value, at).captured(1));
        return;
    }
    m_contentType = value;
}

void HttpRequest::logProgress()
{
    const int percent = int(m_bodyReceived * 100 / m_contentLength);
    if (percent % 10 != 0 || percent == m_lastProgressStep)
        return;
    m_lastProgressStep = percent;
    FileTransfer::Log::write(QStringLiteral("HttpRequest::parseBody: received %1 % of %2 kb from %3")
                                 .arg(percent)
                                 .arg(m_contentLength / 1024)
                                 .arg(m_peerAddress.toString()),
        FileTransfer::Log::Debug);
}

bool HttpRequest::parseBody(QIODevice *socket, HttpResponse *response)
{
    Q_UNUSED(response)
    char buffer[HttpRequestInternal::lineChunk];
    const qint64 wanted = qMin<qint64>(sizeof buffer, m_contentLength - m_bodyReceived);
    const qint64 count = socket->read(buffer, wanted);
    if (count <= 0)
        return false;
    m_byteCount += count;
    m_bodyReceived += count;
    if (m_bodyDevice)
        m_bodyDevice->write(buffer, count);
    else
        m_lineBuffer.append(buffer, count);
    logProgress();
    if (m_bodyReceived < m_contentLength)
        return true;
    m_body = m_lineBuffer;
    m_lineBuffer.clear();
    m_state = Complete;
    if (m_contentType == QLatin1String("application/x-www-form-urlencoded"))
        parseFormBody();
    return true;
}

void HttpRequest::refuseMultipart(HttpResponse *response)
{
    refuse(response, 400, QStringLiteral("Invalid multipart form data"), Abort);
}

bool HttpRequest::parseMultipartBody(QIODevice *socket, HttpResponse *response)
{
    const QByteArray data = socket->read(m_contentLength - m_byteCount);
    m_byteCount += data.size();
    m_lineBuffer.append(data);
    const bool progressed = m_state == ReadMultipartData ? parseMultipartData(response) : parsePartHeaders(response);
    return progressed || !data.isEmpty();
}

void HttpRequest::finishPart(const QByteArray &content)
{
    if (m_currentPart->file) {
        m_currentPart->file->write(content);
        m_currentPart->file->seek(0);
        if (!m_files.contains(m_currentPart->name))
            m_files.insert(m_currentPart->name, UploadedFile { m_currentPart->file, m_currentPart->fileName });
    } else if (!m_parameters.contains(m_currentPart->name)) {
        m_parameters.insert(m_currentPart->name, QString::fromUtf8(content));
    }
    m_currentPart.reset();
}

// Returns true when it changed the state (so the caller's loop goes on even without new data).
bool HttpRequest::parseMultipartData(HttpResponse *response)
{
    const QByteArray delimiter = "--" + m_boundary.toUtf8();
    const qint64 tail = delimiter.size() + 2;
    const qint64 at = m_lineBuffer.indexOf(delimiter);
    const bool allRead = m_byteCount == m_contentLength;
    if (at < 0) {
        if ((!m_currentPart && m_lineBuffer.size() > tail) || allRead) {
            refuseMultipart(response);
            return true;
        }
        if (m_currentPart && m_currentPart->file && m_lineBuffer.size() > tail) {
            m_currentPart->file->write(m_lineBuffer.constData(), m_lineBuffer.size() - tail);
            m_lineBuffer.remove(0, m_lineBuffer.size() - tail);
        }
        return false;
    }
    if (!m_currentPart && at > 0) {
        refuseMultipart(response);
        return true;
    }
    // The delimiter is the last thing received so far: what follows it decides, so wait for it.
    if (m_lineBuffer.size() < at + delimiter.size() + 2) {
        if (allRead)
            refuseMultipart(response);
        return allRead;
    }
    if (m_currentPart)
        finishPart(m_lineBuffer.left(qMax<qint64>(0, at - 2)));
    const QByteArray after = m_lineBuffer.mid(at + delimiter.size(), 2);
    if (after == "\r\n") {
        m_lineBuffer.remove(0, at + delimiter.size() + 2);
        m_state = ReadPartHeaders;
    } else if (after == "--") {
        m_lineBuffer.clear();
        m_state = Complete;
    } else {
        refuseMultipart(response);
    }
    return true;
}

bool HttpRequest::parsePartHeaders(HttpResponse *response)
{
    const qint64 end = m_lineBuffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QRegularExpressionMatch match
        = HttpRequestInternal::partDispositionPattern().match(QString::fromUtf8(m_lineBuffer.left(end)));
    if (!match.hasMatch()) {
        refuseMultipart(response);
        return true;
    }
    m_currentPart = std::make_unique<Part>();
    m_currentPart->name = match.captured(1);
    m_currentPart->fileName = match.captured(2);
    if (!m_currentPart->fileName.isEmpty()) {
        m_currentPart->file = QSharedPointer<QTemporaryFile>::create();
        m_currentPart->file->open();
        m_temporaryFiles.push_back(m_currentPart->file);
    }
    m_lineBuffer.remove(0, end + 4);
    m_state = ReadMultipartData;
    return true;
}

void HttpRequest::parseFormBody()
{
    m_parameters.clear();
    m_files.clear();
    const QUrlQuery form(parseBodyStr());
    const auto items = form.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        if (!m_parameters.contains(item.first))
            m_parameters.insert(item.first, item.second);
    }
    m_body.clear();
}

QString HttpRequest::parseBodyStr() const
{
    if (m_charset.compare(QLatin1String("US-ASCII"), Qt::CaseInsensitive) == 0
        || m_charset.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(m_body);
    if (m_charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0 && m_config->verbosity > 1) {
        FileTransfer::Log::write(
            QStringLiteral("HttpRequest::parseBodyStr: Unknown charset when parsing body: %1. Falling back to UTF-8")
                .arg(m_charset),
            FileTransfer::Log::Warning);
    }
    return QString::fromUtf8(m_body);
}

QJsonDocument HttpRequest::parseJsonBody() const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(parseBodyStr().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        if (m_config->verbosity > 1) {
            FileTransfer::Log::write(QStringLiteral("HttpRequest::parseJsonBody: Unable to parse JSON document: %1")
                                         .arg(error.errorString()),
                FileTransfer::Log::Warning);
        }
        return QJsonDocument();
    }
    return document;
}

QString HttpRequest::header(const QString &name, const QString &defaultValue, bool *ok) const
{
    const auto it = m_headers.constFind(HttpHeaderName(name));
    if (ok)
        *ok = it != m_headers.constEnd();
    return it == m_headers.constEnd() ? defaultValue : it.value();
}

namespace HttpRequestInternal {
// The value form of a typed header: the default when the header is absent, else the conversion and its success.
template<typename T, typename Convert>
T convertedHeader(const HttpRequest &request, const QString &name, T defaultValue, bool *ok, Convert convert)
{
    bool present = false;
    const QString text = request.header(name, QString(), &present);
    if (ok)
        *ok = present;
    return present ? convert(text, ok) : defaultValue;
}

// Integers are read as decimal numbers, as every header carrying one is written.
template<typename T, typename... Rest>
T numberHeader(const HttpRequest &request, const QString &name, T defaultValue, bool *ok,
    T (QString::*convert)(bool *, Rest...) const)
{
    return convertedHeader(request, name, defaultValue, ok,
        [convert](const QString &text, bool *ok) { return (text.*convert)(ok, Rest(10)...); });
}
} // namespace HttpRequestInternal

QString HttpRequest::header(const QString &name, const char *defaultValue, bool *ok) const
{
    return header(name, QString::fromUtf8(defaultValue), ok);
}

short HttpRequest::header(const QString &name, short defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toShort);
}

ushort HttpRequest::header(const QString &name, ushort defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toUShort);
}

int HttpRequest::header(const QString &name, int defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toInt);
}

uint HttpRequest::header(const QString &name, uint defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toUInt);
}

long HttpRequest::header(const QString &name, long defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toLong);
}

ulong HttpRequest::header(const QString &name, ulong defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toULong);
}

qint64 HttpRequest::header(const QString &name, qint64 defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toLongLong);
}

float HttpRequest::header(const QString &name, float defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toFloat);
}

double HttpRequest::header(const QString &name, double defaultValue, bool *ok) const
{
    return HttpRequestInternal::numberHeader(*this, name, defaultValue, ok, &QString::toDouble);
}

QDateTime HttpRequest::header(const QString &name, const QDateTime &defaultValue, bool *ok) const
{
    return HttpRequestInternal::convertedHeader(*this, name, defaultValue, ok,
        [](const QString &text, bool *) { return QDateTime::fromString(text, Qt::RFC2822Date); });
}

QUrl HttpRequest::header(const QString &name, const QUrl &defaultValue, bool *ok) const
{
    return HttpRequestInternal::convertedHeader(*this, name, defaultValue, ok, [](const QString &text, bool *ok) {
        const QUrl url(text, QUrl::TolerantMode);
        if (ok)
            *ok = url.isValid();
        return url;
    });
}
