#include "ServerSelectListModel.h"

#include "desktop/admin/DataTransferUtils.h"
#include "desktop/admin/FileTransferElement.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/widgets/VersionCompare.h"
#include "shared/AppSettings.h"

namespace VraxConfigDataTransfer {

namespace ServerSelectListModelInternal {
// Every segment counts: 24.1.80 is a later release than 23.4.91, although its third segment is lower.
bool versionLow(const QString &version)
{
    return !isVersionAtLeast(
        FileTransfer::comparableVersion(FileTransfer::minimumServerVersion(FileTransfer::DeviceTemplates)), version);
}
} // namespace ServerSelectListModelInternal

ServerSelectListModel::ServerSelectListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    fillFromAccounts();
}

QHash<int, QByteArray> ServerSelectListModel::roleNames() const
{
    return { { Qt::DisplayRole, "serverName" }, { Selected, "selected" }, { SelectedElsewhere, "dimmed" },
        { Valid, "valid" }, { IsAdmin, "admin" }, { Unsupported, "unsupported" }, { SqlId, "sqlID" },
        { VersionNumber, "versionNumber" }, { VraxVersionLow, "vraxVersionLow" },
        { TransferStatusRole, "transferStatus" }, { TransferErrorStringRole, "transferErrorString" },
        { ConnectionChecked, "connectionChecked" }, { ConnectionCheckSuccess, "connectionCheckSuccess" },
        { ConnectionCheckErrorString, "connectionCheckErrorString" } };
}

void ServerSelectListModel::fillFromAccounts()
{
    for (Account *account : CentralInformationManager::instance()->accounts()) {
        auto *item = new QStandardItem(account->name());
        item->setData(false, Selected);
        item->setData(account->sqlId(), SqlId);
        item->setData(account->version(), VersionNumber);
        if (ServerSelectListModelInternal::versionLow(account->version()))
            item->setData(true, VraxVersionLow);
        item->setData(DataTransferUtils::Pending, TransferStatusRole);
        item->setData(QString(), TransferErrorStringRole);
        item->setData(false, ConnectionChecked);
        item->setData(false, ConnectionCheckSuccess);
        item->setData(QString(), ConnectionCheckErrorString);
        appendRow(item);
        const int sqlId = account->sqlId();
        update(sqlId);
        connect(account, &Account::statusUpdated, this, [this, sqlId] { update(sqlId); });
        connect(account, &Account::validityChanged, this, [this, sqlId] { update(sqlId); });
    }
}

QStandardItem *ServerSelectListModel::itemOf(int sqlId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row)->data(SqlId).toInt() == sqlId)
            return item(row);
    }
    return nullptr;
}

void ServerSelectListModel::update(int sqlId)
{
    QStandardItem *row = itemOf(sqlId);
    const Account *account = row ? CentralInformationManager::instance()->account(sqlId) : nullptr;
    if (!account)
        return;
    row->setData(account->isValid(), Valid);
    row->setData(account->isAdmin(), IsAdmin);
    const int edition = int(account->editionType());
    const int cluster = account->currentStatus() ? account->currentStatus()->clusterType() : 0;
    row->setData(edition == 3 || edition == 4 || cluster == 2 || cluster == 3, Unsupported);
}

void ServerSelectListModel::selectServer(int index)
{
    for (int row = 0; row < rowCount(); ++row) {
        item(row)->setData(row == index, Selected);
        if (row == index)
            m_selectedSqlId = item(row)->data(SqlId).toInt();
    }
}

void ServerSelectListModel::setServerSelectedElsewhere(int index)
{
    for (int row = 0; row < rowCount(); ++row)
        item(row)->setData(row == index && item(row)->data(SqlId).toInt() != localFileSqlId, SelectedElsewhere);
}

bool ServerSelectListModel::lastRowIsLocalFile() const
{
    return rowCount() > 0 && item(rowCount() - 1)->data(SqlId).toInt() == localFileSqlId;
}

void ServerSelectListModel::setAssetTransferType(int assetType)
{
    if (AppSettings().probeTransferDebug() && assetType == FileTransfer::Config) {
        if (lastRowIsLocalFile())
            return;
        auto *item = new QStandardItem(tr("Select local file"));
        item->setData(localFileSqlId, SqlId);
        item->setData(true, Valid);
        item->setData(true, IsAdmin);
        item->setData(false, Selected);
        appendRow(item);
    } else if (lastRowIsLocalFile()) {
        removeRow(rowCount() - 1);
    }
}

void ServerSelectListModel::rowChanged(QStandardItem *item, const QList<int> &roles)
{
    emit dataChanged(item->index(), item->index(), roles);
}

void ServerSelectListModel::resetConnectionCheck(int sqlId)
{
    if (QStandardItem *row = itemOf(sqlId)) {
        row->setData(false, ConnectionCheckSuccess);
        row->setData(QString(), ConnectionCheckErrorString);
        row->setData(false, ConnectionChecked);
        rowChanged(row, { ConnectionChecked, ConnectionCheckSuccess, ConnectionCheckErrorString });
    }
}

void ServerSelectListModel::setConnectionCheckResult(int sqlId, bool success, const QString &errorString)
{
    if (QStandardItem *row = itemOf(sqlId)) {
        row->setData(success, ConnectionCheckSuccess);
        row->setData(errorString, ConnectionCheckErrorString);
        // Last: a view that reacts to it finds the other two set.
        row->setData(true, ConnectionChecked);
        rowChanged(row, { ConnectionChecked, ConnectionCheckSuccess, ConnectionCheckErrorString });
    }
}

void ServerSelectListModel::markSelected(int status, const QString &errorString)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row)->data(Selected).toBool()) {
            item(row)->setData(status, TransferStatusRole);
            item(row)->setData(errorString, TransferErrorStringRole);
        }
    }
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { TransferStatusRole, TransferErrorStringRole });
}

void ServerSelectListModel::markSelectedServersInProgress()
{
    markSelected(DataTransferUtils::InProgress, QString());
}

void ServerSelectListModel::markSelectedServersFailed(const QString &errorString)
{
    markSelected(DataTransferUtils::Fail, errorString);
}

void ServerSelectListModel::setTransferResult(int sqlId, int status, const QString &errorString)
{
    if (QStandardItem *row = itemOf(sqlId)) {
        row->setData(status, TransferStatusRole);
        row->setData(errorString, TransferErrorStringRole);
        rowChanged(row, { TransferStatusRole, TransferErrorStringRole });
    }
}

} // namespace VraxConfigDataTransfer

#include "moc_ServerSelectListModel.cpp"
