#pragma once

#include <QString>

namespace SQLite {

// An aggregate over one column, such as «COUNT (ALL _id)».
struct AggregateFunction
{
    explicit AggregateFunction(bool distinct);
    virtual ~AggregateFunction() = default;

    virtual QString name() const = 0;
    virtual QString toString(const QString &column) const;

    bool distinct;
};

struct CountFunction : AggregateFunction
{
    CountFunction();
    QString name() const override;
};

struct MinFunction : AggregateFunction
{
    MinFunction();
    QString name() const override;
};

} // namespace SQLite
