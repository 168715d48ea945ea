#include "RequestLog.h"

#include <chrono>

namespace VraxSim {

void RequestLog::append(const HttpRequest &request)
{
    HttpRequest logged = request;
    logged.receivedMs
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    QMutexLocker locker(&m_mutex);
    m_entries.append(logged);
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
    return path.isEmpty() ? entries().size() : entries(path).size();
}

void RequestLog::clear()
{
    QMutexLocker locker(&m_mutex);
    m_entries.clear();
}

} // namespace VraxSim
