/*
 * Reads a server's status reply into the fields of a Status. The constructor hands the bytes to
 * readJson, which takes the eight counters first and gives up if one cannot be read. The remaining
 * fields follow, and the object becomes valid only at the very end.
 */
#include "Status.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace StatusInternal {
// Text that is no integer gives 0 and, unlike a bad counter, does not stop the reading.
int integerText(const QJsonValue &value)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : 0;
}

// Only the text "true" counts; a JSON boolean has no text and gives false.
bool trueText(const QJsonValue &value)
{
    return value.toString() == QLatin1String("true");
}

int clusterTypeOf(const QString &text)
{
    if (text == QLatin1String("clustermaster"))
        return 1;
    if (text == QLatin1String("failovernode"))
        return 2;
    if (text == QLatin1String("failovermaster"))
        return 3;
    return 0;
}
} // namespace StatusInternal

Status::Status(const QByteArray &reply)
{
    readJson(reply);
}

// Empty text counts as 0, while unreadable text gives -1 as the mark of failure: "12" gives 12,
// "1,234" gives -1.
int Status::parseCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok ? number : -1;
}

void Status::readJson(const QByteArray &reply)
{
    using namespace StatusInternal;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonObject object = document.object();

    // One index walks both arrays, so a new counter needs its key at the same position and a
    // higher loop limit.
    int *const counters[] = { &m_alarms, &m_partialAlarms, &m_ackAlarms, &m_unusualSens, &m_upSens, &m_warnSens,
        &m_pausedSens, &m_unknownSens };
    const char *const keys[]
        = { "Alarms", "PartialAlarms", "AckAlarms", "UnusualSens", "UpSens", "WarnSens", "PausedSens", "UnknownSens" };
    bool countersRead = true;
    for (int i = 0; i < 8; ++i) {
        *counters[i] = parseCount(object.value(QLatin1String(keys[i])).toString());
        countersRead = countersRead && *counters[i] != -1;
    }
    // The object stays invalid here, with -1 in the failed counter and the others as read.
    if (!countersRead) {
        qDebug() << "Unexpected value received from Vrax Server, exiting...";
        return;
    }

    m_readOnlyUser = trueText(object.value(QLatin1String("ReadOnlyUser")));
    m_readOnlyAllowAcknowledge = trueText(object.value(QLatin1String("ReadOnlyAllowAcknowledge")));
    m_userId = integerText(object.value(QLatin1String("UserId")));
    m_isAdminUser = object.value(QLatin1String("IsAdminUser")).toBool();
    m_version = object.value(QLatin1String("Version")).toString();
    m_ticketUser = trueText(object.value(QLatin1String("TicketUser")));
    m_clusterType = clusterTypeOf(object.value(QLatin1String("ClusterType")).toString());
    m_backgroundTasks.background = integerText(object.value(QLatin1String("BackgroundTasks")));
    m_backgroundTasks.autoDiscovery = integerText(object.value(QLatin1String("AutoDiscoTasks")));
    m_backgroundTasks.correlation = integerText(object.value(QLatin1String("CorrelationTasks")));
    m_backgroundTasks.report = integerText(object.value(QLatin1String("ReportTasks")));
    m_editionType = integerText(object.value(QLatin1String("EditionType")));
    m_host = object.value(QLatin1String("VraxHost")).toString();
    m_userTimeZone = object.value(QLatin1String("UserTimeZone")).toString();
    // A missing key leaves the recommender on; a key that is present must hold the JSON number 1,
    // so the text "1" turns it off.
    const QJsonValue recommender = object.value(QLatin1String("RecommenderEnabled"));
    m_recommenderEnabled = recommender.isUndefined() || (recommender.isDouble() && recommender.toDouble() == 1);
    m_valid = true;
}
