#include "desktop/admin/MultiServerSettingsActionResultsModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/Account.h"

MultiServerSettingsActionResultsModel::MultiServerSettingsActionResultsModel(QObject *parent)
    : QAbstractItemModel(parent)
    , storage(RAMObjectDataStorage::instance())
{ }

void MultiServerSettingsActionResultsModel::setResults(const QList<MultiServerSettingsActionResult> &rows)
{
    disconnect(m_renames);
    beginResetModel();
    results = rows;
    endResetModel();
    m_renames = connect(storage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &MultiServerSettingsActionResultsModel::objectsRenamed);
}

void MultiServerSettingsActionResultsModel::objectsRenamed(const StorageIdList &ids)
{
    for (int row = 0; row < results.size(); ++row) {
        if (ids.contains(results.at(row).storageId))
            emit dataChanged(index(row, 1), index(row, 1), {});
    }
}

QModelIndex MultiServerSettingsActionResultsModel::index(int row, int column, const QModelIndex &) const
{
    return createIndex(row, column);
}

QModelIndex MultiServerSettingsActionResultsModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int MultiServerSettingsActionResultsModel::rowCount(const QModelIndex &) const
{
    return int(results.size());
}

int MultiServerSettingsActionResultsModel::columnCount(const QModelIndex &) const
{
    return 4;
}

QVariant MultiServerSettingsActionResultsModel::objectName(const MultiServerSettingsActionResult &result) const
{
    switch (result.objectType) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        return storage->pgdObject(result.storageId).name();
    case Vrax::SensorType:
        return storage->sensor(result.storageId).name();
    default:
        return QVariant();
    }
}

QVariant MultiServerSettingsActionResultsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 || index.row() >= results.size())
        return QVariant();
    const MultiServerSettingsActionResult &result = results.at(index.row());
    switch (index.column()) {
    case 0: {
        const Account *account
            = CentralInformationManager::instance()->account(storage->accountSqlId(result.storageId));
        return account ? QVariant(account->displayName()) : QVariant();
    }
    case 1:
        return objectName(result);
    case 2:
        return result.success;
    case 3:
        return result.message;
    default:
        return QVariant();
    }
}

QVariant MultiServerSettingsActionResultsModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Server Name");
    case 1:
        return tr("Object Name");
    case 2:
        return tr("Result");
    case 3:
        return tr("Message");
    default:
        return QVariant();
    }
}

#include "moc_MultiServerSettingsActionResultsModel.cpp"
