#pragma once

#include <QDebug>
#include <QProcess>
#include <QString>

// Runs SQL on a database file with the sqlite3 program, so that tests read what the client wrote with a reader of
// their own; returns its output without the final line break.
// The client's own connections may hold the file's lock for a moment (a reader in the middle of a query): the
// program waits for it as the client's connections do instead of failing at once with "database is locked", and
// says why when it fails all the same.
inline QString runSqlite3(const QString &file, const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"),
        { QStringLiteral("-batch"), QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".timeout 60000"),
            file, sql });
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << "sqlite3 failed on" << sql << ":" << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
