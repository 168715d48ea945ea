#include "FavDevicesSortProxyModel.h"

namespace {

// The columns that count a device's sensors of one status.
constexpr int firstCountColumn = 1;
constexpr int lastCountColumn = 8;

} // namespace

FavDevicesSortProxyModel::FavDevicesSortProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Rows keep their place while the user reads them; only a new sort order moves them.
    setDynamicSortFilter(false);
}

bool FavDevicesSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString leftText = left.data(Qt::DisplayRole).toString();
    const QString rightText = right.data(Qt::DisplayRole).toString();
    if (left.column() >= firstCountColumn && left.column() <= lastCountColumn)
        return leftText.toInt() < rightText.toInt();
    return QString::localeAwareCompare(leftText, rightText) < 0;
}

#include "moc_FavDevicesSortProxyModel.cpp"
