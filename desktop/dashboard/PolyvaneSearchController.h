/*
 * Sits between the search field, the QML search page and two background searchers, one for quick
 * and one for full searches. The page reads models, filter flags and picture paths as properties
 * and calls back through invokable methods, while the searchers are started by signals that carry
 * a result limit. The remembered query is shared state: the searched text and the picture paths
 * are read from it each time, so a change to it must be followed by the matching change signals,
 * or bound QML keeps the old values.
 */
#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/records/VraxObject.h"

#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>

class MultiServerPGDObjectsSearchResultModel;
class MultiServerSensorsSearchResultModel;
class PolyvaneQuickSearchResultsPopup;
class QAbstractItemModel;
class QAudioOutput;
class QMediaPlayer;
class QThread;
class QTimer;
class SearchCategoryModel;
class SearchLineEdit;
class SearchServersModel;
class SearchServersModelFilter;

namespace Search {
class Searcher;
}

// A searched text with the object kinds asked for; no kinds means all four.
struct SearchQuery
{
    QString term;
    BaseRequest::ObjectTypes categories;

    void reset();
};

// The picture and sound of one animal word.
struct EasterEgg
{
    QString smallImage;
    QString largeImage;
    QString sound;
};

// Turns what the user types into the Polyvane window's search field into searches across all servers: a quick
// search while typing, shown in a popup under the field, and a full search that fills the search page, with the
// history of full searches and the jump to a picked result. Each search runs on a searcher of its own thread.
class PolyvaneSearchController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString searchedString READ searchedString NOTIFY searchedStringChanged)
    Q_PROPERTY(QAbstractItemModel *serversModel READ serversModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *filteredServersModel READ filteredServersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *categoryModel READ categoryModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *probesModel READ probesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *groupsModel READ groupsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *devicesModel READ devicesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *sensorsModel READ sensorsModel CONSTANT)
    Q_PROPERTY(bool isProbesModelFilteredOut READ isProbesModelFilteredOut NOTIFY categoriesSelectionChanged)
    Q_PROPERTY(bool isGroupsModelFilteredOut READ isGroupsModelFilteredOut NOTIFY categoriesSelectionChanged)
    Q_PROPERTY(bool isDevicesModelFilteredOut READ isDevicesModelFilteredOut NOTIFY categoriesSelectionChanged)
    Q_PROPERTY(bool isSensorsModelFilteredOut READ isSensorsModelFilteredOut NOTIFY categoriesSelectionChanged)
    Q_PROPERTY(QString easterEggSmallImagePath READ easterEggSmallImagePath NOTIFY easterEggImagePathChanged)
    Q_PROPERTY(QString easterEggLargeImagePath READ easterEggLargeImagePath NOTIFY easterEggImagePathChanged)
    Q_PROPERTY(bool easterEggLargeImageVisible READ easterEggLargeImageVisible WRITE setEasterEggLargeImageVisible
            NOTIFY easterEggLargeImageVisibleChanged)

public:
    static constexpr int maxResults = 50000;
    // The quick search waits for a pause in the typing, so that every keystroke does not ask every server.
    static constexpr int quickSearchDelayMs = 200;
    static constexpr int threadStopTimeoutMs = 5000;

    explicit PolyvaneSearchController(QObject *parent = nullptr);
    ~PolyvaneSearchController() override;

    void attachSearchField(SearchLineEdit *field);
    // A flag of its own: whether the searched text is empty does not tell whether a search is
    // active.
    bool isSearchActive() const { return m_searchActive; }
    void startFullSearch(const SearchQuery &query);
    void resetSearch();
    PolyvaneQuickSearchResultsPopup *popup() const;

    // Invokable methods are resolved by name when the QML runs, so a renamed one still compiles
    // here and fails only in the QML that calls it.
    Q_INVOKABLE void exitSearch();
    Q_INVOKABLE void updateSearch();
    Q_INVOKABLE void categoriesFilterChanged();
    Q_INVOKABLE void serversFilterChanged();

    QString searchedString() const { return m_searched.term; }
    // The model properties are marked constant, so QML does not look for a replacement: each
    // getter has to return the same object for the controller's whole life, and new results must
    // go into that model.
    QAbstractItemModel *serversModel() const;
    QAbstractItemModel *filteredServersModel() const;
    QAbstractItemModel *categoryModel() const;
    QAbstractItemModel *probesModel() const;
    QAbstractItemModel *groupsModel() const;
    QAbstractItemModel *devicesModel() const;
    QAbstractItemModel *sensorsModel() const;
    // These flags hold no state; each read asks isFilteredOut anew. QML reads them again on
    // categoriesSelectionChanged, so that signal has to follow the change of the selection, not
    // precede it.
    bool isProbesModelFilteredOut() const { return isFilteredOut(BaseRequest::ObjectType::Probe); }
    bool isGroupsModelFilteredOut() const { return isFilteredOut(BaseRequest::ObjectType::Group); }
    bool isDevicesModelFilteredOut() const { return isFilteredOut(BaseRequest::ObjectType::Device); }
    bool isSensorsModelFilteredOut() const { return isFilteredOut(BaseRequest::ObjectType::Sensor); }
    // Words are looked up in lower case, so the keys must be stored in lower case: a search for
    // "CaT" asks for "cat". A term without an entry yields a default EasterEgg and thus an empty
    // path.
    QString easterEggSmallImagePath() const { return m_easterEggs.value(m_searched.term.toLower()).smallImage; }
    QString easterEggLargeImagePath() const { return m_easterEggs.value(m_searched.term.toLower()).largeImage; }
    bool easterEggLargeImageVisible() const;
    void setEasterEggLargeImageVisible(bool visible);
    QMediaPlayer *player() const { return m_player; }

