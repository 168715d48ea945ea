/*
 * Lists the server accounts as tickable entries keyed by their sqlId and words the selection.
 * refreshServers() copies ids and names from CentralInformationManager, while the status is looked
 * up live in data().
 */
#include "desktop/dashboard/SearchServersModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

SearchServersModel::SearchServersModel(QObject *parent)
    : AbstractMultiSelectComboBoxModel(parent)
{
    refreshServers();
}

QVariant SearchServersModel::data(const QModelIndex &index, int role) const
{
    if (role != StatusRole)
        return AbstractMultiSelectComboBoxModel::data(index, role);
    // The list is flat, so an index with a parent is refused; the check precedes entries().at(),
    // which needs a row in range. A server whose account is gone reports false.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Account *account = CentralInformationManager::instance()->account(entries().at(index.row()).first.toInt());
    return account && account->isValid();
}

QHash<int, QByteArray> SearchServersModel::roleNames() const
{
    QHash<int, QByteArray> names = AbstractMultiSelectComboBoxModel::roleNames();
    names.insert(StatusRole, "status");
    return names;
}

void SearchServersModel::refreshServers()
{
    m_serverNames.clear();
    QVariantList ids;
    const QList<Account *> accounts = CentralInformationManager::instance()->accounts();
    for (const Account *account : accounts) {
        if (!account)
            continue;
        // Names are stored before setDataPoints() hands over the ids, so dataName() knows each new
        // entry.
        ids << account->sqlId();
        m_serverNames.insert(account->sqlId(), account->displayName());
    }
    // The ticks as they are, not what none ticked stands for.
    QVariantList ticked;
    for (const auto &entry : entries()) {
        if (entry.second)
            ticked << entry.first;
    }
    // The ticks were gathered above because the entries are replaced here.
    setDataPoints(ids);
    setSelectedDataPoints(ticked);
}

QList<int> SearchServersModel::selectedServerIds() const
{
    QList<int> ids;
    for (const QVariant &dataPoint : selectedDataPoints())
        ids << dataPoint.toInt();
    return ids;
}

// With A and C ticked out of A, B and C the result is "A, C". Ticked entries whose names are all
// empty also give the placeholder, as the text stays empty.
QString SearchServersModel::joinSelected(
    const Entries &entries, const std::function<QString(const QVariant &)> &nameOf, const QString &placeholder)
{
    QString text;
    for (const auto &entry : entries) {
        if (!entry.second)
            continue;
        if (!text.isEmpty())
            text += QLatin1String(", ");
        text += nameOf(entry.first);
    }
    return text.isEmpty() ? placeholder : text;
}

QString SearchServersModel::dataName(const QVariant &dataPoint) const
{
    return m_serverNames.value(dataPoint.toInt());
}

QString SearchServersModel::buildSelectedDisplayString(const Entries &entries) const
{
    return joinSelected(
        entries, [this](const QVariant &dataPoint) { return dataName(dataPoint); }, tr("Filter by Server"));
}

#include "moc_SearchServersModel.cpp"
