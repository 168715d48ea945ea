/*
 * Queries DNS for one host, one record type after another, and collects the answers as rows.
 * Starting a query returns at once; its finished signal leads to the handler, which adds the
 * records or an error row and starts the next type. After the last type the whole list is emitted,
 * followed by the end signal. The thread that runs the task therefore needs an event loop.
 */
#include "desktop/core/DnsLookupsTask.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QThread>

namespace DnsLookupsTaskInternal {
// The name a pointer query must ask for: an address becomes its reverse name, anything else is asked unchanged.
QString reverseName(const QString &host)
{
    QHostAddress address;
    if (!address.setAddress(host))
        return host;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        // The lowest byte is written first, which reverses the order: 0x0A010203 becomes
        // "3.2.1.10.in-addr.arpa".
        const quint32 ip = address.toIPv4Address();
        return QStringLiteral("%1.%2.%3.%4.in-addr.arpa")
            .arg(ip & 0xff)
            .arg((ip >> 8) & 0xff)
            .arg((ip >> 16) & 0xff)
            .arg(ip >> 24);
    }
    const Q_IPV6ADDR ip = address.toIPv6Address();
    QStringList nibbles;
    // Walks the 16 bytes from last to first and writes the low half of each before the high half:
    // 0xb8 gives "8.b". The result has 32 hexadecimal labels.
    for (int i = 15; i >= 0; --i) {
        nibbles << QString::number(ip[i] & 0x0f, 16) << QString::number(ip[i] >> 4, 16);
    }
    return nibbles.join(QLatin1Char('.')) + QStringLiteral(".ip6.arpa");
}

QString typeKey(QDnsLookup::Type type)
{
    return QString::fromLatin1(QMetaEnum::fromType<QDnsLookup::Type>().valueToKey(type));
}
} // namespace DnsLookupsTaskInternal

