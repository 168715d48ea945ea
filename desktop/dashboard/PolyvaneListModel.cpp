/*
 * Holds one row for each server account, with a SensorListModel of its own, and keeps title,
 * sensor count and height of the rows current for a QML list. addAccount connects the account and
 * its sync to slots that look the row up again on each notice, so a notice for a removed row is
 * dropped. Expanding and collapsing go through setData, which updates the total height and starts
 * a short timer that ends in a model reset. An account can be deleted before its row is gone, so
 * rows hold it by QPointer.
 */
#include "desktop/dashboard/PolyvaneListModel.h"

#include "desktop/model/SensorSync.h"
#include "desktop/model/StorageId.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/views/ConnectionErrorText.h"
#include "desktop/views/SensorListModel.h"

struct PolyvaneListModel::AccountItem
{
    std::unique_ptr<SensorListModel> model;
    QPointer<Account> account;
    int sqlId = -1;
    // The count of the sync's last notice: the sync counts on its own thread, and the row changes with the notice.
    int sensorCount = 0;
    bool expanded = false;

    // One expanded and one collapsed row make a total height of 320 + 32 = 352.
    int contentHeight() const { return expanded ? 320 : 32; }
};

PolyvaneListModel::PolyvaneListModel(AbstractObjectDataStorage *dataStorage, QObject *parent)
    : QAbstractListModel(parent)
    , m_dataStorage(dataStorage)
{
    qRegisterMetaType<Status *>("Status *");
    qRegisterMetaType<QAbstractItemModel *>("QAbstractItemModel*");
    updateTotalHeight();
    m_resetTimer.setSingleShot(true);
    // Each start() begins the 10 ms anew, so several changes in a row, as collapseOtherAccounts
    // can make, end in one reset.
    m_resetTimer.setInterval(10);
    connect(&m_resetTimer, &QTimer::timeout, this, &PolyvaneListModel::doDelayedReset, Qt::QueuedConnection);
}

// Defaulted here and not in the header, because unique_ptr needs the complete AccountItem to
// delete it.
PolyvaneListModel::~PolyvaneListModel() = default;

void PolyvaneListModel::addAccount(AbstractObjectHierarchyStorage *storage, Account *account, SensorSync *sync)
{
    if (std::any_of(m_items.cbegin(), m_items.cend(),
            [account](const std::unique_ptr<AccountItem> &item) { return item->account == account; }))
        return;
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    auto item = std::make_unique<AccountItem>();
    item->account = account;
    item->sqlId = account->sqlId();
    item->model = std::make_unique<SensorListModel>(m_dataStorage, storage, sync, account);
    // A highlight in one server's grid clears those of all others.
    for (const auto &existing : m_items) {
        connect(existing->model.get(), &SensorListModel::highlightChanged, item->model.get(),
            &SensorListModel::clearHighlight);
        connect(item->model.get(), &SensorListModel::highlightChanged, existing->model.get(),
            &SensorListModel::clearHighlight);
    }
    // Copied before the move: item is empty after the push_back, and the destroyed handler below
    // still needs the id.
    const int sqlId = item->sqlId;
    m_items.push_back(std::move(item));
    // Queued, so the slot runs on the model's thread even when the sync emits from its own.
    connect(sync, &SensorSync::sensorCountChanged, this, &PolyvaneListModel::sensorCountUpdated, Qt::QueuedConnection);
    // Read once the notices are connected, so that no count is missed.
    m_items.back()->sensorCount = sync->sensorCount();
    // removeAccount leaves the account's connections in place; the unique connection keeps an
    // account that is removed and added again from notifying twice.
    connect(account, &Account::statusUpdated, this, &PolyvaneListModel::accountStatusChanged, Qt::UniqueConnection);
    connect(account, &Account::validityChanged, this, &PolyvaneListModel::accountValidityChanged, Qt::UniqueConnection);
    // Works with the saved id because, when destroyed() is emitted, the object is no longer an
    // Account and the QPointer is already null. If the row was removed earlier, rowOf finds
    // nothing and the call does nothing.
    connect(account, &QObject::destroyed, this, [this, sqlId] { removeAccount(sqlId); });
    endInsertRows();
    updateTotalHeight();
}

void PolyvaneListModel::removeAccount(int sqlId)
{
    const int row = rowOf(sqlId);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
    updateTotalHeight();
}

void PolyvaneListModel::move(int fromIndex, int toIndex)
{
    const int count = int(m_items.size());
    if (fromIndex < 0 || fromIndex >= count || toIndex < 0 || toIndex >= count || fromIndex == toIndex)
        return;
    // Qt wants the destination as the row to insert before, counted before the move. Moving row 0
    // of A, B, C to 2 announces 3, while the erase leaves B, C and the insert at 2 gives B, C, A.
    // Moving up needs no correction: from 2 to 0 announces 0.
    beginMoveRows(QModelIndex(), fromIndex, fromIndex, QModelIndex(), toIndex > fromIndex ? toIndex + 1 : toIndex);
    auto item = std::move(m_items[fromIndex]);
    m_items.erase(m_items.begin() + fromIndex);
    m_items.insert(m_items.begin() + toIndex, std::move(item));
    endMoveRows();
}

QVariantList PolyvaneListModel::accountSqlIds() const
{
    QVariantList ids;
    for (const auto &item : m_items)
        ids.append(item->sqlId);
    return ids;
}

void PolyvaneListModel::expandAccount(int sqlId)
{
    const int row = rowOf(sqlId);
    // Goes through setData, so that the notices, the total height and the delayed reset follow as
    // for a change from the view.
    if (row >= 0)
        setData(index(row), true, ExpandedRole);
}

