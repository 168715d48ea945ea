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

private:
    void setCertificate(const QSslCertificate &certificate);

    Ui::CertificateTrustDialog *ui;
};

// A digest as lower-case hexadecimal byte pairs joined by colons ("ab:01:...").
QString formatFingerprint(const QByteArray &digest);
