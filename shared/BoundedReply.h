#pragma once

#include <QtGlobal>

class QByteArray;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// HTTP replies read through a bounded buffer from their first byte on. Qt reads a reply on the manager's network
// thread and takes the bound only once that thread has started the request, so a bound set after the reply is made
// comes late whenever this thread is held up in between: the network thread then reads as fast as the server sends,
// ahead of every check, and keeps on past the bound once it is set. Here every request starts at this thread's next
// turn, with its bound set in the same step as the start.
class BoundedReply
{
public:
    static QNetworkReply *get(QNetworkAccessManager *manager, const QNetworkRequest &request, qint64 readBufferBytes);
    // POST goes as a post, any other verb as a custom request; Qt starts a request with a body only at this thread's
    // next turn, and its bound follows it there.
    static QNetworkReply *send(QNetworkAccessManager *manager, const QNetworkRequest &request, const QByteArray &verb,
        const QByteArray &body, qint64 readBufferBytes);
    // A custom request without a body (DELETE); it goes with an empty one, for the same late start.
    static QNetworkReply *send(
        QNetworkAccessManager *manager, const QNetworkRequest &request, const QByteArray &verb, qint64 readBufferBytes);

private:
    static QNetworkReply *bound(QNetworkReply *reply, qint64 readBufferBytes);
};
