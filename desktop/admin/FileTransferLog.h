#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>

namespace FileTransfer {

// The transfer log "datatransferlog": what the file exchange with servers did, kept apart from the debug log so an
// administrator can follow one transfer. The transfer code and the local file server write to it from their own
// threads.
class Log : public QObject
{
    Q_OBJECT
public:
    enum Level {
        Debug = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
        Fatal = 4,
    };

    static Log *instance();
    // Appends one time-stamped line and flushes it at once, so the log survives a crash of the transfer.
    static void write(const QString &text, int level);

signals:
    // The line as written, without its line feed.
    void message(const QString &line);

private:
    explicit Log(QObject *parent = nullptr);
    void append(const QString &text, int level);

    QMutex m_mutex;
    QFile m_file;
};

} // namespace FileTransfer
