#include "BoundedReply.h"

#include <QByteArray>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

namespace BoundedReplyInternal {

// Qt starts a request with a body at this thread's next turn, through a queued call that is the first event of the
// reply. The gate delivers that start and sets the bound straight after it, within the same event, so that the bound
// leaves for the network thread right behind the start, however long this thread was held up before. A bound that
// reached the network thread before the start would be dropped there. The start of a reply aborted before it is
// dropped: Qt would send that request all the same.
class StartGate : public QObject
{
public:
    StartGate(QNetworkReply *reply, qint64 readBufferBytes)
        : QObject(reply)
        , m_reply(reply)
        , m_readBufferBytes(readBufferBytes)
    {
        reply->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_reply || event->type() != QEvent::MetaCall)
            return false;
        m_reply->removeEventFilter(this);
        if (!m_reply->isFinished()) {
            static_cast<QObject *>(m_reply)->event(event);
            m_reply->setReadBufferSize(m_readBufferBytes);
        }
        deleteLater();
        return true;
    }

private:
    QNetworkReply *m_reply;
    qint64 m_readBufferBytes;
};

} // namespace BoundedReplyInternal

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

QNetworkReply *BoundedReply::bound(QNetworkReply *reply, qint64 readBufferBytes)
{
    new BoundedReplyInternal::StartGate(reply, readBufferBytes);
    return reply;
}
