#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/api/UserGroup.h"

#include <QList>

// Reads the users and user groups to which a ticket can be assigned, for an object or (negative id) in general.
// The records belong to the request's parent, so they outlive the request.
class GetUserGroupRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetUserGroupRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void userGroupsFound(
        const QList<UserGroup *> &users, const QList<UserGroup *> &groups, const QList<UserGroup *> &disallowed);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objId = -1;
    QList<UserGroup *> m_users;
    QList<UserGroup *> m_groups;
    QList<UserGroup *> m_disallowed;
};
