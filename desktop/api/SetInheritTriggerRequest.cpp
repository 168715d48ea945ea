/*
 * Posts the inheritance switch of one object as a two-field settings form.
 */
#include "SetInheritTriggerRequest.h"

#include "desktop/api/UrlFactory.h"

SetInheritTriggerRequest::SetInheritTriggerRequest(
    QNetworkAccessManager *manager, Account *account, int objId, int inherit, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_inherit(inherit)
{ }

void SetInheritTriggerRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    // The int is written as a decimal number without a range check, so callers must keep to 0 or
    // 1.
    form.addQueryItem(QStringLiteral("inherittriggers_"), QString::number(m_inherit));
    sendForm(UrlFactory::editSettingsUrl(account()), form);
}

#include "moc_SetInheritTriggerRequest.cpp"
