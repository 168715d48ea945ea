/*
 * Runs the blocking resolver call through QtConcurrent and brings its answer back to this object's
 * thread with a future watcher. start() calls abort() first, so at most one watcher is connected
 * at a time.
 */
#include "AddressLookup.h"

#include <QtConcurrent/QtConcurrentRun>
#include <netdb.h>
#include <sys/socket.h>

AddressLookup::AddressLookup(QObject *parent)
    : QObject(parent)
{ }

AddressLookup::Result AddressLookup::resolve(const QString &host)
{
    Result result;
    addrinfo *list = nullptr;
    result.errorCode = ::getaddrinfo(host.toUtf8().constData(), nullptr, nullptr, &list);
    if (result.errorCode == 0 && list)
        result.address = QHostAddress(list->ai_addr);
    if (list)
        ::freeaddrinfo(list);
    return result;
}

void AddressLookup::start(const QString &host)
{
    abort();
    m_watcher = new QFutureWatcher<Result>(this);
    QFutureWatcher<Result> *watcher = m_watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const Result result = watcher->result();
        watcher->deleteLater();
        // Cleared before the signal goes out, so that a slot may call start() at once without its
        // new watcher being lost here.
        m_watcher = nullptr;
        emit finished(result.errorCode, result.address);
    });
    watcher->setFuture(QtConcurrent::run(&AddressLookup::resolve, host));
}

void AddressLookup::abort()
{
    if (!m_watcher)
        return;
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

#include "moc_AddressLookup.cpp"
