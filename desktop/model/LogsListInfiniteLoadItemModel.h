#pragma once

#include "desktop/model/InfiniteLoadItemModel.h"

// The paged model of the logs list, whose tool tips show a column's text as it is.
class LogsListInfiniteLoadItemModel : public InfiniteLoadItemModel
{
    Q_OBJECT

public:
    LogsListInfiniteLoadItemModel(BaseJsonMarshaller *marshaller, int columns, QObject *parent = nullptr);

    void setPlainToolTipColumn(int column) { m_plainToolTipColumn = column; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_plainToolTipColumn = -1;
};
