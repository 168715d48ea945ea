#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace VraxSim {

enum class Role { Administrator, ReadWrite, ReadOnly, ReadOnlyAcknowledge };

struct User
{
    int id = 0;
    QString name;
    QString password;
    QString passhash;
    QStringList apiTokens;
    Role role = Role::ReadWrite;
    bool ticketUser = true;
    QString email;

    bool mayWrite() const { return role == Role::Administrator || role == Role::ReadWrite; }
    bool mayAcknowledge() const { return mayWrite() || role == Role::ReadOnlyAcknowledge; }
};

// A key of the second API, made by a client for a user.
struct ApiKey
{
    QString id;
    QString ownerId;
    QString name;
    QString accessLevel;
    QString key;
};

// The server's users with their credentials, plus the sessions and keys of the second API.
class Accounts
{
public:
    explicit Accounts(quint32 seed = 1);

    // Adds a user or replaces the one with the same name; the passhash is derived when empty.
    User &addUser(const QString &name, const QString &password, Role role);
    QList<User> &users() { return m_users; }
    const QList<User> &users() const { return m_users; }
    const User *user(int id) const;
    const User *byName(const QString &name) const;

    const User *byPassword(const QString &name, const QString &password) const;
    const User *byPasshash(const QString &name, const QString &passhash) const;
    const User *byApiToken(const QString &token) const;
    // A bearer of the second API: a session token or a key.
    const User *byBearer(const QString &bearer) const;

    QString openSession(const User &user);
    ApiKey createKey(const User &user, const QString &name, const QString &accessLevel);
    QList<ApiKey> keysOf(const QString &ownerId) const;
    bool deleteKey(const QString &keyId);
    const QList<ApiKey> &keys() const { return m_keys; }

private:
    QString derive(const QString &text, int digits) const;

    quint32 m_seed;
    QList<User> m_users;
    QHash<QString, int> m_sessions; // token -> user id
    QList<ApiKey> m_keys;
    int m_nextKey = 1;
};

} // namespace VraxSim
