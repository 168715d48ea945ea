#include "BaseView.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/PGDObject.h"
#include "desktop/model/Sensor.h"
#include "desktop/model/VraxTypes.h"
#include "desktop/tools/DeviceToolHelper.h"
#include "desktop/tools/DeviceToolShortcutController.h"

#include <QDebug>
#include <QItemSelectionModel>

BaseView::BaseView(int accountSqlId, EventBus *eventBus, QWidget *parent)
    : NavigatableWidget(parent)
    , m_accountSqlId(accountSqlId)
    , m_eventBus(eventBus)
    , m_deviceToolShortcutController(new DeviceToolShortcutController(this))
{
    // Queued, so that a refresh never runs inside the code that announced the status update.
    if (m_eventBus)
        connect(m_eventBus, &EventBus::refresh, this, &BaseView::refreshIfOwnAccount, Qt::QueuedConnection);
    connect(m_deviceToolShortcutController, &DeviceToolShortcutController::deviceToolTriggered, this,
        &BaseView::deviceToolTriggered);
}

void BaseView::deviceToolTriggered(const DeviceTool *deviceTool)
{
    const QItemSelectionModel *selection = selectionModel();
    if (!deviceTool || !selection) {
        qDebug() << "Invalid device tool triggered in BaseView!";
        return;
    }
    const QModelIndexList rows = selection->selectedRows();
    const QModelIndexList indexes = selection->selectedIndexes();
    const QModelIndex index = indexes.value(0);
    const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
    DeviceToolCommand command;
    if (rows.size() == 1 && (type == Vrax::GroupType || type == Vrax::DeviceType)) {
        command
            = DeviceToolHelper::objectParameters(deviceTool, index.data(ObjectRoles::ObjectRole).value<PGDObject>());
    } else if (rows.size() == 1 && type == Vrax::SensorType) {
        const PGDObject device = index.parent().data(ObjectRoles::ObjectRole).value<PGDObject>();
        command = DeviceToolHelper::sensorParameters(
            deviceTool, index.data(ObjectRoles::ObjectRole).value<Sensor>(), device.host());
    } else {
        showToast(Vrax::Information, tr("Invalid Operation"), tr("You cannot perform this shortcut operation."));
        return;
    }
    DeviceToolHelper::startProcess(command, this);
}

void BaseView::showToast(Vrax::AppMessageType toastType, const QString &title, const QString &message,
    const QString &buttonText, const QString &dismissButtonText, int objectId)
{
    if (m_eventBus)
        EventBus::showToastMessage(m_eventBus, toastType, title, message, buttonText, dismissButtonText, objectId);
}

Account *BaseView::account() const
{
    return CentralInformationManager::instance()->account(m_accountSqlId);
}

void BaseView::refreshIfOwnAccount(int accountSqlId, bool automatic)
{
    if (accountSqlId == m_accountSqlId)
        refresh(automatic);
}

#include "moc_BaseView.cpp"
