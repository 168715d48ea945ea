#pragma once

#include "desktop/widgets/controls/AppMessageType.h"
#include "desktop/windows/NavigatableWidget.h"

class Account;
#include "desktop/tools/DeviceTool.h"
class DeviceToolShortcutController;
class EventBus;
class QItemSelectionModel;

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

protected:
    // The view's account, or null once it was removed from the registry.
    Account *account() const;
    EventBus *eventBus() const { return m_eventBus; }

private:
    void refreshIfOwnAccount(int accountSqlId, bool automatic);

    const int m_accountSqlId;
    EventBus *m_eventBus;
    DeviceToolShortcutController *m_deviceToolShortcutController;
};
