#include "ReplyHandler.h"

#include <QNetworkReply>
#include <QTimerEvent>

namespace ReplyHandlerInternal {
constexpr const char *timerProperty = "timer";
constexpr const char *timedOutProperty = "timedout";
} // namespace ReplyHandlerInternal

ReplyHandler::ReplyHandler(QNetworkReply *reply, int timeoutMs)
    : QObject(reply)
{
    if (reply && reply->isRunning())
        m_timer.start(timeoutMs, this);
}

void ReplyHandler::abortCalled()
{
    m_timer.stop();
}

void ReplyHandler::timerEvent(QTimerEvent *event)
{
    if (m_timer.isActive() && event->timerId() == m_timer.timerId()) {
        auto *reply = qobject_cast<QNetworkReply *>(parent());
        if (reply && reply->isRunning()) {
            // Set before the abort: the abort delivers the error at once and the request reads the mark there.
            reply->setProperty(ReplyHandlerInternal::timedOutProperty, true);
            reply->abort();
        }
    }
    m_timer.stop();
}

void attachReplyHandler(QNetworkReply *reply, int timeoutMs)
{
    auto *handler = new ReplyHandler(reply, timeoutMs);
    if (reply)
        reply->setProperty(ReplyHandlerInternal::timerProperty, QVariant::fromValue(static_cast<void *>(handler)));
}

ReplyHandler *replyHandlerOf(const QNetworkReply *reply)
{
    if (!reply)
        return nullptr;
    const QVariant stored = reply->property(ReplyHandlerInternal::timerProperty);
    if (!stored.isValid() || stored.metaType() != QMetaType::fromType<void *>())
        return nullptr;
    // Only a handler that is still the reply's child is taken; a foreign pointer in the property is ignored.
    auto *object = static_cast<QObject *>(stored.value<void *>());
    for (QObject *child : reply->children()) {
        if (child == object)
            return qobject_cast<ReplyHandler *>(child);
    }
    return nullptr;
}

void detachReplyHandler(QNetworkReply *reply)
{
    ReplyHandler *handler = replyHandlerOf(reply);
    if (!handler)
        return;
    handler->m_timer.stop();
    handler->setParent(nullptr);
    handler->deleteLater();
    reply->setProperty(ReplyHandlerInternal::timerProperty, QVariant());
}

#include "moc_ReplyHandler.cpp"
