#pragma once

#include <QString>
#include <QtGlobal>

// The debug log: every message of the process, from any thread, becomes one line of the file debugLogPath.

// Writes one message as "yyyy-MM-dd hh:mm:ss.zzz LEVEL: text"; installed with qInstallMessageHandler.
void debugLogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Empties the log left by the previous run and routes every later message into it.
void startDebugLog();

// Keeps the current log as the one older generation ("debuglog-rotated") and starts an empty log.
void rotateDebugLog();
