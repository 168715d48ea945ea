#pragma once

#include "support/SimulatedServer.h"

#include <QSet>
#include <QString>
#include <QStringList>

// How the tests read the simulated server's request log for requests sent twice.
namespace SentRequests {

inline bool isStatusPoll(const VraxSim::HttpRequest &request)
{
    return request.path == QLatin1String("/api/getstatus.htm");
}

// A request by what it asks: method, path, query (the object among its items) and the start of its body.
inline QString requestKey(const VraxSim::HttpRequest &request)
{
    return QStringLiteral("%1 %2?%3 %4")
        .arg(QString::fromLatin1(request.method), request.path, QString::fromUtf8(request.rawQuery),
            QString::fromUtf8(request.body.left(200)));
}

// Requests sent a second time with the same parameters within one poll: a status poll starts a new round, in which
// the windows may ask again for what it changed.
inline QStringList sentTwiceWithinAPoll(const QList<VraxSim::HttpRequest> &requests)
{
    QSet<QString> round;
    QStringList twice;
    for (const VraxSim::HttpRequest &request : requests) {
        if (isStatusPoll(request)) {
            round.clear();
            continue;
        }
        const QString key = requestKey(request);
        if (round.contains(key) && !twice.contains(key))
            twice << key.left(300);
        round.insert(key);
    }
    return twice;
}

} // namespace SentRequests
