/*
 * Drives one AccountSettingsWidget at a time through its real controls, with simulated key presses
 * and mouse clicks, against a SimulatedServer on the loopback address. Each test checks three
 * sides of a login: the signals the widget emits, what the form shows, and which requests reached
 * the server. The server lives for the whole run and its faults, request log, version and
 * single-sign-on setting are reset before each test, while the widget is built anew. Signal spies
 * have to exist before the action they watch, and checks that something does not happen wait a
 * while first.
 */
#include "desktop/api/GetSsoConfigRequest.h"
#include "desktop/api/VraxSsoStatusCheck.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/AccountSettingsWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/HostedService.h"
#include "desktop/widgets/controls/PasswordLineEdit.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/TrustDialogAnswerer.h"

#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using VraxSim::Fault;

// Qt Test runs the private slots as tests, pairing a slot named x_data with x and running x once
// per row. init() and cleanup() surround each of those rows, not just each function, so rows
// cannot lean on one another. The helpers below are plain members and therefore do not run as
// tests.
class TestAccountSettingsWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hostedServiceAddresses_data();
    void hostedServiceAddresses();
    void loginButtonFollowsTheEntries_data();
    void loginButtonFollowsTheEntries();
    void storedAccountChanges_data();
    void storedAccountChanges();
    void storedPasshashNeverEntersTheField();
    void hostedServerOffersOnlyItsOwnLogin();
    void protocolSwitchMovesTheDefaultPort_data();
    void protocolSwitchMovesTheDefaultPort();
    void tabWalksTheEntriesInOrder();

    void classicLoginBuildsTheAccount();
    void typedPasshashCompletesTheLogin();
    void storedPasshashLogsInAgainAfterAPortChange();
    void wrongPasswordKeepsTheForm();
    void httpsToAPlainHttpServerSaysSo();
    void untrustedCertificateIsAskedAboutAtLogin();
    void apiTokenLogin();
    void hostedServiceLoginWithItsToken();
    void importedAccountAsksForThePassword_data();
    void importedAccountAsksForThePassword();
    void versionRequirements_data();
    void versionRequirements();
    void duplicateConnections_data();
    void duplicateConnections();
    void editedAccountIsNoDuplicateOfItself();
    void missingEmailStillLogsIn();
    void startingServerRetriesUntilCancelled();
    void cancelDuringALoginDeliversNothing();
    void nameIsEscapedOnceAcrossSaves();
    void changedLoginNameNeedsALoginAndIsKept();

    void ssoOfferedWhenTheServerHasIt_data();
    void ssoOfferedWhenTheServerHasIt();
    void ssoLoginThroughTheServersTokenPage();
    void ssoTokenPageErrorIsShown();
    void hostedServiceCodeIsExchangedAndLogsIn();
    void classicLoginFetchesTheApiV2Key();
    void cancelDuringTheApiV2StepDeliversNothing();

private:
    // Looks controls up by object name anywhere below the widget, so renaming one in the form
    // breaks the tests that ask for it. The type must match too: a QLineEdit lookup also finds
    // subclasses. The assertion is compiled out when QT_NO_DEBUG is defined; a missing control
    // then shows up as a null pointer at the caller.
    template<typename T> T *control(const char *name) const
    {
        T *found = m_widget->findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    // Plain HTTP is the default because m_server speaks it, whereas a new form starts on HTTPS;
    // tests that want HTTPS pass true.
    void fill(const QString &server, int port, const QString &user, const QString &password, bool https = false);
    // The returned account stays owned by m_stored, so callers must not delete it.
    Account *storedAccount(int sqlId, const QString &user, const QString &passhash);
    void setServerVersion(const QString &version, const QString &edition = QStringLiteral("C"));
    void setSsoConfigured(bool configured);
    // Uses isVisibleTo() so that the answer depends on the button's own state inside the form and
    // not on whether the top-level window is currently on screen.
    bool ssoOffered() const { return control<QPushButton>("btnLoginSso")->isVisibleTo(m_widget.get()); }
    // Fills the form with the server and waits until its single-sign-on login is offered.
    bool offerSso();
    // Page 1 of the stack is shown while a login runs; the entries are on the other page.
    bool busy() const { return control<QStackedWidget>("stackedWidget")->currentIndex() == 1; }
    // Returns the text even when the label is hidden, so tests that care whether the user can see
    // it check isVisible() separately.
    QString errorLine() const { return control<QLabel>("errorMessageLabel")->text(); }
    QString serverHost() const { return QStringLiteral("127.0.0.1"); }

    // Shared by all tests. State changed through withState() outlives a test unless init() sets it
    // back.
    SimulatedServer m_server;
    std::unique_ptr<AccountSettingsWidget> m_widget;
    // Accounts handed to the widget by pointer. They must outlive it, which cleanup() ensures by
    // destroying the widget first.
    QList<Account *> m_stored;
};

// A failure here makes Qt Test skip the remaining tests, which would have no server to talk to.
void TestAccountSettingsWidget::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestAccountSettingsWidget::init()
{
    // Tests count requests, for example exactly one to /api/getpasshash.htm, so entries left from
    // the previous test would spoil them. Faults would likewise make a later login fail or hang.
    m_server.clearFaults();
    m_server.clearRequests();
    setServerVersion(QStringLiteral("26.3.128.1300"));
    setSsoConfigured(false);
    // The setting is persistent and one row of versionRequirements() switches it on. Left in
    // place, it would let the row with a version below the minimum pass the check.
    AppSettings().remove(QStringLiteral("ignoreMinimumVersionRequirements"));
    m_widget = std::make_unique<AccountSettingsWidget>();
    // The window is really shown because many checks use isVisible(), which is false for each
    // child of a hidden window, and because focus needs an exposed window.
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    // A null account puts the form into its state for a new account, the starting point of most
    // tests.
    m_widget->setAccount(nullptr);
}

// Also runs after a failed test, so it must cope with one that stopped halfway. The order matters:
// the widget goes before the accounts it may still point to.
void TestAccountSettingsWidget::cleanup()
{
    m_widget.reset();
    qDeleteAll(m_stored);
    m_stored.clear();
    // The registry is a process-wide singleton. An account left in it would count as an existing
    // connection in later tests and bring up the duplicate boxes there.
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int id : registry->sqlIds())
        registry->removeAccount(id);
    // Objects released with deleteLater() normally go only when control returns to an event loop.
    // Sending the deferred deletions now keeps leftovers from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types into the form key by key, so the widget reacts to each intermediate address as it would
// for a user. The order is protocol, server, port, login name, password, because earlier entries
// influence later ones: a protocol switch can move the port, a hosted address fixes it, and a
// changed login name can clear stored credentials. An empty string leaves its field cleared.
void TestAccountSettingsWidget::fill(
    const QString &server, int port, const QString &user, const QString &password, bool https)
{
    control<QComboBox>("connectionType")->setCurrentIndex(https ? 1 : 0);
    auto *serverEdit = control<QLineEdit>("serverLineEdit");
    serverEdit->clear();
    QTest::keyClicks(serverEdit, server);
    auto *portEdit = control<QSpinBox>("portEdit");
    // Selecting first makes the typed digits replace the present value. Without it, typing 8443
    // would be added to the digits already there, such as 443.
    portEdit->selectAll();
    QTest::keyClicks(portEdit, QString::number(port));
    auto *userEdit = control<QLineEdit>("usernameLineEdit");
    userEdit->clear();
    QTest::keyClicks(userEdit, user);
    auto *passwordEdit = control<QLineEdit>("passwordLineEdit");
    passwordEdit->clear();
    QTest::keyClicks(passwordEdit, password);
}

