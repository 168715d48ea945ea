/*
 * Picks the known key and cipher options out of the connect options and keeps the value given
 * after "=".
 */
#include "SQLite3MCTokenizer.h"

// "QSQLITE_USE_CIPHER=x" leaves "=x" after the name, so value becomes "x". Without "=", value
// stays as it was.
bool Token::matches(const QString &option)
{
    const QString tokenName = name();
    if (!option.startsWith(tokenName, Qt::CaseSensitive))
        return false;
    const QString rest = option.mid(tokenName.size()).trimmed();
    if (rest.startsWith(QLatin1Char('=')))
        value = rest.mid(1).trimmed();
    return true;
}

QString SQLiteToken::name() const
{
    return QStringLiteral("QSQLITE");
}

QString SQLiteToken::joinedName(const char *first, const char *second) const
{
    // The qualified call bypasses virtual dispatch: the derived name() calls this method, and a
    // plain name() would recurse without end.
    return QStringList { SQLiteToken::name(), QLatin1String(first), QLatin1String(second) }.join(QLatin1Char('_'));
}

QList<Token *> Tokenizer::tokenize()
{
    QList<Token *> matched;
    for (const QString &option : m_options) {
        if (!option.startsWith(QLatin1String("QSQLITE"), Qt::CaseInsensitive))
            continue;
        for (const auto &token : m_tokens) {
            if (token->matches(option))
                matched.append(token.get());
        }
    }
    return matched;
}

// The base class keeps a reference to the list, so the list must outlive the tokenizer.
SQLite3MCTokenizer::SQLite3MCTokenizer(const QStringList &options)
    : Tokenizer(options)
{
    m_tokens.push_back(std::make_unique<CreateKeyToken>());
    m_tokens.push_back(std::make_unique<RemoveKeyToken>());
    m_tokens.push_back(std::make_unique<UpdateKeyToken>());
    m_tokens.push_back(std::make_unique<UseCipherToken>());
}

QStringList SQLite3MCTokenizer::splitOptions(const QString &connectOptions)
{
    return QString(connectOptions).remove(QLatin1Char(' ')).split(QLatin1Char(';'));
}
