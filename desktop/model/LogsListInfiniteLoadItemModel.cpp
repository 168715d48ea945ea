#include "desktop/model/LogsListInfiniteLoadItemModel.h"

LogsListInfiniteLoadItemModel::LogsListInfiniteLoadItemModel(
    BaseJsonMarshaller *marshaller, int columns, QObject *parent)
    : InfiniteLoadItemModel(marshaller, columns, parent)
{ }

QVariant LogsListInfiniteLoadItemModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole && index.isValid() && index.column() == m_plainToolTipColumn)
        return InfiniteLoadItemModel::data(index, Qt::DisplayRole);
    return InfiniteLoadItemModel::data(index, role);
}

#include "moc_LogsListInfiniteLoadItemModel.cpp"
