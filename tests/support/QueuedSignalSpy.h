#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// Records the signals of an object that lives in another thread, as they arrive in the test's thread.
//
// A QSignalSpy records in the sending thread, and its wait() counts only what comes after wait() starts: a worker
// that answers before the test reaches wait() leaves the spy waiting for a second signal that never comes. This spy
// is filled by the test thread's event loop, so a wait for its size (QTRY_*) sees every signal sent since it was
// made, however fast the worker was.
class QueuedSignalSpy : public QObject, public QList<QVariantList>
{
public:
    template<typename Sender, typename... Args> QueuedSignalSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        connect(
            sender, signal, this,
            [this](Args... args) { append(QVariantList { QVariant::fromValue(std::decay_t<Args>(args))... }); },
            Qt::QueuedConnection);
    }
};
