/*
 * Answers the view for any kind of search result through resultCount and resultAt, which the
 * subclasses implement; a write with the activation role becomes a signal and leaves the rows
 * alone.
 */
#include "desktop/dashboard/MultiServerSearchResultModel.h"

int MultiServerSearchResultModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return resultCount();
}

QVariant MultiServerSearchResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= resultCount())
        return QVariant();
    switch (role) {
    case NameRole:
        return resultAt(index.row()).name();
    case PathRole:
        return resultAt(index.row()).pathList(true, false);
    default:
        return QVariant();
    }
}

bool MultiServerSearchResultModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(value)
    if (!index.isValid() || index.row() >= resultCount() || role != ActivateIndexRole)
        return false;
    // A copy, because resultAt returns a reference into the batches, which a slot of the signal
    // may clear.
    const VraxObject object = resultAt(index.row());
    emit objectActivated(object);
    return true;
}

QHash<int, QByteArray> MultiServerSearchResultModel::roleNames() const
{
    return { { NameRole, "name" }, { PathRole, "path" }, { ActivateIndexRole, "activateIndex" } };
}

#include "moc_MultiServerSearchResultModel.cpp"
