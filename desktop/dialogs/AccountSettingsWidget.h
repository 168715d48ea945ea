#pragma once

#include "desktop/api/Auth0Environment.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class APIv2Helper;
class Auth0Helper;
class BaseRequest;
class QTimer;
class SSOWebDialogHelper;
class Status;
class VraxSsoStatusCheck;

namespace Ui {
class AccountSettingsWidget;
}

// The form in which the user enters or edits one server account. It offers the logins the entered server
// supports, validates the entries, proves them against the server and hands the finished account to its host with
// accountLoaded; saving and registering it is the host's job.
class AccountSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AccountSettingsWidget(QWidget *parent = nullptr);
    ~AccountSettingsWidget() override;

    // Loads a stored account for editing, or clears the form for a new one (null).
    void setAccount(Account *account);
    // Fills the form for a new account from imported values that lack a password.
    void setAccountParameters(const QString &name, const QString &host, int port, const QString &username, bool https);
    // Hosted-service logins exchange their code at this tenant instead of the one the server address names.
    void setHostedServiceEnvironment(const std::optional<Auth0Environment> &environment);

public slots:
    // Stops a running login. True when nothing was running, so the host may close.
    bool cancel();
    // Saves what needs no new login (the display name) of the loaded account.
    void saveTrivialAccountChanges();

signals:
    void accountLoadingStarted();
    // The host takes over the account: it saves and registers it.
    void accountLoaded(Account *account);
    void accountError(const QString &message);
    void accountSaveAllowed(bool saveAllowed);

private slots:
    void auth0codeFound(const QString &code, const QString &codeVerifier);
    void auth0usernameFound(const QString &username, const QString &token);
    void ssoTokenReceived(const QString &token);
    void validateEntries();
    void validateLoginOptions();
    void tryTraditionalLogin();
    void showError(const QString &message);
    void hideError();
    void returnPressed();
    void connectionTypeChanged(int index);
    void resetPasswordInputField();

private:
    enum ModeFlag { NewAccount = 1, EditAccount = 2 };

    bool isEditing() const;
    QString serverUrl(bool writeBack);
    QString storedHost() const;
    // The password field holds nothing the user typed yet but stands for the stored passhash.
    QString passwordSecret() const;
    bool passwordGiven() const;
    void setStoredPasshashHeld(bool held);
    Account *buildAccount(Account::AccountType type, const QString &value);
    bool setLoading(bool loading);
    void focusLater(QWidget *field);
    void checkSsoOffered();
    void openSsoLogin();
    void openHostedServiceLogin();
    Auth0Environment hostedServiceEnvironment() const;

    // The steps of a login; each one forgets its request when the answer arrived.
    void startLogin(Account::AccountType type, const QString &value);
    void stopRunningLogin();
    void requestAccountPasshash(Account *account, const QString &token);
    void passhashKnown(Account *account, const QString &token);
    void fetchApiKey(Account *account, const QString &password);
    void checkServerStatus(Account *account);
    void serverStatusReceived(Account *account, const Status &status);
    bool refusedAsDuplicate(const Account *account, const Status &status);
    void requestUserEmail(Account *account);
    void finishLogin(Account *account);
    void failLogin(const QString &message);
    void dropRequest(QPointer<BaseRequest> &request);
    void abortRequest(QPointer<BaseRequest> &request);

    Ui::AccountSettingsWidget *ui;
    QPointer<Account> m_account;
    // The account a running login builds; owned by the form until accountLoaded hands it on.
    QPointer<Account> m_loginAccount;
    QPointer<BaseRequest> m_passhashRequest;
    QPointer<BaseRequest> m_statusRequest;
    QPointer<BaseRequest> m_emailRequest;
    QPointer<APIv2Helper> m_apiKeyHelper;
    QPointer<Auth0Helper> m_auth0Helper;
    VraxSsoStatusCheck *m_ssoCheck = nullptr;
    SSOWebDialogHelper *m_ssoWebDialog = nullptr;
    std::optional<Auth0Environment> m_hostedServiceEnvironment;
    QTimer *m_retryTimer = nullptr;
    QString m_retryToken;
    int m_mode = NewAccount;
    bool m_passwordEdited = false;
    bool m_storedPasshashHeld = false;
};
