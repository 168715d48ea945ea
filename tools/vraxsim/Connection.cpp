/*
 * Serves one client socket. Received bytes go to the parser, next() takes out one complete
 * request, logs it and fetches the fault set for its path, and answer() writes a true or falsified
 * reply or hands over to a streamed one. m_busy holds back further requests until the current
 * reply is finished, so pipelined requests wait in the parser and are answered in order. A stream
 * is written piece by piece, driven by a timer or by the socket's progress, and endStream() lets
 * the next request through.
 */
#include "Connection.h"

#include "AssetCallBack.h"
#include "Simulation.h"

#include <QRegularExpression>

namespace VraxSim {

namespace ConnectionInternal {

QByteArray withNonFiniteNumbers(const QByteArray &body)
{
    static const QRegularExpression rawNumber(QStringLiteral("(\"[A-Za-z_]*raw\"):-?[0-9][0-9.eE+-]*"));
    return QString::fromUtf8(body).replace(rawNumber, QStringLiteral("\\1:INF")).toUtf8();
}

} // namespace ConnectionInternal

Connection::Connection(QTcpSocket *socket, std::shared_ptr<Simulation> simulation, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_simulation(std::move(simulation))
{
    // As a child, the socket is destroyed together with this object, so the raw pointer holds for
    // the connection's whole life.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &Connection::readBytes);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Covers sockets that fail without a disconnected signal. An error on a socket that is still
    // connected does not end this object.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            deleteLater();
    });
}

Connection::~Connection()
{
    // Balances streamOpened() when the client leaves mid-stream. endStream() clears the flag, so
    // one stream is not counted as closed twice.
    if (m_streaming)
        m_simulation->faults().streamClosed();
}

void Connection::readBytes()
{
    if (m_parser.feed(m_socket->readAll()) == HttpRequestParser::State::Invalid) {
        send(HttpResponse::error(400, QStringLiteral("Malformed request")), true);
        return;
    }
    // With an incomplete request this does nothing; the parser keeps the bytes until a later
    // readyRead completes it.
    next();
}

void Connection::next()
{
    if (m_busy || m_stalled || !m_parser.hasRequest())
        return;
    HttpRequest request = m_parser.take();
    // The sequence number travels with the request, so that answer() can mark the right log entry
    // once the reply is written.
    request.logSequence = m_simulation->requestLog().append(request);
    const Fault fault = m_simulation->faults().take(request.path);
    // Set before a possible delay: bytes arriving while the timer runs must not start a second
    // answer. The timer has this object as its context, so it does not fire after the connection
    // is gone.
    m_busy = true;
    if (fault.delayMs > 0)
        QTimer::singleShot(fault.delayMs, this, [this, request, fault] { answer(request, fault); });
    else
        answer(request, fault);
}

void Connection::answer(const HttpRequest &request, const Fault &fault)
{
    const bool close = request.header("connection").compare("close", Qt::CaseInsensitive) == 0;
    HttpResponse response;
    switch (fault.kind) {
    case Fault::NoAnswer:
        // The socket stays open and silent, and next() refuses further requests on it.
        m_stalled = true;
        return;
    case Fault::DropConnection:
        m_socket->abort();
        deleteLater();
        return;
    case Fault::HttpStatus:
        response = HttpResponse::error(
            fault.status, fault.body.isEmpty() ? QStringLiteral("Simulated failure") : QString::fromUtf8(fault.body));
        break;
    case Fault::Redirect:
        response = HttpResponse::text("<html><body>Moved</body></html>", 302, "text/html");
        if (!fault.location.isEmpty())
            response.headers.append({ "Location", fault.location });
        break;
    case Fault::MalformedJson:
        response = HttpResponse::json("{\"treesize\":1,<html>Internal error</html>");
        break;
    case Fault::EmptyJson:
        response = HttpResponse::json("{}");
        break;
    case Fault::WrongJsonType:
        response = HttpResponse::json("[1,2,3]");
        break;
    case Fault::TruncatedJson:
        // The request is carried out in full before its answer is cut, so its changes to the data
        // persist. send() computes the length from the shortened body: the HTTP reply is well
        // formed and just the JSON breaks off.
        response = m_simulation->handle(request);
        response.body.truncate(response.body.size() / 2);
        break;
    case Fault::NonFiniteNumbers:
        response = m_simulation->handle(request);
        response.body = ConnectionInternal::withNonFiniteNumbers(response.body);
        break;
    case Fault::RewrittenBody:
        response = m_simulation->handle(request);
        response.body.replace(fault.rewritten, fault.body);
        break;
    case Fault::CannedBody:
        response = HttpResponse::text(fault.body, 200, "text/html");
        break;
    case Fault::ReplacedBody:
        response = HttpResponse::json(fault.body, fault.status ? fault.status : 200);
        break;
    case Fault::StreamedBody:
        // m_busy stays set here; endStream() clears it after a complete body.
        startStream(fault);
        return;
    case Fault::None:
    case Fault::NoCallBack:
    case Fault::SlowCallBack:
        response = m_simulation->handle(request);
        if (response.status == 200 && fault.kind != Fault::NoCallBack)
            AssetCallBack::startFor(request, m_simulation, fault.kind == Fault::SlowCallBack);
        break;
    }
    send(response, close);
    m_simulation->requestLog().noteAnswered(request.logSequence);
    m_busy = false;
    next();
}

