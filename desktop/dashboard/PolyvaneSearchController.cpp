/*
 * Runs two searches side by side, each with a Searcher on its own thread: the quick one feeds the
 * popup under the search field while the user types, the full one feeds the four result models.
 * Changes of text or chips go through quickSearch, a timer and runQuickSearch; Return, the popup's
 * signals and the server or category filters lead to updateSearch. Both searches clear their
 * searcher, set types, accounts and text, and only then emit the signal that starts it.
 * attachSearchField has to come before any use of the field, since it stores the field and creates
 * the popup.
 */
#include "desktop/dashboard/PolyvaneSearchController.h"

#include "desktop/api/SplunkAnalyticsTrackingData.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/MultiServerPGDObjectsSearchResultModel.h"
#include "desktop/dashboard/MultiServerSensorsSearchResultModel.h"
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/SearchCategoryModel.h"
#include "desktop/dashboard/SearchServersModel.h"
#include "desktop/dashboard/SearchServersModelFilter.h"
#include "desktop/model/Searcher.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>

namespace {

constexpr int minimumQuickSearchLength = 3;
const QString easterEggActiveKey = QStringLiteral("searchEasterEggActive");
const QString easterEggLargeImageKey = QStringLiteral("searchEasterEggLargeImage");

// Active until the setting is first written, as a missing key reads as true.
bool easterEggActive()
{
    return AppSettings().value(easterEggActiveKey, true).toBool();
}
const BaseRequest::ObjectTypes allCategories = BaseRequest::ObjectType::Probe | BaseRequest::ObjectType::Group
    | BaseRequest::ObjectType::Device | BaseRequest::ObjectType::Sensor;

} // namespace

// The animal pictures and sounds live in the static desktop library; nothing else keeps their initialiser.
static void initEasterEggResources()
{
    // The static runs the initialiser once, however many controllers are built. Q_INIT_RESOURCE
    // declares an external function and must therefore stand outside any namespace, so this
    // function cannot move into the unnamed one above.
    static const bool registered = [] {
        Q_INIT_RESOURCE(easter_eggs);
        return true;
    }();
    Q_UNUSED(registered)
}

void SearchQuery::reset()
{
    term.clear();
    categories = allCategories;
}

