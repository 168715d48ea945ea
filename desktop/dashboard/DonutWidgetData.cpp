/*
 * Serves a donut tile from two helpers: the data source supplies ids, names, states and summed
 * counters, and the toggle model holds which states are switched on. Changes in the source reach
 * the private slots, which read the source again and emit this class's own signals with the new
 * values. Toggle changes are mirrored in m_visibility, from which both the visible states and the
 * saved flags are made. Both constructors end in setUp, and the getters rely on the helpers it
 * creates.
 */
#include "desktop/dashboard/DonutWidgetData.h"

#include "desktop/charts/DonutContent.h"
#include "desktop/dashboard/CombinedWidgetDataSource.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/StatusToggleListModel.h"
#include "desktop/dashboard/WidgetSettingsKeys.h"
#include "desktop/storage/GlobalConstants.h"

namespace {
// The reverse of visibleContent(): unpacks the saved flags into raw statuses, in the order of
// donutStatusOrder.
QList<int> enabledStatusesOf(int content)
{
    QList<int> statuses;
    const DonutContent flags { DonutContent::RawStatusFlags(content) };
    for (int rawStatus : donutStatusOrder) {
        if (flags.testFlag(DonutContent::flagForRawStatus(rawStatus)))
            statuses.append(rawStatus);
    }
    return statuses;
}
} // namespace

DonutWidgetData::DonutWidgetData(const QVariantMap &settings)
    : StatusCountWidgetData(settings)
{
    // A missing content entry reads as 0, which has no state's flag set.
    setUp(sortedIdsFromMap(settings.value(WidgetSettingsKeys::sets)),
        sortedIdsFromMap(settings.value(WidgetSettingsKeys::accounts)),
        enabledStatusesOf(settings.value(WidgetSettingsKeys::content).toInt()));
}

DonutWidgetData::DonutWidgetData(
    const QString &title, const QVariant &sets, const QVariant &accounts, const QList<int> &enabledStatuses)
    : StatusCountWidgetData(int(PolyvaneGlobals::WidgetType::Donut), title)
{
    setUp(sqlIdsFromVariant(sets), sqlIdsFromVariant(accounts), enabledStatuses);
}

void DonutWidgetData::setUp(const QList<int> &sets, const QList<int> &accounts, const QList<int> &enabledStatuses)
{
    // Both helpers get this object as parent and are deleted with it.
    m_source = new CombinedWidgetDataSource(sets, accounts, this);
    connect(m_source, &CombinedWidgetDataSource::sourceNamesChanged, this, &DonutWidgetData::sendSourceNamesChanged);
    connect(m_source, &CombinedWidgetDataSource::sourceStatesChanged, this, &DonutWidgetData::sendSourceStatesChanged);
    connect(m_source, &CombinedWidgetDataSource::statusTotalsChanged, this, &DonutWidgetData::sendStatusCountsChanged);
    connect(
        m_source, &CombinedWidgetDataSource::idsForAccountsChanged, this, &DonutWidgetData::sendIdsForAccountsChanged);
    connect(m_source, &CombinedWidgetDataSource::idsForSetsChanged, this, &DonutWidgetData::sendIdsForSetsChanged);
    m_toggles = new StatusToggleListModel(enabledStatuses, this);
    connect(m_toggles, &QAbstractItemModel::dataChanged, this, &DonutWidgetData::toggleDataChanged);
    // The model needs the first totals now, because sendStatusCountsChanged later takes the
    // model's counters as the previous ones.
    m_toggles->setStatusCounts(m_source->statusTotals());
    // Copies the model's starting toggles, so that toggleDataChanged can tell a real change from a
    // repeated notice.
    for (int row = 0; row < m_toggles->rowCount(); ++row) {
        const QModelIndex index = m_toggles->index(row);
        m_visibility.insert(Vrax::RawStatus(index.data(StatusToggleListModel::StatusValueRole).toInt()),
            index.data(StatusToggleListModel::ToggledOnRole).toBool());
    }
}

QVariantMap DonutWidgetData::toSettingsMap() const
{
    QVariantMap map = statusCountSettingsMap();
    // The settings constructor reads the toggles back from this same key.
    map.insert(WidgetSettingsKeys::content, visibleContent());
    return map;
}