void Connection::send(const HttpResponse &response, bool close)
{
    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + HttpResponse::reason(response.status) + "\r\n";
    // A 204 reply has no body, so it goes out without content headers too.
    if (response.status != 204) {
        head += "Content-Type: " + response.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    m_socket->write(head);
    if (response.status != 204)
        m_socket->write(response.body);
    if (close)
        m_socket->disconnectFromHost();
}

void Connection::startStream(const Fault &fault)
{
    // A negative announced length selects chunked transfer. Otherwise the announced length may
    // differ from the bytes sent: 1000 announced and 400 streamed leaves m_streamComplete false,
    // and endStream() then closes the connection.
    m_streamChunked = fault.announcedLength < 0;
    m_streamLeft = fault.streamBytes;
    m_streamComplete = m_streamChunked || fault.announcedLength == fault.streamBytes;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    head += m_streamChunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                            : "Content-Length: " + QByteArray::number(fault.announcedLength) + "\r\n";
    m_socket->write(head + "Connection: keep-alive\r\n\r\n");
    m_streaming = true;
    m_simulation->faults().streamOpened();
    if (fault.pieceIntervalMs > 0) {
        m_dripTimer = new QTimer(this);
        connect(m_dripTimer, &QTimer::timeout, this, &Connection::writePiece);
        m_dripTimer->start(fault.pieceIntervalMs);
        return;
    }
    connect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::streamMore, Qt::UniqueConnection);
    // The first pieces are queued here; after that, each bytesWritten signal refills the queue.
    streamMore();
}

void Connection::streamMore()
{
    // A few pieces queued at most: the stream goes only as fast as the client reads.
    constexpr qint64 queued = 256 * 1024;
    while (m_streaming && m_socket->bytesToWrite() < queued) {
        if (!writePiece())
            return;
    }
}

bool Connection::writePiece()
{
    constexpr qint64 piece = 64 * 1024;
    static const QByteArray blanks(piece, ' ');
    if (!m_streaming)
        return false;
    if (m_streamLeft == 0) {
        endStream();
        return false;
    }
    // Without an end, each piece is full size. A body of 100000 bytes goes out as 65536 and then
    // 34464, and the following call finds zero left and ends the stream.
    const qint64 size = m_streamLeft < 0 ? piece : qMin(piece, m_streamLeft);
    const QByteArray bytes = blanks.left(size);
    if (m_streamChunked)
        m_socket->write(QByteArray::number(size, 16) + "\r\n" + bytes + "\r\n");
    else
        m_socket->write(bytes);
    if (m_streamLeft > 0)
        m_streamLeft -= size;
    m_simulation->faults().addStreamed(size);
    return true;
}

void Connection::endStream()
{
    // The zero-length chunk tells the client that a chunked body is complete.
    if (m_streamChunked)
        m_socket->write("0\r\n\r\n");
    m_streaming = false;
    m_simulation->faults().streamClosed();
    // Without this, bytes written for later replies would call streamMore() again.
    disconnect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::streamMore);
    delete m_dripTimer;
    m_dripTimer = nullptr;
    // A body that promised more than it brought ends with the connection, mid-reply.
    if (!m_streamComplete) {
        m_socket->disconnectFromHost();
        return;
    }
    m_busy = false;
    next();
}

} // namespace VraxSim

#include "moc_Connection.cpp"
