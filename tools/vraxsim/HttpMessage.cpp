/*
 * Cuts the byte stream of a connection into decoded requests and builds plain replies. feed()
 * appends to a buffer and runs parse() until that finds no further whole request; finished
 * requests wait in a queue that take() empties in order of arrival. Path, query and form items are
 * decoded once during parsing, so the item lookups just walk two lists, the query before the form.
 */
#include "HttpMessage.h"

#include <QUrl>

namespace VraxSim {

QueryItems HttpRequest::decodeItems(const QByteArray &encoded)
{
    // QUrlQuery, like the client's own form and query builder, keeps a "+" as it is.
    return QUrlQuery(QString::fromUtf8(encoded)).queryItems(QUrl::FullyDecoded);
}

// Returns the first header of that name, in any case. A missing header and an empty one both give
// an empty array.
QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QDateTime parseFormTime(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    // fromString() reads the text as local time. Taking its date and time over unchanged keeps the
    // digits, so "2024-03-01-12-00-00" means 12:00 UTC in whatever zone the simulator runs.
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

QString HttpRequest::item(const QString &name) const
{
    for (const QueryItems *items : { &query, &form }) {
        for (const auto &pair : *items) {
            if (pair.first == name)
                return pair.second;
        }
    }
    return QString();
}

bool HttpRequest::hasItem(const QString &name) const
{
    for (const QueryItems *items : { &query, &form }) {
        for (const auto &pair : *items) {
            if (pair.first == name)
                return true;
        }
    }
    return false;
}

// Keeps repeated items: first the query's values, then the form's, each in the order they were
// sent.
QStringList HttpRequest::allItems(const QString &name) const
{
    QStringList values;
    for (const QueryItems *items : { &query, &form }) {
        for (const auto &pair : *items) {
            if (pair.first == name)
                values.append(pair.second);
        }
    }
    return values;
}

HttpResponse HttpResponse::json(const QByteArray &body, int status)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

HttpResponse HttpResponse::text(const QByteArray &body, int status, const QByteArray &type)
{
    HttpResponse response;
    response.status = status;
    response.contentType = type;
    response.body = body;
    return response;
}

HttpResponse HttpResponse::error(int status, const QString &message)
{
    // The servers put the reason of a refused call into an error element of an XML page.
    return text("<?xml version=\"1.0\" encoding=\"UTF-8\"?><vrax><error>" + message.toHtmlEscaped().toUtf8()
            + "</error></vrax>",
        status, "text/xml");
}

QByteArray HttpResponse::reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 410:
        return "Gone";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

HttpRequestParser::State HttpRequestParser::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    State state = State::Incomplete;
    while (true) {
        const State next = parse();
        if (next == State::Invalid)
            return State::Invalid;
        // One call may complete several requests, and earlier ones may still wait untaken. Both
        // cases report Complete, even when the last bytes are just the start of another request.
        if (next == State::Incomplete)
            return m_ready.isEmpty() ? state : State::Complete;
        state = State::Complete;
    }
}

bool HttpRequestParser::hasRequest()
{
    return !m_ready.isEmpty();
}

// Needs a waiting request, because takeFirst() must not run on an empty list.
HttpRequest HttpRequestParser::take()
{
    return m_ready.takeFirst();
}

HttpRequestParser::State HttpRequestParser::parse()
{
    // A request line starts with its method, a word of capitals. Anything else, a TLS handshake say, is refused as
    // soon as it comes, as web servers do, instead of waiting for the end of a head that never comes.
    if (!m_buffer.isEmpty() && !(m_buffer.front() >= 'A' && m_buffer.front() <= 'Z'))
        return State::Invalid;
    const int headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return m_buffer.size() > 1024 * 1024 ? State::Invalid : State::Incomplete;
    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    // Splitting at the line feed leaves a carriage return at the end of the line; trimmed()
    // removes it before the words are separated.
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 3)
        return State::Invalid;
    HttpRequest request;
    request.method = requestLine.at(0);
    const QByteArray target = requestLine.at(1);
    const int question = target.indexOf('?');
    // The query is cut off before decoding, so an encoded question mark (%3F) stays part of the
    // path.
    request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
    request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
    request.query = HttpRequest::decodeItems(request.rawQuery);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({ name, value });
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // The upper bound also keeps the length within an int, which the cast in the remove() below
    // relies on.
    if (length < 0 || length > 256 * 1024 * 1024)
        return State::Invalid;
    // Nothing is consumed until the whole body is there; the next feed() parses the head again.
    // With headerEnd at 100 and a length of 20, the buffer must hold 124 bytes.
    if (m_buffer.size() < headerEnd + 4 + length)
        return State::Incomplete;
    request.body = m_buffer.mid(headerEnd + 4, length);
    // What remains is the start of the next request on the same connection.
    m_buffer.remove(0, headerEnd + 4 + int(length));
    // Compares the beginning only, as a charset parameter may follow the type.
    if (request.header("content-type").startsWith("application/x-www-form-urlencoded"))
        request.form = HttpRequest::decodeItems(request.body);
    m_ready.append(request);
    return State::Complete;
}

} // namespace VraxSim