// The order of the types is the order of the queries and of the rows. A type may stand in the list
// just once: the handler finds its position by type, so a repeated one would lead back to the
// first occurrence and the run would never end.
DnsLookupsTask::DnsLookupsTask(const QString &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_types({ QDnsLookup::TXT, QDnsLookup::SRV, QDnsLookup::PTR, QDnsLookup::NS, QDnsLookup::MX, QDnsLookup::CNAME,
          QDnsLookup::AAAA, QDnsLookup::A })
{
    // Registered by name so that the list can travel through a queued connection to another
    // thread.
    qRegisterMetaType<DnsEntries>("DnsEntries");
}

void DnsLookupsTask::setStopRequested(bool stop)
{
    // The flag may be set from another thread; the release pairs with the acquire in startLookup.
    m_stopRequested.storeRelease(stop ? 1 : 0);
}

void DnsLookupsTask::lookup()
{
    // Without a host there is nothing to ask; the owner still learns that the run is over, so its thread ends.
    if (m_host.isEmpty()) {
        qWarning() << "DNS lookup without a host name";
        emit lookupFailed();
        emit finished();
        return;
    }
    startLookup(0);
}

QString DnsLookupsTask::queryName(QDnsLookup::Type type) const
{
    return type == QDnsLookup::PTR ? DnsLookupsTaskInternal::reverseName(m_host) : m_host;
}

void DnsLookupsTask::startLookup(int index)
{
    // Stopping takes both the flag and an interruption request on the current thread. It is
    // checked between queries, so one already running is not cut short.
    if (m_stopRequested.loadAcquire() && QThread::currentThread()->isInterruptionRequested())
        return;
    const QDnsLookup::Type type = m_types.at(index);
    m_currentLookup = new QDnsLookup(type, queryName(type), this);
    // Connected before the query starts, so its end cannot be missed.
    connect(m_currentLookup, &QDnsLookup::finished, this, &DnsLookupsTask::handleDnsLookup);
    m_currentLookup->lookup();
}

void DnsLookupsTask::handleDnsLookup()
{
    // Kept in a local because startLookup below replaces the member.
    QDnsLookup *finishedLookup = m_currentLookup;
    if (finishedLookup->error() != QDnsLookup::NoError) {
        const QString key = DnsLookupsTaskInternal::typeKey(finishedLookup->type());
        // An error of whatever kind becomes a row marked true, and the run goes on with the next
        // type.
        m_entries.append({ key, QString(), tr("No records found for %1 query").arg(key), QString(), true });
    } else {
        appendRecords(*finishedLookup);
    }
    // The object is still emitting the signal that called this slot, so it must not be deleted
    // directly. It stays valid until control returns to the event loop, which is why its type can
    // be read below.
    finishedLookup->deleteLater();
    // MX stands at index 4, so CNAME at 5 follows; A at 7 is the last of eight and ends the run.
    const int index = int(m_types.indexOf(finishedLookup->type()));
    if (index == m_types.size() - 1) {
        emit dnsLookupResultList(m_entries);
        emit finished();
        return;
    }
    startLookup(index + 1);
}

// A row holds the type, the time to live, a main text, a detail text and the error mark. A
// successful answer without records of its type adds no row.
void DnsLookupsTask::appendRecords(const QDnsLookup &lookup)
{
    const QString hostText = tr("Host: %1");
    const QString key = DnsLookupsTaskInternal::typeKey(lookup.type());
    switch (lookup.type()) {
    case QDnsLookup::A:
    case QDnsLookup::AAAA:
        for (const QDnsHostAddressRecord &record : lookup.hostAddressRecords())
            m_entries.append({ key, QString::number(record.timeToLive()), hostText.arg(record.name()),
                tr("IP: %1").arg(record.value().toString()), false });
        break;
    case QDnsLookup::MX:
        for (const QDnsMailExchangeRecord &record : lookup.mailExchangeRecords())
            m_entries.append({ key, QString::number(record.timeToLive()), hostText.arg(record.name()),
                tr("Preference: %1").arg(record.preference()), false });
        break;
    // For CNAME, NS and PTR the value is the name that the record points to; the record's own name
    // is not shown.
    case QDnsLookup::CNAME:
        for (const QDnsDomainNameRecord &record : lookup.canonicalNameRecords())
            m_entries.append(
                { key, QString::number(record.timeToLive()), hostText.arg(record.value()), QString(), false });
        break;
    case QDnsLookup::NS:
        for (const QDnsDomainNameRecord &record : lookup.nameServerRecords())
            m_entries.append(
                { key, QString::number(record.timeToLive()), hostText.arg(record.value()), QString(), false });
        break;
    case QDnsLookup::PTR:
        for (const QDnsDomainNameRecord &record : lookup.pointerRecords())
            m_entries.append(
                { key, QString::number(record.timeToLive()), hostText.arg(record.value()), QString(), false });
        break;
    case QDnsLookup::TXT:
        for (const QDnsTextRecord &record : lookup.textRecords()) {
            QString text;
            // One TXT record may arrive in several parts, which are joined without a separator.
            for (const QByteArray &part : record.values())
                text += QString::fromUtf8(part);
            // Puts space-separated terms on lines of their own: "v=spf1 a mx" takes three lines.
            text.replace(QLatin1Char(' '), QLatin1Char('\n'));
            m_entries.append({ key, QString::number(record.timeToLive()), text, QString(), false });
        }
        break;
    // The three numbers share one field, separated by backslashes, as in "Port: 443\Priority:
    // 10\Weight: 5".
    case QDnsLookup::SRV:
        for (const QDnsServiceRecord &record : lookup.serviceRecords())
            m_entries.append({ key, QString::number(record.timeToLive()), hostText.arg(record.name()),
                QStringLiteral("%1\\%2\\%3")
                    .arg(tr("Port: %1").arg(record.port()), tr("Priority: %1").arg(record.priority()),
                        tr("Weight: %1").arg(record.weight())),
                false });
        break;
    default:
        break;
    }
}

#include "moc_DnsLookupsTask.cpp"
