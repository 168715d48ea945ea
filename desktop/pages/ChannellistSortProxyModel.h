#pragma once

#include <QSortFilterProxyModel>

// The order of the channel table: names by the platform's collation, ids as integers, and values by the number
// before their unit.
class ChannellistSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ChannellistSortProxyModel(QObject *parent = nullptr);

    // The number a value text starts with ("12.5 %" gives 12.5); 0 for an empty text, one starting with a blank, or
    // one whose first piece is no number in the C locale.
    static double leadingNumber(const QString &text);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
