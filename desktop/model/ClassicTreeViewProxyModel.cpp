/*
 * Adds three computed columns to the source tree. The first column is left to QIdentityProxyModel;
 * for the others, data passes display requests to recordText, which picks a field by object type
 * and column. Indexes of the added columns are made here, since the source has no cells for them
 * to stand for, and mapToSource answers them with an invalid index.
 */
#include "ClassicTreeViewProxyModel.h"

#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"

ClassicTreeViewProxyModel::ClassicTreeViewProxyModel(QObject *parent)
    : QIdentityProxyModel(parent)
{ }

// The same width is given for every parent, since a tree view expects its columns at each level.
int ClassicTreeViewProxyModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 4;
}

QVariant ClassicTreeViewProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The titles are only marked for translation here; tr looks them up on each call, so a header
    // read after a language change gets the new text.
    static const char *const titles[]
        = { QT_TR_NOOP("Name"), QT_TR_NOOP("Status"), QT_TR_NOOP("Last Value"), QT_TR_NOOP("Interval") };
    // The range check also guards the array access below. Other roles, vertical headers and
    // sections outside 0 to 3 go to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return tr(titles[section]);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QModelIndex ClassicTreeViewProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column == 0)
        return QIdentityProxyModel::index(row, column, parent);
    return createIndex(row, column, parent.internalId());
}

QModelIndex ClassicTreeViewProxyModel::sibling(int row, int column, const QModelIndex &index) const
{
    if (column == 0)
        return QIdentityProxyModel::sibling(row, column, index);
    return createIndex(row, column);
}

QModelIndex ClassicTreeViewProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    // Compares with the source's own column count: over a source with one column, column 0 is
    // mapped and columns 1 to 3 are not.
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.column() >= sourceModel()->columnCount())
        return QModelIndex();
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QVariant ClassicTreeViewProxyModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == 0)
        return QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole)
        return data(createIndex(index.row(), 0), role);
    qDebug() << "Data for" << index.column();
    return recordText(index);
}

// The type decides which record class the variant is unpacked as, so it has to be checked before
// value() is called. Probes, groups and devices have no last value, and their column 2 stays
// empty.
QVariant ClassicTreeViewProxyModel::recordText(const QModelIndex &index) const
{
    const QModelIndex first = index.sibling(index.row(), 0);
    const int type = first.data(ObjectRoles::ObjectTypeRole).toInt();
    const QVariant record = first.data(ObjectRoles::ObjectRole);
    const int column = index.column();
    if (type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType) {
        const PGDObject object = record.value<PGDObject>();
        if (column == 1)
            return statusText(object.statusRaw());
        if (column == 3)
            return object.interval();
        return QVariant();
    }
    if (type == Vrax::SensorType && column < 4) {
        const Sensor sensor = record.value<Sensor>();
        if (column == 1)
            return statusText(sensor.statusRaw());
        if (column == 2)
            return sensor.lastValue();
        // Only column 3 gets here: data answers column 0 itself, and 1 and 2 have returned above.
        return sensor.interval();
    }
    return QIdentityProxyModel::data(index, Qt::DisplayRole);
}

#include "moc_ClassicTreeViewProxyModel.cpp"