// The audio output is created as a child of the player, so the class must declare m_player before
// m_audioOutput: members are initialised in the order of their declaration.
PolyvaneSearchController::PolyvaneSearchController(QObject *parent)
    : QObject(parent)
    , m_searchThread(new QThread(this))
    , m_quickSearchThread(new QThread(this))
    , m_serversModel(new SearchServersModel(this))
    , m_categoryModel(new SearchCategoryModel(this))
    , m_probesModel(new MultiServerPGDObjectsSearchResultModel(this))
    , m_groupsModel(new MultiServerPGDObjectsSearchResultModel(this))
    , m_devicesModel(new MultiServerPGDObjectsSearchResultModel(this))
    , m_sensorsModel(new MultiServerSensorsSearchResultModel(this))
    , m_filteredServersModel(new SearchServersModelFilter(this))
    , m_quickSearchTimer(new QTimer(this))
    , m_player(new QMediaPlayer(this))
    , m_audioOutput(new QAudioOutput(m_player))
{
    m_searchThread->setObjectName(QStringLiteral("PolyvaneSearch"));
    m_quickSearchThread->setObjectName(QStringLiteral("PolyvaneQuickSearch"));
    m_searched.reset();
    m_serversModel->setReverseNullSelection(true);
    m_filteredServersModel->setDynamicSortFilter(true);
    m_filteredServersModel->setSourceModel(m_serversModel);
    // Each data point is one bit of the category flags: startFullSearch tests a query's flags
    // against them, and updateSearch turns the selected ones back into flags.
    m_categoryModel->setDataPoints({ 1, 2, 4, 8 });
    m_categoryModel->setReverseNullSelection(true);

    // The thread runs from here on, but no search is asked for until startSearchInThread is
    // emitted, so the connections below are in place before the first results.
    m_searcher = startSearcher(m_searchThread, &PolyvaneSearchController::startSearchInThread);
    connect(m_searcher, &Search::Searcher::resultsCleared, this, &PolyvaneSearchController::clearResults);
    connect(m_searcher, &Search::Searcher::receivedNewProbeResults, m_probesModel,
        &MultiServerPGDObjectsSearchResultModel::appendResults);
    connect(m_searcher, &Search::Searcher::receivedNewGroupResults, m_groupsModel,
        &MultiServerPGDObjectsSearchResultModel::appendResults);
    connect(m_searcher, &Search::Searcher::receivedNewDeviceResults, m_devicesModel,
        &MultiServerPGDObjectsSearchResultModel::appendResults);
    connect(m_searcher, &Search::Searcher::receivedNewSensorResults, m_sensorsModel,
        &MultiServerSensorsSearchResultModel::appendResults);
    for (MultiServerSearchResultModel *model : std::initializer_list<MultiServerSearchResultModel *> {
             m_probesModel, m_groupsModel, m_devicesModel, m_sensorsModel }) {
        connect(
            model, &MultiServerSearchResultModel::objectActivated, this, &PolyvaneSearchController::onObjectActivated);
    }
    m_quickSearcher = startSearcher(m_quickSearchThread, &PolyvaneSearchController::startQuickSearchInThread);

    // Every start() of a running timer begins the delay anew, so typing "cats" quickly leads to
    // one quick search for "cats", not to one for "cat" as well.
    m_quickSearchTimer->setSingleShot(true);
    m_quickSearchTimer->setInterval(quickSearchDelayMs);
    connect(m_quickSearchTimer, &QTimer::timeout, this, &PolyvaneSearchController::runQuickSearch);

    buildEasterEggs();
    initSoundDevice();
    m_audioOutput->setVolume(1.0f);
    // Queued, so that the device is switched from the event loop and not in the middle of the
    // notification.
    connect(&m_mediaDevices, &QMediaDevices::audioOutputsChanged, this, &PolyvaneSearchController::initSoundDevice,
        Qt::QueuedConnection);
}

// Fills the table that playEasterEggSound looks up, keyed by the lower-case word. The picture
// paths are fixed with the colour mode found now: in dark mode "cat" gets dark/cat_small.png and
// dark/cat_large.png below the folder, while cat_sound.mp3 is the same for both modes.
void PolyvaneSearchController::buildEasterEggs()
{
    // Read once: switching the setting off takes effect at the next start.
    if (!easterEggActive())
        return;
    initEasterEggResources();
    const QString theme
        = VraxDesktopApplication::instance()->darkModeActive() ? QStringLiteral("dark") : QStringLiteral("light");
    const QString folder = QStringLiteral("qrc:/easter_eggs/easter_eggs/search_animals/");
    for (const char *word : { "cat", "dog", "cow", "frog", "monkey" }) {
        const QString animal = QLatin1String(word);
        m_easterEggs.insert(animal,
            { folder + QStringLiteral("%1/%2_small.png").arg(theme, animal),
                folder + QStringLiteral("%1/%2_large.png").arg(theme, animal),
                folder + QStringLiteral("%1_sound.mp3").arg(animal) });
    }
}

// Called at construction and again whenever the audio outputs change. Without an output the player
// is detached; once one appears, the same m_audioOutput is pointed at the default device and
// attached again.
void PolyvaneSearchController::initSoundDevice()
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        qDebug() << "PolyvaneSearchController::initSoundDevice called with 0 audio outputs available - will not "
                    "play sounds";
        m_player->setAudioOutput(nullptr);
        return;
    }
    m_audioOutput->setDevice(QMediaDevices::defaultAudioOutput());
    m_player->setAudioOutput(m_audioOutput);
}

