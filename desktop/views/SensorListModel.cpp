/*
 * Presents sensors as a one-column list in which at most one row is highlighted. The highlight is
 * a single StorageId kept in rows(), not a row number, so it is looked up again whenever a row is
 * needed. data() answers the id and highlight roles itself and leaves the others to sensorData().
 * Both setters change the highlight through moveHighlight() or clearHighlight(), which announce
 * the affected rows.
 */
#include "SensorListModel.h"

#include "desktop/model/ObjectRoles.h"

SensorListModel::SensorListModel(AbstractObjectDataStorage *dataStorage,
    AbstractObjectHierarchyStorage *hierarchyStorage, SensorSync *sync, Account *account, QObject *parent)
    : AbstractSensorModel(dataStorage, hierarchyStorage, sync, account, parent)
{ }

int SensorListModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant SensorListModel::data(const QModelIndex &index, int role) const
{
    if (!rows() || !index.isValid() || index.row() < 0 || index.row() >= rowCount(QModelIndex()))
        return QVariant();
    // Checked before the id is read, so a row still loading answers every role with its
    // placeholder data.
    if (isLoadingRow(index.row()))
        return loadingRowData(role);
    const StorageId id = rowStorageId(index.row());
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(id);
    if (role == ObjectRoles::HighlightedRole)
        return id == rows()->highlight;
    // sensorData() receives only the role, so the row must be cached first or it would answer for
    // another one.
    cacheRow(index.row());
    return sensorData(role);
}

bool SensorListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index has row -1, so the range test rejects it too.
    if (!rows() || role != ObjectRoles::HighlightedRole || index.row() < 0 || index.row() >= rowCount(QModelIndex()))
        return false;
    const StorageId id = rowStorageId(index.row());
    // False clears the highlight whichever row is addressed: with row 2 highlighted, false on row
    // 5 clears row 2.
    if (!value.toBool()) {
        clearHighlight();
        return true;
    }
    if (rows()->highlight != id) {
        moveHighlight(id);
        // Emitted only here; setHighlight() and clearing stay silent apart from the row updates.
        emit highlightChanged();
    }
    return true;
}

void SensorListModel::setHighlight(const StorageId &id)
{
    if (!rows() || id == rows()->highlight)
        return;
    // An id without a row drops the old highlight as well.
    if (rows()->rowOf(id) < 0) {
        clearHighlight();
        return;
    }
    moveHighlight(id);
}

void SensorListModel::clearHighlight()
{
    if (!rows() || !rows()->highlight.isValid())
        return;
    // Look up the old row before the id is reset, or it can no longer be found.
    const int previous = rows()->rowOf(rows()->highlight);
    rows()->highlight = StorageId();
    if (previous >= 0)
        emitRowChanged(previous, { ObjectRoles::HighlightedRole });
}

void SensorListModel::moveHighlight(const StorageId &id)
{
    const int previous = rows()->highlight.isValid() ? rows()->rowOf(rows()->highlight) : -1;
    // Stored before either row is announced, so a listener calling data() sees the new state.
    // Moving from row 2 to 5 announces 2, then 5.
    rows()->highlight = id;
    if (previous >= 0)
        emitRowChanged(previous, { ObjectRoles::HighlightedRole });
    const int row = rows()->rowOf(id);
    if (row >= 0)
        emitRowChanged(row, { ObjectRoles::HighlightedRole });
}

#include "moc_SensorListModel.cpp"