// Builds an account that matches the running simulated server, as if saved earlier, without
// entering it in the registry. Passing the server's own user and passhash gives credentials that
// log in.
Account *TestAccountSettingsWidget::storedAccount(int sqlId, const QString &user, const QString &passhash)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(QStringLiteral("Stored"));
    account->setServer(m_server.url());
    account->setUsername(user);
    account->setPasshash(passhash);
    account->setType(Account::AccountType::Traditional);
    // Taken over by the list at once, so the account is freed even if the calling test fails
    // later.
    m_stored.append(account);
    return account;
}

// Changes what the server reports about itself. Call it before the login starts; init() puts back
// version 26.3.128.1300 with edition C.
void TestAccountSettingsWidget::setServerVersion(const QString &version, const QString &edition)
{
    m_server.simulation().withState([&](auto &, auto &, auto &settings) {
        settings.version = version;
        settings.edition = edition;
    });
}

void TestAccountSettingsWidget::setSsoConfigured(bool configured)
{
    m_server.simulation().withState([&](auto &, auto &, auto &settings) { settings.ssoConfigured = configured; });
}

// The server must be configured before the address is typed, since typing is what makes the widget
// ask about single sign-on. Login name and password stay empty. Returns false if the button has
// not appeared within TestWaits::bound.
bool TestAccountSettingsWidget::offerSso()
{
    setSsoConfigured(true);
    fill(serverHost(), m_server.port(), QString(), QString());
    return QTest::qWaitFor([this] { return ssoOffered(); }, TestWaits::bound);
}

// A hosted address is a name in front of the service's domain, joined by a dot. A development
// address counts as hosted as well, hence true in both columns.
void TestAccountSettingsWidget::hostedServiceAddresses_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("hosted");
    QTest::addColumn<bool>("development");
    const QString domain = QLatin1String(HostedService::domain);
    QTest::newRow("server of the service") << QStringLiteral("acme.") + domain << true << false;
    // The domain alone names no customer server and so does not count.
    QTest::newRow("bare domain") << domain << false << false;
    // The comparison is case-sensitive: the upper-case domain is taken for a foreign server.
    QTest::newRow("other letter case") << QStringLiteral("acme.") + domain.toUpper() << false << false;
    // Without the dot the text still ends in the domain, so a plain "ends with" test on the bare
    // domain would wrongly accept it.
    QTest::newRow("look-alike") << QStringLiteral("acme") + domain << false << false;
    QTest::newRow("development server") << QStringLiteral("acme.") + QLatin1String(HostedService::devDomain) << true
                                        << true;
    QTest::newRow("own server") << QStringLiteral("vrax.example.com") << false << false;
}

void TestAccountSettingsWidget::hostedServiceAddresses()
{
    QFETCH(QString, host);
    QFETCH(bool, hosted);
    QFETCH(bool, development);
    QCOMPARE(isHostedServiceAddress(host), hosted);
    QCOMPARE(isHostedServiceDevAddress(host), development);
}

// One complete row, then rows that each spoil a single entry, so a failure points at the entry
// responsible. The two port rows pin the limits: 0 keeps the button off, 65535 still allows a
// login.
void TestAccountSettingsWidget::loginButtonFollowsTheEntries_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("complete") << QStringLiteral("vrax.example.com") << 443 << QStringLiteral("me")
                              << QStringLiteral("secret") << true;
    QTest::newRow("no server") << QString() << 443 << QStringLiteral("me") << QStringLiteral("secret") << false;
    QTest::newRow("no login name") << QStringLiteral("vrax.example.com") << 443 << QString() << QStringLiteral("secret")
                                   << false;
    QTest::newRow("no password") << QStringLiteral("vrax.example.com") << 443 << QStringLiteral("me") << QString()
                                 << false;
    QTest::newRow("port 0") << QStringLiteral("vrax.example.com") << 0 << QStringLiteral("me")
                            << QStringLiteral("secret") << false;
    QTest::newRow("highest port") << QStringLiteral("vrax.example.com") << 65535 << QStringLiteral("me")
                                  << QStringLiteral("secret") << true;
}

void TestAccountSettingsWidget::loginButtonFollowsTheEntries()
{
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    // The signal is emitted while the form is being typed into, so the spy is connected
    // beforehand. Only the last emission counts, as earlier ones describe half-filled forms.
    QSignalSpy saveAllowed(m_widget.get(), &AccountSettingsWidget::accountSaveAllowed);
    fill(server, port, user, password, true);
    QCOMPARE(control<QPushButton>("btnLogin")->isEnabled(), enabled);
    // A new account is only ever saved through a login.
    QVERIFY(!saveAllowed.isEmpty());
    QCOMPARE(saveAllowed.last().at(0).toBool(), false);
}

// Rows show what a stored account needs after one change. A new name can be saved directly. A new
// port needs a login, which the stored passhash can do. A new server or login name leaves both
// ways shut until a password is typed. A typed password turns the login on and the direct save
// off.
void TestAccountSettingsWidget::storedAccountChanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saveAllowed");
    QTest::addColumn<bool>("loginEnabled");
    QTest::newRow("name only") << QStringLiteral("nameLineEdit") << QStringLiteral("Renamed") << true << false;
    QTest::newRow("server") << QStringLiteral("serverLineEdit") << QStringLiteral("localhost") << false << false;
    QTest::newRow("port") << QStringLiteral("portEdit") << QStringLiteral("8443") << false << true;
    QTest::newRow("login name") << QStringLiteral("usernameLineEdit") << QStringLiteral("operator") << false << false;
    QTest::newRow("password") << QStringLiteral("passwordLineEdit") << QStringLiteral("other") << false << true;
}

void TestAccountSettingsWidget::storedAccountChanges()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, saveAllowed);
    QFETCH(bool, loginEnabled);
    Account *stored = storedAccount(4, m_server.user(), m_server.passhash());
    QSignalSpy allowed(m_widget.get(), &AccountSettingsWidget::accountSaveAllowed);
    m_widget->setAccount(stored);
    // The untouched stored account is the baseline: it may be saved and there is nothing to log in
    // for. Both values can therefore be seen to change, or stay, after the typing below.
    QCOMPARE(allowed.last().at(0).toBool(), true);
    QVERIFY(!control<QPushButton>("btnLogin")->isEnabled());

    // The row only gives an object name, so the lookup goes through QWidget and the concrete type
    // is sorted out afterwards.
    QWidget *edit = m_widget->findChild<QWidget *>(field);
    QVERIFY(edit);
    // Among the fields named in the rows, only portEdit is no line edit, which is what makes the
    // unchecked cast to QSpinBox in the other branch valid. A new row with another kind of control
    // needs its own branch.
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->selectAll();
    else
        static_cast<QSpinBox *>(edit)->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(allowed.last().at(0).toBool(), saveAllowed);
    QCOMPARE(control<QPushButton>("btnLogin")->isEnabled(), loginEnabled);
}

