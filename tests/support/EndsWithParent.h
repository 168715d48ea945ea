#pragma once

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

// A helper program that runs beside a test or benchmark ends with it, also when the test dies: left behind, a
// program that writes to the test's output would keep the test runner waiting for that output to end. Call before
// start(), on the thread that lives as long as the program is needed (the kernel ends the program with that thread).
inline void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Waits for a helper program that was asked to end; one that is still running after graceMs is killed.
inline void awaitEnd(QProcess &process, int graceMs)
{
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(2000);
    }
}