signals:
    void searchActivated();
    // Both start signals have the void(int) signature that startSearcher takes as its start
    // argument, so one function can set up either searcher. Another parameter here would no longer
    // fit it.
    void startSearchInThread(int maxResults);
    void startQuickSearchInThread(int maxResults);
    void jumpTo(const VraxObject &object);
    void searchClosed();
    void searchedStringChanged();
    void categoriesSelectionChanged();
    void easterEggImagePathChanged();
    void easterEggLargeImageVisibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void clearResults();
    void onObjectActivated(const VraxObject &object);
    void initSoundDevice();

private:
    Search::Searcher *startSearcher(QThread *thread, void (PolyvaneSearchController::*start)(int));
    // Record is deduced from both member pointers, so the searcher and the popup must agree on the
    // element type of the list. The popup's method wants an extra int, so the two cannot simply be
    // connected to each other.
    template<typename Record>
    void forwardQuickResults(void (Search::Searcher::*received)(const QList<Record> &),
        void (PolyvaneQuickSearchResultsPopup::*add)(const QList<Record> &, int));
    bool isFilteredOut(BaseRequest::ObjectType type) const;
    BaseRequest::ObjectTypes fieldCategories() const;
    void quickSearch();
    void runQuickSearch();
    void showAll();
    void chipFilterClicked(const QString &text, const QVariant &data, bool checked);
    void retriggerSearch(const QString &term, int filter);
    void saveSearchToHistory(const QString &term, int filter);
    void loadLastSearches();
    void leaveField();
    void stopSearcher(Search::Searcher *searcher, QThread *thread);
    void buildEasterEggs();
    void playEasterEggSound();

    SearchQuery m_searched;
    bool m_searchActive = false;
    // A thread and its searcher form a pair, and stopSearcher takes them as one. An object that
    // lives on a running thread must not be called or deleted directly from another, hence the
    // start signals.
    QThread *m_searchThread = nullptr;
    Search::Searcher *m_searcher = nullptr;
    QThread *m_quickSearchThread = nullptr;
    Search::Searcher *m_quickSearcher = nullptr;
    SearchServersModel *m_serversModel = nullptr;
    SearchCategoryModel *m_categoryModel = nullptr;
    MultiServerPGDObjectsSearchResultModel *m_probesModel = nullptr;
    MultiServerPGDObjectsSearchResultModel *m_groupsModel = nullptr;
    MultiServerPGDObjectsSearchResultModel *m_devicesModel = nullptr;
    MultiServerSensorsSearchResultModel *m_sensorsModel = nullptr;
    SearchServersModelFilter *m_filteredServersModel = nullptr;
    // These two pointers become null when their widget is destroyed elsewhere, so test them before
    // use; the plain pointers around them give no such warning.
    QPointer<SearchLineEdit> m_searchField;
    QPointer<PolyvaneQuickSearchResultsPopup> m_popup;
    QTimer *m_quickSearchTimer = nullptr;
    QHash<QString, EasterEgg> m_easterEggs;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
    QMediaDevices m_mediaDevices;
};
