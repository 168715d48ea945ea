/*
 * Turns several requests that meet the same unverifiable certificate into one question. ask()
 * tries the trust manager first, then the single instance, which repeats a remembered refusal,
 * waits on a question already open or shows the dialog itself. settle() records the answer and
 * emits answered(), which releases the waiting requests. Dialog and waiting both run nested event
 * loops, so other code can run before ask() returns.
 */
#include "CertificateQuestion.h"

#include "desktop/api/CertificateTrustDialog.h"
#include "desktop/storage/TrustManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>

namespace CertificateQuestionInternal {
QByteArray digestOf(const QSslCertificate &certificate)
{
    return certificate.digest(QCryptographicHash::Sha256);
}
} // namespace CertificateQuestionInternal

CertificateQuestion *CertificateQuestion::instance()
{
    static auto *question = new CertificateQuestion(QCoreApplication::instance());
    return question;
}

bool CertificateQuestion::ask(const QString &host, const QSslCertificate &certificate)
{
    if (TrustManager::instance()->matches(host, certificate))
        return true;
    return instance()->askOnce(host, certificate);
}

void CertificateQuestion::askAgain(const QString &host)
{
    instance()->m_refused.remove(host);
}

QString CertificateQuestion::notTrustedText()
{
    return tr("The Vrax server uses a certificate that cannot be validated. Vrax Desktop does not trust this "
              "certificate.");
}

QString CertificateQuestion::hostOf(const QString &server)
{
    return QUrl(server, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

bool CertificateQuestion::askOnce(const QString &host, const QSslCertificate &certificate)
{
    const Key key(host, CertificateQuestionInternal::digestOf(certificate));
    // One digest is kept per host: after certificate A is refused, A is turned down silently while
    // B still brings up the question. A host without a refusal yields an empty array, which equals
    // no SHA-256 digest.
    if (m_refused.value(host) == key.second)
        return false;
    if (m_open.contains(key))
        return waitForAnswer(key);
    // Registered before the dialog runs, because its event loop can bring in the next request for
    // the same certificate.
    m_open.insert(key);
    CertificateTrustDialog dialog(certificate);
    const QSslCertificate trusted = TrustManager::instance()->certificates().value(host);
    if (!trusted.isNull())
        dialog.setTrustedBefore(trusted);
    bool accepted = false;
    // Settled as the dialog finishes, before its own loop returns: requests waiting for the answer run their loops
    // inside it and have to return first.
    connect(&dialog, &QDialog::finished, this, [this, &accepted, host, certificate](int result) {
        accepted = result == QDialog::Accepted;
        settle(host, certificate, accepted);
    });
    dialog.exec();
    return accepted;
}

bool CertificateQuestion::waitForAnswer(const Key &key)
{
    QEventLoop loop;
    bool trusted = false;
    // The loop is the connection's context, so the connection ends with it and the captured locals
    // are not touched afterwards.
    connect(this, &CertificateQuestion::answered, &loop,
        [&loop, &trusted, &key](const QString &host, const QByteArray &digest, bool answer) {
            if (Key(host, digest) != key)
                return;
            trusted = answer;
            loop.quit();
        });
    loop.exec();
    return trusted;
}

void CertificateQuestion::settle(const QString &host, const QSslCertificate &certificate, bool trusted)
{
    const QByteArray digest = CertificateQuestionInternal::digestOf(certificate);
    m_open.remove(Key(host, digest));
    if (trusted) {
        m_refused.remove(host);
        TrustManager::instance()->add(host, certificate);
    } else {
        m_refused.insert(host, digest);
    }
    // Emitted last: the key is closed and the answer stored before a receiver can ask again.
    emit answered(host, digest, trusted);
}

#include "moc_CertificateQuestion.cpp"
