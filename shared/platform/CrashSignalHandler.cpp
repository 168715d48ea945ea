#include "CrashSignalHandler.h"

#include <QFile>
#include <array>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace CrashSignalHandlerInternal {

constexpr std::array<int, 5> fatalSignals { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
constexpr int maxFrames = 128;

struct State
{
    std::string dumpFile;
    std::string reporter;
    std::string version;
    std::array<char *, 4> reporterArgv {};
    std::array<struct sigaction, fatalSignals.size()> previous {};
    std::unique_ptr<char[]> stackMemory;
    stack_t previousStack {};
};

// Written only outside a crash (install and uninstall, on the main thread); read by the handler.
State *state = nullptr;

void writeText(int fd, const char *text)
{
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t written = write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

// Formats without the C library's formatting functions, which are not async-signal-safe.
void writeNumber(int fd, unsigned long long value, unsigned base)
{
    char digits[32];
    int position = sizeof(digits) - 1;
    digits[position] = '\0';
    do {
        digits[--position] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0 && position > 0);
    writeText(fd, digits + position);
}

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    }
    return "signal";
}

// False when no dump could be written: the reporter then has nothing to send.
bool writeDump(int signalNumber, const siginfo_t *info)
{
    const int fd = open(state->dumpFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    writeText(fd, "Vrax Desktop crash report\nversion: ");
    writeText(fd, state->version.c_str());
    writeText(fd, "\nprocess: ");
    writeNumber(fd, static_cast<unsigned long long>(getpid()), 10);
    writeText(fd, "\nsignal: ");
    writeNumber(fd, static_cast<unsigned long long>(signalNumber), 10);
    writeText(fd, " (");
    writeText(fd, signalName(signalNumber));
    writeText(fd, ")\naddress: 0x");
    writeNumber(fd, reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    writeText(fd, "\nbacktrace:\n");
    void *frames[maxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, maxFrames), fd);
    close(fd);
    return true;
}

void startReporter()
{
    if (access(state->reporter.c_str(), X_OK) != 0)
        return;
    const pid_t child = fork();
    if (child != 0)
        return;
    // The reporter outlives this process; it must not hold on to the terminal or the pipes of whoever started
    // the client.
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    setsid();
    execv(state->reporter.c_str(), state->reporterArgv.data());
    _exit(127);
}

void handleSignal(int signalNumber, siginfo_t *info, void *)
{
    if (state && writeDump(signalNumber, info))
        startReporter();
    // The default action ends the process as the signal would have without us (with a core dump where enabled).
    struct sigaction defaultAction
    {
    };
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signalNumber, &defaultAction, nullptr);
    raise(signalNumber);
}

} // namespace CrashSignalHandlerInternal

namespace CrashSignalHandler {

bool install(const QString &dumpFile, const QString &reporter, const QString &version)
{
    using namespace CrashSignalHandlerInternal;
    uninstall();
    auto prepared = std::make_unique<State>();
    prepared->dumpFile = QFile::encodeName(dumpFile).toStdString();
    prepared->reporter = QFile::encodeName(reporter).toStdString();
    prepared->version = version.toLocal8Bit().toStdString();
    prepared->reporterArgv
        = { prepared->reporter.data(), prepared->version.data(), prepared->dumpFile.data(), nullptr };

    // A stack overflow leaves no stack to run the handler on.
    const size_t stackSize = std::max<size_t>(SIGSTKSZ, 64 * 1024);
    prepared->stackMemory = std::make_unique<char[]>(stackSize);
    stack_t stack {};
    stack.ss_sp = prepared->stackMemory.get();
    stack.ss_size = stackSize;
    if (sigaltstack(&stack, &prepared->previousStack) != 0)
        return false;

    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void *frames[1];
    backtrace(frames, 1);

    state = prepared.release();
    struct sigaction action
    {
    };
    action.sa_sigaction = handleSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < fatalSignals.size(); ++i) {
        if (sigaction(fatalSignals[i], &action, &state->previous[i]) != 0) {
            uninstall();
            return false;
        }
    }
    return true;
}

void uninstall()
{
    using namespace CrashSignalHandlerInternal;
    if (!state)
        return;
    for (size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &state->previous[i], nullptr);
    sigaltstack(&state->previousStack, nullptr);
    delete state;
    state = nullptr;
}

} // namespace CrashSignalHandler
