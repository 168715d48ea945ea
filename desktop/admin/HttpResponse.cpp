/*
 * Collects status, headers, cookies and one body for an answer, then turns them into bytes for a
 * socket. The setters may replace one another's work until buildOutput() freezes the head,
 * together with any in-memory body, in m_output; prepareToSend() has to run before that, since it
 * still adds headers. writeChunk() is then called repeatedly, with m_written remembering how far
 * the answer has gone. A body lives either in m_body or in m_bodyFile, and the setters that fill
 * one clear the other.
 */
#include "HttpResponse.h"

#include "desktop/api/FileTransferLog.h"
#include "desktop/widgets/HttpReasonPhrases.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMimeDatabase>

namespace HttpResponseInternal {
// A file body goes out in pieces of this size, and only while the socket holds less than the high-water mark, so a
// large file never sits in memory.
constexpr qint64 fileChunk = 64 * 1024;
// The mark is tested before a piece is read, so a write can take the socket's buffer up to one
// piece beyond it.
constexpr qint64 socketHighWater = 256 * 1024;

} // namespace HttpResponseInternal

// Encodes the UTF-8 bytes, not the characters: "a b" becomes "a%20b" and "é" becomes "%C3%A9".
QByteArray HttpResponse::percentEncoded(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

// Optional attributes are written only when set. With an invalid expiration and a maxAge of 0 or
// less, neither lifetime attribute appears, which makes it a session cookie for the browser.
QByteArray HttpCookie::toByteArray() const
{
    QByteArray out = name.toLatin1() + '=' + HttpResponse::percentEncoded(value);
    if (expiration.isValid())
        out += "; Expires=" + expiration.toString(Qt::RFC2822Date).toUtf8();
    if (maxAge > 0)
        out += "; Max-Age=" + QByteArray::number(maxAge);
    if (!domain.isEmpty())
        out += "; Domain=" + domain.toUtf8();
    if (!path.isEmpty())
        out += "; Path=" + HttpResponse::percentEncoded(path);
    if (secure)
        out += "; Secure";
    if (httpOnly)
        out += "; HttpOnly";
    return out;
}

HttpResponse::HttpResponse(const HttpServerConfig *config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{ }

HttpResponse::~HttpResponse() = default;

QString HttpResponse::statusText(int status)
{
    return httpReasonPhrase(status);
}

// Finds the name in any letter case. When the header is absent, value keeps what the caller had in
// it.
bool HttpResponse::header(const QString &name, QString &value) const
{
    const auto it = m_headers.constFind(HttpHeaderName(name));
    if (it == m_headers.constEnd())
        return false;
    value = it.value();
    return true;
}

bool HttpResponse::cookie(const QString &name, HttpCookie &cookie) const
{
    const auto it = m_cookies.constFind(name);
    if (it == m_cookies.constEnd())
        return false;
    cookie = it.value();
    return true;
}

void HttpResponse::finishIf(bool finish)
{
    if (finish)
        emit finished();
}

void HttpResponse::setStatus(int status, bool finish)
{
    m_status = status;
    finishIf(finish);
}

void HttpResponse::finish()
{
    emit finished();
}

// An empty mimeType has the type guessed from the bytes of the body. The signal comes last, so a
// directly connected slot already sees the status, body and type.
void HttpResponse::setBody(int status, const QByteArray &body, const QString &mimeType, bool finish)
{
    m_status = status;
    m_body = body;
    // bodySize() and writeChunk() go by the file whenever one is set, so an earlier sendFile() has
    // to be undone here.
    m_bodyFile.reset();
    setHeader(
        QStringLiteral("Content-Type"), mimeType.isEmpty() ? QMimeDatabase().mimeTypeForData(body).name() : mimeType);
    finishIf(finish);
}

void HttpResponse::setJsonBody(int status, const QJsonDocument &document, bool finish)
{
    setBody(status, document.toJson(QJsonDocument::Indented), QStringLiteral("application/json"), finish);
}

void HttpResponse::setTextBody(int status, const QString &text, const QString &mimeType, bool finish)
{
    setBody(status, text.toUtf8(), mimeType + QStringLiteral("; charset=utf-8"), finish);
}

void HttpResponse::setRawBody(const QByteArray &body)
{
    m_body = body;
    m_bodyFile.reset();
}

// Chooses among three forms: the bare status when there is neither a configured document nor a
// message, a JSON object holding the message when no document is configured or it cannot be
// opened, and otherwise the document with its placeholders filled in.
void HttpResponse::setError(int status, const QString &message, bool closeConnection, bool finish)
{
    const QJsonDocument json(QJsonObject { { QStringLiteral("message"), message } });
    const QString documentPath = m_config->errorDocumentMap.value(status);
    QFile document(documentPath);
    if (documentPath.isEmpty() && message.isEmpty()) {
        setStatus(status, finish);
    } else if (documentPath.isEmpty() || !document.open(QIODevice::ReadOnly)) {
        setJsonBody(status, json, finish);
    } else {
        QByteArray filled = document.readAll();
        filled.replace("${message}", message.toUtf8());
        filled.replace("${statusCode}", QByteArray::number(status));
        filled.replace("${statusStr}", statusText(status).toUtf8());
        // The empty type lets setBody() detect it from the filled document, which need not be
        // HTML.
        setBody(status, filled, QString(), finish);
        if (m_config->errorDocumentCacheTime > 0)
            setHeader(
                QStringLiteral("Cache-Control"), QStringLiteral("max-age=%1").arg(m_config->errorDocumentCacheTime));
    }
    if (closeConnection)
        setHeader(QStringLiteral("Connection"), QStringLiteral("close"));
}

void HttpResponse::redirect(const QUrl &url, bool permanent)
{
    redirect(url.toString(), permanent);
}

void HttpResponse::redirect(const QString &url, bool permanent)
{
    // Unlike 301 and 302, these codes oblige the client to repeat the request with the same method
    // and body.
    m_status = permanent ? 308 : 307;
    emit finished();
    setHeader(QStringLiteral("Location"), url);
}

// Sets body and content headers but neither the status nor the finished signal; both remain the
// caller's task. A negative maxLength means the whole file.
bool HttpResponse::sendFile(const QString &path, const QString &mimeType, const QString &charset, qint64 maxLength,
    const QString &attachmentName, int cacheTime)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        if (m_config->verbosity >= 3) {
            FileTransfer::Log::write(QStringLiteral("HttpResponse::sendFile: Unable to open file to be sent (%1): %2")
                                         .arg(path, file->errorString()),
                FileTransfer::Log::Info);
        }
        return false;
    }
    // The length is fixed now, as it is announced before the file is read. With a maxLength of
    // 1000, a 5000-byte file gives 1000 and a 300-byte file gives 300.
    m_bodyFileLength = maxLength < 0 ? file->size() : qMin(maxLength, file->size());
    m_bodyFile = std::move(file);
    m_body.clear();
    setContentHeaders(
        mimeType.isEmpty() ? QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name() : mimeType,
        charset, attachmentName, cacheTime);
    return true;
}

