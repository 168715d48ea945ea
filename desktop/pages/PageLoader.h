#pragma once

#include <QByteArray>
#include <QObject>

class Account;

// What the device and sensor page loaders share: the graph images of the page, counted until each has answered,
// and the stopping of a step request on abort.
class PageLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void graphDownloaded(int graphId, const QByteArray &data);

protected:
    void requestGraph(Account *account, int objId, int graphId);
    int pendingGraphs() const { return m_pendingGraphs; }
    // Called after every answered graph.
    virtual void checkDone() = 0;
    // The page hears of the end from the event loop, never inside a request's answer. Until deliver runs, what the
    // load made stays the loader's: a page that goes before takes its loader, and so that, along.
    void deliverLater();
    virtual void deliver() = 0;

    // Stops a running step request: no signal of it reaches the loader any more.
    template<typename T> static void stopRequest(T *&request)
    {
        if (!request)
            return;
        request->disconnect();
        request->abort();
        request = nullptr;
    }

private slots:
    void graphReceived(int graphId, const QByteArray &data);
    void graphError();

private:
    int m_pendingGraphs = 0;
};
