#pragma once

#include <QDialog>

class Account;

namespace Ui {
class AccountEditDialog;
}

// The dialog in which the user adds or edits a server account: the form proves the entries against the server,
// the dialog stores the result, registers it and closes.
class AccountEditDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AccountEditDialog(QWidget *parent = nullptr);
    ~AccountEditDialog() override;

    // Edits the stored account, or starts a new one (null).
    void updateTitle(Account *account);
    // Completes an imported account that arrived without a password.
    void setAccountFields(const QString &name, const QString &host, int port, const QString &username, bool https);
    // What the user reads when the local database refused a proven account.
    static QString accountNotSavedText();

private slots:
    void accountLoaded(Account *account);

private:
    Ui::AccountEditDialog *ui;
    QString m_previousHost;
};
