#pragma once

#include <QString>

class Platform;

// The program that uploads crash dumps, expected beside the launcher.
extern const QLatin1String crashReporterFileName;

// Installs the crash handler: dumps go into the data folder's "crashes", and the reporter beside the launcher is
// started with the version and the dump. The caller owns the result; deleting it removes the handler.
Platform *setupCrashHandler(const QString &version);
