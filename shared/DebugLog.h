#pragma once

#include <QString>
#include <QtGlobal>

// The debug log: every message of the process, from any thread, becomes one line of the file debugLogPath.

// The text with the values of credential items ("passhash", "password", "apitoken", "bearer", "token") and of
// bearer headers hidden. The log handler applies it to every line, so no secret reaches the file whoever logged it;
// the requests' header declares it too for the many log lines that show a URL, a form or a reply's error text.
QString maskCredentials(const QString &text);

// Writes one message as "yyyy-MM-dd hh:mm:ss.zzz LEVEL: text"; installed with qInstallMessageHandler.
void debugLogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Empties the log left by the previous run and routes every later message into it.
void startDebugLog();

// Keeps the current log as the one older generation ("debuglog-rotated") and starts an empty log.
void rotateDebugLog();
