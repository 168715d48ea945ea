/*
 * Keeps one row per trusted host in an item model and lets the user remove the selected one. The
 * constructor fills the model from the trust store and then follows the store's two signals, so a
 * change made elsewhere shows up here too. Removal runs in a circle: the button asks for
 * confirmation, the store drops the certificate, and the row goes when the store's signal comes
 * back. The host text in HostRole is the key that ties a row to its store entry, and the delegate
 * reads all it draws from the four roles.
 */
#include "SettingsCertificateWidget.h"

#include "desktop/api/CertificateTrustDialog.h"
#include "desktop/dialogs/SettingsCertificateWidgetDelegate.h"
#include "desktop/dialogs/SettingsPageButtons.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"

#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSslCertificate>
#include <QStandardItemModel>
#include <QVBoxLayout>

void SettingsCertificateWidgetForm::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SettingsCertificateWidget"));
    page->resize(658, 300);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label_2 = new QLabel(page);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setProperty("texttype", QString());
    // The hint wraps beside the remove button where the page is narrower than its sentence (longer in German).
    label_2->setWordWrap(true);
    // The stretch of 1 gives the hint all spare width and keeps the button at the right edge.
    horizontalLayout_2->addWidget(label_2, 1);
    removeButton = createAddRemoveButton(
        page, "removeButton", QStringLiteral(":/settings/resources/graphics/settings_remove.png"));
    removeButton->setBaseSize(24, 24);
    horizontalLayout_2->addWidget(removeButton);
    verticalLayout->addLayout(horizontalLayout_2);
    listView = new VraxListView(page);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setFrameShape(QFrame::Box);
    listView->setFrameShadow(QFrame::Plain);
    verticalLayout->addWidget(listView);
    // Comes last because it writes into the label, the button and the list made above.
    retranslateUi(page);
}

void SettingsCertificateWidgetForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QString());
    label_2->setText(tr("Expired, self-signed, or otherwise invalid certificates that you have explicitly trusted are "
                        "listed here."));
    removeButton->setText(QString());
    setControlAction(removeButton, tr("Remove a certificate"));
    // Named by its page, as the accounts' list is; the hint above it says what it holds.
    listView->setAccessibleName(QCoreApplication::translate("SettingsDialog", "Certificates"));
    // Copies the hint's text, so it has to run after the label has been translated.
    listView->setAccessibleDescription(label_2->text());
}

SettingsCertificateWidget::SettingsCertificateWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new SettingsCertificateWidgetForm)
{
    ui->setupUi(this);
    ui->removeButton->setEnabled(false);
    ui->listView->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TrustManager *trust = TrustManager::instance();
    m_model = new QStandardItemModel(this);
    ui->listView->setModel(m_model);
    ui->listView->setItemDelegate(new SettingsCertificateWidgetDelegate(this));

    // setModel gives the view a new selection model, so this connection can only be made after it;
    // made earlier, it would watch the wrong object.
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &SettingsCertificateWidget::updateRemoveButton);
    connect(ui->removeButton, &QPushButton::clicked, this, &SettingsCertificateWidget::removeSelectedCertificate);
    connect(trust, &TrustManager::certificateAdded, this, &SettingsCertificateWidget::certificateAdded);
    connect(trust, &TrustManager::certificateRemoved, this, &SettingsCertificateWidget::certificateRemoved);

    const QList<QString> hosts = trust->certificates().keys();
    for (const QString &host : hosts)
        m_model->appendRow(itemForHost(host));
}

SettingsCertificateWidget::~SettingsCertificateWidget()
{
    // The form is a plain struct of pointers. The widgets it points to are children of this page
    // and go with the base class.
    delete ui;
}

QString SettingsCertificateWidget::issuerText(const QSslCertificate &certificate)
{
    // Issuers often leave out the unit or the organisation: only the parts they have are named, and an issuer
    // with neither is named by its common name.
    const QString separator = QStringLiteral(",");
    QStringList parts;
    // The common name must stay last in this list: only then does an empty parts list mean that
    // unit and organisation are both missing. Units "Web" and "Ops" with organisation "Example"
    // give "Web,Ops, Example"; an issuer with just the common name "Root" gives "Root".
    for (const QSslCertificate::SubjectInfo field :
        { QSslCertificate::OrganizationalUnitName, QSslCertificate::Organization, QSslCertificate::CommonName }) {
        const QString part = certificate.issuerInfo(field).join(separator);
        if (!part.isEmpty() && (field != QSslCertificate::CommonName || parts.isEmpty()))
            parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

// Reads the certificate from the store afresh, so the row reflects the store at the time of the
// call. The item has no owner until appendRow or setItem takes it.
QStandardItem *SettingsCertificateWidget::itemForHost(const QString &host)
{
    const QSslCertificate certificate = TrustManager::instance()->certificates().value(host);
    auto *item = new QStandardItem;
    item->setData(host, HostRole);
    // The digest of a null certificate would be a hash of no bytes that still looks like a real
    // fingerprint, so the text stays empty instead.
    item->setData(certificate.isNull() ? QString() : formatFingerprint(certificate.digest(QCryptographicHash::Sha1)),
        FingerprintRole);
    item->setData(issuerText(certificate), IssuerRole);
    item->setData(certificate.expiryDate(), ExpiryRole);
    return item;
}

// Searches the rows one by one and gives -1 when the host is not listed; both store handlers rely
// on that value.
int SettingsCertificateWidget::rowOfHost(const QString &host) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->data(HostRole).toString() == host)
            return row;
    }
    return -1;
}

void SettingsCertificateWidget::updateRemoveButton(const QItemSelection &selected)
{
    // The signal passes just the newly selected items, so a change that merely deselects a row
    // disables the button.
    ui->removeButton->setEnabled(!selected.indexes().isEmpty());
}

void SettingsCertificateWidget::removeSelectedCertificate()
{
    if (!confirmDestructive(QMessageBox::Question, tr("Delete Certificate"),
            tr("Are you sure you want to delete this certificate?"), this))
        return;
    // The selection is read after the question is answered, so the state at that moment counts.
    // With no row selected nothing is removed.
    const QModelIndexList selected = ui->listView->selectionModel()->selectedIndexes();
    // The row goes when the trust store announces the removal.
    if (selected.size() == 1)
        TrustManager::instance()->remove(selected.constFirst().data(HostRole).toString());
}

void SettingsCertificateWidget::certificateAdded(const QString &host)
{
    const int row = rowOfHost(host);
    if (row < 0)
        m_model->appendRow(itemForHost(host));
    else
        m_model->setItem(row, itemForHost(host));
}

void SettingsCertificateWidget::certificateRemoved(const QString &host)
{
    const int row = rowOfHost(host);
    // A host that has no row is ignored.
    if (row >= 0)
        m_model->removeRow(row);
}

#include "moc_SettingsCertificateWidget.cpp"
