#pragma once

#include "support/SimulatedServer.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <limits>

// How the tests read the simulated server's request log for requests sent twice.
namespace SentRequests {

inline bool isStatusPoll(const VraxSim::HttpRequest &request)
{
    return request.path == QLatin1String("/api/getstatus.htm");
}

// The query's items as sent, less the login, which a report of the request must not print; each item ends with its
// separator, so that the last one can be matched whole ("id=7&" is not "id=71&").
inline QString queryWithoutLogin(const QByteArray &rawQuery)
{
    static const QList<QByteArray> login { "username", "passhash", "password" };
    QByteArray kept;
    for (const QByteArray &item : rawQuery.split('&')) {
        if (!item.isEmpty() && !login.contains(item.split('=').value(0)))
            kept += item + '&';
    }
    return QString::fromUtf8(kept);
}

// A request by what it asks: method, path, query (the object among its items) and the start of its body.
inline QString requestKey(const VraxSim::HttpRequest &request)
{
    return QStringLiteral("%1 %2?%3 %4")
        .arg(QString::fromLatin1(request.method), request.path, queryWithoutLogin(request.rawQuery),
            QString::fromUtf8(request.body.left(200)));
}

// The keys of requests sent a second time with the same parameters within one round; rounds names the round of each
// request, in the log's order.
inline QStringList sentTwiceWithinARound(const QList<VraxSim::HttpRequest> &requests, const QList<int> &rounds)
{
    QSet<QPair<int, QString>> seen;
    QStringList twice;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        if (isStatusPoll(requests.at(i)))
            continue;
        const QString key = requestKey(requests.at(i)).left(300);
        const QPair<int, QString> inRound { rounds.at(i), key };
        if (seen.contains(inRound) && !twice.contains(key))
            twice << key;
        seen.insert(inRound);
    }
    return twice;
}

// Requests sent a second time with the same parameters within one poll: a status poll starts a new round as it
// reaches the server, in which the windows may ask again for what it changed.
inline QStringList sentTwiceWithinAPoll(const QList<VraxSim::HttpRequest> &requests)
{
    QList<int> rounds;
    int round = 0;
    for (const VraxSim::HttpRequest &request : requests)
        rounds << (isStatusPoll(request) ? ++round : round);
    return sentTwiceWithinARound(requests, rounds);
}

// The same, where a poll starts a new round both as it reaches the server and once its answer has left: only two
// requests with neither between them are counted. The windows can answer a poll only once they have its answer, while
// a request they sent just before the poll may reach the server after it (the poll goes out on a connection of its
// own). A request asked while a poll is on its way and again for that poll is not caught so; tests that hold a poll
// back catch it with the rule above.
inline QStringList sentTwiceWithinAnAnsweredPoll(const QList<VraxSim::HttpRequest> &requests)
{
    QList<qint64> answers;
    for (const VraxSim::HttpRequest &request : requests) {
        if (isStatusPoll(request))
            answers << (request.answeredMs > 0 ? request.answeredMs : std::numeric_limits<qint64>::max());
    }
    std::sort(answers.begin(), answers.end());
    // A round by both readings: the polls that had reached the server, and those whose answer had left.
    QList<int> rounds;
    int arrived = 0;
    for (const VraxSim::HttpRequest &request : requests) {
        arrived += isStatusPoll(request) ? 1 : 0;
        const int answered
            = int(std::upper_bound(answers.cbegin(), answers.cend(), request.receivedMs) - answers.cbegin());
        rounds << arrived * (int(answers.size()) + 1) + answered;
    }
    return sentTwiceWithinARound(requests, rounds);
}

// The requests in the log's order, one a line: when each reached the server and when its answer left, in ms after
// the first, by path and the object and content it asked for (not its login). A request reported as sent twice is
// read against the polls around it: a window that asks twice, or one request of each poll that a busy machine moved.
inline QStringList timeline(const QList<VraxSim::HttpRequest> &requests)
{
    QStringList lines;
    const qint64 start = requests.isEmpty() ? 0 : requests.first().receivedMs;
    for (const VraxSim::HttpRequest &request : requests) {
        const QString answered = request.answeredMs > 0 ? QStringLiteral("%1 ms").arg(request.answeredMs - start)
                                                        : QStringLiteral("never");
        const QString id = request.item(QStringLiteral("id"));
        lines << QStringLiteral("%1 ms, answered %2: %3 %4 content=%5 id=%6")
                     .arg(QString::number(request.receivedMs - start), answered, QString::fromLatin1(request.method),
                         request.path, request.item(QStringLiteral("content")),
                         id.isEmpty() ? request.item(QStringLiteral("ids")) : id);
    }
    return lines;
}

} // namespace SentRequests
