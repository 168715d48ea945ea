#pragma once

#include <QObject>
#include <QString>

namespace APIkey {
Q_NAMESPACE

// The rights of an APIv2 key; the names are what travels on the wire.
enum AccessLevel { NOT_SET = 0, READ = 1, ACKNOWLEDGE = 2, WRITE = 3, FULL = 4 };
Q_ENUM_NS(AccessLevel)

// The wire name of an access level; a null text for a value without a name.
QString accessLevelToString(int level);

// The result of an APIv2 login: the session's bearer token, the user's id and the rights the user's role gives.
struct SessionKey
{
    QString token;
    QString userId;
    AccessLevel accessLevel = NOT_SET;
};

// One key of a user as the server lists it; the key text itself is never listed.
struct KeyDescription
{
    QString id;
    QString ownerId;
    QString name;
    AccessLevel accessLevel = NOT_SET;
};

// An account's key record: kind -1 none, 0 an APIv2 key the client made for itself, 1 an API token.
struct Token
{
    int kind = -1;
    QString id;
    QString key;

    bool isValid() const { return kind != -1 && !(kind == 0 && id.isEmpty()) && !key.isEmpty(); }
    bool operator==(const Token &other) const { return kind == other.kind && id == other.id && key == other.key; }
    bool operator!=(const Token &other) const { return !(*this == other); }
};

} // namespace APIkey

Q_DECLARE_METATYPE(APIkey::SessionKey)
Q_DECLARE_METATYPE(APIkey::KeyDescription)
Q_DECLARE_METATYPE(APIkey::Token)