void PolyvaneSearchController::playEasterEggSound()
{
    // The setting is read again here, so switching it off silences the sounds even though the
    // table stays filled.
    if (!easterEggActive() || !m_player || QMediaDevices::audioOutputs().isEmpty())
        return;
    // The whole text has to match, apart from case: "Cat" plays a sound, "cats" does not. With an
    // empty table no word is found.
    const auto egg = m_easterEggs.constFind(m_searchField->text().toLower());
    if (egg == m_easterEggs.cend())
        return;
    m_player->setSource(QUrl(egg->sound));
    m_player->play();
}

bool PolyvaneSearchController::easterEggLargeImageVisible() const
{
    return AppSettings().value(easterEggLargeImageKey, true).toBool();
}

void PolyvaneSearchController::setEasterEggLargeImageVisible(bool visible)
{
    AppSettings().setValue(easterEggLargeImageKey, visible);
    emit easterEggLargeImageVisibleChanged();
}

// Creates a searcher that lives in the given thread and starts its work there when the given
// signal of this controller is emitted. The caller keeps the pointer and hands it to stopSearcher
// in the end.
Search::Searcher *PolyvaneSearchController::startSearcher(QThread *thread, void (PolyvaneSearchController::*start)(int))
{
    // Has no parent, because Qt refuses to move an object with a parent to another thread.
    auto *searcher = new Search::Searcher;
    searcher->setKeepResults(false);
    searcher->setShortColumns(true);
    searcher->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    connect(this, start, searcher, &Search::Searcher::startSearch);
    // Queued, so init runs in the searcher's thread and not in the caller's. As it is posted
    // before any start signal can be emitted, it also runs ahead of the first startSearch.
    QMetaObject::invokeMethod(
        searcher, [searcher] { searcher->init(); }, Qt::QueuedConnection);
    return searcher;
}

// The searchers are stopped first, while the models and the popup they report to still exist. A
// popup that has been given a parent is left for that parent to delete.
PolyvaneSearchController::~PolyvaneSearchController()
{
    stopSearcher(m_searcher, m_searchThread);
    stopSearcher(m_quickSearcher, m_quickSearchThread);
    if (m_popup && !m_popup->parent())
        delete m_popup;
}

