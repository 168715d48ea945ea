#pragma once

#include <QString>

// Names one account across databases and files: the same server and user are the same account, whatever its local
// id in one database.
class AccountKey
{
public:
    AccountKey() = default;
    AccountKey(const QString &serverGuid, const QString &username)
        : m_serverGuid(serverGuid)
        , m_username(username)
    { }

    QString serverGuid() const { return m_serverGuid; }
    void setServerGuid(const QString &serverGuid) { m_serverGuid = serverGuid; }
    QString username() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }

    bool operator==(const AccountKey &other) const
    {
        return m_serverGuid == other.m_serverGuid && m_username == other.m_username;
    }
    bool operator!=(const AccountKey &other) const { return !(*this == other); }

private:
    QString m_serverGuid;
    QString m_username;
};
