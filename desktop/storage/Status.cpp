/*
 * Turns the JSON body of a server's status reply into typed fields, with small helpers that map
 * the reply's texts to flags, numbers and codes. The constructor hands the body to readJson, which
 * fills the sensor counters first and goes on to the other fields only if all of them parsed. The
 * valid flag is set as the last step, so callers check isValid() before they trust a count. The
 * sums, the lookup by raw status and the debug output just read the stored counters.
 */
#include "desktop/storage/Status.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace StatusInternal {

// Only the exact JSON string "true" counts: a JSON boolean true, "True" or a missing key all give
// false.
bool isTrueText(const QJsonValue &value)
{
    return value.isString() && value.toString() == QLatin1String("true");
}

// A JSON number gives an empty text here and so 0, as does a missing key: "12" becomes 12, but a
// bare 12 becomes 0. A caller can't tell a failed conversion from a real 0.
int integerText(const QJsonValue &value)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : 0;
}

int clusterTypeFromText(const QString &text)
{
    if (text == QLatin1String("clustermaster"))
        return 1;
    if (text == QLatin1String("failovernode"))
        return 2;
    if (text == QLatin1String("failovermaster"))
        return 3;
    // Any other text, an empty one included, ends up as 0.
    return 0;
}

int editionFromCode(const QString &code)
{
    if (code == QLatin1String("F"))
        return Vrax::FreewareEdition;
    if (code == QLatin1String("C"))
        return Vrax::CommercialEdition;
    if (code == QLatin1String("H"))
        return Vrax::HostedEdition;
    if (code == QLatin1String("HT"))
        return Vrax::HostedTrialEdition;
    if (code == QLatin1String("T"))
        return Vrax::TrialEdition;
    return Vrax::UnknownEdition;
}

} // namespace StatusInternal

Status::Status(const QByteArray &replyBody)
{
    readJson(replyBody);
}

// The -1 marks a text that is no int: "" gives 0, "17" gives 17, "n/a" or a number beyond the int
// range gives -1. The text "-1" gives the same result and is therefore rejected by readJson too.
int Status::parseCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : -1;
}

void Status::readJson(const QByteArray &replyBody)
{
    using namespace StatusInternal;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(replyBody, &parseError);
    // A body that doesn't parse leaves the object with its defaults and not valid.
    if (parseError.error != QJsonParseError::NoError)
        return;
    const QJsonObject root = document.object();

    struct Counter
    {
        const char *key;
        int *field;
    };
    // Each key is paired with the address of its member, so a new counter needs a row here as well
    // as a place in totalCount() and, if it has a raw status, in count().
    const Counter counters[] = {
        { "Alarms", &m_alarms },
        { "PartialAlarms", &m_partialAlarms },
        { "AckAlarms", &m_ackAlarms },
        { "UnusualSens", &m_unusualSens },
        { "UpSens", &m_upSens },
        { "WarnSens", &m_warnSens },
        { "PausedSens", &m_pausedSens },
        { "UnknownSens", &m_unknownSens },
    };
    bool counterRejected = false;
    // The counters are read as JSON strings; a missing key or a value of another type gives an
    // empty text and thus 0, not a rejection. The loop doesn't stop at a bad counter, so all of
    // them are written, with -1 in the bad ones.
    for (const Counter &counter : counters) {
        *counter.field = parseCount(root.value(QLatin1String(counter.key)).toString());
        counterRejected = counterRejected || *counter.field == -1;
    }
    // One bad counter rejects the reply: the fields below keep their defaults and the object stays
    // not valid.
    if (counterRejected) {
        qDebug() << "Unexpected value received from Vrax Server, exiting...";
        return;
    }

    m_readOnlyUser = isTrueText(root.value(QLatin1String("ReadOnlyUser")));
    m_readOnlyAllowAcknowledge = isTrueText(root.value(QLatin1String("ReadOnlyAllowAcknowledge")));
    m_userId = integerText(root.value(QLatin1String("UserId")));
    // Unlike the flags compared as text, this one must be a JSON boolean; the string "true" would
    // give false.
    m_isAdminUser = root.value(QLatin1String("IsAdminUser")).toBool();
    m_version = root.value(QLatin1String("Version")).toString();
    m_ticketUser = isTrueText(root.value(QLatin1String("TicketUser")));
    m_clusterType = clusterTypeFromText(root.value(QLatin1String("ClusterType")).toString());
    m_updateAvailable = root.value(QLatin1String("VraxUpdateAvailable")).toBool();
    m_backgroundTasks.background = integerText(root.value(QLatin1String("BackgroundTasks")));
    m_backgroundTasks.autoDiscovery = integerText(root.value(QLatin1String("AutoDiscoTasks")));
    m_backgroundTasks.correlation = integerText(root.value(QLatin1String("CorrelationTasks")));
    m_backgroundTasks.report = integerText(root.value(QLatin1String("ReportTasks")));
    m_editionType = editionFromCode(root.value(QLatin1String("EditionType")).toString());
    if (root.contains(QLatin1String("Overloadprotection")))
        m_overloadProtection = root.value(QLatin1String("Overloadprotection")).toBool();
    if (root.contains(QLatin1String("VraxHost")))
        m_host = root.value(QLatin1String("VraxHost")).toString();
    m_userTimeZone = root.value(QLatin1String("UserTimeZone")).toString();
    // Without the key the default of true stays. When it is present, only the JSON number 1
    // enables the recommender; true or "1" turns it off.
    if (root.contains(QLatin1String("RecommenderEnabled"))) {
        const QJsonValue recommender = root.value(QLatin1String("RecommenderEnabled"));
        m_recommenderEnabled = recommender.isDouble() && recommender.toDouble() == 1.0;
    }
    m_valid = true;
}

// After a rejected reply the sum would include the -1 markers, so it has meaning only while
// isValid() is true.
int Status::totalCount() const
{
    return m_alarms + m_partialAlarms + m_ackAlarms + m_unusualSens + m_upSens + m_warnSens + m_pausedSens
        + m_unknownSens;
}

int Status::count(int rawStatus) const
{
    switch (rawStatus) {
    case Vrax::RawStatusUnknown:
        return m_unknownSens;
    case Vrax::RawStatusUp:
        return m_upSens;
    case Vrax::RawStatusWarning:
        return m_warnSens;
    // Acknowledged and partial alarms have codes and counters of their own and aren't included in
    // this one.
    case Vrax::RawStatusDown:
        return m_alarms;
    case Vrax::RawStatusUnusual:
        return m_unusualSens;
    case Vrax::RawStatusPaused:
        return m_pausedSens;
    case Vrax::RawStatusDownAcknowledged:
        return m_ackAlarms;
    case Vrax::RawStatusDownPartial:
        return m_partialAlarms;
    default:
        return -1;
    }
}

QDebug operator<<(QDebug debug, const Status &status)
{
    // Restores the caller's spacing and quoting settings on return, as the next statement changes
    // both.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Up: " << status.upSens() << "\n"
                              << "Down: " << status.alarms() << "\n"
                              << "Down Partial: " << status.partialAlarms() << "\n"
                              << "Down Acknowledged: " << status.ackAlarms() << "\n"
                              << "Unusual: " << status.unusualSens() << "\n"
                              << "Warning: " << status.warnSens() << "\n"
                              << "Unknown: " << status.unknownSens() << "\n"
                              << "Paused: " << status.pausedSens() << "\n";
    return debug;
}
