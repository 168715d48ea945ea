#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QModelIndexList>

class Account;
#include "desktop/tools/DeviceTool.h"

class ContextMenuHelper;
class DeviceToolShortcutController;
class DeviceWidget;
class EventBus;
class QAbstractItemView;
class QItemSelectionModel;
class QMenu;
class SensorWidget;
class WebModalDialog;

// The base of the main views of a server window: ties the view to its account, reloads it on every refresh of
// that account and carries the window's notices.
class BaseView : public NavigatableWidget
{
    Q_OBJECT
public:
    BaseView(int accountSqlId, EventBus *eventBus, QWidget *parent);

    int accountSqlId() const { return m_accountSqlId; }
    // The selection that device tools act on; views without one leave the function keys without effect.
    virtual QItemSelectionModel *selectionModel() const { return nullptr; }

public slots:
    void showToast(Vrax::AppMessageType toastType, const QString &title, const QString &message,
        const QString &buttonText = QString(), const QString &dismissButtonText = QString(), int objectId = -1);
    // Starts the tool whose function key was pressed for the one selected group, device or sensor.
    virtual void deviceToolTriggered(const DeviceTool *deviceTool);

    // Answers of the context menus: objects the server deleted, and the dialogs the menus ask the view to open.
    virtual void deleteNodes(const VraxObjectList &objects);
    virtual void showNotificationDialog(const PGDObject &object);
    virtual void showHistoricDataDialog(int accountId, const QString &objectName, int objId);

protected:
    // The view's account, or null once it was removed from the registry.
    Account *account() const;
    EventBus *eventBus() const { return m_eventBus; }
    ContextMenuHelper *contextMenuHelper() const { return m_contextMenuHelper; }

    QMenu *createContextMenu(const QModelIndex &index, bool hideSortAlphabetically);
    QMenu *createSensorContextMenu(const StorageId &id, bool reduced);
    QMenu *createMultiSelectionContextMenu(const QModelIndexList &rows, bool reduced);
    QMenu *legacy_createSensorContextMenu(const Sensor &sensor, const QString &host, bool reduced);
    void deleteObjects(const StorageIdList &ids);
    // The server's form of the given kind for an object (the pages' add entries), and a new ticket about an object
    // (0: about none).
    void openWebDialog(int modalViewType, int objId);
    void openNewTicketDialog(int objId);
    // The server's form for a new object of the view's kind (a WebModalDialog action), shown without blocking; the
    // view connects what follows a save. Null once the account is gone.
    WebModalDialog *showAddForm(int action);
    // The sensor menus, navigation and server forms a device page asks for, handled by the view that shows it.
    void connectDevicePage(DeviceWidget *page);
    // The links of a sensor page: its path leads to the object in the devices view, the origin of an inherited
    // trigger to that device or library.
    void connectSensorPage(SensorWidget *page);
    // The devices view of this server at the object.
    void openInDevices(int objId);
    // The menu of the sensor rows a page's table was right-clicked on: one row's own menu, or the selection's.
    void showTableSensorMenu(const QPoint &globalPos, const QModelIndex &index, const QModelIndexList &rows);
    // The right-click rule of the item views: one row gets its object's menu; two or more selected rows get the
    // selection's menu when the click was on one of them and the account may act (acknowledge-only accounts get the
    // reduced form). Pops the menu up at pos (in view's viewport) and tells whether there was one.
    bool popupContextMenu(
        QAbstractItemView *view, const QPoint &pos, const QModelIndex &clicked, bool hideSortAlphabetically);

private:
    void refreshIfOwnAccount(int accountSqlId, bool automatic);

    const int m_accountSqlId;
    EventBus *m_eventBus;
    DeviceToolShortcutController *m_deviceToolShortcutController;
    ContextMenuHelper *m_contextMenuHelper;
};
