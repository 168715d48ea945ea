/*
 * Titles the five channel columns for horizontal display headers and leaves rows and cells to
 * subclasses.
 */
#include "desktop/dashboard/AbstractChannelTableModel.h"

QVariant AbstractChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The limit is the subclass's own column count: with three columns, only sections 0 to 2 get a
    // title.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    switch (section) {
    case 0:
        return tr("Channel");
    case 1:
        return tr("ID");
    case 2:
        return tr("Last Value");
    case 3:
        return tr("Minimum");
    case 4:
        return tr("Maximum");
    default:
        return {};
    }
}

#include "moc_AbstractChannelTableModel.cpp"
