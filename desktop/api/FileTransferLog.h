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

    // Above this size the log moves to "datatransferlog-rotated" (replacing the one before) and starts anew.
    static constexpr qint64 rotationSize = 10 * 1024 * 1024;

    // The one log of the process. It is never deleted: transfer threads may be writing to it at any moment.
    static Log *instance();
    // Appends one time-stamped line and flushes it at once, so the log survives a crash of the transfer. Tokens and
    // passwords in the text are masked.
    static void write(const QString &text, int level);
    // Ends the run of a transfer window with the closing line; the next lines belong to the next run.
    static void finishRun();

signals:
    // The line as written, without its line feed.
    void message(const QString &line);

private:
    explicit Log(QObject *parent = nullptr);
    void append(const QString &text, int level);
    bool openFile(const QString &path);
    void rotateIfFull(const QString &path);

    QMutex m_mutex;
    QFile m_file;
};

} // namespace FileTransfer
