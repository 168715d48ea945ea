/*
 * Turns the entries of the account form into an Account that has been tried against its server. A
 * classic login fetches the passhash, then an API key, then the status; a single-sign-on token
 * goes straight to the status, and a hosted-service code is first exchanged for a user name and
 * token. All of them meet in checkServerStatus, pass the version and duplicate checks and end in
 * accountLoaded. Until then m_loginAccount holds the account being built, and stopRunningLogin
 * ends whatever still works on it. Edits pass through validateEntries, which chooses between
 * saving directly and logging in.
 */
#include "AccountSettingsWidget.h"

#include "desktop/api/APIv2Helper.h"
#include "desktop/api/Auth0Helper.h"
#include "desktop/api/Auth0LoginDialog.h"
#include "desktop/api/CertificateQuestion.h"
#include "desktop/api/GetPasshashRequest.h"
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/GetUserEmailRequest.h"
#include "desktop/api/SSOWebDialogHelper.h"
#include "desktop/api/VraxClient.h"
#include "desktop/api/VraxSsoStatusCheck.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/storage/HostedService.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/VersionCompare.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/theme/MustacheRenderer.h"
#include "shared/AppSettings.h"
#include "shared/CredentialMask.h"
#include "ui_AccountSettingsWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

// The form's icon lives in a static library, whose resources are not registered on their own. Outside any
// namespace: the registration names a function of the global namespace.
static void registerAccountFormResources()
{
    // The static local runs the registration once, however many forms are created.
    static const bool registered = [] {
        Q_INIT_RESOURCE(accountform);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace AccountSettingsWidgetInternal {
const QString minimumVersion = QStringLiteral("17.4.35.1000");
const QString minimumSsoVersion = QStringLiteral("26.2.120");
const QString ssoUsername = QStringLiteral("DesktopApiKey");
constexpr int startingRetryMs = 20000;

// The stored name is HTML-escaped once, for the screens that show it as rich text; the field always shows the
// plain text, so saving again never escapes twice.
QString storedName(const QString &plain)
{
    return plain.toHtmlEscaped();
}

QString plainName(const QString &stored)
{
    return Mustache::Renderer::unescapeHtml(stored);
}

bool isDecimalNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // Compares with the Latin digits because QChar::isDigit would also accept those of other
        // scripts. "1234567" passes; a sign, a space or an empty text does not.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QUrl parsedServer(const Account &account)
{
    return QUrl(account.server(), QUrl::TolerantMode);
}

// A refused certificate says so rather than naming the failed handshake.
QString loginFailureText(VraxError::ErrorCode code, const QString &message)
{
    return code == VraxError::SSL ? CertificateQuestion::notTrustedText() : message;
}
} // namespace AccountSettingsWidgetInternal

AccountSettingsWidget::AccountSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AccountSettingsWidget)
    , m_retryTimer(new QTimer(this))
    , m_ssoCheck(new VraxSsoStatusCheck(VraxClient::instance(), this))
    , m_ssoWebDialog(new SSOWebDialogHelper(this))
{
    registerAccountFormResources();
    ui->setupUi(this);

    ui->connectionType->setView(new ComboBoxListView(ui->connectionType));
    setComboBoxName(ui->connectionType, tr("Protocol"));
    ui->connectionType->addItem(rawHttpProtocolHttp);
    ui->connectionType->addItem(rawHttpProtocolHttps);
    // The starting values are set before the signals are connected further down, so no change
    // handler runs on a half-built form.
    ui->connectionType->setCurrentIndex(1);
    // The box admits 0, but validateEntries does not: with port 0 both the classic and the
    // single-sign-on login stay disabled.
    ui->portEdit->setRange(0, 65535);
    // The port's text goes into the server address and through toInt, so its digits must not
    // follow the system's language.
    ui->portEdit->setLocale(QLocale(QLocale::English));
    ui->portEdit->setValue(443);
    ui->errorIconLabel->setPixmap(QIcon(QStringLiteral(":/error_triangle")).pixmap(QSize(16, 16)));
    for (QWidget *hidden :
        { static_cast<QWidget *>(ui->dividerLineTop), static_cast<QWidget *>(ui->dividerLineBottomLeft),
            static_cast<QWidget *>(ui->dividerLineBottomRight), static_cast<QWidget *>(ui->dividerLineBottomText),
            static_cast<QWidget *>(ui->btnLoginAuth0), static_cast<QWidget *>(ui->btnLoginSso),
            static_cast<QWidget *>(ui->errorIconLabel), static_cast<QWidget *>(ui->errorMessageLabel) })
        hidden->hide();
    ui->btnLogin->setEnabled(false);

    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(AccountSettingsWidgetInternal::startingRetryMs);
    // The timer fires once, and each further answer that the server is starting arms it again. The
    // attempts go on 20 seconds apart until one ends differently or stopRunningLogin stops the
    // timer.
    connect(m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_loginAccount)
            requestAccountPasshash(m_loginAccount, m_retryToken);
    });

    connect(m_ssoCheck, &VraxSsoStatusCheck::stateChanged, this, &AccountSettingsWidget::validateLoginOptions);
    // The check never asks about the certificate itself; once the login had it trusted, the check can get through.
    connect(TrustManager::instance(), &TrustManager::certificateAdded, this, &AccountSettingsWidget::checkSsoOffered);
    connect(m_ssoWebDialog, &SSOWebDialogHelper::error, this, &AccountSettingsWidget::accountError);
    connect(m_ssoWebDialog, &SSOWebDialogHelper::error, m_ssoWebDialog, &SSOWebDialogHelper::closeAuthDialog);
    connect(m_ssoWebDialog, &SSOWebDialogHelper::tokenReceived, this, &AccountSettingsWidget::ssoTokenReceived);
    connect(m_ssoWebDialog, &SSOWebDialogHelper::tokenReceived, m_ssoWebDialog, &SSOWebDialogHelper::closeAuthDialog);

    connect(ui->serverLineEdit, &QLineEdit::textChanged, this, [this] {
        checkSsoOffered();
        validateLoginOptions();
        resetPasswordInputField();
    });
    // Unlike a change of host, user name or protocol, a new port leaves the stored passhash held:
    // Save goes off, and the login can run without the password being typed again.
    connect(ui->portEdit, &QSpinBox::textChanged, this, [this] {
        checkSsoOffered();
        validateEntries();
    });
    connect(ui->connectionType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &AccountSettingsWidget::connectionTypeChanged);
    connect(ui->usernameLineEdit, &QLineEdit::textChanged, this, &AccountSettingsWidget::resetPasswordInputField);
    connect(ui->nameLineEdit, &QLineEdit::textChanged, this, &AccountSettingsWidget::validateEntries);
    connect(ui->passwordLineEdit, &QLineEdit::textChanged, this, &AccountSettingsWidget::validateEntries);
    connect(ui->passwordLineEdit, &QLineEdit::returnPressed, this, &AccountSettingsWidget::returnPressed);
    // The port is often the last field corrected: Return there logs in as it does in the password field. The spin box
    // tells Return through the line edit it is made of.
    if (auto *portLine = ui->portEdit->findChild<QLineEdit *>())
        connect(portLine, &QLineEdit::returnPressed, this, &AccountSettingsWidget::returnPressed);
    // textEdited comes only from the user's typing, not from setText or clear, so filling the form
    // in code never marks the password as edited.
    connect(ui->passwordLineEdit, &QLineEdit::textEdited, this, [this] {
        m_passwordEdited = true;
        setStoredPasshashHeld(false);
        validateEntries();
    });
    connect(this, &AccountSettingsWidget::accountError, this, &AccountSettingsWidget::showError);
    // The entries stay as the user left them: Save is offered again where they still allow it (after a full disk
    // was cleared, say).
    connect(this, &AccountSettingsWidget::accountError, this, &AccountSettingsWidget::validateEntries);
    connect(ui->btnLogin, &QPushButton::clicked, this, &AccountSettingsWidget::tryTraditionalLogin);
    connect(ui->btnLoginSso, &QPushButton::clicked, this, &AccountSettingsWidget::openSsoLogin);
    connect(ui->btnLoginAuth0, &QPushButton::clicked, this, &AccountSettingsWidget::openHostedServiceLogin);
}

