#pragma once

#include <QProcess>
#include <QString>

// Reads a JSON file with the jq program, so that tests check what the client wrote with a reader of their own;
// returns jq's raw output without the final line break.
inline QString runJq(const QString &filter, const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("jq"), { QStringLiteral("-r"), filter, file });
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
