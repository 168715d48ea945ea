#include "FileTransferLog.h"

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

void Log::append(const QString &text, int level)
{
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"))
        + QLatin1String(LogInternal::levelTag(level)) + text;
    {
        QMutexLocker lock(&m_mutex);
        // The path follows the data folder, which tests and a portable installation move.
        const QString path = dataTransferLogPath();
        if (m_file.fileName() != path || !m_file.isOpen()) {
            m_file.close();
            m_file.setFileName(path);
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (!m_file.open(QIODevice::Append | QIODevice::Text))
                qWarning() << "FileTransfer::Log: cannot open" << path << m_file.errorString();
        }
        if (m_file.isOpen()) {
            m_file.write(line.toUtf8() + '\n');
            m_file.flush();
        }
    }
    emit message(line);
}

} // namespace FileTransfer

#include "moc_FileTransferLog.cpp"
