#pragma once

#include <QAbstractTableModel>

// The column headers of the channel tables of the add-widget dialog.
class AbstractChannelTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    Q_INVOKABLE QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