// Walks through the password field's states for a stored account: empty with masked input at
// first, then a typed value, then cleared with a request to enter the password again.
void TestAccountSettingsWidget::storedPasshashNeverEntersTheField()
{
    Account *stored = storedAccount(4, m_server.user(), m_server.passhash());
    m_widget->setAccount(stored);
    auto *password = control<PasswordLineEdit>("passwordLineEdit");
    // The form holds a passhash for this account, yet the field stays empty, so the hash can be
    // neither read nor copied from it.
    QVERIFY(password->text().isEmpty());
    QVERIFY(!password->isEyeVisible());
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // Typing the stored passhash itself counts as a new password: the trivial save is off.
    QSignalSpy allowed(m_widget.get(), &AccountSettingsWidget::accountSaveAllowed);
    // Uses the hash because it is the one text that equals what is stored: a widget comparing the
    // entry with the stored value would see no change here.
    QTest::keyClicks(password, m_server.passhash());
    QCOMPARE(allowed.last().at(0).toBool(), false);

    // A changed login name clears the stored credentials and asks for the password again.
    m_widget->setAccount(stored);
    // The account was set again just before, which undoes the hash typed above. One extra
    // character in the login name is enough to drop the stored credentials.
    QTest::keyClicks(control<QLineEdit>("usernameLineEdit"), QStringLiteral("x"));
    QVERIFY(password->text().isEmpty());
    QCOMPARE(password->placeholderText(), QStringLiteral("Re-enter your password"));
    QVERIFY(!control<QPushButton>("btnLogin")->isEnabled());
    // A single character brings the button back, so any non-empty entry satisfies the form;
    // whether it is right is for the server to say.
    QTest::keyClicks(password, QStringLiteral("p"));
    QVERIFY(control<QPushButton>("btnLogin")->isEnabled());
}

// Checks that a hosted address reshapes the form and that leaving that address restores it.
void TestAccountSettingsWidget::hostedServerOffersOnlyItsOwnLogin()
{
    // HTTP and port 8080 are passed on purpose. Neither may survive: the form has to end on HTTPS
    // and 443 with both controls locked.
    fill(QStringLiteral("acme.") + QLatin1String(HostedService::domain), 8080, QStringLiteral("me"),
        QStringLiteral("secret"));
    QCOMPARE(control<QComboBox>("connectionType")->currentText(), QStringLiteral("HTTPS"));
    QVERIFY(!control<QComboBox>("connectionType")->isEnabled());
    QCOMPARE(control<QSpinBox>("portEdit")->value(), 443);
    QVERIFY(!control<QSpinBox>("portEdit")->isEnabled());
    // The second argument of QVERIFY2 puts the control's name into the failure message, which
    // otherwise would not tell the five apart.
    for (const char *hidden : { "usernameLineEdit", "passwordLineEdit", "usernameLabel", "passwordLabel", "btnLogin" })
        QVERIFY2(!control<QWidget>(hidden)->isVisible(), hidden);
    QVERIFY(control<QPushButton>("btnLoginAuth0")->isVisible());
    QVERIFY(!control<QPushButton>("btnLoginSso")->isVisible());

    // Replacing the whole address in one step must free the protocol and bring the ordinary login
    // back, without the form being reset.
    control<QLineEdit>("serverLineEdit")->setText(QStringLiteral("vrax.example.com"));
    QVERIFY(control<QComboBox>("connectionType")->isEnabled());
    QVERIFY(control<QWidget>("usernameLineEdit")->isVisible());
    QVERIFY(!control<QPushButton>("btnLoginAuth0")->isVisible());
}

// Only the default port of the protocol being left is moved: 443 becomes 80 and 80 becomes 443. A
// port the user chose, such as 8443 or 8080, stays.
void TestAccountSettingsWidget::protocolSwitchMovesTheDefaultPort_data()
{
    QTest::addColumn<int>("fromIndex");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("expected");
    QTest::newRow("HTTPS 443 to HTTP") << 1 << 443 << 80;
    QTest::newRow("HTTPS 8443 to HTTP") << 1 << 8443 << 8443;
    QTest::newRow("HTTP 80 to HTTPS") << 0 << 80 << 443;
    QTest::newRow("HTTP 8080 to HTTPS") << 0 << 8080 << 8080;
}

void TestAccountSettingsWidget::protocolSwitchMovesTheDefaultPort()
{
    QFETCH(int, fromIndex);
    QFETCH(int, port);
    QFETCH(int, expected);
    auto *type = control<QComboBox>("connectionType");
    {
        // Blocks the combo box's signals while the starting protocol is set, so the widget does
        // not react to the preparation. The switch further down is the only change it sees.
        const QSignalBlocker blocker(type);
        type->setCurrentIndex(fromIndex);
    }
    control<QSpinBox>("portEdit")->setValue(port);
    // Index 0 is HTTP and 1 is HTTPS, so 1 - fromIndex picks the other one: from 1 with port 443
    // it selects 0, and the port should read 80.
    type->setCurrentIndex(1 - fromIndex);
    QCOMPARE(control<QSpinBox>("portEdit")->value(), expected);
}

void TestAccountSettingsWidget::tabWalksTheEntriesInOrder()
{
    // Without an active window QApplication::focusWidget() may be null, and the loop sends its
    // keys to that widget.
    QApplication::setActiveWindow(m_widget.get());
    control<QLineEdit>("nameLineEdit")->setFocus();
    QStringList walked;
    // Starts in the name field and presses Tab five times, once per expected entry. Each key goes
    // to the widget holding the focus at that moment, so one wrong stop shifts the rest of the
    // list.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The spin box hands its focus to its inner line edit.
        if (qobject_cast<QAbstractSpinBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        walked.append(focus->objectName());
    }
    QCOMPARE(walked,
        QStringList({ QStringLiteral("connectionType"), QStringLiteral("serverLineEdit"), QStringLiteral("portEdit"),
            QStringLiteral("usernameLineEdit"), QStringLiteral("passwordLineEdit") }));
}

