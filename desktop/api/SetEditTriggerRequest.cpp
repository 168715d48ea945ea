/*
 * Reads a trigger's current values when go() runs and posts them as one settings form. Changes
 * made to the trigger between construction and go() are therefore sent too.
 */
#include "SetEditTriggerRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/records/NotificationsData.h"

SetEditTriggerRequest::SetEditTriggerRequest(
    QNetworkAccessManager *manager, Account *account, int objId, NotificationsData *trigger, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_objId(objId)
    , m_trigger(trigger)
{ }

void SetEditTriggerRequest::go()
{
    if (refuseWithoutAccount())
        return;
    // Catches only a null pointer; m_trigger is a raw pointer and does not become null when the
    // trigger is destroyed.
    if (!m_trigger) {
        emit error(VraxError::InvalidOperation, tr("There is no trigger to save"));
        return;
    }
    const NotificationsData &t = *m_trigger;
    // Every field of the trigger carries its sub-id as a suffix of the form key.
    const QString subid = formText(t.subid());
    QUrlQuery form;
    auto add = [&form](const QString &key, const QString &value) { form.addQueryItem(key, value); };
    // With sub-id 3, the key latency_ becomes latency_3. Keys that must stay without a suffix go
    // through add instead.
    auto field = [&add, &subid](const char *key, const QString &value) { add(QLatin1String(key) + subid, value); };
    // Joins id and name with a bar: id 12 and name Mail give 12|Mail if formText leaves the name
    // as it is.
    auto notification = [](int id, const QString &name) -> QString {
        return QString::number(id) + QLatin1Char('|') + formText(name);
    };
    add(QStringLiteral("id"), QString::number(m_objId));
    field("nodest_", QString::number(t.nodestIndex()));
    field("latency_", QString::number(t.latency()));
    field("onnotificationid_", notification(t.onNotificationId(), t.onNotificationName()));
    field("esclatency_", QString::number(t.escLatency()));
    field("escnotificationid_", notification(t.escNotificationId(), t.escNotificationName()));
    field("repeatival_", QString::number(t.repeatInterval()));
    field("offnotificationid_", notification(t.offNotificationId(), t.offNotificationName()));
    // The sub-id itself is sent under a plain key, with the same text that ends the suffixed keys.
    add(QStringLiteral("subid"), subid);
    field("channel_", QString::number(t.selectedChannelId()));
    // The condition goes out as its index, unlike the channel above, which is sent by id.
    field("condition_", QString::number(t.conditionIndex()));
    field("threshold_", QString::number(t.threshold()));
    field("unitsize_", QString::number(t.selectedUnitSizeId()));
    field("unittime_", QString::number(t.unitTimeCode()));
    field("period_", QString::number(t.periodIndex()));
    add(QStringLiteral("objecttype"), QStringLiteral("nodetrigger"));
    add(QStringLiteral("class"), formText(t.type()));
    sendForm(UrlFactory::editSettingsUrl(account()), form);
}

#include "moc_SetEditTriggerRequest.cpp"
