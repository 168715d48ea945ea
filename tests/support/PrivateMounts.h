#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

// Folders that behave as a full or a read-only disk, for the tests of what the client does then. The mounts live in
// a mount namespace of the test's own (the tests run as root), so nobody outside the test sees them, and they end
// with the test at the latest. Call from the thread that uses the folders: the namespace is that thread's and the
// threads it starts afterwards.
namespace PrivateMounts {

// Empty on success, else what failed and why.
inline QString failure(const char *step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

inline QString enterOwnNamespace()
{
    static const QString entered = [] {
        if (unshare(CLONE_NEWNS) != 0)
            return failure("unshare");
        // Without this, the mounts of the test would reach the machine's namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failure("private mounts");
        return QString();
    }();
    return entered;
}

// A file system of the given size over the folder, writable or read-only; what the folder held is hidden meanwhile.
inline QString mountSmallDisk(const QString &folder, qint64 bytes, bool readOnly = false)
{
    const QString entered = enterOwnNamespace();
    if (!entered.isEmpty())
        return entered;
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", readOnly ? MS_RDONLY : 0, options.constData())
        != 0)
        return failure("mount");
    return QString();
}

// The folder as it is, read-only from now on.
inline QString makeReadOnly(const QString &folder)
{
    const QString entered = enterOwnNamespace();
    if (!entered.isEmpty())
        return entered;
    const QByteArray path = QFile::encodeName(folder);
    if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return failure("bind");
    if (mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return failure("read-only");
    return QString();
}

inline QString unmount(const QString &folder)
{
    return umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0 ? QString() : failure("unmount");
}

// Writes into the folder until its file system is full.
inline bool fill(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) { }
    // A last page may take a few bytes still.
    while (filler.write(block.left(1)) == 1) { }
    return true;
}

} // namespace PrivateMounts
