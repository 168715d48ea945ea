#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/viewkit/Navigator.h"

#include <QModelIndexList>
#include <QObject>

class Account;
class BaseActionDialog;
class BaseWindowManager;
class ContextMenu;
class EventBus;
class GenericSync;
class QAction;
class QActionGroup;
class QMenu;
class RAMObjectDataStorage;

// Builds the right-click menus of the objects of one account (probes, groups, devices, sensors and selections of
// several of them) and carries out what they offer. Two families of entry points share the same builders: the
// StorageId family reads the objects from the object data storage; the record family (prefixed legacy_) takes the
// records themselves, for tables whose rows carry whole records.
class ContextMenuHelper : public QObject
{
    Q_OBJECT
public:
    enum EditMenuType { Settings = 0, NotificationTrigger = 1, AccessRights = 2, Rename = 3 };
    Q_ENUM(EditMenuType)

    ContextMenuHelper(int accountId, EventBus *eventBus, QObject *parent);

    QMenu *createMenu(const StorageId &id, bool hideSortAlphabetically);
    QMenu *createSensorMenu(const StorageId &id, bool reduced);
    QMenu *createMultiSelectionMenu(const QModelIndexList &indexes, bool reduced);
    QMenu *legacy_createMenu(const QModelIndex &index, bool hideSortAlphabetically);
    QMenu *legacy_createObjectMenu(const PGDObject &object);
    QMenu *legacy_createSensorMenu(const Sensor &sensor, const QString &deviceHost, bool reduced);
    QMenu *legacy_createMultiSelectionMenu(const QModelIndexList &indexes, bool reduced);

    void deleteObjects(const StorageIdList &ids);
    // A server form in a web dialog for one object (action codes of WebModalDialog); text names the object.
    void openEditDialog(int action, int objId, const QString &text, int extra);
    void openMultiEditDialog(int action, const QList<int> &objIds);
    void legacy_deleteObjects(const VraxObjectList &objects);
    void openDeviceToolSettings();
    void requestSetPriority(const StorageId &id, int priority);
    void requestToggleFavorite(const StorageId &id);
    void legacy_setPriority(int objId, int priority);
    void legacy_toggleFavorite(int objId);
    // Shows an action dialog whose failures are reported once, as a toast naming the objects; with refreshAfter the
    // account is refreshed when the dialog has finished.
    void runActionDialog(BaseActionDialog *dialog, bool refreshAfter);

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);
    void triggeredNotificationDialog(const PGDObject &pgdObj);
    void triggeredHistoricdataDialog(int accountId, const QString &objectName, int objId);
    void triggeredDeleteNodes(const VraxObjectList &objects);
    void triggerSetPriority(const StorageId &storageId, int priority);
    void triggerToggleFavorite(const StorageId &storageId);

public slots:
    // A new ticket about the object, in the dialog that deletes itself when closed.
    void openNewTicketDialog(int objId);
    // The server's duplicates of a device, run modally; a link in it navigates through this helper.
    void findDuplicates(int objId);
    // The device's object id, name and host, as the "Install Remote Probe..." entry carries them.
    void installRemoteProbe(const QVariantList &device);
    void showPauseDialog(QAction *sender, const StorageIdList &idList);
    void showAckDialog(QAction *sender, const StorageIdList &idList);
    void resume(const StorageIdList &idList);
    void checknow(const StorageIdList &idList);
    void simulateError(const StorageIdList &idList);
    void triggeredInstallRemoteProbe(QAction *sender, const PGDObject &pgdObj);
    void deviceToolTriggered(QAction *action);
    void legacy_showPauseDialog(QAction *sender, const VraxObjectList &objects);
    void legacy_showAckDialog(QAction *sender, const VraxObjectList &objects);
    void legacy_simulateError(const VraxObjectList &objects);
    void legacy_resume(const VraxObjectList &objects);
    void legacy_checknow(const VraxObjectList &objects);

    // Consumes the sync's answers to priority changes; favourite answers go on to the default handling.
    bool event(QEvent *event) override;

