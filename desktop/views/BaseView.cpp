/*
 * Connects a server view to its surroundings: bus refreshes, function key tools and context menu
 * answers come in here and reach the derived view through virtual slots. Menus and the web forms
 * for existing objects are handed to one ContextMenuHelper, while navigation leaves through
 * navigateTo. The account is looked up by its id on each use, so code that needs it has to cope
 * with null. The event bus may be null as well; the view then gets no refreshes from it and its
 * toasts are dropped.
 */
#include "BaseView.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/HistoricDataDialog.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/TriggersAndNotificationsDialog.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/tools/DeviceToolHelper.h"
#include "desktop/tools/DeviceToolShortcutController.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/web/WebModalDialog.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QItemSelectionModel>
#include <QMenu>

BaseView::BaseView(int accountSqlId, EventBus *eventBus, QWidget *parent)
    : NavigatableWidget(parent)
    , m_accountSqlId(accountSqlId)
    , m_eventBus(eventBus)
    , m_deviceToolShortcutController(new DeviceToolShortcutController(this))
    , m_contextMenuHelper(new ContextMenuHelper(accountSqlId, eventBus, this))
{
    // Queued, so that a refresh never runs inside the code that announced the status update.
    if (m_eventBus)
        connect(m_eventBus, &EventBus::refresh, this, &BaseView::refreshIfOwnAccount, Qt::QueuedConnection);
    // The tool, dialog and deleteNodes slots named here are virtual, so an override in a derived
    // view runs without a connection of its own.
    connect(m_deviceToolShortcutController, &DeviceToolShortcutController::deviceToolTriggered, this,
        &BaseView::deviceToolTriggered);
    connect(
        m_contextMenuHelper, &ContextMenuHelper::triggeredNotificationDialog, this, &BaseView::showNotificationDialog);
    connect(
        m_contextMenuHelper, &ContextMenuHelper::triggeredHistoricdataDialog, this, &BaseView::showHistoricDataDialog);
    connect(m_contextMenuHelper, &ContextMenuHelper::triggeredDeleteNodes, this, &BaseView::deleteNodes);
    connect(m_contextMenuHelper, &ContextMenuHelper::navigateTo, this, &NavigatableWidget::navigateTo);
}

void BaseView::deviceToolTriggered(const DeviceTool *deviceTool)
{
    // A view that does not override selectionModel() returns null here, so a tool key ends in a
    // log line and not in a toast.
    const QItemSelectionModel *selection = selectionModel();
    if (!deviceTool || !selection) {
        qDebug() << "Invalid device tool triggered in BaseView!";
        return;
    }
    const QModelIndexList rows = selection->selectedRows();
    // Exactly one selected row is required: with none or with three, the command stays empty and
    // the user gets the toast below. One row may still yield no command when rowParameters finds
    // nothing for this tool and index.
    const std::optional<DeviceToolCommand> command = rows.size() == 1
        ? DeviceToolHelper::rowParameters(deviceTool, selection->selectedIndexes().value(0))
        : std::nullopt;
    if (!command) {
        showToast(Vrax::Information, tr("Invalid Operation"), tr("You cannot perform this shortcut operation."));
        return;
    }
    DeviceToolHelper::startProcess(*command, this);
}

// Does nothing by default; a view that has to react to deleted objects, as AlarmsView does,
// overrides it.
void BaseView::deleteNodes(const VraxObjectList &objects)
{
    Q_UNUSED(objects)
}

void BaseView::showNotificationDialog(const PGDObject &object)
{
    Account *own = account();
    if (!own)
        return;
    auto *dialog = TriggersAndNotificationsDialog::showFor(own, object, this);
    // The dialog is closed before the view navigates. It is freed with deleteLater because this
    // lambda runs inside a signal the dialog itself is emitting, and deleting it at once would
    // destroy the sender in mid-call.
    connect(dialog, &TriggersAndNotificationsDialog::navigateTo, this,
        [this, dialog](Navigator::Destination destination, BaseNavigationParameters *parameters) {
            dialog->close();
            dialog->deleteLater();
            navigateTo(destination, parameters);
        });
}

// Works with the account id it is given and not with the view's own, so no account lookup takes
// place.
void BaseView::showHistoricDataDialog(int accountId, const QString &objectName, int objId)
{
    HistoricDataDialog::showFor(accountId, objectName, objId, this);
}

void BaseView::showTableSensorMenu(const QPoint &globalPos, const QModelIndex &index, const QModelIndexList &rows)
{
    const Account *account = this->account();
    if (!account)
        return;
    // An empty selection counts as a single row here: the menu is then built from the index that
    // was clicked.
    QMenu *menu = rows.size() < 2
        ? contextMenuHelper()->legacy_createMenu(index, false)
        : contextMenuHelper()->legacy_createMultiSelectionMenu(rows, account->readOnlyAcknowledge());
    if (menu)
        menu->popup(globalPos);
}

