#pragma once

#include "HttpMessage.h"

#include <QList>
#include <QMutex>

namespace VraxSim {

// Every request the server received, for tests to assert on. Thread-safe: the server writes on its thread, tests
// read on theirs.
class RequestLog
{
public:
    // Returns the request's place in the log.
    quint64 append(const HttpRequest &request);
    void noteAnswered(quint64 sequence);
    QList<HttpRequest> entries() const;
    // The requests to one path, in the order they came.
    QList<HttpRequest> entries(const QString &path) const;
    int count(const QString &path = QString()) const;
    void clear();

private:
    mutable QMutex m_mutex;
    QList<HttpRequest> m_entries;
    quint64 m_lastSequence = 0;
};

} // namespace VraxSim