private:
    // One object a menu acts on: a stored one (valid id) or, in the record family, the record alone.
    struct Subject
    {
        StorageId id;
        VraxObject record;
        bool legacy() const { return !id.isValid(); }
    };
    struct Selection;

    Account *account() const;
    // Asks the server for the device's service address and opens it when it is a web address.
    void openServiceUrl(int deviceId);
    ContextMenu *newMenu() const;
    void refresh() const;
    // The application's window manager, or null outside the application.
    BaseWindowManager *windowManager() const;
    void toast(const QString &title, const QString &message, int objectId) const;
    void reportFailure(const QString &title, const QStringList &names) const;
    // Releases a request on either outcome; a failure is reported once, naming the object.
    void releaseOnError(QObject *request, const QString &title, const QString &name) const;

    QMenu *objectMenu(const PGDObject &object, const Subject &subject, bool hideSortAlphabetically);
    QMenu *sensorMenu(const Sensor &sensor, const Subject &subject, const QString &host, bool reduced);
    QMenu *multiSelectionMenu(const QModelIndexList &indexes, bool reduced, bool legacy);
    void addStatusBlock(ContextMenu *menu, const Subject &subject);
    void addEditMenu(ContextMenu *menu, const Subject &subject);
    void addPauseMenu(ContextMenu *menu, const QList<Subject> &subjects, bool forceCount);
    void addAcknowledgeMenu(ContextMenu *menu, const QList<Subject> &subjects, bool forceCount);
    void addPriorityFavoriteMenu(ContextMenu *menu, const Subject &subject, int priority, int favourite);
    void addMultiPriorityFavoriteMenu(
        ContextMenu *menu, const QList<Subject> &all, const QList<Subject> &favourites, const QList<Subject> &others);
    void addDeviceToolsMenu(ContextMenu *menu, const PGDObject &object);
    void addSensorDeviceToolsMenu(ContextMenu *menu, const Sensor &sensor, const QString &host);
    // The "Device Tools" submenu with its settings entry; every entry added later is handled on trigger.
    QMenu *addToolsSubmenu(ContextMenu *menu);
    void addHistoricDataMenu(ContextMenu *menu, const VraxObject &object, bool isSensor);
    void openGraphWindow(
        int objId, const QString &path, const QString &name, int status, int graphIndex, bool isSensor);
    void addShareMenu(ContextMenu *menu, int objectType, int objId, const QString &name);
    // Adds the sensors to the Compare Sensors window and brings it up.
    void addCompareEntry(QMenu *menu, const QString &text, const QList<int> &objIds);
    void addAutoDiscoveryMenu(ContextMenu *menu, int objId, const QString &name);
    void addApproveEntries(QMenu *menu, const PGDObject &probe);
    void addTicketEntry(QMenu *menu, int objId);

    void statusAction(int type, int value, const QList<Subject> &subjects);
    void deleteOne(const Subject &subject, int sensorCount, const QString &iconPath);
    void rename(const Subject &subject, const QString &currentName, const QString &iconPath);
    void discover(const QList<int> &objIds, const QStringList &templates, const QString &message, int toastObjectId,
        bool refreshAfter);
    QAction *addWebEntry(QMenu *menu, const QString &text, int action, int objId, const QString &name, int extra);
    bool isDisconnectedProbe(Account *account, int objId) const;
    void editSettings(const QList<int> &objIds, int commonType, bool disconnectedProbe);
    void recommend(int objId, const QString &name);
    void sortAlphabetically(int objId, bool refreshAfter);
    void startRemoteDesktop(const QString &host);
    // Shows the tools view of the menu's server on the tool's tab, with the host filled in.
    void openNetworkTool(int tab, const QString &host);

    const int m_accountId;
    EventBus *m_eventBus;
    bool m_hideSortAlphabetically = false;
    RAMObjectDataStorage *m_dataStorage;
    GenericSync *m_genericSync = nullptr;
};
