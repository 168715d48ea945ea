#pragma once

#include "support/TestWaits.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

// A program for tests of code that starts programs: it writes its arguments, one a line, to "<path>.args" and the
// id of its session to "<path>.sid".
class RecordingProgram
{
public:
    explicit RecordingProgram(const QString &path)
        : m_path(path)
    {
        QFile::remove(path + QStringLiteral(".args"));
        QFile::remove(path + QStringLiteral(".sid"));
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        script.write("#!/bin/sh\nout=\"$0.args\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                     "ps -o sid= -p $$ | tr -d ' ' > \"$0.sid.tmp\"\nmv \"$0.sid.tmp\" \"$0.sid\"\n"
                     "mv \"$out.tmp\" \"$out\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return m_path; }

    // The arguments of the run, once it wrote them; a single "<never started>" after ten seconds without.
    QStringList waitForArguments() const
    {
        QFile file(m_path + QStringLiteral(".args"));
        if (!QTest::qWaitFor([&file] { return file.exists(); }, TestWaits::bound))
            return { QStringLiteral("<never started>") };
        file.open(QIODevice::ReadOnly);
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

    qint64 sessionId() const
    {
        QFile file(m_path + QStringLiteral(".sid"));
        if (!QTest::qWaitFor([&file] { return file.exists(); }, TestWaits::bound) || !file.open(QIODevice::ReadOnly))
            return -1;
        return file.readAll().trimmed().toLongLong();
    }

private:
    QString m_path;
};