AccountSettingsWidget::~AccountSettingsWidget()
{
    // Requests and helpers are children of the form and would outlive ui, as children are
    // destroyed after this body; they are stopped while the widgets their handlers use still
    // exist.
    stopRunningLogin();
    delete ui;
}

bool AccountSettingsWidget::isEditing() const
{
    return (m_mode & EditAccount) && m_account;
}

QString AccountSettingsWidget::storedHost() const
{
    return m_account ? AccountSettingsWidgetInternal::parsedServer(*m_account).host(QUrl::FullyDecoded) : QString();
}

// Builds the address from protocol, host and port, with outer spaces and trailing slashes of the
// host removed: " host// " counts as "host". With writeBack the field takes the cleaned text too.
QString AccountSettingsWidget::serverUrl(bool writeBack)
{
    QString host = ui->serverLineEdit->text().trimmed();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (writeBack) {
        // A change signal here would run resetPasswordInputField, which drops the stored passhash
        // just before the login reads it.
        const QSignalBlocker blocker(ui->serverLineEdit);
        ui->serverLineEdit->setText(host);
    }
    return QStringLiteral("%1://%2:%3")
        .arg(ui->connectionType->currentIndex() == 1 ? QStringLiteral("https") : QStringLiteral("http"), host,
            ui->portEdit->text());
}

