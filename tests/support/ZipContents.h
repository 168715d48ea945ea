#pragma once

#include "support/TestWaits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtDebug>

// A zip archive as python3's zipfile reads it, after its own CRC test: one array per entry, in archive order, of
// name, compression method, size, [year, month, day, hour, minute, second] and the content as Latin-1 text. Empty
// when the archive cannot be read.
inline QJsonArray zipContents(const QByteArray &archive)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import io, json, sys, zipfile\n"
                           "z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))\n"
                           "assert z.testzip() is None\n"
                           "print(json.dumps([[i.filename, i.compress_type, i.file_size, list(i.date_time),"
                           " z.read(i).decode('latin-1')] for i in z.infolist()]))\n") });
    python.write(archive);
    python.closeWriteChannel();
    if (!python.waitForFinished(TestWaits::bound) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}