void HttpResponse::setContentHeaders(
    const QString &mimeType, const QString &charset, const QString &attachmentName, int cacheTime)
{
    setHeader(QStringLiteral("Content-Type"),
        charset.isEmpty() ? mimeType : QStringLiteral("%1; charset=%2").arg(mimeType, charset));
    if (!attachmentName.isEmpty())
        setHeader(
            QStringLiteral("Content-Disposition"), QStringLiteral("attachment; filename=\"%1\"").arg(attachmentName));
    if (cacheTime > 0)
        setHeader(QStringLiteral("Cache-Control"), QStringLiteral("max-age=%1").arg(cacheTime));
}

// The first cookie of a name wins; a later one is dropped, with a warning if the verbosity is at
// least 2.
void HttpResponse::setCookie(const HttpCookie &cookie)
{
    if (!m_cookies.contains(cookie.name)) {
        m_cookies.insert(cookie.name, cookie);
    } else if (m_config->verbosity >= 2) {
        FileTransfer::Log::write(
            QStringLiteral("HttpResponse::setCookie: HTTP response cannot have two cookies with the same name: %1")
                .arg(cookie.name),
            FileTransfer::Log::Warning);
    }
}

void HttpResponse::setHeader(const QString &name, const QString &value, bool encode)
{
    const QString stored = encode ? QString::fromLatin1(percentEncoded(value)) : value;
    // Replacing only the value keeps the first spelling of the name: setting "content-type" after
    // "Content-Type" changes the value, and the header still goes out as "Content-Type".
    auto it = m_headers.find(HttpHeaderName(name));
    if (it == m_headers.end())
        m_headers.insert(HttpHeaderName(name), stored);
    else
        it.value() = stored;
}

