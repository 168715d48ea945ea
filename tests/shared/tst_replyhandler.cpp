/*
 * Checks a guard that is attached to a network reply and aborts it when its time-out passes. Each
 * test sends a real request to a local server that stays silent, so a reply ends only by the guard
 * or by the test's own abort. The "timedout" property tells these two apart, as the error code is
 * the same. Where nothing may happen, the test waits at least twice the time-out before it looks.
 */
#include "shared/ReplyHandler.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// A peer on 127.0.0.1 that takes connections and never answers, so every reply stays running.
class SilentServer : public QTcpServer
{
public:
    SilentServer()
    {
        // Without a port number the system picks a free one, which url() reads back; it is known
        // only once listening has begun.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // The loop ends on the null pointer returned when no connection is waiting. The
            // sockets belong to the server and close with it.
            while (QTcpSocket *socket = nextPendingConnection())
                socket->setParent(this);
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/api/getstatus.htm").arg(serverPort())); }
};

class TestReplyHandler : public QObject
{
    Q_OBJECT
private slots:
    void timeoutMarksAndAbortsRunningReply();
    void abortCalledStopsTheGuard();
    void detachedReplyRunsWithoutTimeout();
    void detachWithoutGuardChangesNothing();
    void finishedReplyIsLeftAlone();

private:
    // The manager is the parent of its replies, so a reply left over by a failed check is still
    // freed with the test object.
    QNetworkReply *send(SilentServer &server) { return m_manager.get(QNetworkRequest(server.url())); }

    QNetworkAccessManager m_manager;
};

void TestReplyHandler::timeoutMarksAndAbortsRunningReply()
{
    SilentServer server;
    QNetworkReply *reply = send(server);
    attachReplyHandler(reply, 200);
    QVERIFY(replyHandlerOf(reply));

    // Attaching the spy after the guard misses nothing, because the time-out can only fire once
    // wait() runs the event loop.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(TestWaits::bound));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QCOMPARE(reply->property("timedout"), QVariant(true));
    reply->deleteLater();
}

void TestReplyHandler::abortCalledStopsTheGuard()
{
    SilentServer server;
    QNetworkReply *reply = send(server);
    attachReplyHandler(reply, 300);
    replyHandlerOf(reply)->abortCalled();

    // The guard stays quiet past its time-out; the reply only ends when the program aborts it.
    QTest::qWait(600);
    QVERIFY(reply->isRunning());
    reply->abort();
    // Can be read on the next line because abort() finishes the reply before it returns.
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(!reply->property("timedout").isValid());
    reply->deleteLater();
}

void TestReplyHandler::detachedReplyRunsWithoutTimeout()
{
    SilentServer server;
    QNetworkReply *reply = send(server);
    attachReplyHandler(reply, 200);
    // A QPointer turns null when its object is deleted, so it can show the end of a guard that the
    // reply no longer knows.
    QPointer<ReplyHandler> handler = replyHandlerOf(reply);

    detachReplyHandler(reply);
    // The reply forgets its guard at once, while the guard itself lives on until the event loop
    // runs in the wait below.
    QVERIFY(!reply->property("timer").isValid());
    QVERIFY(!replyHandlerOf(reply));
    detachReplyHandler(reply); // a second detach finds nothing to do

    QTest::qWait(500);
    QVERIFY(reply->isRunning());
    QVERIFY(!reply->property("timedout").isValid());
    QVERIFY(handler.isNull()); // deleted later, no longer a child of the reply
    reply->abort();
    reply->deleteLater();
}

void TestReplyHandler::detachWithoutGuardChangesNothing()
{
    SilentServer server;
    QNetworkReply *reply = send(server);
    // The property holds a foreign address, so the guard must be recognised before the pointer is
    // used as one. An unknown value is left as it is.
    reply->setProperty("timer", QVariant::fromValue(static_cast<void *>(&server))); // not a guard of this reply
    detachReplyHandler(reply);
    QVERIFY(reply->property("timer").isValid());
    QVERIFY(!replyHandlerOf(reply));
    // A null reply is accepted and ignored.
    detachReplyHandler(nullptr);
    reply->abort();
    reply->deleteLater();
}

void TestReplyHandler::finishedReplyIsLeftAlone()
{
    SilentServer server;
    QNetworkReply *reply = send(server);
    reply->abort();
    QVERIFY(reply->isFinished());

    // The guard may be attached after the end of the reply, but when its 50 ms are over it must
    // not mark that reply as timed out.
    attachReplyHandler(reply, 50);
    QVERIFY(replyHandlerOf(reply));
    QTest::qWait(200);
    QVERIFY(!reply->property("timedout").isValid());
    reply->deleteLater();
}

VRAX_TEST_MAIN(TestReplyHandler)
#include "tst_replyhandler.moc"