QString AccountSettingsWidget::passwordSecret() const
{
    // While the stored passhash is held, the field's own text is ignored. It is read from
    // m_account, so clearing the passhash of the copy made for a login does not lose it.
    return m_storedPasshashHeld && m_account ? m_account->passhash() : ui->passwordLineEdit->text();
}

bool AccountSettingsWidget::passwordGiven() const
{
    return !passwordSecret().isEmpty();
}

void AccountSettingsWidget::setStoredPasshashHeld(bool held)
{
    // The stored passhash never enters the field, where the eye could reveal it: the field stays empty and says
    // that the stored credentials are used.
    m_storedPasshashHeld = held;
    ui->passwordLineEdit->setPlaceholderText(held ? tr("Stored password") : tr("Password"));
}

void AccountSettingsWidget::focusLater(QWidget *field)
{
    // Delayed until the event loop runs again, so that focus is set after the caller has finished,
    // for instance after it has shown the dialog. The field is the timer's context, so nothing
    // runs if it is destroyed first.
    QTimer::singleShot(0, field, [field] {
        field->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
    });
}

void AccountSettingsWidget::setAccount(Account *account)
{
    m_account = account;
    m_passwordEdited = false;
    setStoredPasshashHeld(false);
    if (account) {
        // With mode 0 isEditing() is false, so the name field, whose signal is not blocked below,
        // cannot make validateEntries offer Save on half-filled entries.
        m_mode = 0;
        ui->nameLineEdit->setText(AccountSettingsWidgetInternal::plainName(account->name()));
        const QUrl url = AccountSettingsWidgetInternal::parsedServer(*account);
        {
            // Filling the fields must not look like the user's edits: their handlers would swap
            // ports, drop the passhash and validate a mix of old and new values. What they would
            // have done is made up for once by checkSsoOffered and validateLoginOptions
            // afterwards.
            const QSignalBlocker server(ui->serverLineEdit);
            const QSignalBlocker port(ui->portEdit);
            const QSignalBlocker username(ui->usernameLineEdit);
            const QSignalBlocker password(ui->passwordLineEdit);
            const QSignalBlocker type(ui->connectionType);
            ui->serverLineEdit->setText(url.host(QUrl::FullyDecoded));
            // An address stored without a port yields -1, which the box clamps to 0, so the user
            // has to enter a port before logging in.
            ui->portEdit->setValue(url.port());
            ui->usernameLineEdit->setText(account->username());
            ui->passwordLineEdit->clear();
            ui->passwordLineEdit->setEchoMode(QLineEdit::Password);
            ui->passwordLineEdit->setEyeVisible(false);
            // Anything but http, a missing scheme included, is shown as https.
            ui->connectionType->setCurrentIndex(url.scheme().toLower() == QLatin1String("http") ? 0 : 1);
        }
        checkSsoOffered();
        // Comes after the field was cleared and before validateLoginOptions, which needs the flag
        // to decide on Save. Accounts of other types, or without a passhash, hold nothing here.
        setStoredPasshashHeld(account->type() == Account::AccountType::Traditional && !account->passhash().isEmpty());
        focusLater(ui->passwordLineEdit);
        m_mode = EditAccount;
    } else {
        ui->nameLineEdit->clear();
        {
            const QSignalBlocker server(ui->serverLineEdit);
            const QSignalBlocker port(ui->portEdit);
            const QSignalBlocker username(ui->usernameLineEdit);
            const QSignalBlocker password(ui->passwordLineEdit);
            const QSignalBlocker type(ui->connectionType);
            ui->serverLineEdit->clear();
            ui->usernameLineEdit->clear();
            ui->passwordLineEdit->clear();
            ui->passwordLineEdit->setEyeVisible(false);
            ui->portEdit->setValue(443);
            ui->connectionType->setCurrentIndex(1);
        }
        checkSsoOffered();
        focusLater(ui->serverLineEdit);
        m_mode = NewAccount;
    }
    validateLoginOptions();
}

