/*
 * Compares channel rows by a rule chosen from the column, so that numbers held as text sort by
 * size: 9 % comes before 10 %, which plain text order would reverse.
 */
#include "desktop/pages/ChannellistSortProxyModel.h"

ChannellistSortProxyModel::ChannellistSortProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Changed rows are not sorted again by themselves; ChannelsListWidget calls sort after each
    // refresh.
    setDynamicSortFilter(false);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

double ChannellistSortProxyModel::leadingNumber(const QString &text)
{
    const QString first = text.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const double value = first.toDouble(&ok);
    return ok ? value : 0.0;
}

bool ChannellistSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString leftText = left.data().toString();
    const QString rightText = right.data().toString();
    switch (left.column()) {
    case 0:
        return QString::localeAwareCompare(leftText, rightText) < 0;
    case 1:
        return leftText.toInt() < rightText.toInt();
    default:
        return leadingNumber(leftText) < leadingNumber(rightText);
    }
}

#include "moc_ChannellistSortProxyModel.cpp"
