#include "StatusUpdateTask.h"

#include "desktop/api/GetAPIv2HealthRequest.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/GetTicketsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/VersionCompare.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace StatusUpdateTaskInternal {
// Servers before this release answer a refused login with a page instead of an authentication error.
const QString firstVersionWithLoginErrors = QStringLiteral("20.4.64.1000");
} // namespace StatusUpdateTaskInternal

StatusUpdateTask::StatusUpdateTask(const QSharedPointer<Account> &account, bool automatic, QObject *parent)
    : QObject(parent)
    , m_account(account)
    , m_automatic(automatic)
{
    setObjectName(QStringLiteral("StatusUpdateTask"));
}

StatusUpdateTask::~StatusUpdateTask() = default;

bool StatusUpdateTask::isPolled(const Account &account)
{
    QReadLocker locker(account.lock());
    if (account.isValid())
        return true;
    const VraxError::ErrorCode code = account.errorCode();
    return code != VraxError::InvalidPassword && code != VraxError::InvalidOperation && code != VraxError::BrokenServer;
}

bool StatusUpdateTask::isTransient(VraxError::ErrorCode code)
{
    return code == VraxError::CouldNotConnect || code == VraxError::InvalidHostname || code == VraxError::Starting
        || code == VraxError::Cancelled;
}

Account *StatusUpdateTask::liveAccount() const
{
    return m_account && !m_account->isDeleted() ? m_account.data() : nullptr;
}

void StatusUpdateTask::update()
{
    Account *account = liveAccount();
    if (!account || !isPolled(*account)) {
        finish();
        return;
    }
    qDebug() << "Polling the status of account" << account->sqlId();
    account->countStatusPoll();
    m_poll = account->statusPolls();
    emit account->willAutoUpdate();
    m_client = new VraxClient(this);
    auto *request = new GetStatusRequest(m_client, account, this);
    connect(request, &GetStatusRequest::statusReceived, this, &StatusUpdateTask::statusReceived);
    connect(request, &BaseRequest::error, this, &StatusUpdateTask::error);
    connect(request, &BaseRequest::abortOngoingRequests, this, [this] { error(VraxError::Cancelled); });
    request->go();
}

void StatusUpdateTask::statusReceived(const Status &status)
{
    if (auto *request = qobject_cast<BaseRequest *>(sender()))
        request->deleteLater();
    Account *account = liveAccount();
    if (!account) {
        finish();
        return;
    }
    // The status request has made the account valid again already, unless a refused login came while it was on its
    // way.
    account->setAppliedStatusPoll(m_poll);
    account->applyStatus(status, m_automatic);
    qDebug() << "Status of account" << account->sqlId() << "received:" << status.totalCount() << "objects";
    checkApiV2();
}

void StatusUpdateTask::checkApiV2()
{
    Account *account = liveAccount();
    if (!account) {
        finish();
        return;
    }
    auto *request = new GetAPIv2HealthRequest(m_client, account, this);
    connect(request, &GetAPIv2HealthRequest::apiv2Available, this, [this, request](bool available) {
        request->deleteLater();
        if (Account *account = liveAccount())
            account->setAPIv2Enabled(available);
        countTickets();
    });
    const auto failed = [this, request] {
        request->deleteLater();
        if (Account *account = liveAccount())
            account->setAPIv2Enabled(false);
        countTickets();
    };
    connect(request, &BaseRequest::error, this, failed);
    connect(request, &BaseRequest::abortOngoingRequests, this, failed);
    request->go();
}

void StatusUpdateTask::countTickets()
{
    Account *account = liveAccount();
    if (!account || account->readOnly() || account->readOnlyAcknowledge() || !account->isTicketUser()) {
        finish();
        return;
    }
    auto *request = new GetTicketsRequest(
        m_client, account, 1, 0, account->userId(), QStringLiteral("datetime"), false, true, this);
    connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &root) {
        request->deleteLater();
        if (Account *account = liveAccount())
            account->setTicketCount(int(root.value(QLatin1String("tickets")).toArray().size()));
        finish();
    });
    connect(request, &BaseRequest::error, this, [this, request] {
        request->deleteLater();
        if (Account *account = liveAccount())
            account->setTicketCount(0);
        finish();
    });
    request->go();
}

void StatusUpdateTask::error(VraxError::ErrorCode code)
{
    if (auto *request = qobject_cast<BaseRequest *>(sender()))
        request->deleteLater();
    Account *account = liveAccount();
    // Old servers answer a refused login with an unreadable page: a failure that came from the server marks their
    // password invalid. A time-out, a refused connection or a starting server says nothing about the password, so
    // the account keeps its login and the next tick polls it again.
    // Nor does a certificate the user has not trusted (the account holds the SSL error then).
    if (account && !isTransient(code) && account->errorCode() != VraxError::InvalidPassword
        && account->errorCode() != VraxError::SSL
        && !isVersionAtLeast(StatusUpdateTaskInternal::firstVersionWithLoginErrors, account->version())) {
        account->setValidity(false, VraxError::InvalidPassword);
    }
    if (account)
        qDebug() << "Status poll of account" << account->sqlId() << "failed with" << code;
    finish();
}

void StatusUpdateTask::finish()
{
    // A late second signal of a request must not end the task twice.
    if (m_finished)
        return;
    m_finished = true;
    emit finished();
}

#include "moc_StatusUpdateTask.cpp"