void AccountSettingsWidget::setAccountParameters(
    const QString &name, const QString &host, int port, const QString &username, bool https)
{
    // With no stored account behind the form, Save without a login stays off and buildAccount
    // starts from an empty account.
    m_account = nullptr;
    m_passwordEdited = true;
    setStoredPasshashHeld(false);
    m_mode = 0;
    ui->nameLineEdit->setText(name);
    {
        const QSignalBlocker server(ui->serverLineEdit);
        const QSignalBlocker portBlocker(ui->portEdit);
        const QSignalBlocker user(ui->usernameLineEdit);
        const QSignalBlocker type(ui->connectionType);
        ui->serverLineEdit->setText(host);
        ui->portEdit->setValue(port);
        ui->usernameLineEdit->setText(username);
        ui->connectionType->setCurrentIndex(https ? 1 : 0);
    }
    checkSsoOffered();
    focusLater(ui->passwordLineEdit);
    m_mode = NewAccount;
    validateLoginOptions();
}

void AccountSettingsWidget::setHostedServiceEnvironment(const std::optional<Auth0Environment> &environment)
{
    m_hostedServiceEnvironment = environment;
}

Auth0Environment AccountSettingsWidget::hostedServiceEnvironment() const
{
    // An environment set from outside wins; otherwise the host in the field decides between the
    // development service and the regular one.
    if (m_hostedServiceEnvironment)
        return *m_hostedServiceEnvironment;
    return Auth0Environment::of(isHostedServiceDevAddress(ui->serverLineEdit->text()));
}

void AccountSettingsWidget::checkSsoOffered()
{
    // Only the latest address counts: the check drops the answer of an address the user has typed past. Hosted
    // servers log in through their own service, so asking them would change nothing.
    const QString host = ui->serverLineEdit->text().trimmed();
    const bool askable = !host.isEmpty() && !isHostedServiceAddress(ui->serverLineEdit->text());
    // Uses the address without writing it back, since this runs on every keystroke and would
    // otherwise change the field while the user types in it. An empty address means there is
    // nothing to ask.
    m_ssoCheck->updateServerUrl(askable ? serverUrl(false) : QString());
}

void AccountSettingsWidget::openSsoLogin()
{
    m_ssoWebDialog->showAuthDialog(QUrl(serverUrl(false) + QStringLiteral("/getdesktoptoken.htm")), false);
}

void AccountSettingsWidget::openHostedServiceLogin()
{
    auto *dialog = new Auth0LoginDialog(isHostedServiceDevAddress(ui->serverLineEdit->text()), this);
    // The dialog deletes itself when closed; until then the form owns it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &Auth0LoginDialog::foundCode, this, &AccountSettingsWidget::auth0codeFound);
    dialog->buildAuthorizeUrl();
}

// Decides which ways to log in are shown. A hosted address hides user name, password and the
// classic button, offers its own login and fixes https and port 443; for other addresses the
// single-sign-on row appears once the check has found it available. Runs on each change of the
// address and on each answer of the check, and ends with the state of the buttons.
void AccountSettingsWidget::validateLoginOptions()
{
    const bool hosted = isHostedServiceAddress(ui->serverLineEdit->text());
    const bool ssoOffered = m_ssoCheck->state() == VraxSsoStatusCheck::Available;
    if (hosted) {
        // The protocol's handler would clear the error line and the stored passhash, though the
        // user has changed nothing there. The port is not blocked, so its handler still runs if
        // the value changes.
        const QSignalBlocker type(ui->connectionType);
        ui->connectionType->setCurrentIndex(1);
        ui->portEdit->setValue(443);
    }
    ui->connectionType->setEnabled(!hosted);
    ui->portEdit->setEnabled(!hosted);
    for (QWidget *classic : { static_cast<QWidget *>(ui->usernameLabel), static_cast<QWidget *>(ui->usernameLineEdit),
             static_cast<QWidget *>(ui->passwordLabel), static_cast<QWidget *>(ui->passwordLineEdit),
             static_cast<QWidget *>(ui->btnLogin) })
        classic->setVisible(!hosted);
    ui->btnLoginAuth0->setVisible(hosted);
    for (QWidget *sso : { static_cast<QWidget *>(ui->btnLoginSso), static_cast<QWidget *>(ui->dividerLineTop),
             static_cast<QWidget *>(ui->dividerLineBottomLeft), static_cast<QWidget *>(ui->dividerLineBottomText),
             static_cast<QWidget *>(ui->dividerLineBottomRight) })
        sso->setVisible(ssoOffered && !hosted);
    validateEntries();
}

