/*
 * Appends time-stamped, masked lines to the data transfer log and passes each line on as a signal.
 * Callers use the static write(), which leads to append() on the one instance; there a mutex
 * covers opening, rotating and writing, so lines from several threads do not mix.
 */
#include "FileTransferLog.h"

#include "shared/CredentialMask.h"
#include "shared/DebugLog.h"
#include "shared/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGlobalStatic>

namespace FileTransfer {

namespace LogInternal {
const char *levelTag(int level)
{
    switch (level) {
    case Log::Debug:
        return " DEBG: ";
    case Log::Info:
        return " INFO: ";
    case Log::Warning:
        return " WARN: ";
    case Log::Error:
        return " ERRR: ";
    case Log::Fatal:
        return " FATL: ";
    default:
        return " UNKN: ";
    }
}
} // namespace LogInternal

Log::Log(QObject *parent)
    : QObject(parent)
{ }

Log *Log::instance()
{
    static Log *log = new Log;
    return log;
}

void Log::write(const QString &text, int level)
{
    instance()->append(text, level);
}

void Log::finishRun()
{
    write(QStringLiteral("Logging finished for DataTransfer.\n"), Info);
}

bool Log::openFile(const QString &path)
{
    m_file.close();
    m_file.setFileName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (m_file.open(QIODevice::Append | QIODevice::Text))
        return true;
    qWarning() << "FileTransfer::Log: cannot open" << path << m_file.errorString();
    return false;
}

void Log::rotateIfFull(const QString &path)
{
    // Checked before the write, so the last line may carry the file past rotationSize.
    if (m_file.size() < rotationSize)
        return;
    m_file.close();
    const QString rotated = rotatedDataTransferLogPath();
    // QFile::rename does not overwrite an existing file, so the earlier rotated log has to go
    // first; one old log is kept.
    QFile::remove(rotated);
    if (!QFile::rename(path, rotated))
        qWarning() << "FileTransfer::Log: cannot rotate" << path;
    // Append mode starts a new file after a successful rename and continues the old one after a
    // failed rename.
    openFile(path);
}

void Log::append(const QString &text, int level)
{
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"))
        + QLatin1String(LogInternal::levelTag(level)) + maskCredentials(text);
    {
        QMutexLocker lock(&m_mutex);
        // The path follows the data folder, which tests and a portable installation move.
        const QString path = dataTransferLogPath();
        // A failed open is tried again at the next line; this line then misses the file but is
        // still emitted.
        if ((m_file.fileName() != path || !m_file.isOpen()) && !openFile(path))
            m_file.close();
        if (m_file.isOpen()) {
            rotateIfFull(path);
            m_file.write(line.toUtf8() + '\n');
            m_file.flush();
        }
    }
    // Outside the lock: a receiver connected directly may write a line of its own.
    emit message(line);
}

} // namespace FileTransfer

#include "moc_FileTransferLog.cpp"
