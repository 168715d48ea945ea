/*
 * Stores a channel choice in a sensor's settings: go() sends both ids to the URL that edits object
 * settings.
 */
#include "SetPrimaryChannelRequest.h"

#include "desktop/api/UrlFactory.h"

SetPrimaryChannelRequest::SetPrimaryChannelRequest(
    QNetworkAccessManager *manager, Account *account, int sensorId, int channelId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_sensorId(sensorId)
    , m_channelId(channelId)
{ }

void SetPrimaryChannelRequest::go()
{
    // The account is checked first because the URL below is built from it.
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_sensorId));
    form.addQueryItem(QStringLiteral("primarychannel_"), QString::number(m_channelId));
    sendForm(UrlFactory::editSettingsUrl(account()), form);
}

#include "moc_SetPrimaryChannelRequest.cpp"
