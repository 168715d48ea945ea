#include "desktop/core/EventBus.h"

#include "desktop/storage/Account.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

namespace EventBusInternal {
EventBus *bus = nullptr;
} // namespace EventBusInternal

EventBus *EventBus::instance()
{
    // Syncs may ask first, from their workers, and two of them at once.
    static QMutex creation;
    const QMutexLocker lock(&creation);
    if (!EventBusInternal::bus)
        EventBusInternal::bus = new EventBus;
    return EventBusInternal::bus;
}

void EventBus::release()
{
    delete EventBusInternal::bus;
    EventBusInternal::bus = nullptr;
}

void EventBus::showToastMessage(EventBus *bus, Vrax::AppMessageType type, const QString &title, const QString &message,
    const QString &buttonText, const QString &dismissButtonText, int objId)
{
    emit bus->showToast(title, message, buttonText, dismissButtonText, QString(), objId, type);
}

EventBus::EventBus()
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    connect(registry, &CentralInformationManager::accountsChanged, this, &EventBus::accountsChanged);
    // Shared handles: a bus built on a worker may meet an account the GUI thread is removing.
    for (const QSharedPointer<Account> &account : registry->sharedAccounts())
        connectAccount(account.data());
    // Its slot reads the registry's accounts, which only the GUI thread may hold without a handle.
    moveToThread(QCoreApplication::instance()->thread());
}

void EventBus::updateStatus(int sqlId, StatusStore statuses, bool statusOverall)
{
    emit statusUpdated(sqlId, statuses, statusOverall);
}

void EventBus::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    if (updateType != CentralInformationManager::Added)
        return;
    if (Account *account = CentralInformationManager::instance()->account(id))
        connectAccount(account);
}

void EventBus::connectAccount(Account *account)
{
    // Queued: the refresh runs on the GUI thread whatever thread the status task ran on. Unique: an account seen at
    // construction and announced again as added still yields one refresh per status update.
    connect(account, &Account::statusUpdated, this, &EventBus::notifyRefresh,
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void EventBus::notifyRefresh(bool automatic)
{
    if (const auto *account = qobject_cast<const Account *>(sender()))
        emit refresh(account->sqlId(), automatic);
}

#include "moc_EventBus.cpp"
