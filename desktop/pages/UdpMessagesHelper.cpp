#include "desktop/pages/UdpMessagesHelper.h"

#include "desktop/api/GetUdpMessageIdRequest.h"
#include "desktop/api/GetUdpMessageListRequest.h"
#include "desktop/api/GetUdpMessageListStatusRequest.h"
#include "desktop/storage/Account.h"

#include <QJsonObject>

UdpMessagesHelper::UdpMessagesHelper(
    QNetworkAccessManager *manager, Account *account, int kind, int objId, const QString &query, QObject *parent)
    : AbstractRequest(parent)
    , m_manager(manager)
    , m_account(account)
    , m_objId(objId)
    , m_query(query)
    , m_kind(kind)
{
    m_repoll.setSingleShot(true);
    m_repoll.setInterval(repollDelayMs);
    connect(&m_repoll, &QTimer::timeout, this, &UdpMessagesHelper::checkListStatus);
}

void UdpMessagesHelper::go(int start, const QString &count)
{
    if (accountGone())
        return;
    auto *request = new GetUdpMessageIdRequest(m_manager, m_account, m_kind, m_objId, m_query, this);
    connect(request, &GetUdpMessageIdRequest::receivedRequestId, this, &UdpMessagesHelper::idFound);
    connect(request, &BaseRequest::error, this, &UdpMessagesHelper::errorOccurred);
    m_step = request;
    request->go(start, count);
}

void UdpMessagesHelper::go(uint start, uint count)
{
    go(int(start), QString::number(count));
}

void UdpMessagesHelper::go()
{
    go(0, QStringLiteral("*"));
}

void UdpMessagesHelper::abort()
{
    m_repoll.stop();
    if (!m_step)
        return;
    m_step->disconnect(this);
    m_step->abort();
    m_step->deleteLater();
    m_step = nullptr;
}

bool UdpMessagesHelper::accountGone()
{
    if (m_account)
        return false;
    endWithoutData();
    return true;
}

void UdpMessagesHelper::endWithoutData()
{
    m_step = nullptr;
    emit jsonReceived(QJsonObject());
}

void UdpMessagesHelper::idFound(int requestId)
{
    sender()->deleteLater();
    m_requestId = requestId;
    checkListStatus();
}

void UdpMessagesHelper::checkListStatus()
{
    if (accountGone())
        return;
    auto *request = new GetUdpMessageListStatusRequest(m_manager, m_account, m_kind, m_requestId, this);
    connect(request, &GetUdpMessageListStatusRequest::progress, this, &UdpMessagesHelper::listProgress);
    connect(request, &BaseRequest::success, this, &UdpMessagesHelper::listReady);
    connect(request, &BaseRequest::error, this, &UdpMessagesHelper::errorOccurred);
    m_step = request;
    request->go();
}

void UdpMessagesHelper::listProgress(int progress)
{
    sender()->deleteLater();
    m_step = nullptr;
    if (progress >= 100) {
        fetchList();
    } else if (m_pollCount < maxRepolls) {
        ++m_pollCount;
        m_repoll.start();
    } else {
        m_pollCount = 0;
        errorOccurred(VraxError::Unknown, tr("Could not load messages"));
    }
}

void UdpMessagesHelper::listReady()
{
    sender()->deleteLater();
    fetchList();
}

void UdpMessagesHelper::fetchList()
{
    if (accountGone())
        return;
    auto *request = new GetUdpMessageListRequest(m_manager, m_account, m_objId, m_requestId, m_kind, this);
    connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &root) {
        request->deleteLater();
        m_step = nullptr;
        emit jsonReceived(root);
    });
    connect(request, &BaseRequest::error, this, &UdpMessagesHelper::errorOccurred);
    m_step = request;
    request->go();
}

void UdpMessagesHelper::errorOccurred(VraxError::ErrorCode code, const QString &message)
{
    if (sender() && sender() != this)
        sender()->deleteLater();
    emit error(code, message);
    endWithoutData();
}

#include "moc_UdpMessagesHelper.cpp"
