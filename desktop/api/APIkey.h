#pragma once

#include <QString>

namespace APIkey {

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