void HttpResponse::setHeader(const QString &name, const QDateTime &value)
{
    setHeader(name, value.toString(Qt::RFC2822Date));
}

void HttpResponse::setHeader(const QString &name, int value)
{
    setHeader(name, QString::number(value));
}

// A Connection header already on the response takes precedence; otherwise the request's own value
// is echoed, with keep-alive as the fallback. The request may be null.
void HttpResponse::prepareToSend(const HttpRequest *request)
{
    QString connection;
    if (!header(QStringLiteral("Connection"), connection)) {
        setHeader(QStringLiteral("Connection"),
            request ? request->header(QStringLiteral("Connection"), QStringLiteral("keep-alive"))
                    : QStringLiteral("keep-alive"));
    }
    // HTTP requires a 405 answer to list the methods that are allowed.
    if (m_status == 405 && request)
        setHeader(QStringLiteral("Allow"), request->allowedMethods().join(QStringLiteral(", ")));
}

qint64 HttpResponse::bodySize() const
{
    return m_bodyFile ? m_bodyFileLength : m_body.size();
}

// Headers, cookies or body changed after this call do not reach the peer unless the output is
// built again. Content-Length is computed here and overwrites any value set earlier.
void HttpResponse::buildOutput()
{
    setHeader(QStringLiteral("Content-Length"), QString::number(bodySize()));
    QString connection;
    // A connection that closes after this answer announces no keep-alive time.
    if (header(QStringLiteral("Connection"), connection)
        && connection.contains(QLatin1String("keep-alive"), Qt::CaseInsensitive)
        && !connection.contains(QLatin1String("close"), Qt::CaseInsensitive))
        setHeader(QStringLiteral("Keep-Alive"), QStringLiteral("timeout=%1").arg(m_config->keepAliveTimeout));
    // Count and file position go back to the start together, because writeChunk() relies on them
    // matching.
    m_written = 0;
    if (m_bodyFile)
        m_bodyFile->seek(0);
    m_output = m_version.toUtf8() + ' ' + QByteArray::number(m_status) + ' ' + statusText(m_status).toUtf8() + "\r\n";
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it)
        m_output += it.key().text().toUtf8() + ": " + it.value().toUtf8() + "\r\n";
    for (const HttpCookie &cookie : std::as_const(m_cookies))
        m_output += "Set-Cookie: " + cookie.toByteArray() + "\r\n";
    m_output += "\r\n";
    m_output += m_body;
}

// False means the caller must call again once the device can take more; progress is kept in
// m_written.
bool HttpResponse::writeChunk(QIODevice *device)
{
    if (m_written < m_output.size()) {
        const qint64 count = device->write(m_output.constData() + m_written, m_output.size() - m_written);
        if (count < 0) {
            device->close();
            return true;
        }
        m_written += count;
        if (m_written < m_output.size())
            return false;
    }
    // m_output already contains an in-memory body, so only a file adds to the total. With 200
    // bytes of output and a 100000-byte file, end is 100200 and the file goes out as pieces of
    // 65536 and 34464 bytes.
    const qint64 end = m_output.size() + (m_bodyFile ? m_bodyFileLength : 0);
    while (m_written < end) {
        if (device->bytesToWrite() > HttpResponseInternal::socketHighWater)
            return false;
        // Bounding the read by what remains keeps a file that has grown from exceeding the
        // announced length.
        const QByteArray piece = m_bodyFile->read(qMin(HttpResponseInternal::fileChunk, end - m_written));
        // A file that shrank cannot fill the announced length: the peer must not wait for the missing bytes.
        const qint64 count = piece.isEmpty() ? -1 : device->write(piece);
        if (count < 0) {
            device->close();
            return true;
        }
        m_written += count;
        // The device took only part of the piece, so the file is moved back to the first unsent
        // byte. If 60000 of 65536 bytes were taken, it steps back 5536 and the next call reads
        // them again.
        if (count < piece.size()) {
            m_bodyFile->seek(m_bodyFile->pos() - (piece.size() - count));
            return false;
        }
    }
    return true;
}

#include "moc_HttpResponse.cpp"
