#pragma once

#include <QString>

// Catches the fatal signals of the process (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) on an alternate stack,
// writes a plain-text dump (signal, fault address, backtrace) and starts the crash reporter detached with two
// arguments, the version and the dump path; then the signal takes its default course. Everything the handler
// needs is prepared by install, because a signal handler may only make async-signal-safe calls.
namespace CrashSignalHandler {

// Replaces a handler installed before. The reporter is started only when it exists and is executable.
// Returns false when the handlers could not be set.
bool install(const QString &dumpFile, const QString &reporter, const QString &version);
// Restores the signal handling that was in place before install.
void uninstall();

} // namespace CrashSignalHandler
