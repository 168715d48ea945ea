/*
 * Keeps users, sessions and keys in memory and turns a credential into the user it belongs to.
 * Passhashes, session tokens and key texts all come from derive, so the seed and the order of
 * calls decide them. Lookups of a single user return a pointer into the user list, or null when
 * nothing matches. A later addUser may move the entries, so such a pointer should not be kept
 * across it.
 */
#include "Accounts.h"

#include <QCryptographicHash>

namespace VraxSim {

Accounts::Accounts(quint32 seed)
    : m_seed(seed)
{ }

QString Accounts::derive(const QString &text, int digits) const
{
    // Deterministic per seed, so a restarted demo server accepts the passhash a client stored before.
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray(QByteArray::number(m_seed) + ':' + text.toUtf8()), QCryptographicHash::Sha256);
    // Each digit is one hash byte modulo 10. The index wraps after the 32 bytes of SHA-256, so
    // digit 33 of a key comes from byte 0 again.
    QString result;
    for (int i = 0; result.size() < digits; ++i) {
        // Where char is signed, a byte 0xFF would be -1 and give no digit; as 255 it gives 5.
        const int digit = static_cast<unsigned char>(hash.at(i % hash.size())) % 10;
        // A leading 0 becomes 7, so no result starts with 0.
        result.append(QChar(u'0' + (result.isEmpty() && digit == 0 ? 7 : digit)));
    }
    return result;
}

User &Accounts::addUser(const QString &name, const QString &password, Role role)
{
    for (User &existing : m_users) {
        // A known name keeps its id, passhash and API tokens. The passhash depends on seed and
        // name, so a new password leaves it valid.
        if (existing.name == name) {
            existing.password = password;
            existing.role = role;
            return existing;
        }
    }
    User user;
    // Ids run 100, 101, 102 and stay unique only while no user is removed from the list.
    user.id = 100 + m_users.size();
    user.name = name;
    user.password = password;
    user.passhash = derive(QStringLiteral("passhash:") + name, 10);
    user.role = role;
    user.email = name + QStringLiteral("@example.com");
    m_users.append(user);
    return m_users.last();
}

const User *Accounts::user(int id) const
{
    for (const User &user : m_users) {
        if (user.id == id)
            return &user;
    }
    return nullptr;
}

const User *Accounts::byName(const QString &name) const
{
    for (const User &user : m_users) {
        if (user.name == name)
            return &user;
    }
    return nullptr;
}

const User *Accounts::byPassword(const QString &name, const QString &password) const
{
    const User *user = byName(name);
    return user && !password.isEmpty() && user->password == password ? user : nullptr;
}

const User *Accounts::byPasshash(const QString &name, const QString &passhash) const
{
    const User *user = byName(name);
    return user && !passhash.isEmpty() && user->passhash == passhash ? user : nullptr;
}

const User *Accounts::byApiToken(const QString &token) const
{
    if (token.isEmpty())
        return nullptr;
    for (const User &user : m_users) {
        if (user.apiTokens.contains(token))
            return &user;
    }
    return nullptr;
}

const User *Accounts::byBearer(const QString &bearer) const
{
    // Sessions start with S and keys with K, so neither can match the other; plain API tokens come
    // last.
    if (m_sessions.contains(bearer))
        return user(m_sessions.value(bearer));
    for (const ApiKey &key : m_keys) {
        if (key.key == bearer)
            return user(key.ownerId.toInt());
    }
    return byApiToken(bearer);
}

QString Accounts::openSession(const User &user)
{
    // Sessions are not removed, so the count differs on each call: user 100 gets session:100:0
    // first, and the next session hashes a different text.
    const QString token = derive(QStringLiteral("session:%1:%2").arg(user.id).arg(m_sessions.size()), 32);
    m_sessions.insert(QStringLiteral("S") + token, user.id);
    return QStringLiteral("S") + token;
}

ApiKey Accounts::createKey(const User &user, const QString &name, const QString &accessLevel)
{
    ApiKey key;
    // The counter does not go back after a deletion, so a key id and the key derived from it are
    // not issued twice.
    key.id = QStringLiteral("key-%1").arg(m_nextKey++);
    key.ownerId = QString::number(user.id);
    key.name = name;
    key.accessLevel = accessLevel;
    key.key = QStringLiteral("K") + derive(QStringLiteral("key:") + key.id, 40);
    m_keys.append(key);
    return key;
}

QList<ApiKey> Accounts::keysOf(const QString &ownerId) const
{
    QList<ApiKey> result;
    for (const ApiKey &key : m_keys) {
        if (key.ownerId == ownerId)
            result.append(key);
    }
    return result;
}

bool Accounts::deleteKey(const QString &keyId)
{
    for (int i = 0; i < m_keys.size(); ++i) {
        if (m_keys.at(i).id == keyId) {
            m_keys.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace VraxSim
