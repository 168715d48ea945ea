#pragma once

#include <QObject>
#include <array>
#include <signal.h>

class QSocketNotifier;

// The signals that ask the process to end (SIGTERM, as a session's logout or shut-down sends it, SIGINT and SIGHUP)
// as a Qt signal on the thread that installed them, so that the client can end through its event loop with its
// settings and state written, instead of dying in the middle of a write. A signal handler may only make
// async-signal-safe calls: it writes the signal's number into a pipe whose reading end the event loop watches. Each
// handler runs once; a second such signal ends the process the default way, should the orderly end hang. A signal
// the process was started to ignore (SIGHUP under nohup) stays ignored.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Restores the handlers that were in place before install.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // One object of the process can hold the handlers. False when they could not be installed; the signals then
    // keep their default course.
    bool install();

signals:
    void received(int signalNumber);

private:
    void readSignal();
    void uninstall();

    static constexpr std::array<int, 3> m_endingSignals { SIGTERM, SIGINT, SIGHUP };
    std::array<struct sigaction, m_endingSignals.size()> m_previous {};
    std::array<bool, m_endingSignals.size()> m_installed {};
    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
