/*
 * Runs the secret-tool program once per call to look up, store or clear an entry, blocking the
 * caller for at most ten seconds per wait. All three operations build on the same attribute pairs,
 * so an entry stored here is found again by the same service and entry.
 */
#include "SecretStore.h"

#include <QProcess>

namespace SecretStoreInternal {
// Names and values alternate: service "a" and entry "b" give server, a, user, b.
QStringList attributes(const QString &service, const QString &entry)
{
    return { QStringLiteral("server"), service, QStringLiteral("user"), entry };
}

QProcess *startTool(QProcess &process, const QString &command, const QStringList &arguments)
{
    process.start(QStringLiteral("secret-tool"), QStringList { command } + arguments);
    process.waitForStarted(10000);
    return &process;
}
} // namespace SecretStoreInternal

namespace SecretStore {

QString lookup(const QString &service, const QString &entry)
{
    QProcess process;
    SecretStoreInternal::startTool(process, QStringLiteral("lookup"), SecretStoreInternal::attributes(service, entry));
    process.closeWriteChannel();
    process.waitForFinished(10000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool store(const QString &service, const QString &entry, const QString &secret, const QString &type)
{
    QProcess process;
    SecretStoreInternal::startTool(process, QStringLiteral("store"),
        QStringList { QStringLiteral("--label=vrax test") } + SecretStoreInternal::attributes(service, entry)
            + QStringList {
                QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"), QStringLiteral("type"), type });
    // The secret goes through standard input, not the arguments; closing the channel then marks
    // its end, which the tool reads up to.
    process.write(secret.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void clear(const QString &service, const QString &entry)
{
    QProcess process;
    SecretStoreInternal::startTool(process, QStringLiteral("clear"), SecretStoreInternal::attributes(service, entry));
    // The outcome is not reported to the caller.
    process.waitForFinished(10000);
}

} // namespace SecretStore
