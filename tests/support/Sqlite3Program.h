#pragma once

#include <QProcess>
#include <QString>

// Runs SQL on a database file with the sqlite3 program, so that tests read what the client wrote with a reader of
// their own; returns its output without the final line break.
inline QString runSqlite3(const QString &file, const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), { file, sql });
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