// Allows either Save or the classic login, not both. Renaming a stored account keeps Save on and
// the login off; moving its port from 443 to 8443 turns Save off and enables the login, provided a
// password is typed or held. A new account cannot be saved without a login.
void AccountSettingsWidget::validateEntries()
{
    bool saveAllowed = isEditing() && !m_passwordEdited;
    if (saveAllowed) {
        const QUrl stored = AccountSettingsWidgetInternal::parsedServer(*m_account);
        saveAllowed
            = ui->serverLineEdit->text() == stored.host(QUrl::FullyDecoded) && ui->portEdit->value() == stored.port();
    }
    if (saveAllowed) {
        // A changed login name always needs a login: a trivial save would drop it.
        const bool loginNameKept = ui->usernameLineEdit->text() == m_account->username();
        // These accounts have something other than a passhash to identify them. Any other account
        // needs its stored passhash still held: typing a letter into the host and deleting it
        // again restores the host but not the passhash, so a login is required.
        const bool keyLogin = isHostedServiceAddress(storedHost()) || m_account->apiKey().isValid()
            || m_account->type() == Account::AccountType::SingleSignOn;
        saveAllowed = loginNameKept && (keyLogin || m_storedPasshashHeld);
    }
    emit accountSaveAllowed(saveAllowed);

    bool portOk = false;
    const int port = ui->portEdit->text().toInt(&portOk, 10);
    const bool portValid = portOk && port > 0 && port <= 65535;
    ui->btnLogin->setEnabled(portValid && !saveAllowed && !ui->serverLineEdit->text().isEmpty()
        && !ui->usernameLineEdit->text().isEmpty() && passwordGiven());
    ui->btnLoginSso->setEnabled(portValid);
}

void AccountSettingsWidget::resetPasswordInputField()
{
    // The stored passhash belongs to the host and user it was made for, so a change of either lets
    // go of it. A password the user has typed is left alone. isVisibleTo also answers correctly
    // before the dialog is on screen, when isVisible would be false.
    if ((m_mode & EditAccount) && !m_passwordEdited && ui->passwordLineEdit->isVisibleTo(this)) {
        ui->passwordLineEdit->clear();
        setStoredPasshashHeld(false);
        ui->passwordLineEdit->setPlaceholderText(tr("Re-enter your password"));
    }
    validateEntries();
}

void AccountSettingsWidget::connectionTypeChanged(int index)
{
    const int port = ui->portEdit->value();
    // Only the default port of the other protocol is exchanged: 443 becomes 80 and back, while
    // 8443 stays as entered.
    if (index == 0 && port == 443)
        ui->portEdit->setValue(80);
    else if (index == 1 && port == 80)
        ui->portEdit->setValue(443);
    // An error of the last login was about the other protocol: it no longer describes the user's choice.
    hideError();
    resetPasswordInputField();
}

void AccountSettingsWidget::returnPressed()
{
    // Return does nothing where the button itself could not be pressed, such as for a hosted
    // address, where it is hidden.
    if (ui->btnLogin->isVisibleTo(this) && ui->btnLogin->isEnabled())
        ui->btnLogin->click();
}

// Makes the account a login works on, as a copy when a stored one is edited, so that a failed
// login leaves the stored one untouched. The value is the token for single sign-on and the user
// name for the other types. It also writes the cleaned host back and fills an empty name from it.
Account *AccountSettingsWidget::buildAccount(Account::AccountType type, const QString &value)
{
    const QString url = serverUrl(true);
    auto *account = new Account(this);
    bool keepKey = false;
    if (isEditing()) {
        account->copyFrom(*m_account);
        // Carried over so that refusedAsDuplicate can tell the stored account from others and does
        // not find the copy to be its duplicate.
        account->setSqlId(m_account->sqlId());
        // The key belongs to the server and user it was made for; a token of a single-sign-on login is no key of
        // a classic one. The stored account keeps its own until the new one is saved.
        keepKey
            = ui->serverLineEdit->text() == storedHost() && value == m_account->username() && m_account->type() == type;
        if (!keepKey)
            account->setAPIv2Enabled(false);
    }
    if (ui->nameLineEdit->text().isEmpty()) {
        const QSignalBlocker blocker(ui->nameLineEdit);
        ui->nameLineEdit->setText(ui->serverLineEdit->text());
    }
    account->setServer(url);
    account->setName(AccountSettingsWidgetInternal::storedName(ui->nameLineEdit->text()));
    account->setType(type);
    // A copied passhash must not survive: the login has to obtain its own, and a single-sign-on
    // account ends up with none.
    account->setPasshash(QString());
    if (type == Account::AccountType::SingleSignOn) {
        account->setUsername(AccountSettingsWidgetInternal::ssoUsername);
        account->setApiKey(APIkey::Token { 1, QString(), value });
    } else {
        account->setUsername(value);
        if (!keepKey)
            account->setApiKey(APIkey::Token());
    }
    return account;
}

