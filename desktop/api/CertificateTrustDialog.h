#pragma once

#include <QDialog>

class QSslCertificate;

namespace Ui {
class CertificateTrustDialog;
}

// Asks whether to trust a server certificate that cannot be verified, with the certificate's facts on demand.
// Accepted means "trust it"; the caller stores it, the dialog stores nothing.
class CertificateTrustDialog : public QDialog
{
    Q_OBJECT
public:
    CertificateTrustDialog(const QSslCertificate &certificate, QWidget *parent = nullptr);
    ~CertificateTrustDialog() override;

    void toggleDetails();
    // The server presented another certificate than the one the user trusted for it: the question says so and
    // shows both fingerprints, so that a changed certificate is never taken for a first one.
    void setTrustedBefore(const QSslCertificate &trusted);

private:
    void setCertificate(const QSslCertificate &certificate);
    void keepOnScreen();

    Ui::CertificateTrustDialog *ui;
};

// A digest as lower-case hexadecimal byte pairs joined by colons ("ab:01:...").
QString formatFingerprint(const QByteArray &digest);
