#include "BaseView.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"

BaseView::BaseView(int accountSqlId, EventBus *eventBus, QWidget *parent)
    : NavigatableWidget(parent)
    , m_accountSqlId(accountSqlId)
    , m_eventBus(eventBus)
{
    // Queued, so that a refresh never runs inside the code that announced the status update.
    if (m_eventBus)
        connect(m_eventBus, &EventBus::refresh, this, &BaseView::refreshIfOwnAccount, Qt::QueuedConnection);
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
