/*
 * Works through the folders of stored feedback one at a time. start() lists the folder names,
 * sendNext() takes names until one has an account and starts a sender for it, and the sender's
 * success or failure leads through feedbackFinished() back to sendNext(). finished() is emitted
 * once the list is empty, which can happen within start() itself.
 */
#include "PendingSendFeedbackTask.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/SendFeedbackHelper.h"

#include <QDir>

PendingSendFeedbackTask::PendingSendFeedbackTask(const QString &name, QObject *parent)
    : BasePendingTask(name, parent)
{ }

void PendingSendFeedbackTask::start()
{
    m_pendingFolders = QDir(SendFeedbackHelper::pendingFeedbackFolder())
                           .entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort);
    sendNext();
}

void PendingSendFeedbackTask::sendNext()
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    while (!m_pendingFolders.isEmpty()) {
        const QString guid = m_pendingFolders.takeFirst();
        const int sqlId = registry->sqlIdForServerGuid(guid);
        if (sqlId == -1)
            continue;
        // Held only for the sender's construction: the sender looks the account up again for each send.
        const QSharedPointer<Account> account = registry->sharedAccount(sqlId);
        if (!account)
            continue;
        auto *sender = new SendFeedbackHelper(account.data(), this);
        connect(sender, &SendFeedbackHelper::failed, this, &PendingSendFeedbackTask::feedbackFinished);
        connect(sender, &SendFeedbackHelper::success, this, &PendingSendFeedbackTask::feedbackFinished);
        sender->sendStored();
        return;
    }
    emit finished();
}

void PendingSendFeedbackTask::feedbackFinished()
{
    // The sender is still emitting its signal here, so its deletion has to wait for the event
    // loop.
    if (QObject *sender = QObject::sender())
        sender->deleteLater();
    sendNext();
}

#include "moc_PendingSendFeedbackTask.cpp"
