/*
 * Answers a table view's questions about sensors, column by column. data() settles the tool tip,
 * missing rows and the loading row first, then caches the row's sensor and hands over to
 * sensorData() or cellText(), which read that cache. The header texts live apart from the rows, in
 * one item per column that the model owns.
 */
#include "SensorTableModel.h"

#include "desktop/model/ObjectRoles.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

SensorTableModel::SensorTableModel(AbstractObjectDataStorage *dataStorage,
    AbstractObjectHierarchyStorage *hierarchyStorage, SensorSync *sync, Account *account, QObject *parent)
    : AbstractSensorModel(dataStorage, hierarchyStorage, sync, account, parent)
{
    for (int column = 0; column < ColumnCount; ++column)
        m_headerItems.append(new QStandardItem);
}

SensorTableModel::~SensorTableModel()
{
    // The items belong to no QStandardItemModel, so nothing else deletes them.
    qDeleteAll(m_headerItems);
}

int SensorTableModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant SensorTableModel::data(const QModelIndex &index, int role) const
{
    // The message is the server's text: escaped, so that the tool tip shows it rather than reads it as markup.
    if (role == Qt::ToolTipRole && index.column() == m_toolTipColumn)
        return wrappingToolTip(data(index, Qt::DisplayRole).toString());
    if (!hasRow(index))
        return QVariant();
    // Comes before the cache, because the loading row stands for no sensor.
    if (isLoadingRow(index.row()))
        return loadingRowData(role);
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(rowStorageId(index.row()));
    // cachedSensor() and sensorData() work on the row cached last, so this has to precede both.
    cacheRow(index.row());
    if (index.column() == SensorColumn)
        return sensorData(role);
    // The priority is handed out as a number under ObjectRole; its display role falls to the
    // default in cellText() and stays empty.
    if (index.column() == PriorityColumn && role == ObjectRoles::ObjectRole)
        return cachedSensor().priority();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.column());
    return QVariant();
}

QVariant SensorTableModel::cellText(int column) const
{
    const Sensor &sensor = cachedSensor();
    switch (column) {
    case PathColumn:
        return sensorData(ObjectRoles::PathRole);
    case StatusColumn:
        return statusText(sensor.statusRaw());
    case DownSinceColumn:
        return sensor.downtimeSince();
    case LastValueColumn:
        return sensor.lastValue();
    case MessageColumn:
        return sensor.message();
    default:
        return QVariant();
    }
}

QVariant SensorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QVariant();
    return m_headerItems.at(section)->data(role);
}

bool SensorTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return false;
    m_headerItems.at(section)->setData(value, role);
    return true;
}

void SensorTableModel::setHorizontalHeaderLabels(const QStringList &labels)
{
    // Labels beyond the seventh are refused by setHeaderData() and dropped; with fewer labels the
    // remaining headers keep their text.
    for (int section = 0; section < labels.size(); ++section)
        setHeaderData(section, Qt::Horizontal, labels.at(section), Qt::EditRole);
}

#include "moc_SensorTableModel.cpp"
