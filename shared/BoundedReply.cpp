#include "BoundedReply.h"

#include <QByteArray>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

QNetworkReply *BoundedReply::get(QNetworkAccessManager *manager, const QNetworkRequest &request, qint64 readBufferBytes)
{
    // An empty body gives the GET the same late start as a request with a body; the verb on the wire stays GET.
    return bound(manager->sendCustomRequest(request, "GET", QByteArray()), readBufferBytes);
}

QNetworkReply *BoundedReply::send(QNetworkAccessManager *manager, const QNetworkRequest &request,
    const QByteArray &verb, const QByteArray &body, qint64 readBufferBytes)
{
    QNetworkReply *reply
        = verb == "POST" ? manager->post(request, body) : manager->sendCustomRequest(request, verb, body);
    return bound(reply, readBufferBytes);
}

QNetworkReply *BoundedReply::send(
    QNetworkAccessManager *manager, const QNetworkRequest &request, const QByteArray &verb, qint64 readBufferBytes)
{
    return send(manager, request, verb, QByteArray(), readBufferBytes);
}

// Qt queued the start of the request on this thread when the reply was made; the bound is queued right behind it, so
// that it leaves for the network thread straight after the start, within one pass over this thread's queue, however
// long this thread was held up before that pass. A bound that reached the network thread before the start would be
// dropped there.
QNetworkReply *BoundedReply::bound(QNetworkReply *reply, qint64 readBufferBytes)
{
    QMetaObject::invokeMethod(
        reply, [reply, readBufferBytes] { reply->setReadBufferSize(readBufferBytes); }, Qt::QueuedConnection);
    return reply;
}