// Follows an ordinary login from the typed entries to the delivered account, and compares the
// account with the server's own data as well as with the requests it received.
void TestAccountSettingsWidget::classicLoginBuildsTheAccount()
{
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    // Blanks and trailing slashes around the address are not part of it.
    fill(QStringLiteral("  ") + serverHost() + QStringLiteral("// "), m_server.port(), m_server.user(),
        m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // The form must switch to the waiting page within the click itself, before any reply has been
    // processed; no event loop has run between the two lines.
    QVERIFY(busy());
    QVERIFY(loaded.wait(TestWaits::bound));
    QVERIFY(!busy());

    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->server(), QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
    QCOMPARE(control<QLineEdit>("serverLineEdit")->text(), serverHost());
    // No name was typed, so the host serves as the name.
    QCOMPARE(account->name(), serverHost());
    QCOMPARE(account->username(), m_server.user());
    QCOMPARE(account->passhash(), m_server.passhash());
    QCOMPARE(account->type(), Account::AccountType::Traditional);
    // -1 marks an account that has not been stored yet; an edited one keeps its number.
    QCOMPARE(account->sqlId(), -1);
    // Copies the values out as a tuple instead of returning the user pointer, which should not be
    // used once withState() has returned.
    const auto facts = m_server.simulation().withState([this](auto &, auto &accounts, auto &settings) {
        const VraxSim::User *user = accounts.byName(m_server.user());
        return std::make_tuple(settings.guid, user->id, user->email);
    });
    QCOMPARE(account->serverGuid(), std::get<0>(facts));
    QCOMPARE(account->userId(), std::get<1>(facts));
    QCOMPARE(account->version(), QStringLiteral("26.3.128.1300"));
    QVERIFY(account->isAdmin());
    // The login also looks up the user's e-mail address and remembers it as the last contact
    // address.
    QCOMPARE(AppSettings().lastUsedContactEmail(), std::get<2>(facts));

    // The password travels once, to the login; later calls carry the hash.
    const QList<VraxSim::HttpRequest> logins = m_server.requests(QStringLiteral("/api/getpasshash.htm"));
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().item(QStringLiteral("password")), m_server.password());
    QCOMPARE(m_server.requests(QStringLiteral("/api/getstatus.htm")).first().item(QStringLiteral("passhash")),
        m_server.passhash());
}

// Enters the passhash where the password belongs. The server first refuses it as a password, which
// gives one error and its message, and the login then still completes with the same text used as
// the hash.
void TestAccountSettingsWidget::typedPasshashCompletesTheLogin()
{
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    // The name is typed as plain text but kept HTML-escaped in the account, so the ampersand comes
    // out as &amp; at the end.
    control<QLineEdit>("nameLineEdit")->setText(QStringLiteral("Fish & Chips"));
    fill(serverHost(), m_server.port(), m_server.user(), m_server.passhash());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(loaded.wait(TestWaits::bound));
    // The error is not the end of this login: exactly one is reported although an account was
    // delivered, and its text stays in the error line.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Invalid username or password"));
    QCOMPARE(errorLine(), QStringLiteral("Invalid username or password"));
    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->passhash(), m_server.passhash());
    QCOMPARE(account->name(), QStringLiteral("Fish &amp; Chips"));
}

void TestAccountSettingsWidget::storedPasshashLogsInAgainAfterAPortChange()
{
    // The stored account points at a port where nothing listens; moving it to the server's port logs in with the
    // stored credentials, which never appeared in the field.
    Account *stored = storedAccount(4, m_server.user(), m_server.passhash());
    // Overrides the address given by storedAccount(). This has to happen before setAccount(),
    // which fills the form from the account.
    stored->setServer(QStringLiteral("http://127.0.0.1:1"));
    m_widget->setAccount(stored);
    auto *port = control<QSpinBox>("portEdit");
    port->selectAll();
    QTest::keyClicks(port, QString::number(m_server.port()));
    // The password field is still empty here. The button is on because only the port changed, and
    // the stored hash remains valid for the same host and user.
    QVERIFY(control<QPushButton>("btnLogin")->isEnabled());
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(loaded.wait(TestWaits::bound));
    auto *account = loaded.first().at(0).value<Account *>();
    // The result keeps number 4, so it is recognisable as the edited account and not a new one.
    QCOMPARE(account->sqlId(), 4);
    QCOMPARE(account->server(), m_server.url());
    QCOMPARE(account->passhash(), m_server.passhash());
}

// A new account starts on HTTPS; against a server that speaks plain HTTP the login ends at once, saying so.
void TestAccountSettingsWidget::httpsToAPlainHttpServerSaysSo()
{
    // Pins the starting protocol as HTTPS.
    QCOMPARE(control<QComboBox>("connectionType")->currentIndex(), 1);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    fill(serverHost(), m_server.port(), m_server.user(), m_server.password(), true);
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // Waits for the error within the normal bound. The form must be usable again right after it,
    // so that the user can change the protocol.
    QVERIFY(errors.wait(TestWaits::bound));
    QVERIFY(!busy());
    QCOMPARE(errorLine(),
        QStringLiteral("The Vrax server answers in plain HTTP, not in HTTPS. Choose HTTP as the protocol."));
    QVERIFY(control<QLabel>("errorMessageLabel")->isVisible());
    // The mismatch is noticed before the login request gets through, so the server has seen no
    // password.
    QVERIFY(m_server.requests(QStringLiteral("/api/getpasshash.htm")).isEmpty());

    // The advice is followed: the line about the other protocol goes with the choice.
    auto *protocol = control<QComboBox>("connectionType");
    // The change is made with the keyboard: Up moves the selection from index 1, HTTPS, to index
    // 0, HTTP.
    protocol->setFocus();
    QTest::keyClick(protocol, Qt::Key_Up);
    QCOMPARE(protocol->currentIndex(), 0);
    QVERIFY(!control<QLabel>("errorMessageLabel")->isVisible());
    QVERIFY(!control<QLabel>("errorIconLabel")->isVisible());
}

// The form's own check of the typed address never asks about a self-signed certificate, so no question takes the
// keys meant for the form; Login asks once, and a refusal ends that login saying the certificate is not trusted.
void TestAccountSettingsWidget::untrustedCertificateIsAskedAboutAtLogin()
{
    // The certificate names the address in use but was created by the test itself, so no authority
    // known to the system vouches for it.
    const TestCertificate certificate = createTestCertificate(QStringLiteral("/CN=127.0.0.1/O=Vrax Test"));
    QVERIFY(certificate.isValid());
    // A separate server, because m_server is shared and already listens on plain HTTP.
    SimulatedServer tlsServer;
    QVERIFY(tlsServer.startTls(certificate));
    // Set up before the address is typed, so that it would also catch and count a question raised
    // by the form's own check.
    TrustDialogAnswerer answerer(false, 0);
    fill(serverHost(), tlsServer.port(), tlsServer.user(), tlsServer.password(), true);
    auto *check = m_widget->findChild<VraxSsoStatusCheck *>();
    QVERIFY(check);
    // The checks of the addresses typed on the way are gone; the one of the whole address remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A guarded pointer, since the widget may delete the request at any time; it then becomes null
    // instead of dangling. The check can be found only while it is still pending, so nothing
    // before this line may wait.
    QPointer<GetSsoConfigRequest> typedCheck = check->findChild<GetSsoConfigRequest *>();
    QVERIFY(typedCheck);
    // Waiting for the check to fail makes the zero below meaningful: the certificate has been met
    // by then, and no question came of it.
    QSignalSpy checkFailed(typedCheck.data(), &BaseRequest::error);
    QVERIFY(checkFailed.wait(TestWaits::bound));
    QCOMPARE(answerer.questions(), 0);

    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(errors.wait(TestWaits::bound));
    // The refusal is one question for the whole login, not one per request.
    QCOMPARE(answerer.questions(), 1);
    QVERIFY(!busy());
    QCOMPARE(errorLine(),
        QStringLiteral("The Vrax server uses a certificate that cannot be validated. Vrax Desktop does not trust this "
                       "certificate."));
    QVERIFY(tlsServer.requests(QStringLiteral("/api/getpasshash.htm")).isEmpty());

    // Each login is a new attempt: the certificate refused at the last one is asked about again.
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // QSignalSpy::wait() returns true only for an emission that arrives during the wait, so the
    // error of the first login cannot satisfy this one.
    QVERIFY(errors.wait(TestWaits::bound));
    QCOMPARE(answerer.questions(), 2);
}

