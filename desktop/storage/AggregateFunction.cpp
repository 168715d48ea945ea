#include "AggregateFunction.h"

namespace SQLite {

AggregateFunction::AggregateFunction(bool distinct)
    : distinct(distinct)
{ }

QString AggregateFunction::toString(const QString &column) const
{
    return QStringLiteral("%1 (%2 %3)")
        .arg(name(), distinct ? QStringLiteral("DISTINCT") : QStringLiteral("ALL"), column);
}

CountFunction::CountFunction()
    : AggregateFunction(false)
{ }

QString CountFunction::name() const
{
    return QStringLiteral("Count").toUpper();
}

MinFunction::MinFunction()
    : AggregateFunction(false)
{ }

QString MinFunction::name() const
{
    return QStringLiteral("Min").toUpper();
}

} // namespace SQLite
