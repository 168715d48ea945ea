/*
 * Supplies a dialog page with a sensor search and a sorted table of its hits. The searcher covers
 * all known accounts and is given the new account list whenever the accounts change. Found sensors
 * are appended to a source table, which a sorting proxy presents to the view. Clearing follows the
 * searcher's resultsCleared signal, and filling follows its change of running state.
 */
#include "desktop/dashboard/SensorChannelWidgetTabElements.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dashboard/AddDialogSensorTableModel.h"
#include "desktop/dashboard/SortedTableModel.h"
#include "desktop/model/Searcher.h"

namespace {
// The current shared object, or null before the first instance() call and after that object's
// destruction.
SensorChannelWidgetTabElements *g_sensorChannelWidgetTabElements = nullptr;
} // namespace

SensorChannelWidgetTabElements::SensorChannelWidgetTabElements()
{
    m_searcher = new Search::Searcher(this);
    m_searcher->init(VraxClient::instance());
    // The table takes sensors alone, so the other object types are not asked for.
    m_searcher->setObjectTypes(BaseRequest::ObjectType::Sensor);
    // Every account from the start, not only after the first change of the accounts.
    m_searcher->setAccounts(CentralInformationManager::instance()->sqlIds());
    m_sensorTable = new AddDialogSensorTableModel(this);
    m_sortedTable = new SortedTableModel(this);
    // Rows are added to and cleared from the source table, and the proxy follows them; a row
    // number of the view must be mapped back before it is used on the source.
    m_sortedTable->setSourceModel(m_sensorTable);
    connect(m_searcher, &Search::Searcher::runningChanged, this, &SensorChannelWidgetTabElements::refreshSearchResults);
    connect(m_searcher, &Search::Searcher::resultsCleared, this, &SensorChannelWidgetTabElements::clearSearchResults);
    // Queued, so the account list is read from the event loop after the manager's signal has
    // returned, not in the middle of its change.
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &SensorChannelWidgetTabElements::updateAccount, Qt::QueuedConnection);
}

SensorChannelWidgetTabElements::~SensorChannelWidgetTabElements()
{
    // The constructor is public, so an object other than the shared one may be destroyed here; it
    // must leave the pointer alone.
    if (g_sensorChannelWidgetTabElements == this)
        g_sensorChannelWidgetTabElements = nullptr;
}

QObject *SensorChannelWidgetTabElements::instance(QQmlEngine *, QJSEngine *)
{
    if (!g_sensorChannelWidgetTabElements)
        g_sensorChannelWidgetTabElements = new SensorChannelWidgetTabElements;
    return g_sensorChannelWidgetTabElements;
}

QAbstractItemModel *SensorChannelWidgetTabElements::searchResultsModel() const
{
    return m_sortedTable;
}

QObject *SensorChannelWidgetTabElements::searcher() const
{
    return m_searcher;
}

void SensorChannelWidgetTabElements::refreshSearchResults()
{
    // A search starts with cleared results, so its rows come once, as it stops.
    for (const Sensor &sensor : m_searcher->sensorResults())
        m_sensorTable->appendSensor(sensor);
}

void SensorChannelWidgetTabElements::clearSearchResults()
{
    m_sensorTable->clear();
}

void SensorChannelWidgetTabElements::updateAccount(CentralInformationManager::UpdateType updateType, int id)
{
    // Whatever the change was, the complete id list is set again, which covers additions and
    // removals alike.
    Q_UNUSED(updateType)
    Q_UNUSED(id)
    m_searcher->setAccounts(CentralInformationManager::instance()->sqlIds());
}

#include "moc_SensorChannelWidgetTabElements.cpp"
