#include "ColumnDefinition.h"

namespace SQLite {

ColumnDefinition::ColumnDefinition(TypeNames type, const QString &defaultValue, TypeKeywords keywords)
    : defaultValue(defaultValue)
    , type(type)
    , keywords(keywords)
{ }

QString ColumnDefinition::toString() const
{
    const auto has = [this](TypeKeywords keyword) { return (keywords & keyword) == keyword; };
    QString text = typeName(type);
    if (has(TypeKeywords::PrimaryKey))
        text = QStringLiteral("%1 PRIMARY KEY").arg(text);
    if (has(TypeKeywords::AutoIncrement))
        text = QStringLiteral("%1 AUTOINCREMENT").arg(text);
    if (has(TypeKeywords::Unique))
        text = QStringLiteral("%1 UNIQUE").arg(text);
    if (!defaultValue.isEmpty())
        text = QStringLiteral("%1 DEFAULT %2").arg(text, defaultValue);
    return text;
}

IntegerColumn::IntegerColumn(const QString &defaultValue, TypeKeywords keywords)
    : ColumnDefinition(TypeNames::Integer, defaultValue, keywords)
{ }

BooleanColumn::BooleanColumn(const QString &defaultValue, TypeKeywords keywords)
    : ColumnDefinition(TypeNames::Boolean, defaultValue, keywords)
{ }

VarCharColumn::VarCharColumn(const QString &defaultValue, TypeKeywords keywords)
    : ColumnDefinition(TypeNames::VarChar, defaultValue, keywords)
{ }

DateTimeColumn::DateTimeColumn(const QString &defaultValue, TypeKeywords keywords)
    : ColumnDefinition(TypeNames::DateTime, defaultValue, keywords)
{ }

PrimaryKeyColumn::PrimaryKeyColumn(bool autoIncrement)
    : ColumnDefinition(TypeNames::Integer, QString(),
        autoIncrement ? TypeKeywords::PrimaryKey | TypeKeywords::AutoIncrement : TypeKeywords::PrimaryKey)
{ }

} // namespace SQLite
