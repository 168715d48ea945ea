#pragma once

#include <QSortFilterProxyModel>

// Sorts the comparison table of several selected objects by each cell's raw sort value, else by whole numbers in
// the cells, else by their texts; shows every row.
class MultiselectSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MultiselectSortFilterProxyModel(QObject *parent = nullptr);

    // False when the text cannot be read as a number at all: its first character other than white space can start
    // none. A cheap look that spares a table of thousands of rows a conversion attempt per cell or comparison.
    static bool mayBeNumber(const QString &text);

protected:
    // For tables that keep the raw value of a cell under another role.
    MultiselectSortFilterProxyModel(int rawValueRole, QObject *parent);

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_rawValueRole;
};