// Call this once for each page. The lambda connections cannot be recognised as duplicates, so a
// second call would open two menus or forms for one signal.
void BaseView::connectDevicePage(DeviceWidget *page)
{
    connect(page, &DeviceWidget::navigateTo, this, &NavigatableWidget::navigateTo);
    connect(page, &DeviceWidget::triggeredSensorMenu, this, &BaseView::showTableSensorMenu);
    connect(page, &DeviceWidget::triggeredSensorMenuWithSensor, this,
        [this](const StorageId &sensor, const QPoint &globalPos) {
            if (QMenu *menu = createSensorContextMenu(sensor, false))
                menu->popup(globalPos);
        });
    connect(page, &DeviceWidget::triggeredModalWebDialog, this,
        [this](int action, int objId) { openWebDialog(action, objId); });
}

void BaseView::connectSensorPage(SensorWidget *page)
{
    connect(page, &SensorWidget::breadcrumbClicked, this, [this](int objId) { openInDevices(objId); });
    connect(page, &SensorWidget::navigateTo, this, &NavigatableWidget::navigateTo);
}

void BaseView::openInDevices(int objId)
{
    emit navigateTo(Navigator::Devices, DevicesNavigationParameters::create()->setObject(m_accountSqlId, objId, 0));
}

// The object is found through the StorageIdRole of the index; an index without that data passes on
// a default-constructed StorageId.
QMenu *BaseView::createContextMenu(const QModelIndex &index, bool hideSortAlphabetically)
{
    return m_contextMenuHelper->createMenu(
        index.data(ObjectRoles::StorageIdRole).value<StorageId>(), hideSortAlphabetically);
}

QMenu *BaseView::createSensorContextMenu(const StorageId &id, bool reduced)
{
    return m_contextMenuHelper->createSensorMenu(id, reduced);
}

QMenu *BaseView::createMultiSelectionContextMenu(const QModelIndexList &rows, bool reduced)
{
    return m_contextMenuHelper->createMultiSelectionMenu(rows, reduced);
}

QMenu *BaseView::legacy_createSensorContextMenu(const Sensor &sensor, const QString &host, bool reduced)
{
    return m_contextMenuHelper->legacy_createSensorMenu(sensor, host, reduced);
}

void BaseView::deleteObjects(const StorageIdList &ids)
{
    m_contextMenuHelper->deleteObjects(ids);
}

void BaseView::openWebDialog(int modalViewType, int objId)
{
    m_contextMenuHelper->openEditDialog(modalViewType, objId, QString(), 0);
}

WebModalDialog *BaseView::showAddForm(int action)
{
    Account *account = this->account();
    if (!account)
        return nullptr;
    // Created without a parent, so the view does not delete it along with its own children.
    auto *dialog = new WebModalDialog;
    WebModalDialog::openForAction(dialog, account, action, -1, -1, 0);
    dialog->show();
    return dialog;
}

void BaseView::openNewTicketDialog(int objId)
{
    m_contextMenuHelper->openNewTicketDialog(objId);
}

bool BaseView::popupContextMenu(
    QAbstractItemView *view, const QPoint &pos, const QModelIndex &clicked, bool hideSortAlphabetically)
{
    // Column 0 stands for the whole row, because selectedRows(0) returns column 0 indexes and
    // contains() compares columns too. A click on row 4, column 2 becomes row 4, column 0; without
    // this step it would never match the selection. A click on empty space gives an invalid
    // sibling and no menu.
    const QModelIndex row = clicked.sibling(clicked.row(), 0);
    if (!row.isValid())
        return false;
    const QModelIndexList rows = view->selectionModel() ? view->selectionModel()->selectedRows(0) : QModelIndexList();
    QMenu *menu = nullptr;
    // With fewer than two rows selected the clicked row decides, even if the one selected row is
    // another.
    if (rows.size() < 2) {
        menu = createContextMenu(row, hideSortAlphabetically);
    } else {
        const Account *account = this->account();
        // A read-only account that may not acknowledge gets no menu for several rows. One that may
        // acknowledge passes, and the same flag then asks for the reduced menu.
        if (!account || (account->readOnly() && !account->readOnlyAcknowledge()) || !rows.contains(row))
            return false;
        menu = createMultiSelectionContextMenu(rows, account->readOnlyAcknowledge());
    }
    if (!menu)
        return false;
    menu->popup(view->viewport()->mapToGlobal(pos));
    return true;
}

void BaseView::showToast(Vrax::AppMessageType toastType, const QString &title, const QString &message,
    const QString &buttonText, const QString &dismissButtonText, int objectId)
{
    if (m_eventBus)
        EventBus::showToastMessage(m_eventBus, toastType, title, message, buttonText, dismissButtonText, objectId);
}

// Looked up afresh on each call, so no pointer to a removed account is kept. Callers should test
// the result and not store it.
Account *BaseView::account() const
{
    return CentralInformationManager::instance()->account(m_accountSqlId);
}

// The signal carries the id of the account it concerns; the filter keeps a refresh of one server
// from reloading the views of another.
void BaseView::refreshIfOwnAccount(int accountSqlId, bool automatic)
{
    if (accountSqlId == m_accountSqlId)
        refresh(automatic);
}

#include "moc_BaseView.cpp"
