/*
 * Builds the two identifiers by digesting a raw id taken from a source function. Where a source is
 * missing or returns nothing, an id kept in a file of the folder takes its place and goes through
 * the same digest. The machine digest keeps all characters of the groups, the user digest only the
 * first and last of each.
 */
#include "SystemIdentity.h"

#include "shared/Paths.h"
#include "shared/crypto/BaseNCodecs.h"
#include "shared/platform/MachineIdentity.h"
#include "shared/platform/UserIdentity.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUuid>

namespace SystemIdentityInternal {
// The SHA-1 of the text in four base32 groups of eight characters (five digest bytes each).
QStringList digestGroups(const QString &source)
{
    const QByteArray digest = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1);
    QStringList groups;
    // SHA-1 gives 20 bytes, so the offsets 0, 5, 10 and 15 make four groups with no byte left
    // over.
    for (int offset = 0; offset + 5 <= digest.size(); offset += 5) {
        char encoded[9] = {};
        base32EncodeGroup(encoded, reinterpret_cast<const unsigned char *>(digest.constData() + offset));
        groups.append(QString::fromLatin1(encoded, 8));
    }
    return groups;
}
} // namespace SystemIdentityInternal

SystemIdentity::SystemIdentity()
    : SystemIdentity(
        Sources { &MachineIdentity::machineId, &UserIdentity::userId, &UserIdentity::userName }, appDataFolderPath())
{ }

SystemIdentity::SystemIdentity(Sources sources, QString folder)
    : m_sources(std::move(sources))
    , m_folder(std::move(folder))
{ }

QString SystemIdentity::machineDigest(const QString &source)
{
    return SystemIdentityInternal::digestGroups(source).join(QLatin1Char('-'));
}

QString SystemIdentity::userDigest(const QString &source)
{
    QString digest;
    // A group "ABCDEFGH" adds "AH", so four groups give eight characters.
    for (const QString &group : SystemIdentityInternal::digestGroups(source))
        digest += group.front() + group.back();
    return digest;
}

QString SystemIdentity::systemId() const
{
    // Calling an empty std::function throws, so a source that was not set counts as one that gave
    // nothing.
    QString source = m_sources.machine ? m_sources.machine() : QString();
    if (source.isEmpty()) {
        qDebug() << "SystemId could not be found from system - generate by ourselves...";
        source = fallback(QStringLiteral("system.id"));
    }
    // Only an id file that reads as blank leads here; a newly made id is never empty.
    if (source.isEmpty())
        return QStringLiteral("SYSTEMID-INVALID");
    return QStringLiteral("SYSTEMID-") + machineDigest(source);
}

QString SystemIdentity::userId(bool withAccountName) const
{
    QString source = m_sources.user ? m_sources.user() : QString();
    QString name;
    if (!source.isEmpty() && withAccountName && m_sources.accountName)
        name = m_sources.accountName();
    if (source.isEmpty()) {
        qDebug() << "UserId could not be found from system - generate by ourselves...";
        source = fallback(QStringLiteral("user.id"));
    }
    if (source.isEmpty())
        return QStringLiteral("USERID-INVALID");
    const QString digest = userDigest(source);
    // Both values go into one arg call, so an account name that contains "%2" is not itself filled
    // in.
    return QStringLiteral("USERID-") + (withAccountName ? QStringLiteral("%1 (%2)").arg(name, digest) : digest);
}

QString SystemIdentity::fallback(const QString &fileName) const
{
    QFile file(m_folder + QLatin1Char('/') + fileName);
    // Trimming keeps a line break at the end of the file from changing the digest. A file that
    // exists but cannot be opened falls through to a new id.
    if (file.exists() && file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll()).trimmed();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Opening a file for writing does not create its folder, so the path is made first.
    QDir().mkpath(m_folder);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(id.toUtf8());
    return id;
}
