#pragma once

#include <QHash>
#include <QObject>
#include <QReadWriteLock>
#include <QSslCertificate>

// The server certificates the user chose to trust, one per host name, kept in the store file "_tk" of the data
// folder. A certificate is pinned to its host: it is trusted for that host only and never becomes an authority for
// other connections.
class TrustManager : public QObject
{
    Q_OBJECT
public:
    // The store lies in the given folder; the application's instance uses its data folder.
    explicit TrustManager(const QString &dataFolder, QObject *parent = nullptr);

    static TrustManager *instance();

    QString storePath() const;

    void load();
    void save();

    bool contains(const QString &host) const;
    bool matches(const QString &host, const QSslCertificate &certificate) const;
    void add(const QString &host, const QSslCertificate &certificate);
    void remove(const QString &host);
    QHash<QString, QSslCertificate> certificates() const;

signals:
    void certificateAdded(const QString &hostname);
    void certificateRemoved(const QString &hostname);

private:
    void readStore(QDataStream &stream);

    const QString m_dataFolder;
    mutable QReadWriteLock m_lock;
    QHash<QString, QSslCertificate> m_trustedCertificates;
};
