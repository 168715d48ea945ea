#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/model/SyncSequence.h"
#include "desktop/storage/VraxError.h"

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>
#include <atomic>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;
class Account;
class HierarchyObject;
class Sensor;
class QNetworkAccessManager;
namespace Search {
class Searcher;
}

// Keeps one paged, sorted and filtered list of an account's sensors for one view: pages of the server's sensor
// table, or of a text search, become the children of the root of the view's own hierarchy storage, in the server's
// order. Lives on a thread the view owns; the view reaches it through queued calls only.
class SensorSync : public QObject
{
    Q_OBJECT

public:
    enum SyncState { Running = 0, Success = 1, Error = 2 };
    Q_ENUM(SyncState)

    enum EventType { None = 0, Refresh = 1, Reload = 2, FetchMore = 3 };
    Q_ENUM(EventType)

    // What a sort and filter command brings once the sync has taken it: nothing more (the rows shown are its
    // rows), the end of the load already running, or a reload of its own.
    enum CommandFollowUp { RowsIn = 0, RunningLoad = 1, OwnReload = 2 };
    Q_ENUM(CommandFollowUp)

    struct Event
    {
        int type = None;
    };

    static constexpr int DefaultPageSize = 50;

    SensorSync(Account *account, AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *storage);
    ~SensorSync() override;

    // Read and written from the view's thread while the sync runs on its own.
    SyncState syncState() const { return SyncState(m_state.load()); }
    int sensorCount() const { return m_sensorCount.load(); }
    void setPageSize(int size) { m_pageSize.store(size > 0 ? size : DefaultPageSize); }
    int pageSize() const { return m_pageSize.load(); }

    // For tests: the watchdog's interval, before init.
    void setWatchdogInterval(int ms) { m_watchdogMs = ms; }

signals:
    void syncStateChanged(int sqlId, SensorSync::SyncState newState);
    void sensorCountChanged(int sqlId, int newCount);
    // Sent as a sort and filter command is taken, ahead of every state it causes: the states sent before it belong
    // to earlier commands, although the view may hear of them only after it sent this one.
    void commandTaken(int sqlId, SensorSync::CommandFollowUp followUp);

public slots:
    void init(GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder, Vrax::SensorsRequestTypes requestTypes,
        const QString &searchTerm);
    void refresh();
    void reloadServer(int sqlId, bool automatic);
    void fetchMore(int sqlId);
    void setSorting(GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder);
    void setRequestSortAndFilterCommand(Vrax::SensorsRequestTypes requestTypes, GetSensorsRequest::SortBy sortBy,
        Qt::SortOrder sortOrder, const QVariant &filterCommand);
    void setRequestTypes(Vrax::SensorsRequestTypes requestTypes);
    void setSearchTerm(const QString &searchTerm);

private slots:
    void networkRequestTimedOut();
    void sensorsReceived(const QJsonObject &jsonObj);
    void moreSensorsReceived(const QJsonObject &jsonObj);
    void accountValidityChanged();
    void requestError(VraxError::ErrorCode code, const QString &message);
    void searchResultsReceived(bool running);

private:
    enum class LoadMode { Refresh, Reload };

    QSharedPointer<Account> account() const;
    void enter(EventType type);
    // A new state of sorting, filter or search: what waits for the old one is dropped, and so are the rows of the
    // request in flight.
    void supersede();
    // True when the rows shown, or a load waiting in the queue, are at least as new as the latest status poll.
    bool refreshCovered(const Account &account) const;
    bool startEvent(const Event &event);
    void finishSequence();
    void loadSensors(LoadMode mode, Account *account);
    // Sends the table request (or starts the search) for rows start .. start + count - 1.
    void requestRows(
        Account *account, int operation, int start, int count, void (SensorSync::*onReply)(const QJsonObject &));
    void receiveRows(const QJsonObject &jsonObj, bool nextPage);
    // Stores the sensors in the data storage and lists them under the root, appended or in place of the list.
    void storeRows(const QList<Sensor> &sensors, const Account &account, bool append);
    void setMoreAvailable(bool more);
    void clearSensors();
    void setState(SyncState state);
    // Initialised and with a valid account: a changed setting reloads.
    bool isActive() const { return m_initialized && m_accountValid; }
    void reloadWhenActive(bool changed);
    // Store a setting (in the searcher too); true when it changed.
    bool applySorting(GetSensorsRequest::SortBy sortBy, Qt::SortOrder sortOrder);
    bool applyRequestTypes(Vrax::SensorsRequestTypes requestTypes);
    // The sender when it is the request the running operation waits for; stale senders are released.
    QObject *takeCurrentSender();

    const int m_sqlId;
    AbstractObjectDataStorage *const m_dataStorage;
    AbstractObjectHierarchyStorage *const m_storage;
    QNetworkAccessManager *m_networkManager = nullptr;
    Search::Searcher *m_searcher = nullptr;
    SyncSequence<Event> m_sequence;
    bool m_initialized = false;
    bool m_accountValid = false;
    GetSensorsRequest::SortBy m_sortBy = GetSensorsRequest::Name;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    Vrax::SensorsRequestTypes m_requestTypes;
    QVariant m_filterCommand;
    std::atomic<int> m_state;
    std::atomic<int> m_sensorCount { 0 };
    std::atomic<int> m_pageSize { DefaultPageSize };
    // The account's status poll count when the shown rows were asked from the first row; -1 while none are.
    int m_rowsAskedAtPoll = -1;
    // A newer state came while the operation in flight loads the old one: its reply is dropped.
    bool m_superseded = false;
    int m_watchdogMs = SyncSequence<Event>::WatchdogMs;
};

Q_DECLARE_METATYPE(SensorSync::SyncState)
Q_DECLARE_METATYPE(SensorSync::CommandFollowUp)
