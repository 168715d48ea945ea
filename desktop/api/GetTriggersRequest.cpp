#include "GetTriggersRequest.h"

#include "desktop/api/UrlFactory.h"

GetTriggersRequest::GetTriggersRequest(
    QNetworkAccessManager *manager, Account *account, int objId, const QString &triggerClass, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objId(objId)
    , m_triggerClass(triggerClass)
{ }

bool GetTriggersRequest::isTable() const
{
    return m_triggerClass == QLatin1String("libtrigger") || m_triggerClass == QLatin1String("triggers");
}

void GetTriggersRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    if (m_triggerClass.isEmpty() || m_triggerClass == QLatin1String("new"))
        request.setUrl(UrlFactory::triggersUrl(account(), m_objId));
    else if (isTable())
        request.setUrl(UrlFactory::triggerTableUrl(account(), m_objId, m_triggerClass));
    else
        request.setUrl(UrlFactory::newTriggerUrl(account(), m_objId, m_triggerClass));
    get(request);
}

NotificationsData *GetTriggersRequest::createTrigger(const QJsonObject &trigger, const QString &type, bool isNew)
{
    return new NotificationsData(trigger, type, isNew, parent());
}

void GetTriggersRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetTriggersRequest::successReply");
    if (!document)
        return;
    const QJsonObject root = document->object();
    if (m_triggerClass == QLatin1String("new"))
        lastTrigger(root);
    else if (isTable())
        tableTriggers(root);
    else if (!m_triggerClass.isEmpty())
        newTriggerForm(root);
    else
        objectTriggers(root);
}

void GetTriggersRequest::lastTrigger(const QJsonObject &root)
{
    const QJsonArray data = root.value(QLatin1String("data")).toArray();
    emit receivedNotification(createTrigger(data.isEmpty() ? QJsonObject() : data.last().toObject()));
}

void GetTriggersRequest::tableTriggers(const QJsonObject &root)
{
    const QJsonArray rows = root.value(m_triggerClass).toArray();
    if (rows.isEmpty()) {
        emit emptyNotification();
        return;
    }
    QList<NotificationsData *> triggers;
    triggers.reserve(rows.size());
    for (const QJsonValue &row : rows)
        triggers.append(createTrigger(row.toObject().value(QLatin1String("content")).toObject()));
    emit receivedNotifications(triggers);
}

void GetTriggersRequest::newTriggerForm(const QJsonObject &root)
{
    if (root.value(QLatin1String("subid")).toString() != QLatin1String("new")) {
        qCritical() << "GetTriggersRequest::successReply: missing trigger data (subid)";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    emit receivedNotification(createTrigger(root, m_triggerClass, true));
}

void GetTriggersRequest::objectTriggers(const QJsonObject &root)
{
    const QJsonValue data = root.value(QLatin1String("data"));
    // A server with no trigger on the object may send the list as an empty text.
    if (!data.isArray() && !data.isString()) {
        qCritical() << "GetTriggersRequest::successReply: missing trigger data array";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    const QJsonArray triggers = data.toArray();
    if (triggers.isEmpty())
        emit emptyNotification();
    const QJsonArray supported = root.value(QLatin1String("supported")).toArray();
    if (!supported.isEmpty())
        emit receivedStateTriggers(supported);
    for (const QJsonValue &trigger : triggers)
        emit receivedNotification(createTrigger(trigger.toObject()));
    if (root.value(QLatin1String("readonly")).toBool())
        emit readonlyTriggers();
}

#include "moc_GetTriggersRequest.cpp"
