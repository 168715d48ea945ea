#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/model/SyncSequence.h"
#include "desktop/storage/VraxError.h"

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;
class Account;
class BaseRequest;
class LibraryNode;
class SyncTreeNode;
class QNetworkAccessManager;

// Fills the libraries tree of one account: the server's libraries, the content of each library the user opens and
// the sensors under its devices, filters and linked entries. Duplicates libraries, and reloads what was open when
// the server's data changed. Lives on the libraries view's thread; reached through queued calls only.
class LibrarySync : public QObject
{
    Q_OBJECT

public:
    enum EventType { None = 0, InitialLoad = 1, LoadChildren = 2, CloneLibrary = 3, ReloadLibraries = 4 };
    Q_ENUM(EventType)

    struct Event
    {
        int type = None;
        HierarchyId hierarchyId;
    };

    // What brings the children of a node: its library, its filter, its device's sensors or its linked sensor.
    enum ChildRequest { NoRequest = -1, LibraryRequest = 0, FilterRequest = 1, DeviceRequest = 2, SensorRequest = 3 };
    static ChildRequest childRequestKind(const LibraryNode &node, int storageType);

    LibrarySync(int sqlId, AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *hierarchyStorage);

    // For tests: the watchdog's interval, before init.
    void setWatchdogInterval(int ms) { m_watchdogMs = ms; }

signals:
    void refreshComplete(bool added = false);

public slots:
    void init();
    void loadChildren(const HierarchyId &parentHierarchyId);
    void cloneLibrary(const HierarchyId &hierarchyId);
    void reloadLibraries(bool added = false);

private slots:
    void librariesReceived(const QJsonObject &jsonObj);
    void nodesFound(const QJsonObject &jsonObj);
    void libraryReceived(const QJsonObject &jsonObj);
    void requestError(VraxError::ErrorCode code, const QString &message);
    void switchToReload();
    void networkRequestTimedOut();
    void refreshCalled(int sqlId, bool automatic);

private:
    QSharedPointer<Account> account() const;
    static bool isUsable(const QSharedPointer<Account> &account);
    // The sequence's entry: false when the call was queued or dropped, true when the caller may send its request.
    bool enterSequence(const Event &event);
    bool startEvent(const Event &event);
    void finishSequence();
    // The sender's "HierarchyId" when it is the request the running operation waits for; stale senders are
    // released and give an invalid id.
    bool takeCurrentSender(HierarchyId *parent);
    // Ends a step of the running operation: a reload goes on with the next parent, the first load reports.
    void stepDone(bool refillFromTree);

    void send(BaseRequest *request, const HierarchyId &parent);
    void requestLibraries(Account *account);
    void loadPendingChildren();
    HierarchyIdList collectLoadedLibraries(const HierarchyId &id) const;
    HierarchyIdList collectParentsToReload(const HierarchyId &id) const;
    void requestChildren(const HierarchyId &id, Account *account);
    SyncTreeNode *findParentNode(SyncTreeNode *root, const LibraryNode &node) const;
    void applyTreeLevel(SyncTreeNode *node, const HierarchyId &parentId, const Account &account);
    int firstChildType(const HierarchyId &id) const;

    const int m_sqlId;
    AbstractObjectDataStorage *const m_dataStorage;
    AbstractObjectHierarchyStorage *const m_storage;
    QNetworkAccessManager *m_networkManager = nullptr;
    SyncSequence<Event> m_sequence;
    HierarchyIdList m_parentsToLoad;
    bool m_added = false;
    int m_watchdogMs = SyncSequence<Event>::WatchdogMs;
};
