#pragma once

#include <QString>

// Names one account across databases and files: the same server and user are the same account, whatever its local
// id in one database.
//
// Every object key of the storages carries one, so a key holds its pair of names only once per process: equal
// names share one interned entry, and keys compare and hash by that entry instead of by their texts. A client
// knows a handful of accounts; their entries live as long as the process.
class AccountKey
{
public:
    AccountKey();
    AccountKey(const QString &serverGuid, const QString &username);

    QString serverGuid() const;
    void setServerGuid(const QString &serverGuid);
    QString username() const;
    void setUsername(const QString &username);
    // A server id given (an empty one counts, a null one does not) and a user name that is not empty. Inline: every
    // validity check of a storage key asks it, hundreds of thousands of times in a refresh.
    bool namesAccount() const { return !m_serverGuidNull && !m_names->username.isEmpty(); }

    bool operator==(const AccountKey &other) const { return m_names == other.m_names; }
    bool operator!=(const AccountKey &other) const { return !(*this == other); }

private:
    friend size_t qHash(const AccountKey &key, size_t seed) noexcept;

    struct Names
    {
        QString serverGuid;
        QString username;
    };
    static const Names *intern(const QString &serverGuid, const QString &username);

    // Interned by text, so that keys compare as their texts did (a null server id equals an empty one); whether
    // the server id was null is kept beside it.
    const Names *m_names = nullptr;
    bool m_serverGuidNull = true;
};

size_t qHash(const AccountKey &key, size_t seed = 0) noexcept;
