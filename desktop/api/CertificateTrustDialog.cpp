#include "CertificateTrustDialog.h"

#include "desktop/widgets/WindowScreenFit.h"
#include "shared/Translation.h"
#include "ui_CertificateTrustDialog.h"

#include <QDateTime>
#include <QLayout>
#include <QPushButton>
#include <QSslCertificate>

// The form's picture lives in a static library, whose resources are not registered on their own. Outside any
// namespace: the registration names a function of the global namespace.
static void registerCertificateTrustDialogResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(trustdialog);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace CertificateTrustDialogInternal {
QString joinedEntries(const QStringList &entries)
{
    return entries.join(QLatin1Char(','));
}

QString formatDateTime(const QDateTime &dateTime)
{
    return Translation::instance()->formatDateTime(dateTime, QLocale::LongFormat);
}
} // namespace CertificateTrustDialogInternal

CertificateTrustDialog::CertificateTrustDialog(const QSslCertificate &certificate, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CertificateTrustDialog)
{
    registerCertificateTrustDialogResources();
    ui->setupUi(this);
    ui->detailsWidget->hide();
    ui->changedWidget->hide();

    QPushButton *help = ui->buttonBox->button(QDialogButtonBox::Help);
    help->setText(tr("Show Details"));
    // The safe answer is the default and holds the focus: a key pressed by chance never trusts a certificate. A
    // button the user moved the focus to is the one Return presses, as a screen reader has just named it.
    for (QAbstractButton *button : ui->buttonBox->buttons())
        static_cast<QPushButton *>(button)->setAutoDefault(true);
    QPushButton *no = ui->buttonBox->button(QDialogButtonBox::No);
    no->setDefault(true);
    no->setFocus();

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &CertificateTrustDialog::toggleDetails);

    setCertificate(certificate);
}

CertificateTrustDialog::~CertificateTrustDialog()
{
    delete ui;
}

void CertificateTrustDialog::toggleDetails()
{
    QPushButton *help = ui->buttonBox->button(QDialogButtonBox::Help);
    const bool show = !ui->detailsWidget->isVisible();
    ui->detailsWidget->setVisible(show);
    help->setText(show ? tr("Hide Details") : tr("Show Details"));
    if (show)
        keepOnScreen();
}

// The details make the dialog grow downwards from where it opened, in the middle of the screen: on a laptop's screen
// its buttons would end up below the screen's edge, out of sight and out of the user's reach.
void CertificateTrustDialog::keepOnScreen()
{
    // The size fixed to the layout's new hint now, not at the next turn of the event loop.
    layout()->activate();
    WindowScreenFit::fit(this);
}

void CertificateTrustDialog::setTrustedBefore(const QSslCertificate &trusted)
{
    ui->trustedFingerprintLabel->setText(formatFingerprint(trusted.digest(QCryptographicHash::Sha1)));
    ui->changedWidget->show();
}

void CertificateTrustDialog::setCertificate(const QSslCertificate &certificate)
{
    using namespace CertificateTrustDialogInternal;
    const QString fingerprint = formatFingerprint(certificate.digest(QCryptographicHash::Sha1));
    ui->fingerprintLabel->setText(fingerprint);
    ui->presentedFingerprintLabel->setText(fingerprint);
    ui->issuedOnLabel->setText(formatDateTime(certificate.effectiveDate()));
    ui->validUntilLabel->setText(formatDateTime(certificate.expiryDate()));
    if (QDateTime::currentDateTime() > certificate.expiryDate())
        ui->validUntilKeyLabel->setText(tr("Expired On"));

    // The names come from whoever made the certificate: text, never markup.
    for (QLabel *label : { ui->commonNameLabel, ui->organizationLabel, ui->unitLabel, ui->issuerCommonNameLabel,
             ui->issuerOrganizationLabel, ui->issuerUnitLabel })
        label->setTextFormat(Qt::PlainText);
    ui->commonNameLabel->setText(joinedEntries(certificate.subjectInfo(QSslCertificate::CommonName)));
    ui->organizationLabel->setText(joinedEntries(certificate.subjectInfo(QSslCertificate::Organization)));
    ui->unitLabel->setText(joinedEntries(certificate.subjectInfo(QSslCertificate::OrganizationalUnitName)));
    ui->issuerCommonNameLabel->setText(joinedEntries(certificate.issuerInfo(QSslCertificate::CommonName)));
    ui->issuerOrganizationLabel->setText(joinedEntries(certificate.issuerInfo(QSslCertificate::Organization)));
    ui->issuerUnitLabel->setText(joinedEntries(certificate.issuerInfo(QSslCertificate::OrganizationalUnitName)));

    const QString text = certificate.toText();
    if (text.isEmpty())
        ui->fullCertTextEdit->hide();
    else
        ui->fullCertTextEdit->setPlainText(text);
}

QString formatFingerprint(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex(':'));
}

#include "moc_CertificateTrustDialog.cpp"