// The refused entry stays in the field so that a typing mistake can be corrected. Unlike a typed
// passhash, the text "wrong" leads to no second attempt.
void TestAccountSettingsWidget::wrongPasswordKeepsTheForm()
{
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    fill(serverHost(), m_server.port(), m_server.user(), QStringLiteral("wrong"));
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(errors.wait(TestWaits::bound));
    QVERIFY(!busy());
    QCOMPARE(errorLine(), QStringLiteral("Invalid username or password"));
    QVERIFY(control<QLabel>("errorIconLabel")->isVisible());
    QCOMPARE(control<QLineEdit>("passwordLineEdit")->text(), QStringLiteral("wrong"));
    // Nothing signals that a login did not continue, so the test lets events run for 200 ms. A
    // login carrying on by mistake would show up as a status request or a delivered account.
    QTest::qWait(200);
    QVERIFY(loaded.isEmpty());
    QVERIFY(m_server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty());
}

// Begins where the web login ends, with the token already in hand, so neither a browser window nor
// a configured server is needed.
void TestAccountSettingsWidget::apiTokenLogin()
{
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    fill(serverHost(), m_server.port(), QString(), QString());
    // Calls the slot by name, as it need not be public. invokeMethod() returns false when the name
    // or the argument types do not match, so the check catches a renamed slot.
    QVERIFY(QMetaObject::invokeMethod(m_widget.get(), "ssoTokenReceived", Q_ARG(QString, m_server.token())));
    QVERIFY(loaded.wait(TestWaits::bound));
    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->type(), Account::AccountType::SingleSignOn);
    // A token does not bring a login name along, so the account carries this fixed one.
    QCOMPARE(account->username(), QStringLiteral("DesktopApiKey"));
    // Kind 1 is the token received from single sign-on; the key fetched with a password has kind
    // 0.
    QCOMPARE(account->apiKey().kind, 1);
    QCOMPARE(account->apiKey().key, m_server.token());
    // No passhash is involved at any point: the token itself goes with the calls, in the apitoken
    // item and without a passhash item.
    QVERIFY(m_server.requests(QStringLiteral("/api/getpasshash.htm")).isEmpty());
    const VraxSim::HttpRequest status = m_server.requests(QStringLiteral("/api/getstatus.htm")).first();
    QCOMPARE(status.item(QStringLiteral("apitoken")), m_server.token());
    QVERIFY(!status.hasItem(QStringLiteral("passhash")));
}

void TestAccountSettingsWidget::hostedServiceLoginWithItsToken()
{
    // What follows the hosted service's own login: its token proves the user and brings the passhash.
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    fill(serverHost(), m_server.port(), QString(), QString());
    // Stands in for the finished web login by handing over the user and the token directly.
    QVERIFY(QMetaObject::invokeMethod(
        m_widget.get(), "auth0usernameFound", Q_ARG(QString, m_server.user()), Q_ARG(QString, m_server.token())));
    QVERIFY(loaded.wait(TestWaits::bound));
    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->type(), Account::AccountType::Auth0);
    QCOMPARE(account->username(), m_server.user());
    QCOMPARE(account->passhash(), m_server.passhash());
    // The token is used once to obtain the passhash. The account keeps the hash, not the token,
    // which sets this login apart from the single-sign-on one.
    QVERIFY(!account->apiKey().isValid());
    const VraxSim::HttpRequest login = m_server.requests(QStringLiteral("/api/getpasshash.htm")).first();
    QCOMPARE(login.item(QStringLiteral("bearer")), m_server.token());
    QVERIFY(!login.hasItem(QStringLiteral("password")));
}

void TestAccountSettingsWidget::importedAccountAsksForThePassword_data()
{
    // Return logs in from the password field and from the port field, which a user may fix last.
    QTest::addColumn<QString>("confirmedIn");
    QTest::newRow("password field") << QStringLiteral("passwordLineEdit");
    QTest::newRow("port field") << QStringLiteral("portEdit");
}

// An imported connection has everything but a password. The form must not save it, must point the
// user to the missing entry and must accept Return as the login.
void TestAccountSettingsWidget::importedAccountAsksForThePassword()
{
    QFETCH(QString, confirmedIn);
    QApplication::setActiveWindow(m_widget.get());
    QSignalSpy allowed(m_widget.get(), &AccountSettingsWidget::accountSaveAllowed);
    // The last argument is the HTTPS flag; false has to select HTTP, which is checked below.
    m_widget->setAccountParameters(QStringLiteral("Imported"), serverHost(), m_server.port(), m_server.user(), false);
    QCOMPARE(control<QLineEdit>("nameLineEdit")->text(), QStringLiteral("Imported"));
    QCOMPARE(control<QLineEdit>("serverLineEdit")->text(), serverHost());
    QCOMPARE(control<QSpinBox>("portEdit")->value(), int(m_server.port()));
    QCOMPARE(control<QComboBox>("connectionType")->currentText(), QStringLiteral("HTTP"));
    QCOMPARE(allowed.last().at(0).toBool(), false);
    QVERIFY(!control<QPushButton>("btnLogin")->isEnabled());
    // Polls instead of comparing once, because the focus may arrive only after events have been
    // processed.
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("passwordLineEdit"));
    QTest::keyClicks(control<QLineEdit>("passwordLineEdit"), m_server.password());
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    // The key goes straight to the field named by the row, wherever the focus is. The name
    // "Imported" in the result shows that the host did not replace it.
    QTest::keyClick(m_widget->findChild<QWidget *>(confirmedIn), Qt::Key_Return);
    QVERIFY(loaded.wait(TestWaits::bound));
    QCOMPARE(loaded.first().at(0).value<Account *>()->name(), QStringLiteral("Imported"));
}

void TestAccountSettingsWidget::versionRequirements_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("singleSignOn");
    QTest::addColumn<bool>("ignoreMinimum");
    QTest::addColumn<QString>("refusal");
    const QString tooOld
        = QStringLiteral("This server is running Vrax version %1. We only support 17.4.35.1000 or higher.");
    const QString ssoTooOld
        = QStringLiteral("This server is running Vrax version %1. For SSO the version must be 26.2.120 or higher.");
    QTest::newRow("below the minimum") << QStringLiteral("17.4.35.999") << false << false
                                       << tooOld.arg(QStringLiteral("17.4.35.999"));
    QTest::newRow("the minimum") << QStringLiteral("17.4.35.1000") << false << false << QString();
    QTest::newRow("below, requirement ignored") << QStringLiteral("17.4.35.999") << false << true << QString();
    // The same version 26.1.5 is refused here and accepted in the classic row, so the stricter
    // limit depends on how the user logs in, not on the server alone.
    QTest::newRow("SSO on 26.1.5") << QStringLiteral("26.1.5") << true << false
                                   << ssoTooOld.arg(QStringLiteral("26.1.5"));
    QTest::newRow("classic on 26.1.5") << QStringLiteral("26.1.5") << false << false << QString();
    QTest::newRow("SSO on 26.2.120") << QStringLiteral("26.2.120") << true << false << QString();
}

