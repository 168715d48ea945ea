/*
 * Builds descriptions of faults and hands them out by request path. The factories fill in only the
 * fields their kind needs and leave the others at their defaults. Tests or server code register a
 * fault with set(), which replaces an earlier one for the path, and take() uses it up; a mutex
 * guards the table throughout.
 */
#include "Faults.h"

namespace VraxSim {

Fault Fault::delay(int ms)
{
    Fault fault;
    fault.delayMs = ms;
    return fault;
}

Fault Fault::httpStatus(int status)
{
    Fault fault;
    fault.kind = HttpStatus;
    fault.status = status;
    return fault;
}

Fault Fault::cannedBody(const QByteArray &body)
{
    Fault fault;
    fault.kind = CannedBody;
    fault.body = body;
    return fault;
}

Fault Fault::of(Kind kind)
{
    Fault fault;
    fault.kind = kind;
    return fault;
}

Fault Fault::rewrittenBody(const QByteArray &from, const QByteArray &to)
{
    Fault fault;
    fault.kind = RewrittenBody;
    fault.rewritten = from;
    fault.body = to;
    return fault;
}

Fault Fault::replacedBody(const QByteArray &body, int status)
{
    Fault fault;
    fault.kind = ReplacedBody;
    fault.body = body;
    fault.status = status;
    return fault;
}

Fault Fault::streamedBody(qint64 bytes, qint64 announcedLength)
{
    Fault fault;
    fault.kind = StreamedBody;
    fault.streamBytes = bytes;
    fault.announcedLength = announcedLength;
    return fault;
}

Fault Fault::drippingBody(int intervalMs)
{
    Fault fault = streamedBody(-1);
    fault.pieceIntervalMs = intervalMs;
    return fault;
}

void Faults::set(const QString &path, const Fault &fault)
{
    QMutexLocker locker(&m_mutex);
    m_faults.insert(path, fault);
}

void Faults::clear(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_faults.remove(path);
}

void Faults::clearAll()
{
    QMutexLocker locker(&m_mutex);
    m_faults.clear();
}

// The path's own fault comes before the "*" one. While "after" is above zero, a call only counts
// it down and returns a plain Fault, without trying "*". With after 2 and times 1, the third call
// gets the fault and removes it; a "times" of 0 keeps it until cleared.
Fault Faults::take(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    for (const QString &key : { path, QStringLiteral("*") }) {
        auto it = m_faults.find(key);
        if (it == m_faults.end())
            continue;
        if (it->after > 0) {
            --it->after;
            return Fault();
        }
        // Copied first, since erasing the entry invalidates the iterator.
        const Fault fault = it.value();
        if (it->times > 0 && --it->times == 0)
            m_faults.erase(it);
        return fault;
    }
    return Fault();
}

} // namespace VraxSim