void PolyvaneSearchController::stopSearcher(Search::Searcher *searcher, QThread *thread)
{
    searcher->clearSearchResult();
    // Posted before the thread is stopped: the deletion runs in the searcher's own thread, at the
    // latest when that thread finishes. Posted after the end, it would never be carried out.
    searcher->deleteLater();
    // A thread held up by a reply must not hold up the window's closing: it is left to end and delete itself.
    if (!stopThread(thread, threadStopTimeoutMs)) {
        // The thread is a child of this controller and would be destroyed with it, and Qt aborts
        // the program when a QThread is destroyed while still running.
        thread->setParent(nullptr);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
}

void PolyvaneSearchController::attachSearchField(SearchLineEdit *field)
{
    m_searchField = field;
    if (!m_popup) {
        m_popup = new PolyvaneQuickSearchResultsPopup(field);
        connect(m_popup, &PolyvaneQuickSearchResultsPopup::loadLastFiveSearches, this,
            &PolyvaneSearchController::loadLastSearches);
    }
    // The order matters for an empty field: the last searches are first shown, then
    // loadLastSearches fills them and hides them again if the history is empty. With text in the
    // field loadLastSearches returns at once and the list stays hidden.
    connect(field, &QLineEdit::textChanged, this, [this] {
        const bool empty = m_searchField->text().isEmpty();
        m_popup->setChipsVisible(empty);
        m_popup->setLastSearchesVisible(empty);
        loadLastSearches();
        quickSearch();
        playEasterEggSound();
    });
    // The chips are checked from the field's filters, which are the one place where the chosen
    // categories are held; fieldCategories reads them there too.
    connect(field, &SearchLineEdit::filtersChanged, this, [this] {
        m_popup->setCheckedChips(m_searchField->filterValues());
        quickSearch();
    });
    connect(m_popup, &PolyvaneQuickSearchResultsPopup::chipFilterClicked, this,
        &PolyvaneSearchController::chipFilterClicked);
    connect(m_popup, &PolyvaneQuickSearchResultsPopup::objectActivated, this, [this](const VraxObject &object) {
        leaveField();
        SplunkAnalyticsTrackingData::incValue(SplunkAnalyticsTrackingData::PolyvaneQuickSearchResultClicked);
        onObjectActivated(object);
    });
    connect(m_popup, &PolyvaneQuickSearchResultsPopup::onShowAll, this, &PolyvaneSearchController::showAll);
    connect(
        m_popup, &PolyvaneQuickSearchResultsPopup::retriggerSearch, this, &PolyvaneSearchController::retriggerSearch);
    connect(
        m_quickSearcher, &Search::Searcher::resultsCleared, m_popup, &PolyvaneQuickSearchResultsPopup::clearResults);
    connect(m_quickSearcher, &Search::Searcher::runningChanged, m_popup,
        &PolyvaneQuickSearchResultsPopup::setSearchRunning);
    forwardQuickResults(&Search::Searcher::receivedNewProbeResults, &PolyvaneQuickSearchResultsPopup::addProbeResults);
    forwardQuickResults(&Search::Searcher::receivedNewGroupResults, &PolyvaneQuickSearchResultsPopup::addGroupResults);
    forwardQuickResults(
        &Search::Searcher::receivedNewDeviceResults, &PolyvaneQuickSearchResultsPopup::addDeviceResults);
    forwardQuickResults(
        &Search::Searcher::receivedNewSensorResults, &PolyvaneQuickSearchResultsPopup::addSensorResults);
    // Return is passed on as the popup's own signal, so it reaches showAll by the connection made
    // above and needs no path of its own.
    connect(field, &QLineEdit::returnPressed, m_popup, &PolyvaneQuickSearchResultsPopup::onShowAll);
    // Lets eventFilter see the key presses that reach the field's parent.
    if (field->parentWidget())
        field->parentWidget()->installEventFilter(this);
}

template<typename Record>
void PolyvaneSearchController::forwardQuickResults(void (Search::Searcher::*received)(const QList<Record> &),
    void (PolyvaneQuickSearchResultsPopup::*add)(const QList<Record> &, int))
{
    // Runs on the quick searcher's thread. The popup shows the first few results of a kind and counts the rest:
    // only those few travel to the GUI thread, which would otherwise free batches of thousands it never shows.
    const QPointer<PolyvaneQuickSearchResultsPopup> popup = m_popup;
    // The searcher is also the context object, which keeps this lambda on its thread. Of a batch
    // of 5000 probes, 10 are copied and sent on with the total 5000; a batch of 4 goes whole. The
    // limit is the one for a checked chip, the larger of the two, so the popup has enough when a
    // chip is checked later.
    connect(m_quickSearcher, received, m_quickSearcher, [popup, add](const QList<Record> &records) {
        const QList<Record> shown = records.mid(0, PolyvaneQuickSearchResultsPopup::itemsWithChip);
        const int total = int(records.size());
        // Addressed to the application object, which outlives the popup. The popup is tested and
        // used within one call on the GUI thread, where it is also deleted, so it cannot vanish
        // between the two.
        QMetaObject::invokeMethod(
            qApp,
            [popup, add, shown, total] {
                if (popup)
                    (popup.data()->*add)(shown, total);
            },
            Qt::QueuedConnection);
    });
}

// Returns no flags when no filter is set. runQuickSearch replaces that by all categories, while
// showAll passes it on and stores it in the history as 0.
BaseRequest::ObjectTypes PolyvaneSearchController::fieldCategories() const
{
    BaseRequest::ObjectTypes categories;
    for (const QVariant &value : m_searchField->filterValues())
        categories |= BaseRequest::ObjectTypes::fromInt(value.toInt());
    return categories;
}

// Clearing comes before the length test, so shortening "cat" to "ca" also ends the search for
// "cat". The new search only starts when the timer expires.
void PolyvaneSearchController::quickSearch()
{
    if (!m_popup)
        return;
    // Ends the previous quick search at once: its answers on the way are dropped, and the popup empties.
    m_quickSearcher->clearSearchResult();
    if (m_searchField->text().size() < minimumQuickSearchLength) {
        m_quickSearchTimer->stop();
        m_popup->setResultsVisible(false);
        return;
    }
    m_quickSearchTimer->start();
}

void PolyvaneSearchController::runQuickSearch()
{
    // Tested again, since the field may have changed or gone between the start of the timer and
    // its end.
    if (!m_popup || !m_searchField || m_searchField->text().size() < minimumQuickSearchLength)
        return;
    const BaseRequest::ObjectTypes chosen = fieldCategories();
    QList<int> sqlIds;
    const QList<Account *> accounts = CentralInformationManager::instance()->accounts();
    for (const Account *account : accounts)
        sqlIds << account->sqlId();
    m_quickSearcher->setObjectTypes(chosen ? chosen : allCategories);
    m_quickSearcher->setAccounts(sqlIds);
    m_quickSearcher->setQueryText(m_searchField->text());
    // Has to follow the setters: the searcher's thread may take up the start as soon as it is
    // emitted.
    emit startQuickSearchInThread(maxResults);
    m_popup->setResultsVisible(true);
}

// Setting the filters replaces the whole list, so checking a second chip drops the first, and
// unchecking one leaves none.
void PolyvaneSearchController::chipFilterClicked(const QString &text, const QVariant &data, bool checked)
{
    if (checked)
        m_searchField->setFilters({ { text, data } });
    else
        m_searchField->setFilters({});
}

void PolyvaneSearchController::leaveField()
{
    m_popup->hide();
    m_searchField->clearFocus();
}

void PolyvaneSearchController::showAll()
{
    const QString text = m_searchField->text();
    // A text long enough for a quick search that shows no results starts no full search. A shorter
    // one such as "ca" had no quick search, so its lack of results says nothing and it goes
    // through.
    if (text.isEmpty() || (!m_popup->hasVisibleResults() && text.size() >= minimumQuickSearchLength))
        return;
    const SearchQuery query { text, fieldCategories() };
    saveSearchToHistory(text, int(query.categories));
    leaveField();
    SplunkAnalyticsTrackingData::incValue(SplunkAnalyticsTrackingData::PolyvaneFullSearchButtonClicked);
    startFullSearch(query);
}

// Takes term and categories from the history entry and leaves the field's text alone, so no quick
// search is set off.
void PolyvaneSearchController::retriggerSearch(const QString &term, int filter)
{
    saveSearchToHistory(term, filter);
    m_popup->hide();
    startFullSearch({ term, BaseRequest::ObjectTypes::fromInt(filter) });
}

void PolyvaneSearchController::saveSearchToHistory(const QString &term, int filter)
{
    if (term.isEmpty())
        return;
    VraxDesktopDatabase database;
    database.savePolyvaneSearchTerm(term, filter);
}

void PolyvaneSearchController::loadLastSearches()
{
    // The popup can ask for the last searches through its signal at any time, also while the field
    // holds text.
    if (!m_popup || !m_searchField || !m_searchField->text().isEmpty())
        return;
    VraxDesktopDatabase database;
    const QList<QPair<QString, int>> searches = database.polyvaneSearchLastItems();
    m_popup->setLastSearches(searches);
    m_popup->setLastSearchesVisible(!searches.isEmpty());
}

void PolyvaneSearchController::startFullSearch(const SearchQuery &query)
{
    m_searched = query;
    emit searchedStringChanged();
    if (easterEggActive())
        emit easterEggImagePathChanged();
    // The query's flags become the selection of the category model, from which updateSearch reads
    // them back. Flags of 5 select 1 and 4 and deselect 2 and 8.
    for (const QVariant &category : m_categoryModel->dataPoints())
        m_categoryModel->setDataPointAsSelected(category, query.categories & category.toInt());
    m_categoryModel->saveState();
    emit categoriesSelectionChanged();
    // A server selection made for the previous search does not carry over to the new one.
    m_serversModel->setAllDataPointsAsDeselected();
    // Listeners hear of the change to an active search once; a further search replaces the results
    // without the signal, until resetSearch clears the flag.
    if (!m_searchActive) {
        m_searchActive = true;
        emit searchActivated();
    }
    updateSearch();
}

// Runs the current full search again with the filters as they now stand, for a new query as well
// as for a changed filter.
void PolyvaneSearchController::updateSearch()
{
    BaseRequest::ObjectTypes types;
    for (const int category : m_categoryModel->selectedCategoryTypes())
        types |= BaseRequest::ObjectTypes::fromInt(category);
    // The servers are refreshed before selectedServerIds is read below, so that the search goes by
    // the current list; the sorted and filtered view is then evaluated anew.
    m_serversModel->refreshServers();
    m_filteredServersModel->invalidate();
    m_searcher->clearSearchResult();
    m_searcher->setObjectTypes(types);
    m_searcher->setAccounts(m_serversModel->selectedServerIds());
    // The term comes from the stored query, not from the field, whose text may have been edited
    // since the search began.
    m_searcher->setQueryText(m_searched.term);
    emit startSearchInThread(maxResults);
}

void PolyvaneSearchController::categoriesFilterChanged()
{
    emit categoriesSelectionChanged();
    updateSearch();
}

void PolyvaneSearchController::serversFilterChanged()
{
    updateSearch();
}

void PolyvaneSearchController::exitSearch()
{
    resetSearch();
    emit searchClosed();
}

// Ends the full search without telling anyone that it closed: exitSearch adds searchClosed,
// onObjectActivated emits jumpTo instead. Listeners have to treat both as the end of the search.
void PolyvaneSearchController::resetSearch()
{
    m_searchActive = false;
    m_searched.reset();
    m_searcher->clearSearchResult();
}

// Reached through the full searcher's resultsCleared signal, so each clearSearchResult that emits
// it empties all four models together.
void PolyvaneSearchController::clearResults()
{
    m_probesModel->clearResults();
    m_groupsModel->clearResults();
    m_devicesModel->clearResults();
    m_sensorsModel->clearResults();
}

void PolyvaneSearchController::onObjectActivated(const VraxObject &object)
{
    resetSearch();
    emit jumpTo(object);
}

// Goes by the same selection that updateSearch searches with, so the answer may change with each
// categoriesSelectionChanged.
bool PolyvaneSearchController::isFilteredOut(BaseRequest::ObjectType type) const
{
    return !m_categoryModel->selectedCategoryTypes().contains(int(type));
}

PolyvaneQuickSearchResultsPopup *PolyvaneSearchController::popup() const
{
    return m_popup;
}

QAbstractItemModel *PolyvaneSearchController::serversModel() const
{
    return m_serversModel;
}

QAbstractItemModel *PolyvaneSearchController::filteredServersModel() const
{
    return m_filteredServersModel;
}

QAbstractItemModel *PolyvaneSearchController::categoryModel() const
{
    return m_categoryModel;
}

QAbstractItemModel *PolyvaneSearchController::probesModel() const
{
    return m_probesModel;
}

QAbstractItemModel *PolyvaneSearchController::groupsModel() const
{
    return m_groupsModel;
}

QAbstractItemModel *PolyvaneSearchController::devicesModel() const
{
    return m_devicesModel;
}

QAbstractItemModel *PolyvaneSearchController::sensorsModel() const
{
    return m_sensorsModel;
}

// A line edit ignores Escape, so the key press travels on to its parent, where it is caught here.
// The event is not consumed: the base class returns false and the parent still handles the key.
bool PolyvaneSearchController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_searchField && watched == m_searchField->parentWidget() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_searchField->clearFocus();
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_PolyvaneSearchController.cpp"
