#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// The process's memory as the kernel counts it, from its status file, in kilobytes: "VmRSS:" now, "VmHWM:" at the
// peak. 0 when the field cannot be read.
inline qint64 processStatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

inline qint64 peakMemoryKb()
{
    return processStatusKilobytes("VmHWM:");
}

inline qint64 residentMemoryKb()
{
    return processStatusKilobytes("VmRSS:");
}

// Resets the peak to the present use, so that the next peak measures from here on.
inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
