/*
 * Behaves as its base model except in one column, where the tool tip is built from the cell's
 * display text through plainToolTip. The column starts at -1, which no valid index has, so the
 * special case is off until a column is set.
 */
#include "desktop/model/LogsListInfiniteLoadItemModel.h"

#include "desktop/widgets/UiHelpers.h"

LogsListInfiniteLoadItemModel::LogsListInfiniteLoadItemModel(
    BaseJsonMarshaller *marshaller, int columns, QObject *parent)
    : InfiniteLoadItemModel(marshaller, columns, parent)
{ }

QVariant LogsListInfiniteLoadItemModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole && index.isValid() && index.column() == m_plainToolTipColumn)
        return plainToolTip(InfiniteLoadItemModel::data(index, Qt::DisplayRole).toString());
    return InfiniteLoadItemModel::data(index, role);
}

#include "moc_LogsListInfiniteLoadItemModel.cpp"