void AccountSettingsWidget::saveTrivialAccountChanges()
{
    if (!m_account)
        return;
    setLoading(true);
    const QString name = ui->nameLineEdit->text().isEmpty() ? ui->serverLineEdit->text() : ui->nameLineEdit->text();
    // The registered account takes the new name only once it is stored: a refused save leaves it as it was.
    auto *copy = new Account(this);
    copy->copyFrom(*m_account);
    copy->setSqlId(m_account->sqlId());
    copy->setName(AccountSettingsWidgetInternal::storedName(name));
    emit accountLoaded(copy);
    // Directly connected slots of accountLoaded have finished by now, so listeners of the
    // registered account are told after the save was tried, also when it was refused.
    emit m_account->validityChanged();
}

// Switches between the form on page 0 and the spinner on page 1, and returns whether the page
// changed. cancel() relies on that answer to tell a running login from an idle form.
bool AccountSettingsWidget::setLoading(bool loading)
{
    const int page = loading ? 1 : 0;
    if (ui->stackedWidget->currentIndex() == page)
        return false;
    ui->stackedWidget->setCurrentIndex(page);
    if (loading)
        ui->loadingSpinnerWidget->start();
    else
        ui->loadingSpinnerWidget->stop();
    return true;
}

void AccountSettingsWidget::showError(const QString &message)
{
    setLoading(false);
    // An empty message hides the line altogether; refusedAsDuplicate uses that, having already
    // told the user in a message box.
    ui->errorIconLabel->setVisible(!message.isEmpty());
    ui->errorMessageLabel->setVisible(ui->errorIconLabel->isVisibleTo(this));
    // The message may be the text of a server's error page.
    ui->errorMessageLabel->setTextFormat(Qt::PlainText);
    ui->errorMessageLabel->setText(message);
}

void AccountSettingsWidget::hideError()
{
    ui->errorIconLabel->hide();
    ui->errorMessageLabel->hide();
}

void AccountSettingsWidget::abortRequest(QPointer<BaseRequest> &request)
{
    if (!request)
        return;
    // Disconnected first: the abort's Cancelled error must not reach the login's steps.
    disconnect(request, nullptr, this, nullptr);
    request->abort();
    dropRequest(request);
}

// Called from handlers of the request's own signals, so the request is deleted only once control
// is back in the event loop; deleting it at once would destroy the sender in the middle of its
// emit.
void AccountSettingsWidget::dropRequest(QPointer<BaseRequest> &request)
{
    if (request)
        request->deleteLater();
    request = nullptr;
}

void AccountSettingsWidget::stopRunningLogin()
{
    abortRequest(m_passhashRequest);
    abortRequest(m_statusRequest);
    abortRequest(m_emailRequest);
    for (QObject *helper : { static_cast<QObject *>(m_apiKeyHelper), static_cast<QObject *>(m_auth0Helper) }) {
        if (!helper)
            continue;
        disconnect(helper, nullptr, this, nullptr);
        // Its requests are its children and go with it.
        helper->deleteLater();
    }
    // Between two attempts at a starting server there is no request to abort, and only this timer
    // keeps the login alive.
    m_retryTimer->stop();
    // Nothing of a stopped login may reach the host: the account it was building goes with it.
    if (m_loginAccount)
        m_loginAccount->deleteLater();
    m_loginAccount = nullptr;
}

// Returns whether the caller may close. During a visible login the first call goes back to the
// form and returns false; a second call finds the form already showing and returns true.
bool AccountSettingsWidget::cancel()
{
    stopRunningLogin();
    m_ssoCheck->updateServerUrl(QString());
    hideError();
    return !setLoading(false);
}

void AccountSettingsWidget::startLogin(Account::AccountType type, const QString &value)
{
    // A login shown behind its error line (a typed passhash, a starting server) may still run: a new one
    // replaces it.
    stopRunningLogin();
    hideError();
    setLoading(true);
    m_loginAccount = buildAccount(type, value);
    // Each login is an attempt of the user's own: a certificate refused at an earlier one is asked about again.
    CertificateQuestion::askAgain(CertificateQuestion::hostOf(m_loginAccount->server()));
}

// Ends a login for good by giving up its account. Steps that show an error but carry on, such as
// waiting for a starting server, emit accountError themselves and keep m_loginAccount.
void AccountSettingsWidget::failLogin(const QString &message)
{
    if (m_loginAccount)
        m_loginAccount->deleteLater();
    m_loginAccount = nullptr;
    emit accountError(message);
}

void AccountSettingsWidget::tryTraditionalLogin()
{
    startLogin(Account::AccountType::Traditional, ui->usernameLineEdit->text());
    requestAccountPasshash(m_loginAccount, QString());
}

