/*
 * Points HOME and the XDG variables at folders inside a temporary directory, which lives as long
 * as the process's single TestEnvironment.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QtGlobal>

namespace {
void setFolder(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}
} // namespace

TestEnvironment::TestEnvironment()
{
    Q_ASSERT(m_dir.isValid());
    setFolder("HOME", m_dir.path());
    setFolder("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")));
    setFolder("XDG_DATA_HOME", m_dir.filePath(QStringLiteral(".local/share")));
    setFolder("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral(".cache")));
    setFolder("XDG_STATE_HOME", m_dir.filePath(QStringLiteral(".local/state")));
}

QString TestEnvironment::binDir()
{
    return qEnvironmentVariable("VRAX_BIN_DIR");
}

QString TestEnvironment::sourceDir()
{
    return qEnvironmentVariable("VRAX_SOURCE_DIR");
}

TestEnvironment &testEnvironment()
{
    // Built on the first call and kept until the program exits, so that call has to come before
    // anything reads these variables.
    static TestEnvironment environment;
    return environment;
}
