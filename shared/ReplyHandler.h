#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// The time-out guard of one HTTP reply. It lives as the reply's child; when the reply still runs after the time-out
// it marks the reply with the property "timedout" before aborting it, so that the request layer can tell a time-out
// from an abort of its own.
class ReplyHandler : public QObject
{
    Q_OBJECT
public:
    ReplyHandler(QNetworkReply *reply, int timeoutMs);

public slots:
    void abortCalled();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    friend void detachReplyHandler(QNetworkReply *reply);

    QBasicTimer m_timer;
};

// Guards the reply with a new handler and stores its address in the reply's property "timer".
void attachReplyHandler(QNetworkReply *reply, int timeoutMs);

// Takes the guard off the reply (used while a modal question about the reply is open); no guard, no change.
void detachReplyHandler(QNetworkReply *reply);

// The handler stored in the reply's property "timer", or null.
ReplyHandler *replyHandlerOf(const QNetworkReply *reply);