void AccountSettingsWidget::ssoTokenReceived(const QString &token)
{
    startLogin(Account::AccountType::SingleSignOn, token);
    checkServerStatus(m_loginAccount);
}

void AccountSettingsWidget::auth0codeFound(const QString &code, const QString &codeVerifier)
{
    // The user name is not known yet, so no account can be built and startLogin cannot be used;
    // its first steps are done here by hand. It runs later from auth0usernameFound and then
    // replaces this stage.
    stopRunningLogin();
    hideError();
    setLoading(true);
    auto *helper = new Auth0Helper(hostedServiceEnvironment(), this);
    m_auth0Helper = helper;
    connect(helper, &Auth0Helper::usernameFound, this, [this, helper](const QString &username, const QString &token) {
        helper->deleteLater();
        auth0usernameFound(username, token);
    });
    connect(helper, &Auth0Helper::error, this, [this, helper](const QString &message) {
        helper->deleteLater();
        emit accountError(message);
    });
    helper->requestToken(code, codeVerifier);
}

void AccountSettingsWidget::auth0usernameFound(const QString &username, const QString &token)
{
    startLogin(Account::AccountType::Auth0, username);
    requestAccountPasshash(m_loginAccount, token);
}

// An empty token means a classic login, with the secret taken from the form; otherwise the token
// is the secret. A retry passes the same token again, so it follows the same route, but reads the
// password anew.
void AccountSettingsWidget::requestAccountPasshash(Account *account, const QString &token)
{
    const QString secret = token.isEmpty() ? passwordSecret() : token;
    auto *request = new GetPasshashRequest(VraxClient::instance(), account, token.isEmpty() ? 0 : 1, secret, this);
    m_passhashRequest = request;
    // The account is captured as a plain pointer. That holds because stopRunningLogin disconnects
    // the request before it gives up the account, so this handler cannot run with a deleted one.
    connect(request, &GetPasshashRequest::passhashReceived, this, [this, account, token](const QString &passhash) {
        dropRequest(m_passhashRequest);
        account->setPasshash(passhash);
        passhashKnown(account, token);
    });
    // Taken now because the field may change before the answer arrives. When the stored passhash
    // is held, this is that hash, so if the server refuses it as a password the branch for pasted
    // hashes below takes it over.
    const QString typed = passwordSecret();
    connect(request, &BaseRequest::error, this,
        [this, account, token, typed](VraxError::ErrorCode code, const QString &message) {
            qDebug() << "GetPasshashRequest Error: " << maskCredentials(message);
            dropRequest(m_passhashRequest);
            if (code == VraxError::Starting) {
                m_retryToken = token;
                m_retryTimer->start();
                // Not failLogin, since the timer needs m_loginAccount for the next attempt. The
                // form with its error line is shown meanwhile, and Cancel or a new login ends the
                // waiting.
                emit accountError(tr("The Vrax server is unavailable. Vrax Desktop will keep trying to connect."));
                return;
            }
            // Users may paste the passhash itself; the server refuses it as a password but takes it as a hash.
            if (code == VraxError::InvalidPassword && AccountSettingsWidgetInternal::isDecimalNumber(typed)) {
                // Shown before it is known whether the hash works, and the login goes on behind
                // the form. If the hash is accepted, accountLoaded follows; if not, the status
                // check puts its own error in place of this one.
                emit accountError(message);
                account->setPasshash(typed);
                passhashKnown(account, token);
                return;
            }
            failLogin(AccountSettingsWidgetInternal::loginFailureText(code, message));
        });
    request->go();
}

void AccountSettingsWidget::passhashKnown(Account *account, const QString &token)
{
    // A token login proves the user without a password, so there is nothing to open an APIv2 session with.
    if (token.isEmpty())
        fetchApiKey(account, passwordSecret());
    else
        checkServerStatus(account);
}

void AccountSettingsWidget::fetchApiKey(Account *account, const QString &password)
{
    auto *helper = new APIv2Helper(account, this);
    m_apiKeyHelper = helper;
    // Without a key the account still works through the classic API: the login goes on either way.
    connect(helper, &APIv2Helper::finished, this, [this, helper, account] {
        helper->deleteLater();
        checkServerStatus(account);
    });
    helper->fetchAPIv2Key(password);
}

// For a pasted hash or a single-sign-on token this is the first request whose failure ends the
// login, as the outcome of fetching an API key is not looked at.
void AccountSettingsWidget::checkServerStatus(Account *account)
{
    auto *request = new GetStatusRequest(VraxClient::instance(), account, this);
    m_statusRequest = request;
    connect(request, &BaseRequest::error, this, [this](VraxError::ErrorCode code, const QString &message) {
        dropRequest(m_statusRequest);
        failLogin(AccountSettingsWidgetInternal::loginFailureText(code, message));
    });
    connect(request, &GetStatusRequest::statusReceived, this, [this, account](const Status &status) {
        dropRequest(m_statusRequest);
        serverStatusReceived(account, status);
    });
    request->go();
}