int DonutWidgetData::visibleContent() const
{
    DonutContent content;
    for (auto it = m_visibility.cbegin(); it != m_visibility.cend(); ++it) {
        // A state without a flag of its own cannot be saved and is left out of the result.
        const DonutContent::RawStatusFlag flag = DonutContent::flagForRawStatus(it.key());
        if (it.value() && flag != DonutContent::INVALID)
            content.setFlag(flag);
    }
    return content.toInt();
}

QVariant DonutWidgetData::idsForAccounts() const
{
    return m_source->idsForAccounts();
}

QVariant DonutWidgetData::idsForSets() const
{
    return m_source->idsForSets();
}

QStringList DonutWidgetData::sourceNames() const
{
    return m_source->sourceNames();
}

QVariant DonutWidgetData::sourceStates() const
{
    return toVariantList(m_source->sourceStates());
}

QList<int> DonutWidgetData::setSqlIds() const
{
    return m_source->setSqlIds();
}

QList<int> DonutWidgetData::accountSqlIds() const
{
    return m_source->accountSqlIds();
}

QAbstractItemModel *DonutWidgetData::statusToggleListModel() const
{
    return m_toggles;
}

QVariant DonutWidgetData::visibleStatuses() const
{
    QVariantList statuses;
    // A QMap iterates by ascending key, which gives the list its order. statusCounts() follows
    // donutStatusOrder instead, so the two lists must not be matched by position.
    for (auto it = m_visibility.cbegin(); it != m_visibility.cend(); ++it) {
        if (it.value())
            statuses.append(QVariant::fromValue(it.key()));
    }
    return statuses;
}

QVariant DonutWidgetData::statusCounts() const
{
    return m_source->statusTotals().counts(donutStatusOrder);
}

void DonutWidgetData::sendSourceNamesChanged()
{
    emit sourceNamesChanged(sourceNames());
}

void DonutWidgetData::sendSourceStatesChanged()
{
    emit sourceStatesChanged(sourceStates());
}

void DonutWidgetData::sendStatusCountsChanged()
{
    // The model still holds the previous counters, so they have to be read before it gets the new
    // ones. A state going from 0 to 2 sensors leads to both signals below, one going from 2 to 5
    // to statusCountsChanged alone.
    const QVariantList before = m_toggles->statusCounts().counts(donutStatusOrder);
    const QVariantList after = m_source->statusTotals().counts(donutStatusOrder);
    m_toggles->setStatusCounts(m_source->statusTotals());
    emit statusCountsChanged(after);
    for (int i = 0; i < before.size(); ++i) {
        // A state that gains its first sensor or loses its last changes what the ring can show.
        if ((before.at(i).toInt() > 0) != (after.at(i).toInt() > 0)) {
            // One notice covers all states, since it carries no value and the receiver reads the
            // whole list again.
            emit visibleStatusesChanged();
            return;
        }
    }
}

// Names, states and totals depend on the chosen ids, so they are sent again too, after the ids
// themselves.
void DonutWidgetData::sendIdsForAccountsChanged()
{
    emit sqlIdsForAccountsChanged(idsForAccounts());
    sendSourceNamesChanged();
    sendSourceStatesChanged();
    sendStatusCountsChanged();
}

void DonutWidgetData::sendIdsForSetsChanged()
{
    emit sqlIdsForSetsChanged(idsForSets());
    sendSourceNamesChanged();
    sendSourceStatesChanged();
    sendStatusCountsChanged();
}

// Takes a switched toggle over into m_visibility. Only the top-left row is read, so toggles have
// to be reported row by row. An empty role list means in Qt that any role may have changed, so it
// passes the first check.
void DonutWidgetData::toggleDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    Q_UNUSED(bottomRight)
    if (!roles.isEmpty() && !roles.contains(StatusToggleListModel::ToggledOnRole))
        return;
    const bool on = topLeft.data(StatusToggleListModel::ToggledOnRole).toBool();
    const auto status = Vrax::RawStatus(topLeft.data(StatusToggleListModel::StatusValueRole).toInt());
    // A state without an entry counts as hidden. A notice that repeats the known value ends here
    // and causes no signal.
    if (m_visibility.value(status, false) == on)
        return;
    m_visibility.insert(status, on);
    emit visibleStatusesChanged();
}

#include "moc_DonutWidgetData.cpp"
