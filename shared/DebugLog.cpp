#include "DebugLog.h"

#include "CredentialMask.h"
#include "Paths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlobalStatic>
#include <QTextStream>

namespace DebugLogInternal {

void truncate(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.close();
}

const char *levelTag(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "DEBUG: ";
    case QtWarningMsg:
        return "WARNING: ";
    case QtCriticalMsg:
        return "CRITICAL: ";
    case QtFatalMsg:
        return "FATAL: ";
    case QtInfoMsg:
        return "INFO: ";
    }
    return "";
}

} // namespace DebugLogInternal

namespace {
// Fixed at the first message: a later change of portable mode does not split the log of one run. A global static,
// not a plain one: messages still come while the process's statics are destroyed at its exit, and those find the
// path gone instead of reading freed memory.
Q_GLOBAL_STATIC_WITH_ARGS(const QString, logPath, (debugLogPath()))
} // namespace

void debugLogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    if (logPath.isDestroyed())
        return;
    // Opened and closed per line, so the file is complete up to the last line before a crash and lines of
    // different threads never interleave within a line.
    QFile file(*logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "))
           << DebugLogInternal::levelTag(type) << maskCredentials(message) << Qt::endl;
}

void startDebugLog()
{
    qDebug() << "Logging to" << debugLogPath();
    // On the first start the data folder does not exist yet; the start-up lines would be lost without it.
    QDir().mkpath(QFileInfo(debugLogPath()).absolutePath());
    DebugLogInternal::truncate(debugLogPath());
    qInstallMessageHandler(debugLogMessageHandler);
}

void rotateDebugLog()
{
    qInfo() << "Rotating log";
    const QString rotated = rotatedDebugLogPath();
    if (QFile::exists(rotated) && !QFile::remove(rotated))
        qDebug() << "Could not remove last rotated log";
    QFile::copy(debugLogPath(), rotated);
    DebugLogInternal::truncate(debugLogPath());
    qInfo() << "Log rotated";
}