void AccountSettingsWidget::serverStatusReceived(Account *account, const Status &status)
{
    using namespace AccountSettingsWidgetInternal;
    const bool ignoreMinimum = AppSettings().value(QStringLiteral("ignoreMinimumVersionRequirements"), false).toBool();
    // The required version is the first argument and the server's the second; swapped, old servers
    // would pass. The setting lifts only this minimum, not the higher one for single sign-on
    // below.
    if (!isVersionAtLeast(minimumVersion, status.version()) && !ignoreMinimum) {
        failLogin(tr("This server is running Vrax version %1. We only support %2 or higher.")
                      .arg(status.version(), minimumVersion));
        return;
    }
    if (account->type() == Account::AccountType::SingleSignOn
        && !isVersionAtLeast(minimumSsoVersion, status.version())) {
        failLogin(tr("This server is running Vrax version %1. For SSO the version must be %2 or higher.")
                      .arg(status.version(), minimumSsoVersion));
        return;
    }
    // Asked before the server's values are copied into the account, so a refused login stops with
    // none of them taken over.
    if (refusedAsDuplicate(account, status))
        return;

    account->setServerGuid(status.host());
    account->setVersion(status.version());
    account->setIsAdmin(status.isAdminUser());
    account->setUserId(status.userId());
    account->setReadOnly(status.readOnlyUser());
    account->setReadOnlyAcknowledge(status.readOnlyAllowAcknowledge());
    account->setTimeZone(status.userTimeZone());
    account->setEditionType(status.editionType());
    requestUserEmail(account);
}

// Compares the new login with every registered account but its own. The same user on the same
// server is refused outright; another user on that server brings a question, and the login goes on
// only with Ignore.
bool AccountSettingsWidget::refusedAsDuplicate(const Account *account, const Status &status)
{
    // Hosted servers share one identity, so there the address tells them apart.
    const bool byAddress
        = status.editionType() == Vrax::HostedEdition || status.editionType() == Vrax::HostedTrialEdition;
    bool warned = false;
    for (const Account *other : CentralInformationManager::instance()->accounts()) {
        if (other->sqlId() == account->sqlId())
            continue;
        // Compared as whole addresses, protocol and port count too: the same hosted name with a
        // different port is another server here.
        const bool sameServer = byAddress ? other->server() == account->server() : other->serverGuid() == status.host();
        if (!sameServer)
            continue;
        if (other->username() == account->username()) {
            QMessageBox::critical(this, tr("Error"),
                tr("A connection to this Vrax server with the same user account already exists. Note that you can only "
                   "connect the same user account with the same Vrax server once."),
                QMessageBox::Ok);
            failLogin(QString());
            return true;
        }
        // The question is asked once at most, but the loop goes on, since a later entry may have
        // the same user. With one account of another user and then one of the same user, the user
        // first sees the warning and, after Ignore, the refusal.
        if (warned)
            continue;
        warned = true;
        const auto answer = QMessageBox::warning(this, tr("Warning"),
            tr("A connection to this Vrax server already exists. Note that Vrax Desktop does not support multiple "
               "connections to the same Vrax server."),
            QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
        if (answer != QMessageBox::Ignore) {
            failLogin(QString());
            return true;
        }
    }
    return false;
}

// The last step of a login. Both outcomes lead to finishLogin; a found address is also remembered
// as the contact email, while a failure leaves the remembered one as it was.
void AccountSettingsWidget::requestUserEmail(Account *account)
{
    auto *request = new GetUserEmailRequest(VraxClient::instance(), account, this);
    m_emailRequest = request;
    connect(request, &GetUserEmailRequest::emailFound, this, [this, account](const QString &email) {
        dropRequest(m_emailRequest);
        AppSettings().setLastUsedContactEmail(email);
        finishLogin(account);
    });
    // Without an address the login still succeeds.
    connect(request, &BaseRequest::error, this, [this, account] {
        dropRequest(m_emailRequest);
        finishLogin(account);
    });
    request->go();
}

void AccountSettingsWidget::finishLogin(Account *account)
{
    // Released before the emit, because from here on the account belongs to whoever handles
    // accountLoaded. If it were still set, a stopRunningLogin, as in the destructor, would delete
    // an account that is already registered.
    m_loginAccount = nullptr;
    emit accountLoaded(account);
    setLoading(false);
}

#include "moc_AccountSettingsWidget.cpp"