void TestAccountSettingsWidget::versionRequirements()
{
    QFETCH(QString, version);
    QFETCH(bool, singleSignOn);
    QFETCH(bool, ignoreMinimum);
    QFETCH(QString, refusal);
    // Has to precede the login, which learns the version from the server's status.
    setServerVersion(version);
    if (ignoreMinimum)
        AppSettings().setValue(QStringLiteral("ignoreMinimumVersionRequirements"), true);
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    // Both branches end in the same signals. The token branch leaves login name and password
    // empty, since the token replaces them.
    if (singleSignOn) {
        fill(serverHost(), m_server.port(), QString(), QString());
        QMetaObject::invokeMethod(m_widget.get(), "ssoTokenReceived", Q_ARG(QString, m_server.token()));
    } else {
        fill(serverHost(), m_server.port(), m_server.user(), m_server.password());
        QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    }
    if (refusal.isEmpty()) {
        QVERIFY(loaded.wait(TestWaits::bound));
        // An accepted version must pass without any message, not merely succeed in the end.
        QVERIFY(errors.isEmpty());
        QCOMPARE(loaded.first().at(0).value<Account *>()->version(), version);
    } else {
        QVERIFY(errors.wait(TestWaits::bound));
        QCOMPARE(errors.first().at(0).toString(), refusal);
        QCOMPARE(errorLine(), refusal);
        // Gives a login that ignored its own refusal time to go on. The absent table request shows
        // that it stopped before the e-mail lookup, which comes after the status check.
        QTest::qWait(100);
        QVERIFY(loaded.isEmpty());
        QVERIFY(m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
    }
}

// Each row registers existing connections with the server's GUID and lists the boxes expected. The
// same user is an error without a choice; another user is a warning that can be ignored.
void TestAccountSettingsWidget::duplicateConnections_data()
{
    QTest::addColumn<QStringList>("registeredUsers");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("sameAddress");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("loggedIn");
    // Must be the user the simulated server logs in with, or "same user" would test the other
    // case.
    const QString admin = QStringLiteral("vraxadmin");
    QTest::newRow("same user") << QStringList { admin } << QStringLiteral("C") << true << QList<int>()
                               << QStringList { QStringLiteral("Error") } << false;
    QTest::newRow("other user, abort") << QStringList { QStringLiteral("operator") } << QStringLiteral("C") << true
                                       << QList<int> { QMessageBox::Abort } << QStringList { QStringLiteral("Warning") }
                                       << false;
    // Two other users, but one answer and one box: the warning comes once per login, not once per
    // connection found.
    QTest::newRow("two other users, ignore")
        << QStringList { QStringLiteral("operator"), QStringLiteral("readonly") } << QStringLiteral("C") << true
        << QList<int> { QMessageBox::Ignore } << QStringList { QStringLiteral("Warning") } << true;
    // Ignoring the warning about one user must not end the search. The same user is registered
    // second and still stops the login with an error.
    QTest::newRow("other user ignored, then same user")
        << QStringList { QStringLiteral("operator"), admin } << QStringLiteral("C") << true
        << QList<int> { QMessageBox::Ignore } << QStringList { QStringLiteral("Warning"), QStringLiteral("Error") }
        << false;
    // For the hosted editions H and HT the address decides as well. The same GUID and user at
    // another address is a different connection; at the same address it is a duplicate.
    QTest::newRow("hosted, same identity, other address")
        << QStringList { admin } << QStringLiteral("H") << false << QList<int>() << QStringList() << true;
    QTest::newRow("hosted, same address") << QStringList { admin } << QStringLiteral("HT") << true << QList<int>()
                                          << QStringList { QStringLiteral("Error") } << false;
}

void TestAccountSettingsWidget::duplicateConnections()
{
    QFETCH(QStringList, registeredUsers);
    QFETCH(QString, edition);
    QFETCH(bool, sameAddress);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, loggedIn);
    setServerVersion(QStringLiteral("26.3.128.1300"), edition);
    const QString guid = m_server.guid();
    // The numbers 10, 11 and so on only have to differ from one another and from the -1 of the new
    // account.
    int sqlId = 10;
    for (const QString &user : registeredUsers) {
        auto *registered = new Account;
        registered->setSqlId(sqlId++);
        // The GUID is the same either way, so the address is the only thing that sets the two
        // hosted rows apart.
        registered->setServer(sameAddress ? m_server.url() : QStringLiteral("https://elsewhere.example:443"));
        registered->setServerGuid(guid);
        registered->setUsername(user);
        CentralInformationManager::instance()->addOrUpdateAccount(registered);
    }
    MessageBoxAnswerer answerer;
    // Answers are queued in the order the boxes will appear and before the click, because an open
    // box would otherwise wait for a user.
    for (int answer : answers)
        answerer.answerNext(QMessageBox::StandardButton(answer));
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    fill(serverHost(), m_server.port(), m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // Polls for either outcome, so a wrong result fails in the comparisons below and shows which
    // boxes came up.
    QTRY_VERIFY(!loaded.isEmpty() || !errors.isEmpty());
    QStringList titles;
    for (const MessageBoxAnswerer::Shown &shown : answerer.shown())
        titles.append(shown.title);
    QCOMPARE(titles, boxes);
    QCOMPARE(!loaded.isEmpty(), loggedIn);
    // The box has already told the user, so the error signal carries an empty text and the error
    // line stays hidden. The signal is still needed to report that the login ended.
    if (!loggedIn) {
        QCOMPARE(errors.first().at(0).toString(), QString());
        QVERIFY(!control<QLabel>("errorMessageLabel")->isVisible());
        QVERIFY(!busy());
    }
}

// Logging in again with an unchanged account finds that very account in the registry, with the
// same GUID, address and user. It has to be recognised by its number 3, not reported as a
// duplicate.
void TestAccountSettingsWidget::editedAccountIsNoDuplicateOfItself()
{
    auto *registered = new Account;
    registered->setSqlId(3);
    registered->setServer(m_server.url());
    registered->setUsername(m_server.user());
    registered->setPasshash(m_server.passhash());
    registered->setServerGuid(m_server.guid());
    // Registered directly and not through storedAccount(), so that it is not in m_stored as well;
    // cleanup() removes it by its number.
    CentralInformationManager::instance()->addOrUpdateAccount(registered);
    MessageBoxAnswerer answerer;
    m_widget->setAccount(registered);
    // The typed password is only there to turn the login button on.
    QTest::keyClicks(control<QLineEdit>("passwordLineEdit"), m_server.password());
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(loaded.wait(TestWaits::bound));
    QVERIFY(answerer.shown().isEmpty());
    QCOMPARE(loaded.first().at(0).value<Account *>()->sqlId(), 3);
}

// The e-mail lookup is a convenience at the end of the login. If it fails, the account is
// delivered all the same and the address remembered before is not overwritten.
void TestAccountSettingsWidget::missingEmailStillLogsIn()
{
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::httpStatus(500));
    const QString before = QStringLiteral("kept@example.com");
    AppSettings().setLastUsedContactEmail(before);
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    fill(serverHost(), m_server.port(), m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(loaded.wait(TestWaits::bound));
    // One request shows that the lookup was really attempted and hit the fault, and that it was
    // not repeated.
    QCOMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 1);
    QCOMPARE(AppSettings().lastUsedContactEmail(), before);
}

