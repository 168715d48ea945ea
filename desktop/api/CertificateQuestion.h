#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSslCertificate>

// The one question per server certificate: whether the user trusts a certificate that cannot be verified. Requests
// that meet the same certificate while it is asked wait for that answer instead of asking again, and a certificate
// the user refused is not asked about again until the user tries that server once more. GUI thread only.
class CertificateQuestion : public QObject
{
    Q_OBJECT
public:
    // True when the certificate is trusted for the host, trusted before or by the answer; an accepted certificate
    // is stored in the trust manager in place of the one trusted before.
    static bool ask(const QString &host, const QSslCertificate &certificate);
    // The user tries the server again: a certificate refused for the host is asked about at its next appearance.
    static void askAgain(const QString &host);
    // The host whose trusted certificate serves an account's server address.
    static QString hostOf(const QString &server);
    // What the user is told of a server whose certificate is not trusted, refused in the question or not asked.
    static QString notTrustedText();

signals:
    void answered(const QString &host, const QByteArray &digest, bool trusted);

private:
    using Key = QPair<QString, QByteArray>;

    using QObject::QObject;
    static CertificateQuestion *instance();
    bool askOnce(const QString &host, const QSslCertificate &certificate);
    bool waitForAnswer(const Key &key);
    void settle(const QString &host, const QSslCertificate &certificate, bool trusted);

    QSet<Key> m_open;
    QHash<QString, QByteArray> m_refused;
};
