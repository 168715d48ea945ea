/*
 * Turns enum values into SQL text, mostly from the enumerators' own names as Qt's meta-object
 * system reports them. Renaming an enumerator therefore changes the SQL that is sent.
 */
#include "SQLite.h"

#include <QMetaEnum>

namespace SQLiteInternal {
template<typename Enum> QString enumeratorName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

bool hasBits(SQLite::LogicalOperators value, SQLite::LogicalOperators bits)
{
    return (value & bits) == bits;
}
} // namespace SQLiteInternal

namespace SQLite {

QString separateWords(const QString &name, QChar separator)
{
    QList<int> starts;
    for (int i = 1; i < name.size(); ++i) {
        // Characters without letter case, such as digits, equal their upper case and start a word
        // too.
        if (name.at(i).toUpper() == name.at(i))
            starts.append(i);
    }
    QString result = name;
    for (auto it = starts.crbegin(); it != starts.crend(); ++it)
        result.insert(*it, separator);
    return result;
}

QString statementKeyword(Statements statement)
{
    return separateWords(SQLiteInternal::enumeratorName(statement), QLatin1Char(' ')).toUpper();
}

QString pragmaName(Pragmas pragma)
{
    return separateWords(SQLiteInternal::enumeratorName(pragma), QLatin1Char('_')).toLower();
}

QString operatorText(LogicalOperators op)
{
    using SQLiteInternal::hasBits;
    if (op == LogicalOperators::Concatenate)
        return QStringLiteral("||");
    // Not combined with In gives "NOT IN"; Not without one of the four goes on to the plain name
    // below.
    if (hasBits(op, LogicalOperators::Not)) {
        const LogicalOperators negatable[]
            = { LogicalOperators::Like, LogicalOperators::Exists, LogicalOperators::In, LogicalOperators::Between };
        for (const LogicalOperators second : negatable) {
            if (hasBits(op, second)) {
                return QStringLiteral("%1 %2").arg(SQLiteInternal::enumeratorName(LogicalOperators::Not).toUpper(),
                    SQLiteInternal::enumeratorName(second).toUpper());
            }
        }
    }
    return separateWords(SQLiteInternal::enumeratorName(op), QLatin1Char(' ')).toUpper();
}

QString operatorText(ComparisonOperators op)
{
    // Indexed by the enum's value, so the order must follow the enum: 4 gives ">=", and a value
    // outside the table gives an empty text.
    static const char *const texts[] = { "=", "!=", ">", "<", ">=", "<=", "!<", "!>" };
    const int index = int(op);
    return index >= 0 && index < int(std::size(texts)) ? QString::fromLatin1(texts[index]) : QString();
}

QString conflictKeyword(OnConflictClauses conflict)
{
    return SQLiteInternal::enumeratorName(conflict).toUpper();
}

QString typeName(TypeNames type)
{
    // Words are split at underscores here, not at capitals.
    return SQLiteInternal::enumeratorName(type).replace(QLatin1Char('_'), QLatin1Char(' ')).toUpper();
}

} // namespace SQLite

#include "moc_SQLite.cpp"
