#include "desktop/dashboard/WidgetAccountDataSource.h"

#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/dashboard/WidgetCounting.h"
#include "desktop/storage/Account.h"

WidgetAccountDataSource::WidgetAccountDataSource(const QList<int> &accountSqlIds, QObject *parent)
    : WidgetDataSource(parent)
{
    CentralInformationManager *manager = CentralInformationManager::instance();
    connect(manager, &CentralInformationManager::accountsChanged, this, &WidgetAccountDataSource::accountsChanged);
    for (int sqlId : accountSqlIds) {
        Account *account = manager->account(sqlId);
        if (!account)
            continue;
        m_accountSqlIds.append(sqlId);
        WidgetCounting::followAccount(sqlId, this, &WidgetAccountDataSource::accountValidityChanged);
    }
}

QStringList WidgetAccountDataSource::sourceNames() const
{
    return WidgetCounting::accountNames(m_accountSqlIds);
}

QList<int> WidgetAccountDataSource::sourceStates() const
{
    return WidgetCounting::accountErrors(m_accountSqlIds);
}

StatusStore WidgetAccountDataSource::statusCounts(int index) const
{
    if (index < 0 || index >= m_accountSqlIds.size())
        return {};
    return WidgetCounting::accountCounts(m_accountSqlIds.at(index));
}

QVariantList WidgetAccountDataSource::sourceIds() const
{
    return StatusCountWidgetData::toVariantList(m_accountSqlIds);
}

bool WidgetAccountDataSource::hasPartialDownSupport() const
{
    for (int sqlId : m_accountSqlIds) {
        const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId);
        if (account && account->isCluster())
            return true;
    }
    return false;
}

void WidgetAccountDataSource::accountValidityChanged()
{
    const auto *account = qobject_cast<Account *>(sender());
    if (!account)
        return;
    const int sqlId = account->sqlId();
    for (int index = 0; index < m_accountSqlIds.size(); ++index) {
        if (m_accountSqlIds.at(index) != sqlId)
            continue;
        // Readers re-read the whole row, counters included, on either signal.
        emit sourceNameChanged(index);
        emit sourceStateChanged(index);
    }
}

void WidgetAccountDataSource::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    const int index = int(m_accountSqlIds.indexOf(id));
    if (index == -1)
        return;
    if (updateType == CentralInformationManager::Removed) {
        m_accountSqlIds.removeAt(index);
        emit sourceIdsChanged();
    } else if (updateType == CentralInformationManager::Updated) {
        emit sourceNameChanged(index);
        emit sourceStateChanged(index);
    }
}

#include "moc_WidgetAccountDataSource.cpp"
