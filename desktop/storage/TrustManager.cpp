/*
 * Keeps a map from host name to pinned certificate in memory and mirrors it to a binary file. The
 * file holds a magic number, a version and then host and PEM pairs up to its end. A read-write
 * lock guards the map; changes are made under the write lock, which is released before the whole
 * store is rewritten and the signal is sent.
 */
#include "TrustManager.h"

#include "shared/Paths.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace TrustManagerInternal {
constexpr quint32 storeMagic = 0xAA221181;
constexpr qint32 storeVersion = 100;
} // namespace TrustManagerInternal

TrustManager::TrustManager(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_dataFolder(dataFolder)
{ }

// The constructor reads nothing, so the map stays empty until load() is called.
TrustManager *TrustManager::instance()
{
    static TrustManager *manager = new TrustManager(appDataFolderPath(), QCoreApplication::instance());
    return manager;
}

QString TrustManager::storePath() const
{
    return m_dataFolder + QStringLiteral("/_tk");
}

void TrustManager::load()
{
    QDir().mkpath(m_dataFolder);
    QFile file(storePath());
    // A store that can't be opened, as on a first start, leaves the map as it is.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    QWriteLocker locker(&m_lock);
    readStore(stream);
}

void TrustManager::readStore(QDataStream &stream)
{
    quint32 magic = 0;
    stream >> magic;
    if (magic != TrustManagerInternal::storeMagic) {
        qDebug() << "Magic does not match.";
        return;
    }
    qint32 version = 0;
    stream >> version;
    if (version != TrustManagerInternal::storeVersion) {
        qDebug() << "Version does not match.";
        return;
    }
    // Entries are merged into the map, and a later entry for the same host replaces the earlier
    // one. Those read before a cut stay.
    while (!stream.atEnd()) {
        QString host;
        QByteArray pem;
        stream >> host >> pem;
        if (stream.status() != QDataStream::Ok)
            break; // a cut last entry
        const QList<QSslCertificate> read = QSslCertificate::fromData(pem, QSsl::Pem);
        // An entry whose PEM text yields no certificate is skipped; of several, the first is
        // taken.
        if (!read.isEmpty())
            m_trustedCertificates.insert(host, read.first());
    }
}

void TrustManager::save()
{
    QDir().mkpath(m_dataFolder);
    // Written aside and renamed, so a failed write never leaves a cut store behind.
    QSaveFile file(storePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream stream(&file);
    // The order and types written here must match what readStore expects.
    stream << TrustManagerInternal::storeMagic << TrustManagerInternal::storeVersion;
    {
        QReadLocker locker(&m_lock);
        for (auto it = m_trustedCertificates.cbegin(); it != m_trustedCertificates.cend(); ++it)
            stream << it.key() << it.value().toPem();
    }
    // Only this call replaces the old store; without it the new data is discarded.
    file.commit();
}

bool TrustManager::contains(const QString &host) const
{
    QReadLocker locker(&m_lock);
    return m_trustedCertificates.contains(host);
}

bool TrustManager::matches(const QString &host, const QSslCertificate &certificate) const
{
    QSslCertificate stored;
    {
        QReadLocker locker(&m_lock);
        stored = m_trustedCertificates.value(host);
    }
    // An unknown host yields a null certificate, which would equal a null argument; the first test
    // rules that out.
    return !stored.isNull() && stored == certificate;
}

void TrustManager::add(const QString &host, const QSslCertificate &certificate)
{
    {
        QWriteLocker locker(&m_lock);
        m_trustedCertificates.insert(host, certificate);
    }
    // save() takes the same non-recursive lock for reading, so calling it inside the block above
    // would deadlock.
    save();
    emit certificateAdded(host);
}

void TrustManager::remove(const QString &host)
{
    {
        QWriteLocker locker(&m_lock);
        m_trustedCertificates.remove(host);
    }
    save();
    // Sent even when the host had no entry.
    emit certificateRemoved(host);
}

QHash<QString, QSslCertificate> TrustManager::certificates() const
{
    QReadLocker locker(&m_lock);
    // The caller gets a snapshot that later changes don't touch.
    return m_trustedCertificates;
}

#include "moc_TrustManager.cpp"