void PolyvaneListModel::collapseOtherAccounts(int sqlId)
{
    for (int row = 0; row < int(m_items.size()); ++row) {
        if (m_items.at(row)->sqlId != sqlId)
            setData(index(row), false, ExpandedRole);
    }
}

void PolyvaneListModel::highlightSensor(const StorageId &id)
{
    for (const auto &item : m_items)
        item->model->setHighlight(id);
}

int PolyvaneListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant PolyvaneListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_items.size()))
        return {};
    const AccountItem &item = *m_items.at(index.row());
    // These roles need only the row itself and are answered even after the account is gone; those
    // in the second switch read the account.
    switch (role) {
    case ObjectTypeRole:
        return 8;
    case ContentHeightRole:
        return item.contentHeight();
    case SensorCountRole:
        return item.sensorCount;
    case HorizontalLayoutRole:
        return true;
    case ExpandedRole:
        return item.expanded;
    case ModelPropertyRole:
        // Cast to the base class, so the variant holds the pointer type that the constructor
        // registered.
        return QVariant::fromValue(static_cast<QAbstractItemModel *>(item.model.get()));
    default:
        break;
    }
    if (!item.account)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.account->displayName();
    case DataPropertyRole:
        return QVariant::fromValue(item.account->currentStatus());
    case TitleSuffixRole:
        return titleSuffix(item);
    case SqlIdRole:
        return item.account->sqlId();
    default:
        return {};
    }
}

bool PolyvaneListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ExpandedRole || !index.isValid() || index.row() < 0 || index.row() >= int(m_items.size()))
        return false;
    AccountItem &item = *m_items.at(index.row());
    const bool expanded = value.toBool();
    // An unchanged value counts as success but sends nothing, so collapsing rows that are already
    // collapsed causes no reset.
    if (expanded == item.expanded)
        return true;
    item.expanded = expanded;
    emit dataChanged(index, index, { ExpandedRole, ContentHeightRole });
    updateTotalHeight();
    m_resetTimer.start();
    return true;
}

QHash<int, QByteArray> PolyvaneListModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { ObjectTypeRole, "objectType" }, { DataPropertyRole, "dataProperty" },
        { TitleSuffixRole, "titleSuffix" }, { ContentHeightRole, "contentHeight" }, { SensorCountRole, "sensorCount" },
        { HorizontalLayoutRole, "childrenUseHorizontalLayout" }, { SqlIdRole, "sqlId" }, { ExpandedRole, "expanded" },
        { ModelPropertyRole, "modelProperty" } };
}

void PolyvaneListModel::accountStatusChanged(bool)
{
    const int row = rowOfAccount(sender());
    // An empty role list means that any role may have changed: a new status can alter the title
    // suffix as well as the status itself.
    if (row >= 0)
        emit dataChanged(index(row), index(row), {});
}

void PolyvaneListModel::accountValidityChanged()
{
    // sender() still names the account in this direct call, as the slot is running for the
    // account's signal.
    accountStatusChanged(false);
}

void PolyvaneListModel::sensorCountUpdated(int sqlId, int newCount)
{
    const int row = rowOf(sqlId);
    // Notices are queued, so one may arrive after its row was removed.
    if (row < 0)
        return;
    m_items.at(row)->sensorCount = newCount;
    emit dataChanged(index(row), index(row), {});
}

void PolyvaneListModel::doDelayedReset()
{
    // No data changes in between; the reset alone makes attached views discard what they built.
    beginResetModel();
    endResetModel();
}

int PolyvaneListModel::rowOf(int sqlId) const
{
    for (int row = 0; row < int(m_items.size()); ++row) {
        if (m_items.at(row)->sqlId == sqlId)
            return row;
    }
    return -1;
}

int PolyvaneListModel::rowOfAccount(const QObject *account) const
{
    // Also turns away a null sender, which would otherwise match a row whose QPointer has been
    // cleared.
    if (!qobject_cast<const Account *>(account))
        return -1;
    for (int row = 0; row < int(m_items.size()); ++row) {
        if (m_items.at(row)->account == account)
            return row;
    }
    return -1;
}

// The suffix is shown as rich text for its bold count: the server's texts in it are escaped.
QString PolyvaneListModel::titleSuffix(const AccountItem &item) const
{
    const QString user = item.account->username().toHtmlEscaped();
    switch (item.account->errorCode()) {
    case VraxError::None:
        // Both texts go into one arg() call, which replaces them in a single pass: a user name
        // containing %2 stays as it is and does not swallow the count.
        return QStringLiteral("(%1) <b>(%2)</b>").arg(user, QString::number(item.sensorCount));
    case VraxError::CouldNotConnect:
        return QStringLiteral("(%1) - %2")
            .arg(user, tr("Vrax Desktop could not establish a connection to the Vrax server.").toHtmlEscaped());
    default:
        return QStringLiteral("(%1) - %2")
            .arg(user, connectionErrorText(item.account->errorCode(), item.account->errorReason()).toHtmlEscaped());
    }
}

void PolyvaneListModel::updateTotalHeight()
{
    int sum = 0;
    for (const auto &item : m_items)
        sum += item->contentHeight();
    // An empty list still reports 5, the same as the member's initial value, so the constructor's
    // call emits nothing.
    const int height = sum > 0 ? sum : 5;
    if (height != m_totalHeight) {
        m_totalHeight = height;
        emit totalHeightChanged(height);
    }
}

#include "moc_PolyvaneListModel.cpp"
