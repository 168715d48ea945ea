#include "desktop/core/AccountKey.h"

#include <QHash>
#include <QMutex>
#include <utility>

AccountKey::AccountKey()
{
    // Default keys are made all the time (empty look-up results): their entry is looked up once.
    static const Names *const none = intern(QString(), QString());
    m_names = none;
}

AccountKey::AccountKey(const QString &serverGuid, const QString &username)
    : m_names(intern(serverGuid, username))
    , m_serverGuidNull(serverGuid.isNull())
{ }

const AccountKey::Names *AccountKey::intern(const QString &serverGuid, const QString &username)
{
    static QMutex lock;
    // Never destroyed: keys in static objects may still be compared while the process exits.
    static auto &entries = *new QHash<std::pair<QString, QString>, const Names *>;
    const QMutexLocker locker(&lock);
    const Names *&entry = entries[{ serverGuid, username }];
    if (!entry)
        entry = new Names { serverGuid, username };
    return entry;
}

QString AccountKey::serverGuid() const
{
    if (m_serverGuidNull)
        return QString();
    // The entry may hold the null text for an empty id: the two are one entry.
    return m_names->serverGuid.isNull() ? QString(QLatin1String("")) : m_names->serverGuid;
}

void AccountKey::setServerGuid(const QString &serverGuid)
{
    m_names = intern(serverGuid, m_names->username);
    m_serverGuidNull = serverGuid.isNull();
}

QString AccountKey::username() const
{
    return m_names->username;
}

void AccountKey::setUsername(const QString &username)
{
    m_names = intern(serverGuid(), username);
}

size_t qHash(const AccountKey &key, size_t seed) noexcept
{
    return qHash(quintptr(key.m_names), seed);
}
