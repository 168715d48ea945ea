/*
 * Carries a signal from its handler to the event loop through a pipe: the handler writes the
 * number as one byte, the notifier wakes readSignal, and that emits it. The writing end is global
 * because a handler is given no object, and it also marks the handlers as taken. The pipe and
 * notifier exist before the first handler is set, and uninstall takes them down in the opposite
 * order, also after an install that failed half-way.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace TerminationSignalsInternal {

// The pipe's writing end, as the handler reads it: set before the handlers are installed, cleared after they are gone.
volatile sig_atomic_t writeEnd = -1;

void handleSignal(int signalNumber)
{
    // write may change errno under the code the signal interrupted.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signalNumber);
    // A full pipe holds requests to end already: this one would add nothing.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
    errno = savedErrno;
}

} // namespace TerminationSignalsInternal

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{ }

TerminationSignals::~TerminationSignals()
{
    uninstall();
}

bool TerminationSignals::install()
{
    using namespace TerminationSignalsInternal;
    if (writeEnd >= 0)
        return false;
    int ends[2];
    // Non-blocking at both ends: the handler cannot hang on a full pipe, nor readSignal's loop on
    // an empty one.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action
    {
    };
    action.sa_handler = handleSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < m_endingSignals.size(); ++i) {
        if (sigaction(m_endingSignals[i], nullptr, &m_previous[i]) != 0) {
            uninstall();
            return false;
        }
        // m_installed stays false here, so uninstall leaves this signal alone.
        if (m_previous[i].sa_handler == SIG_IGN)
            continue;
        if (sigaction(m_endingSignals[i], &action, nullptr) != 0) {
            uninstall();
            return false;
        }
        m_installed[i] = true;
    }
    return true;
}

void TerminationSignals::uninstall()
{
    using namespace TerminationSignalsInternal;
    // An object that holds no pipe stops here; otherwise it would close the one another object
    // installed.
    if (m_readEnd < 0)
        return;
    for (size_t i = 0; i < m_endingSignals.size(); ++i) {
        if (m_installed[i])
            sigaction(m_endingSignals[i], &m_previous[i], nullptr);
        m_installed[i] = false;
    }
    delete m_notifier;
    m_notifier = nullptr;
    close(writeEnd);
    writeEnd = -1;
    close(m_readEnd);
    m_readEnd = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    while (read(m_readEnd, &number, 1) == 1)
        emit received(number);
}

#include "moc_TerminationSignals.cpp"
