#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/StatusStore.h"
#include "desktop/widgets/controls/AppMessageType.h"

#include <QObject>
#include <QString>

// The hub of the signals that many unrelated components emit or receive. Its one piece of logic turns the status
// update of every registered account into a `refresh` of that account, always delivered on the GUI thread.
class EventBus : public QObject
{
    Q_OBJECT

public:
    static EventBus *instance();
    static void release();
    // Emits showToast without a file path: the form every in-window notice of the client takes.
    static void showToastMessage(EventBus *bus, Vrax::AppMessageType type, const QString &title, const QString &message,
        const QString &buttonText, const QString &dismissButtonText, int objId);

public slots:
    void updateStatus(int sqlId, StatusStore statuses, bool statusOverall);

signals:
    void refresh(int accountSqlId, bool automatic);
    void statusUpdated(int sqlId, StatusStore statuses, bool statusOverall);
    void showToast(const QString &title, const QString &message, const QString &buttonText,
        const QString &dismissButtonText, const QString &filePath, int objId, Vrax::AppMessageType toastType);
    void clearClipboardRequested();

private slots:
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);
    void notifyRefresh(bool automatic);

private:
    EventBus();
    void connectAccount(Account *account);
};
