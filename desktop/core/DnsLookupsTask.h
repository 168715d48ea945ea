#pragma once

#include <QAtomicInt>
#include <QDnsLookup>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One answer of a DNS query, its texts ready for display.
struct DnsLookupEntry
{
    QString type;
    QString ttl;
    QString host;
    QString value;
    bool isError = false;
};

using DnsEntries = QList<DnsLookupEntry>;
Q_DECLARE_METATYPE(DnsEntries)

// Asks the DNS for eight record types of one host, one query after the other, and delivers all answers at once.
// One object does one run on a thread of its own.
class DnsLookupsTask : public QObject
{
    Q_OBJECT

public:
    explicit DnsLookupsTask(const QString &host, QObject *parent = nullptr);

    void setStopRequested(bool stop);

public slots:
    void lookup();

signals:
    void dnsLookupResultList(DnsEntries dnsEntries);
    void finished();
    void lookupFailed();

private slots:
    void handleDnsLookup();

private:
    void startLookup(int index);
    void appendRecords(const QDnsLookup &lookup);
    QString queryName(QDnsLookup::Type type) const;

    QAtomicInt m_stopRequested;
    QString m_host;
    DnsEntries m_entries;
    QList<QDnsLookup::Type> m_types;
    QDnsLookup *m_currentLookup = nullptr;
};
