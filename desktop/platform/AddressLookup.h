#pragma once

#include <QFutureWatcher>
#include <QHostAddress>
#include <QObject>
#include <QPointer>

// Resolves a host name with the system resolver on a pool thread and reports the first address of the answer with
// the resolver's own result code, which the network tools pass on as the outcome of an echo that was never sent.
class AddressLookup : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        // getaddrinfo's code: 0 when the name resolved, else one of its EAI_ values.
        int errorCode = 0;
        QHostAddress address;
    };

    explicit AddressLookup(QObject *parent = nullptr);

    // Starts resolving the name; the answer of an earlier lookup still under way is dropped.
    void start(const QString &host);
    // Drops the answer of the lookup under way; the resolver itself cannot be interrupted.
    void abort();

signals:
    void finished(int errorCode, const QHostAddress &address);

private:
    static Result resolve(const QString &host);

    QPointer<QFutureWatcher<Result>> m_watcher;
};
