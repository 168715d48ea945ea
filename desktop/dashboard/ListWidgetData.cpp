/*
 * Joins the answers of a set source and an account source into single lists, sets first, and
 * passes their changes on as the tile's own signals. The list model reads the same two sources
 * directly, so the rows do not travel through this class. The getters address the sources by
 * index, so their order in m_sources must not change.
 */
#include "desktop/dashboard/ListWidgetData.h"

#include "desktop/dashboard/ListWidgetSourceListModel.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/WidgetAccountDataSource.h"
#include "desktop/dashboard/WidgetSetDataSource.h"
#include "desktop/dashboard/WidgetSettingsKeys.h"

ListWidgetData::ListWidgetData(const QVariantMap &settings)
    : StatusCountWidgetData(settings)
{
    setUp(sortedIdsFromMap(settings.value(WidgetSettingsKeys::sets)),
        sortedIdsFromMap(settings.value(WidgetSettingsKeys::accounts)));
}

ListWidgetData::ListWidgetData(const QString &title, const QVariant &sets, const QVariant &accounts)
    : StatusCountWidgetData(int(PolyvaneGlobals::WidgetType::List), title)
{
    setUp(sqlIdsFromVariant(sets), sqlIdsFromVariant(accounts));
}

ListWidgetData::~ListWidgetData()
{
    // The model goes first: it reads the sources.
    delete m_listModel;
    // Deleting a child also takes it off its parent's list, so the QObject destructor does not
    // delete it a second time.
    qDeleteAll(m_sources);
}

void ListWidgetData::setUp(const QList<int> &sets, const QList<int> &accounts)
{
    // Sets land at index 0 and accounts at 1, as the getters expect. The model comes last, because
    // its constructor already counts the rows of both sources.
    addSource(new WidgetSetDataSource(sets, this));
    addSource(new WidgetAccountDataSource(accounts, this));
    m_listModel = new ListWidgetSourceListModel(m_sources, this);
}

void ListWidgetData::addSource(WidgetDataSource *source)
{
    connect(source, &WidgetDataSource::sourceNameChanged, this, &ListWidgetData::sendSourceNamesChanged);
    connect(source, &WidgetDataSource::sourceStateChanged, this, &ListWidgetData::sendSourceStatesChanged);
    connect(source, &WidgetDataSource::sourceIdsChanged, this, &ListWidgetData::sendSourceIdsChanged);
    m_sources.append(source);
}

QVariantMap ListWidgetData::toSettingsMap() const
{
    return statusCountSettingsMap();
}

QVariant ListWidgetData::idsForAccounts() const
{
    return m_sources.at(1)->sourceIds();
}

QVariant ListWidgetData::idsForSets() const
{
    return m_sources.at(0)->sourceIds();
}

QStringList ListWidgetData::sourceNames() const
{
    // With 2 sets and 3 accounts, the first account stands at position 2, here as in
    // sourceStates().
    return m_sources.at(0)->sourceNames() + m_sources.at(1)->sourceNames();
}

QVariant ListWidgetData::sourceStates() const
{
    return toVariantList(m_sources.at(0)->sourceStates() + m_sources.at(1)->sourceStates());
}

QList<int> ListWidgetData::setSqlIds() const
{
    return sqlIdsFromVariant(idsForSets());
}

QList<int> ListWidgetData::accountSqlIds() const
{
    return sqlIdsFromVariant(idsForAccounts());
}

QAbstractItemModel *ListWidgetData::listModel() const
{
    return m_listModel;
}

// The index counts inside one source and does not say which, so the whole joined list is sent
// instead.
void ListWidgetData::sendSourceNamesChanged(int changedIndex)
{
    Q_UNUSED(changedIndex)
    emit sourceNamesChanged(sourceNames());
}

void ListWidgetData::sendSourceStatesChanged(int changedIndex)
{
    Q_UNUSED(changedIndex)
    emit sourceStatesChanged(sourceStates());
}

// The notice does not tell which source changed, so both id lists go out, including the unchanged
// one.
void ListWidgetData::sendSourceIdsChanged()
{
    emit sqlIdsForSetsChanged(idsForSets());
    emit sqlIdsForAccountsChanged(idsForAccounts());
}

#include "moc_ListWidgetData.cpp"
