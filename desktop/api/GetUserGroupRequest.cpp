#include "GetUserGroupRequest.h"

#include "desktop/api/UrlFactory.h"

#include <QJsonArray>
#include <QJsonObject>

namespace GetUserGroupRequestInternal {
// Servers write the id as a number or as a text.
int objectId(const QJsonObject &entry)
{
    const QJsonValue value = entry.value(QLatin1String("objid"));
    if (value.isString())
        return value.toString().toInt(nullptr, 10);
    return value.toInt();
}
} // namespace GetUserGroupRequestInternal

GetUserGroupRequest::GetUserGroupRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objId(objId)
{ }

void GetUserGroupRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::userListUrl(account(), m_objId));
    get(request);
}

void GetUserGroupRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetUserGroupRequest::successReply");
    if (!document)
        return;
    const QJsonValue list = document->object().value(QLatin1String("userlist"));
    if (!list.isArray()) {
        qCritical() << "GetUserGroupRequest::successReply: missing users array";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        const int id = GetUserGroupRequestInternal::objectId(entry);
        const QString name = entry.value(QLatin1String("name")).toString();
        int kind = UserGroup::NoAccess;
        if (entry.value(QLatin1String("access")).toInt() != 0)
            kind = entry.value(QLatin1String("isgroup")).toInt() == 0 ? UserGroup::User : UserGroup::Group;
        auto *record = new UserGroup(name, id, kind, parent());
        (kind == UserGroup::User ? m_users : kind == UserGroup::Group ? m_groups : m_disallowed).append(record);
    }
    emit userGroupsFound(m_users, m_groups, m_disallowed);
}

#include "moc_GetUserGroupRequest.cpp"