// A 503 reply means the server is still starting. Instead of giving up, the form reports it and
// arms a timer for another attempt.
void TestAccountSettingsWidget::startingServerRetriesUntilCancelled()
{
    m_server.setFault(QStringLiteral("/api/getpasshash.htm"), Fault::httpStatus(503));
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    fill(serverHost(), m_server.port(), m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(errors.wait(TestWaits::bound));
    QCOMPARE(errors.first().at(0).toString(),
        QStringLiteral("The Vrax server is unavailable. Vrax Desktop will keep trying to connect."));
    QTimer *retry = nullptr;
    // The timer is recognised by its interval of 20000 ms among the widget's direct children,
    // leaving out timers inside child controls. Changing the interval in the widget means changing
    // it here.
    for (QTimer *timer : m_widget->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->interval() == 20000)
            retry = timer;
    }
    QVERIFY(retry);
    QVERIFY(retry->isActive());
    QVERIFY(retry->isSingleShot());

    // The form is back, so cancelling reports nothing running; the waiting retry stops all the same.
    QVERIFY(m_widget->cancel());
    QVERIFY(!retry->isActive());
    QVERIFY(!control<QLabel>("errorMessageLabel")->isVisible());
}

// cancel() returns false if a login was running and true if there was nothing to stop, and this
// test sees both.
void TestAccountSettingsWidget::cancelDuringALoginDeliversNothing()
{
    // The delayed reply keeps the login in its status step for 1500 ms, long enough to cancel it
    // there.
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::delay(1500));
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    fill(serverHost(), m_server.port(), m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // Cancelling must wait until the request has arrived, or the test might stop the login at an
    // earlier step.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getstatus.htm")).size(), 1);
    QVERIFY(busy());
    QCOMPARE(m_widget->cancel(), false);
    QVERIFY(!busy());
    // 2000 ms outlasts the delay of 1500 ms, so the late reply has had its chance to be taken up
    // by mistake. A user's own cancel is not an error either, hence both spies stay empty.
    QTest::qWait(2000);
    QVERIFY(loaded.isEmpty());
    QVERIFY(errors.isEmpty());
    QVERIFY(m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
    QVERIFY(m_widget->cancel());
}

// Names are stored HTML-escaped and edited as plain text. If one direction were left out, each
// save would add a layer, turning R&amp;D into R&amp;amp;D; repeating the save makes that visible.
void TestAccountSettingsWidget::nameIsEscapedOnceAcrossSaves()
{
    Account *stored = storedAccount(6, m_server.user(), m_server.passhash());
    stored->setName(QStringLiteral("R&amp;D &lt;lab&gt;"));
    for (int save = 0; save < 3; ++save) {
        m_widget->setAccount(stored);
        QCOMPARE(control<QLineEdit>("nameLineEdit")->text(), QStringLiteral("R&D <lab>"));
        QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
        m_widget->saveTrivialAccountChanges();
        // Saving without a login emits the signal before the call returns, so no waiting is
        // needed.
        QCOMPARE(loaded.size(), 1);
        auto *copy = loaded.first().at(0).value<Account *>();
        QCOMPARE(copy->name(), QStringLiteral("R&amp;D &lt;lab&gt;"));
        QCOMPARE(copy->sqlId(), 6);
        // What is delivered is a copy: the account passed in must be unchanged, and deleting the
        // copy leaves it usable for the next round.
        QCOMPARE(stored->name(), QStringLiteral("R&amp;D &lt;lab&gt;"));
        delete copy;
        m_widget->cancel();
    }
}

void TestAccountSettingsWidget::changedLoginNameNeedsALoginAndIsKept()
{
    // An account with an APIv2 key may be saved without a login, but not with another login name: that would
    // silently keep the old one.
    Account *stored = storedAccount(8, m_server.user(), m_server.passhash());
    // Set before setAccount(), so that the form sees an account that already has a key.
    stored->setApiKey(APIkey::Token { 0, QStringLiteral("key-1"), QStringLiteral("secret-key") });
    QSignalSpy allowed(m_widget.get(), &AccountSettingsWidget::accountSaveAllowed);
    m_widget->setAccount(stored);
    QCOMPARE(allowed.last().at(0).toBool(), true);
    auto *user = control<QLineEdit>("usernameLineEdit");
    // Replaces the name as a whole; the simulated server knows a user "operator" whose password is
    // the same word.
    user->selectAll();
    QTest::keyClicks(user, QStringLiteral("operator"));
    QCOMPARE(allowed.last().at(0).toBool(), false);
    QTest::keyClicks(control<QLineEdit>("passwordLineEdit"), QStringLiteral("operator"));
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(loaded.wait(TestWaits::bound));
    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->username(), QStringLiteral("operator"));
    // Still number 8: another login name makes it a changed account, not a new one.
    QCOMPARE(account->sqlId(), 8);
    // The old user's key is dropped; the login may have fetched the new user's own.
    QVERIFY(account->apiKey().key != QStringLiteral("secret-key"));
    // The stored account is left alone until its host saves the new one.
    QCOMPARE(stored->username(), m_server.user());
    QCOMPARE(stored->apiKey().key, QStringLiteral("secret-key"));
}

void TestAccountSettingsWidget::ssoOfferedWhenTheServerHasIt_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("configured") << true;
    QTest::newRow("not configured") << false;
}

void TestAccountSettingsWidget::ssoOfferedWhenTheServerHasIt()
{
    QFETCH(bool, configured);
    setSsoConfigured(configured);
    fill(serverHost(), m_server.port(), QString(), QString());
    // The server is asked for the address as it stands after the last key.
    QTRY_VERIFY(!m_server.requests(QStringLiteral("/public/sso.config.htm")).isEmpty());
    // A server without single sign-on causes no visible change to wait for, so both rows allow 300
    // ms for the reply to be handled before looking.
    QTest::qWait(300);
    QCOMPARE(ssoOffered(), configured);
    // The dividers separate the two ways to log in and would stand alone if they did not follow
    // the button.
    for (const char *divider : { "dividerLineTop", "dividerLineBottomText" })
        QCOMPARE(control<QWidget>(divider)->isVisibleTo(m_widget.get()), configured);
    // A cleared form, and a cancelled one, offer nothing until the server answers again.
    m_widget->cancel();
    QVERIFY(!ssoOffered());
    // Setting a null account clears the address. The wait lets a late answer about the old address
    // arrive, which must not bring the button back.
    m_widget->setAccount(nullptr);
    QTest::qWait(300);
    QVERIFY(!ssoOffered());
}

void TestAccountSettingsWidget::ssoLoginThroughTheServersTokenPage()
{
    // The button can be clicked only once the server's answer has made it appear.
    QVERIFY(offerSso());
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QTest::mouseClick(control<QPushButton>("btnLoginSso"), Qt::LeftButton);
    // Compares the count instead of waiting for an emission, so a signal that already came while
    // the click was handled is counted too.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestWaits::bound);
    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->type(), Account::AccountType::SingleSignOn);
    QCOMPARE(account->apiKey().key, m_server.token());
    // The token page is loaded once; a second load would mean a second login behind the user's
    // back.
    QCOMPARE(m_server.requests(QStringLiteral("/getdesktoptoken.htm")).size(), 1);
    // The web login closes once its token has arrived.
    QTRY_VERIFY(m_widget->findChildren<QDialog *>().isEmpty()
        || !m_widget->findChildren<QDialog *>().constFirst()->isVisible());
}

