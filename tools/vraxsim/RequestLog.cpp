/*
 * Keeps copies of received requests in order of arrival, numbers each one and stamps the times of
 * receipt and answer, with one mutex guarding the list.
 */
#include "RequestLog.h"

#include <chrono>

namespace VraxSim {

namespace {

// The steady clock has no fixed starting point, so these times are good only for differences
// between entries.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

quint64 RequestLog::append(const HttpRequest &request)
{
    HttpRequest logged = request;
    logged.receivedMs = nowMs();
    QMutexLocker locker(&m_mutex);
    // Numbers start at 1 and go on after clear(), so a late answer to a cleared request finds no
    // entry instead of marking a newer one.
    logged.logSequence = ++m_lastSequence;
    m_entries.append(logged);
    return logged.logSequence;
}

void RequestLog::noteAnswered(quint64 sequence)
{
    const qint64 answered = nowMs();
    QMutexLocker locker(&m_mutex);
    // The answer follows soon after the request: it is found from the end, unless the log was cleared meanwhile.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->logSequence == sequence) {
            it->answeredMs = answered;
            return;
        }
    }
}

QList<HttpRequest> RequestLog::entries() const
{
    QMutexLocker locker(&m_mutex);
    return m_entries;
}

QList<HttpRequest> RequestLog::entries(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    QList<HttpRequest> result;
    for (const HttpRequest &request : m_entries) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

int RequestLog::count(const QString &path) const
{
    // Takes no lock itself: entries() locks the mutex, which is not recursive.
    return path.isEmpty() ? entries().size() : entries(path).size();
}

void RequestLog::clear()
{
    QMutexLocker locker(&m_mutex);
    m_entries.clear();
}

} // namespace VraxSim
