#include "GetSysInfoRequest.h"

#include "desktop/api/UrlFactory.h"

GetSysInfoRequest::GetSysInfoRequest(QNetworkAccessManager *manager, Account *account, int mode, int objId,
    const QString &kind, const QString &columns, const QString &sortBy, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_mode(mode)
    , m_objId(objId)
    , m_kind(kind)
    , m_columns(columns)
    , m_sortBy(sortBy)
{ }

void GetSysInfoRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    if (m_mode == CheckNow)
        request.setUrl(UrlFactory::sysInfoCheckNowUrl(account(), m_objId, m_kind));
    else if (m_mode == State)
        request.setUrl(UrlFactory::sysInfoUrl(account(), m_objId, m_kind));
    else
        request.setUrl(UrlFactory::sysInfoTableUrl(account(), m_objId, m_kind, m_columns, m_sortBy));
    get(request);
}

void GetSysInfoRequest::successReply(QNetworkReply *reply)
{
    // The server answers a retrieval order with a page nobody needs to read.
    if (m_mode == CheckNow) {
        emit readyCheckNow(true);
        return;
    }
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetSysInfoRequest::successReply");
    if (!document)
        return;
    if (m_mode == State)
        stateResponse(document->object());
    else
        kindResponse(document->object());
}

void GetSysInfoRequest::stateResponse(const QJsonObject &root)
{
    const QJsonObject state = root.value(m_kind).toObject();
    if (state.isEmpty()) {
        qCritical() << "GetSysInfoRequest::stateResponse: empty" << m_kind << "object";
        emit sysInfoError(tr("No data available"));
        return;
    }
    const int code = state.value(QLatin1String("error")).toInt();
    if (code == 0) {
        emit sysInfoReceived(state.value(QLatin1String("timeago")).toString());
        return;
    }
    QString text = QStringLiteral("%1: %2").arg(tr("Error")).arg(code);
    // Only these kinds come with a readable message; the rest of it is markup for the web interface.
    if (m_kind == QLatin1String("system") || m_kind == QLatin1String("software"))
        text = state.value(QLatin1String("message")).toString().section(QLatin1String("<br>"), 0, 0);
    emit sysInfoError(text);
}

void GetSysInfoRequest::kindResponse(const QJsonObject &root)
{
    const QJsonValue rows = root.value(QLatin1String("sysinfo"));
    if (!rows.isArray()) {
        qCritical() << "GetSysInfoRequest::kindResponse: missing sysinfo array";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    if (rows.toArray().isEmpty()) {
        qCritical() << "GetSysInfoRequest::kindResponse: empty sysinfo array";
        emit error(VraxError::InvalidJson, tr("Empty Sysinfo"));
        return;
    }
    emit jsonReceived(rows.toArray());
}

#include "moc_GetSysInfoRequest.cpp"
