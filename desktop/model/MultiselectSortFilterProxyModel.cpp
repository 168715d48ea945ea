#include "MultiselectSortFilterProxyModel.h"

#include "desktop/model/ObjectRoles.h"

MultiselectSortFilterProxyModel::MultiselectSortFilterProxyModel(QObject *parent)
    : MultiselectSortFilterProxyModel(ObjectRoles::RawValue, parent)
{ }

MultiselectSortFilterProxyModel::MultiselectSortFilterProxyModel(int rawValueRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_rawValueRole(rawValueRole)
{
    setDynamicSortFilter(true);
}

bool MultiselectSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const double leftRaw = left.data(m_rawValueRole).toDouble(&leftIsNumber);
    const double rightRaw = right.data(m_rawValueRole).toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber)
        return leftRaw < rightRaw;
    const int leftNumber = left.data().toInt();
    const int rightNumber = right.data().toInt();
    if (leftNumber != 0 && rightNumber != 0)
        return leftNumber < rightNumber;
    return left.data().toString() < right.data().toString();
}

bool MultiselectSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceRow)
    Q_UNUSED(sourceParent)
    return true;
}

#include "moc_MultiselectSortFilterProxyModel.cpp"
