#pragma once

#include <QAtomicInteger>
#include <QHash>
#include <QMutex>
#include <QString>

namespace VraxSim {

// What the server does wrong for an endpoint.
struct Fault
{
    enum Kind {
        None,
        NoAnswer, // reads the request and never answers
        HttpStatus, // answers with `status` and an error page
        Redirect, // answers 302 with `location` (no Location header while it is empty)
        MalformedJson, // a body that is no JSON at all
        TruncatedJson, // the first half of the real body
        NonFiniteNumbers, // raw numbers written as the bare word INF, as some servers do
        DropConnection, // closes the connection instead of answering
        EmptyJson, // a JSON object without any member
        WrongJsonType, // a JSON array where an object is expected
        CannedBody, // answers 200 with `body`, for replies the data set never gives
        ReplacedBody, // answers `status` (200 when 0) with `body` as JSON, as a server of another version might
        StreamedBody, // answers 200 with `streamBytes` of JSON blanks made as the client reads (-1: without end),
                      // chunked or with `announcedLength` as its length; a length that promised more than came
                      // ends in a connection closed mid-reply; with `pieceIntervalMs` one piece per interval
        NoCallBack, // accepts a file-transfer request but never calls the client back
        SlowCallBack, // calls back, but its upload sends half the body and then stalls
        RewrittenBody, // the real answer with every `rewritten` in its body replaced by `body`, as a proxy might
    };

    Kind kind = None;
    int delayMs = 0; // applies before any kind, also None
    int status = 0;
    QByteArray location;
    QByteArray body; // also the message of an HttpStatus error page
    QByteArray rewritten;

    int times = -1; // how many requests it hits; -1 for all
    int after = 0; // how many requests pass before it hits
    qint64 streamBytes = -1;
    qint64 announcedLength = -1; // -1: chunked
    int pieceIntervalMs = 0;

    static Fault delay(int ms);
    static Fault httpStatus(int status);
    static Fault of(Kind kind);
    static Fault cannedBody(const QByteArray &body);
    static Fault replacedBody(const QByteArray &body, int status = 0);
    static Fault rewrittenBody(const QByteArray &from, const QByteArray &to);
    static Fault streamedBody(qint64 bytes, qint64 announcedLength = -1);
    // A chunked body without end that drips one piece per interval, as a slow server's endless stream.
    static Fault drippingBody(int intervalMs);
};

// Faults per endpoint path ("/api/table.json"), or for every path under "*".
class Faults
{
public:
    void set(const QString &path, const Fault &fault);
    void clear(const QString &path);
    void clearAll();
    // The fault that hits this request, counting it down.
    Fault take(const QString &path);

    // Streamed bodies still being sent, and the bytes sent so far: a client that gives up on a reply must close its
    // connection, and must not read on.
    int openStreams() const { return m_openStreams.loadRelaxed(); }
    qint64 streamedBytes() const { return m_streamedBytes.loadRelaxed(); }
    void streamOpened() { m_openStreams.ref(); }
    void streamClosed() { m_openStreams.deref(); }
    void addStreamed(qint64 bytes) { m_streamedBytes.fetchAndAddRelaxed(bytes); }

private:
    QMutex m_mutex;
    QHash<QString, Fault> m_faults;
    QAtomicInt m_openStreams;
    QAtomicInteger<qint64> m_streamedBytes;
};

} // namespace VraxSim
