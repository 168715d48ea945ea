/*
 * Renames through the same settings URL as the primary channel request, with one field changed.
 */
#include "SetRenameRequest.h"

#include "desktop/api/UrlFactory.h"

SetRenameRequest::SetRenameRequest(
    QNetworkAccessManager *manager, Account *account, int objId, const QString &name, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_name(name)
{ }

void SetRenameRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_objId));
    // The underscore is part of the field name, as in primarychannel_; id has none.
    form.addQueryItem(QStringLiteral("name_"), formText(m_name));
    sendForm(UrlFactory::editSettingsUrl(account()), form);
}

#include "moc_SetRenameRequest.cpp"
