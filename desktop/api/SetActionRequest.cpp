/*
 * Turns one chosen action into one server call. The constructors only store their arguments, and
 * go() later picks the URL by m_action and sends it as a GET or, for scan now and maintenance, as
 * a form. Fields that a constructor does not set keep their defaults, so the overload has to fit
 * the action.
 */
#include "SetActionRequest.h"

#include "desktop/api/UrlFactory.h"

namespace SetActionRequestInternal {
// The form's times: the date-times as the user picked them, whole minutes.
QString formTime(const QDateTime &time)
{
    // Seconds are cut off, not rounded: 14:05:42 becomes 14-05-00. An invalid date-time gives an
    // empty string.
    return time.toString(QStringLiteral("yyyy-MM-dd-hh-mm-00"));
}
} // namespace SetActionRequestInternal

SetActionRequest::SetActionRequest(QNetworkAccessManager *manager, Account *account, int action, int objId, int value,
    const QString &message, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_action(action)
    , m_objId(objId)
    , m_value(value)
    , m_message(message)
{ }

// Meant for CloneTo, the one action that reads m_targetId; m_value stays 0 and the message empty.
SetActionRequest::SetActionRequest(
    QNetworkAccessManager *manager, Account *account, int action, int objId, int targetId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_action(action)
    , m_objId(objId)
    , m_targetId(targetId)
{ }

// Sets the action itself and is the only overload that fills m_start and m_end, which
// sendMaintenance() needs.
SetActionRequest::SetActionRequest(QNetworkAccessManager *manager, Account *account, int ignored, int objId,
    const QDateTime &start, const QDateTime &end, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_action(Maintenance)
    , m_objId(objId)
    , m_start(start)
    , m_end(end)
{
    Q_UNUSED(ignored)
}

void SetActionRequest::go()
{
    if (refuseWithoutAccount())
        return;
    switch (m_action) {
    case Pause:
        sendGet(UrlFactory::statusActionUrl(account(), 0, m_objId, m_value, m_message));
        return;
    case Resume:
        sendGet(UrlFactory::statusActionUrl(account(), 1, m_objId, 0, QString()));
        return;
    // The status code in the URL is not the enum value here: Acknowledge (2) sends 3 and
    // SimulateError (3) sends 2, whereas Pause and Resume send their own 0 and 1.
    case Acknowledge:
        sendGet(UrlFactory::statusActionUrl(account(), 3, m_objId, m_value, m_message));
        return;
    case SimulateError:
        sendGet(UrlFactory::statusActionUrl(account(), 2, m_objId, 0, QString()));
        return;
    case CloneTo:
        sendGet(UrlFactory::duplicateToTargetUrl(account(), m_objId, m_targetId));
        return;
    case Maintenance:
        sendMaintenance();
        return;
    case ScanNow: {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
        sendForm(UrlFactory::scanNowUrl(account()), form);
        return;
    }
    case Priority:
        sendGet(UrlFactory::setPriorityUrl(account(), m_objId, m_value));
        return;
    case Favorite:
        sendGet(UrlFactory::favoriteToggleUrl(account(), m_objId));
        return;
    // m_action is a plain int, so values outside the enum can get here: 9 reports "Unknown action
    // 9" and sends nothing.
    default:
        emit error(VraxError::InvalidOperation, tr("Unknown action %1").arg(m_action));
    }
}

void SetActionRequest::sendMaintenance()
{
    using SetActionRequestInternal::formTime;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    form.addQueryItem(QStringLiteral("maintstart_"), formTime(m_start));
    form.addQueryItem(QStringLiteral("maintend_"), formTime(m_end));
    // This and the next field are constants, whatever the caller passed.
    form.addQueryItem(QStringLiteral("scheduledependency"), QStringLiteral("0"));
    form.addQueryItem(QStringLiteral("maintenable_"), QStringLiteral("1"));
    sendForm(UrlFactory::editSettingsUrl(account()), form);
}

#include "moc_SetActionRequest.cpp"
