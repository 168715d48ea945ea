/*
 * Puts the account form into a dialog and carries its result into the account registry. A login or
 * a plain save in the form ends in accountLoaded, which stores the account and accepts the dialog.
 * If the store refuses, the text goes out as the form's own accountError, so it is shown like a
 * failed login and the dialog stays open. updateTitle or setAccountFields has to prepare the form
 * first.
 */
#include "AccountEditDialog.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "ui_AccountEditDialog.h"

#include <QPushButton>
#include <QUrl>

AccountEditDialog::AccountEditDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AccountEditDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Opened for a new account, the dialog keeps an empty title; a screen reader still announces what it is for.
    setAccessibleName(tr("New Account"));

    QPushButton *save = ui->buttonBox->button(QDialogButtonBox::Save);
    connect(ui->settingsWidget, &AccountSettingsWidget::accountSaveAllowed, save, &QPushButton::setEnabled);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this, save] {
        // Keeps a second click from saving twice. After an error the form checks its entries again
        // and accountSaveAllowed turns the button back on where they permit it.
        save->setEnabled(false);
        ui->settingsWidget->saveTrivialAccountChanges();
    });
    connect(
        ui->settingsWidget, &AccountSettingsWidget::accountError, this, [this] { ui->buttonBox->setEnabled(true); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, [this] {
        ui->buttonBox->setEnabled(true);
        // cancel() returns false when it has just left the loading page: the first press stops the
        // login and the next one closes the dialog.
        if (ui->settingsWidget->cancel())
            reject();
    });
    connect(ui->settingsWidget, &AccountSettingsWidget::accountLoaded, this, &AccountEditDialog::accountLoaded);
    save->setEnabled(false);
}

AccountEditDialog::~AccountEditDialog()
{
    delete ui;
}

void AccountEditDialog::updateTitle(Account *account)
{
    if (account) {
        setWindowTitle(tr("Edit Account"));
        setAccessibleName(windowTitle());
        m_previousHost = QUrl(account->server()).host(QUrl::FullyDecoded);
    } else {
        setWindowTitle(tr("New Account"));
    }
    ui->settingsWidget->setAccount(account);
}

void AccountEditDialog::setAccountFields(
    const QString &name, const QString &host, int port, const QString &username, bool https)
{
    ui->settingsWidget->setAccountParameters(name, host, port, username, https);
}

QString AccountEditDialog::accountNotSavedText()
{
    return tr("The account could not be saved in the local database, %1.")
        .arg(VraxDesktopDatabase::saveFailureCauses());
}

void AccountEditDialog::accountLoaded(Account *account)
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    if (!registry->saveAndRegister(account)) {
        // Deleted later, since this slot runs inside the form's emit, which still has the account
        // in hand.
        account->deleteLater();
        emit ui->settingsWidget->accountError(accountNotSavedText());
        return;
    }
    // The certificate trusted for the old host is of no use once no account connects there any more.
    TrustManager *trust = TrustManager::instance();
    // Counted only after the save, so an account that kept its host still holds on to the
    // certificate.
    if (!m_previousHost.isEmpty() && trust->contains(m_previousHost)
        && registry->accountCountForHost(m_previousHost) == 0)
        trust->remove(m_previousHost);
    m_previousHost.clear();
    ui->buttonBox->setEnabled(true);
    accept();
}

#include "moc_AccountEditDialog.cpp"
