#include "CredentialMask.h"

#include <QRegularExpression>

QString maskCredentials(const QString &text)
{
    // Values run to the next item separator, whatever characters they hold; "Bearer" headers to the next blank; a
    // URL's password to the "@" that ends its user info.
    static const QRegularExpression items(
        QStringLiteral("(?<![A-Za-z0-9_])(passhash|password|apitoken|bearer|token|access_token|refresh_token|id_token|"
                       "client_secret)=[^&\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bearer(QStringLiteral("\\bBearer\\s+\\S+"));
    static const QRegularExpression userInfo(QStringLiteral("(://[^/?#@:\\s]*):[^/?#@\\s]*@"));
    QString masked = text;
    masked.replace(items, QStringLiteral("\\1=***"));
    masked.replace(bearer, QStringLiteral("Bearer ***"));
    masked.replace(userInfo, QStringLiteral("\\1:***@"));
    return masked;
}
