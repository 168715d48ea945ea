#pragma once

#include <QString>
#include <functional>

// Stable, one-way identifiers of this computer and of the user running the client, for the descriptions of the
// APIv2 keys the client creates. The system's own ids are digested, never shown; when the system gives none, a
// random id kept in a small file of the data folder stands in, so the identifiers stay the same across runs.
class SystemIdentity
{
public:
    // Where the raw ids come from; empty texts mean the system could not tell.
    struct Sources
    {
        std::function<QString()> machine;
        std::function<QString()> user;
        std::function<QString()> accountName;
    };

    // The running system's ids.
    SystemIdentity();
    // Other sources and another folder for the fallback files (tests).
    SystemIdentity(Sources sources, QString folder);

    // "SYSTEMID-" and four groups of eight digest characters, or "SYSTEMID-INVALID".
    QString systemId() const;
    // "USERID-" and an eight-character digest, with the account name in front when asked ("name (digest)"), or
    // "USERID-INVALID".
    QString userId(bool withAccountName) const;

    // The digests of a raw id.
    static QString machineDigest(const QString &source);
    static QString userDigest(const QString &source);

private:
    QString fallback(const QString &fileName) const;

    Sources m_sources;
    QString m_folder;
};
