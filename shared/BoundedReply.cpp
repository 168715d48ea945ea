#include "BoundedReply.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSemaphore>
#include <QThread>
#include <QUrl>
#include <memory>

// The manager's network thread is not public; it is read, never changed.
#include <QtCore/private/qobject_p.h>
#include <QtNetwork/private/qnetworkaccessmanager_p.h>

namespace BoundedReplyInternal {
QThread *networkThread(QNetworkAccessManager *manager)
{
    return static_cast<QNetworkAccessManagerPrivate *>(QObjectPrivate::get(manager))->thread;
}

// The manager makes its network thread with its first HTTP request; connecting ahead to the server the reply is for
// makes it without a request, so that even the first one can be held.
QThread *openNetworkThread(QNetworkAccessManager *manager, const QUrl &url)
{
    if (!networkThread(manager)) {
        const bool secure = url.scheme() == QLatin1String("https");
        const QString host = url.host();
        if (secure)
            manager->connectToHostEncrypted(host, quint16(url.port(443)));
        else
            manager->connectToHost(host, quint16(url.port(80)));
    }
    return networkThread(manager);
}

// Keeps a thread waiting at its next turn, behind everything already handed to it, until the hold ends.
class ThreadHold
{
public:
    explicit ThreadHold(QThread *thread)
    {
        // Freed by the wait, or with the thread when it ends first.
        auto *anchor = new QObject;
        anchor->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, anchor, &QObject::deleteLater);
        QMetaObject::invokeMethod(
            anchor,
            [open = m_open, anchor] {
                open->acquire();
                anchor->deleteLater();
            },
            Qt::QueuedConnection);
    }
    ~ThreadHold() { m_open->release(); }
    Q_DISABLE_COPY_MOVE(ThreadHold)

private:
    std::shared_ptr<QSemaphore> m_open = std::make_shared<QSemaphore>();
};

// Only HTTP replies are read on the network thread.
std::shared_ptr<ThreadHold> holdNetworkThread(QNetworkAccessManager *manager, const QUrl &url)
{
    const bool http = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    QThread *thread = http && !url.host().isEmpty() ? openNetworkThread(manager, url) : nullptr;
    return thread ? std::make_shared<ThreadHold>(thread) : nullptr;
}
} // namespace BoundedReplyInternal

QNetworkReply *BoundedReply::get(QNetworkAccessManager *manager, const QNetworkRequest &request, qint64 readBufferBytes)
{
    return start(manager, request.url(), readBufferBytes, false, [&] { return manager->get(request); });
}

QNetworkReply *BoundedReply::send(QNetworkAccessManager *manager, const QNetworkRequest &request,
    const QByteArray &verb, const QByteArray &body, qint64 readBufferBytes)
{
    return start(manager, request.url(), readBufferBytes, true, [&] {
        return verb == "POST" ? manager->post(request, body) : manager->sendCustomRequest(request, verb, body);
    });
}

QNetworkReply *BoundedReply::send(
    QNetworkAccessManager *manager, const QNetworkRequest &request, const QByteArray &verb, qint64 readBufferBytes)
{
    return start(
        manager, request.url(), readBufferBytes, false, [&] { return manager->sendCustomRequest(request, verb); });
}

// A bound that reaches the network thread before the request does is dropped there, so it always follows the start:
// at once when Qt started the request within the call, else behind the start Qt queued on this thread. The hold ends
// with the bound in place, or with the reply when it is freed before.
QNetworkReply *BoundedReply::start(
    QNetworkAccessManager *manager, const QUrl &url, qint64 readBufferBytes, bool startsLater, const Send &send)
{
    std::shared_ptr<BoundedReplyInternal::ThreadHold> hold = BoundedReplyInternal::holdNetworkThread(manager, url);
    QNetworkReply *reply = send();
    if (!startsLater) {
        reply->setReadBufferSize(readBufferBytes);
        return reply;
    }
    QMetaObject::invokeMethod(
        reply, [reply, readBufferBytes, hold] { reply->setReadBufferSize(readBufferBytes); }, Qt::QueuedConnection);
    return reply;
}
