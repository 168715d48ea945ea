/*
 * Compares two cells by value only if both convert to a number, so 9 comes before 10; when one of
 * them does not, both are compared as strings, where "10" comes before "9".
 */
#include "PolyvaneReportsSortFilterProxyModel.h"

PolyvaneReportsSortFilterProxyModel::PolyvaneReportsSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

bool PolyvaneReportsSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const double leftValue = left.data().toDouble(&leftIsNumber);
    const double rightValue = right.data().toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber)
        return leftValue < rightValue;
    return left.data().toString() < right.data().toString();
}

#include "moc_PolyvaneReportsSortFilterProxyModel.cpp"