void TestAccountSettingsWidget::ssoTokenPageErrorIsShown()
{
    // Done before the faults are set, so that the offer itself comes from an undisturbed server.
    QVERIFY(offerSso());
    VraxSim::Fault toError = Fault::of(Fault::Redirect);
    // The message travels percent-encoded in the address of the error page: Login%20refused has to
    // be shown as "Login refused".
    toError.location = "/error.htm?errormsg=Login%20refused";
    m_server.setFault(QStringLiteral("/getdesktoptoken.htm"), toError);
    m_server.setFault(QStringLiteral("/error.htm"), Fault::replacedBody("\"error\""));
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QTest::mouseClick(control<QPushButton>("btnLoginSso"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, TestWaits::bound);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Login refused"));
    QCOMPARE(errorLine(), QStringLiteral("Login refused"));
    QVERIFY(!busy());
    // The failed web login has to leave the form ready for another try, without an account.
    QVERIFY(loaded.isEmpty());
}

void TestAccountSettingsWidget::hostedServiceCodeIsExchangedAndLogsIn()
{
    // A hosted server whose user token is the access token the identity tenant hands out.
    Auth0Environment tenant = Auth0Environment::of(false);
    const QString email = QStringLiteral("ann@example.com");
    // The user is not passed to the widget anywhere in this test. It has to be read from this
    // claim in the token, under the name the environment defines.
    const QByteArray claims = "{\"" + tenant.emailClaim().toUtf8() + "\":\"" + email.toUtf8() + "\"}";
    VraxSim::SimulationOptions options = SimulatedServer::defaultOptions(20);
    options.user = email;
    // A JSON Web Token has three parts joined by dots, and only the middle one is built here. Its
    // encoding is URL-safe Base64 without trailing padding, hence the two options.
    options.token = QStringLiteral("eyJhbGciOiJSUzI1NiJ9.")
        + QString::fromLatin1(claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        + QStringLiteral(".c2ln");
    SimulatedServer hosted(options);
    QVERIFY(hosted.start());
    // init() sets the version on m_server only; this server is local to the test and needs its
    // own.
    hosted.simulation().withState(
        [](auto &, auto &, auto &settings) { settings.version = QStringLiteral("26.3.128.1300"); });
    // The simulated server also plays the identity tenant: its reply to the exchange hands out the
    // very token it accepts for its user.
    hosted.setFault(QStringLiteral("/oauth/token"),
        Fault::replacedBody(QJsonDocument(QJsonObject { { QStringLiteral("access_token"), options.token },
                                              { QStringLiteral("id_token"), QStringLiteral("x") } })
                                .toJson()));
    // Directs the exchange to the local server, and must be set before the environment is passed
    // to the widget.
    tenant.endpointBase = hosted.url();
    m_widget->setHostedServiceEnvironment(tenant);

    fill(serverHost(), hosted.port(), QString(), QString());
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    // Starts after the browser part, with the code and verifier it would have returned. Two steps
    // follow: the code becomes an access token, and that token fetches the passhash.
    QVERIFY(QMetaObject::invokeMethod(
        m_widget.get(), "auth0codeFound", Q_ARG(QString, "the-code"), Q_ARG(QString, "the-verifier")));
    QVERIFY(busy());
    QVERIFY(loaded.wait(TestWaits::bound));
    auto *account = loaded.first().at(0).value<Account *>();
    QCOMPARE(account->type(), Account::AccountType::Auth0);
    QCOMPARE(account->username(), email);
    QCOMPARE(account->passhash(), hosted.passhash());
    // The exchange is sent as a JSON body, so it is parsed instead of being read as request items.
    // Code and verifier must both arrive unchanged, since the tenant checks them against each
    // other.
    const QJsonObject exchange
        = QJsonDocument::fromJson(hosted.requests(QStringLiteral("/oauth/token")).first().body).object();
    QCOMPARE(exchange.value(QStringLiteral("code")).toString(), QStringLiteral("the-code"));
    QCOMPARE(exchange.value(QStringLiteral("code_verifier")).toString(), QStringLiteral("the-verifier"));
    // The token from the exchange, not the code, is what the login presents.
    QCOMPARE(
        hosted.requests(QStringLiteral("/api/getpasshash.htm")).first().item(QStringLiteral("bearer")), options.token);
    // A token login has no password to open an APIv2 session with.
    QVERIFY(hosted.requests(QStringLiteral("/api/v2/session")).isEmpty());
}

void TestAccountSettingsWidget::classicLoginFetchesTheApiV2Key()
{
    // Returns the address under which both interfaces can be reached, or an empty string if
    // listening failed.
    const QString both = m_server.listenApiV2(true);
    QVERIFY(!both.isEmpty());
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    // Takes the host from that address instead of serverHost(), because the key step has to find
    // the second interface on the host typed in the form.
    fill(QUrl(both).host(), m_server.port(), m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(loaded.wait(TestWaits::bound));
    auto *account = loaded.first().at(0).value<Account *>();
    QVERIFY(account->isAPIv2Enabled());
    // Kind 0 is a key obtained through a session, in contrast to kind 1 for a single-sign-on
    // token.
    QCOMPARE(account->apiKey().kind, 0);
    QVERIFY(account->apiKey().isValid());
    // The key step comes between the login and the status check, with the typed password.
    const QList<VraxSim::HttpRequest> sessions = m_server.requests(QStringLiteral("/api/v2/session"));
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(sessions.first().body).object().value(QStringLiteral("password")).toString(),
        m_server.password());
    QVERIFY(!m_server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty());
}

// The same promise as for the status step, one step earlier: a cancelled key request must not let
// the login go on to the status check.
void TestAccountSettingsWidget::cancelDuringTheApiV2StepDeliversNothing()
{
    const QString both = m_server.listenApiV2(true);
    QVERIFY(!both.isEmpty());
    m_server.setFault(QStringLiteral("/api/v2/session"), Fault::delay(1500));
    QSignalSpy loaded(m_widget.get(), &AccountSettingsWidget::accountLoaded);
    QSignalSpy errors(m_widget.get(), &AccountSettingsWidget::accountError);
    fill(QUrl(both).host(), m_server.port(), m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // The request being there shows that the passhash step is over and the login now hangs in the
    // delayed key step.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/v2/session")).size(), 1);
    QCOMPARE(m_widget->cancel(), false);
    // Longer than the 1500 ms delay, so the late session reply falls inside the wait.
    QTest::qWait(2500);
    QVERIFY(loaded.isEmpty());
    QVERIFY(errors.isEmpty());
    QVERIFY(m_server.requests(QStringLiteral("/api/getstatus.htm")).isEmpty());
}

// Supplies main() for this test class. The include after it is needed because a class with
// Q_OBJECT is declared in a source file, so its generated meta-object code has to be compiled in
// here.
VRAX_APPLICATION_TEST_MAIN(TestAccountSettingsWidget)
#include "tst_accountsettingswidget.moc"
