#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The command-line XML tools as independent readers of the files the client writes.
namespace XmlTools {

inline QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The canonical form of a file without the white space between elements.
inline QByteArray canonical(const QString &path)
{
    return run(QStringLiteral("xmllint"), { QStringLiteral("--noblanks"), QStringLiteral("--c14n"), path });
}

// The values that an XPath expression selects, one a line.
inline QStringList select(const QString &path, const QString &expression)
{
    const QByteArray out = run(QStringLiteral("xmlstarlet"),
        { QStringLiteral("sel"), QStringLiteral("-t"), QStringLiteral("-m"), expression, QStringLiteral("-v"),
            QStringLiteral("."), QStringLiteral("-n"), path });
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The value of an XPath expression, such as a count.
inline QString value(const QString &path, const QString &expression)
{
    return QString::fromUtf8(
        run(QStringLiteral("xmlstarlet"),
            { QStringLiteral("sel"), QStringLiteral("-t"), QStringLiteral("-v"), expression, path }))
        .trimmed();
}

} // namespace XmlTools
