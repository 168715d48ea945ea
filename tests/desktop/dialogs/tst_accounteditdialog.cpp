/*
 * Drives the account dialog as a user would, against a simulated server and a real local database.
 * A login typed into the form goes to the server, and on success the account has to appear both in
 * the database and in the registry of CentralInformationManager; the tests compare the two by the
 * account's database id. Each test gets a new database file and a new dialog, and afterwards the
 * registry is emptied. The server runs through all tests, so whatever a test changes in it has to
 * be undone.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/AccountEditDialog.h"
#include "desktop/dialogs/AccountSettingsWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "shared/Paths.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/PrivateMounts.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using VraxSim::Fault;

class TestAccountEditDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveStaysDisabledWithoutAnAccount();
    void aScreenReaderNamesTheDialogByItsPurpose();
    void newAccountIsStoredAndRegistered();
    void nameChangeIsSavedWithoutALogin();
    void cancelStopsTheLoginThenCloses();
    void certificateOfTheOldHost_data();
    void certificateOfTheOldHost();
    void looksRightInBothThemes_data();
    void looksRightInBothThemes();
    // Last: it opens the database on a disk of its own.
    void nameChangeOnAFullDiskIsReportedAndKept_data();
    void nameChangeOnAFullDiskIsReportedAndKept();

private:
    // Finds the standard buttons by their role in the button box, so the tests do not depend on
    // the button texts, which change with the language.
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return m_dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    // Looks a control up by type and object name. A name that does not exist with this type gives
    // null.
    template<typename T> T *control(const char *name) const { return m_dialog->findChild<T *>(QLatin1String(name)); }
    void typeLogin(const QString &user, const QString &password);
    Account *registeredAccount(const QString &server, const QString &user);

    SimulatedServer m_server;
    // A pointer, so that init() can build the dialog after the database is open and cleanup() can
    // destroy it before the accounts go.
    std::unique_ptr<AccountEditDialog> m_dialog;
};

void TestAccountEditDialog::initTestCase()
{
    LocalDatabaseFixture::useTestKey();
    QVERIFY(m_server.start());
}

void TestAccountEditDialog::init()
{
    // The server outlives each test: without this, the delay set by one test would slow the logins
    // of the next, and the list of requests would still hold older ones.
    m_server.clearFaults();
    m_server.clearRequests();
    // The order matters: the old file has to go before the database is opened, and the database
    // has to be open before the dialog is built.
    LocalDatabaseFixture::removeDatabaseFile();
    QVERIFY(VraxDesktopDatabase().open());
    m_dialog = std::make_unique<AccountEditDialog>();
}

void TestAccountEditDialog::cleanup()
{
    // The dialog goes first because it was given pointers to accounts that are removed from the
    // registry below.
    m_dialog.reset();
    qApp->setStyleSheet(QString());
    applyColorScheme(qApp, false);
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int id : registry->sqlIds())
        registry->removeAccount(id);
    // Carries out pending deleteLater() calls now. They would otherwise wait for an event loop and
    // could reach into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types key by key, so the dialog reacts as it does to a user. Selecting the old content first
// makes the typing replace it. The password field is not selected, so it is expected to be empty;
// text already there would stay in front of the new password.
void TestAccountEditDialog::typeLogin(const QString &user, const QString &password)
{
    control<QComboBox>("connectionType")->setCurrentIndex(0);
    auto *server = control<QLineEdit>("serverLineEdit");
    server->selectAll();
    QTest::keyClicks(server, QStringLiteral("127.0.0.1"));
    auto *port = control<QSpinBox>("portEdit");
    port->selectAll();
    QTest::keyClicks(port, QString::number(m_server.port()));
    auto *userEdit = control<QLineEdit>("usernameLineEdit");
    userEdit->selectAll();
    QTest::keyClicks(userEdit, user);
    QTest::keyClicks(control<QLineEdit>("passwordLineEdit"), password);
}

// Puts an account into the database and the registry without a login. The id returned by
// saveAccount() is set before the account is registered, because the registry finds accounts by
// it. The caller must not delete the account: cleanup() removes it through the registry.
Account *TestAccountEditDialog::registeredAccount(const QString &server, const QString &user)
{
    auto *account = new Account;
    account->setName(QStringLiteral("Head office"));
    account->setServer(server);
    account->setUsername(user);
    account->setPasshash(m_server.passhash());
    account->setSqlId(VraxDesktopDatabase().saveAccount(account));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return account;
}

void TestAccountEditDialog::saveStaysDisabledWithoutAnAccount()
{
    // Null stands for a new account; an existing account switches the dialog to editing.
    m_dialog->updateTitle(nullptr);
    m_dialog->show();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("New Account"));
    QVERIFY(!button(QDialogButtonBox::Save)->isEnabled());
    typeLogin(m_server.user(), m_server.password());
    // Complete login data is not enough for Save: a new account has to go through the login
    // button.
    QVERIFY(!button(QDialogButtonBox::Save)->isEnabled());
    QVERIFY(control<QPushButton>("btnLogin")->isEnabled());
}

// Opened from the accounts page for a new account, the dialog keeps an empty title; it is still announced by name.
void TestAccountEditDialog::aScreenReaderNamesTheDialogByItsPurpose()
{
    // Asks for the name anew at each call, since it has to change once the dialog is given an
    // account.
    const auto spokenName
        = [this] { return QAccessible::queryAccessibleInterface(m_dialog.get())->text(QAccessible::Name); };
    m_dialog->show();
    QVERIFY(m_dialog->windowTitle().isEmpty());
    QCOMPARE(spokenName(), QStringLiteral("New Account"));
    m_dialog->updateTitle(registeredAccount(m_server.url(), m_server.user()));
    QCOMPARE(spokenName(), QStringLiteral("Edit Account"));
}

void TestAccountEditDialog::newAccountIsStoredAndRegistered()
{
    m_dialog->updateTitle(nullptr);
    m_dialog->show();
    // The spy has to exist before the click, or it could miss the signal. The login runs over the
    // network, so the test then waits for the dialog to be accepted.
    QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
    typeLogin(m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(accepted.wait(TestWaits::bound));

    const QList<int> ids = CentralInformationManager::instance()->sqlIds();
    QCOMPARE(ids.size(), 1);
    QVERIFY(ids.first() > 0);
    const Account *registered = CentralInformationManager::instance()->account(ids.first());
    QCOMPARE(registered->username(), m_server.user());
    const QList<QVariantList> rows
        = LocalDatabaseFixture::rows(QStringLiteral("SELECT _id, server, username FROM accounts"));
    QCOMPARE(rows.size(), 1);
    // The id in the database has to be the one in the registry, and the address has to be put
    // together from the host and port typed separately.
    QCOMPARE(rows.first(), (QVariantList { ids.first(), m_server.url(), m_server.user() }));
}

void TestAccountEditDialog::nameChangeIsSavedWithoutALogin()
{
    Account *stored = registeredAccount(m_server.url(), m_server.user());
    m_dialog->updateTitle(stored);
    m_dialog->show();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Edit Account"));
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());
    auto *name = control<QLineEdit>("nameLineEdit");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sales & Support"));
    QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    // No waiting here: saving a name finishes within the click, as no login is needed.
    QCOMPARE(accepted.size(), 1);

    QCOMPARE(
        LocalDatabaseFixture::scalar(QStringLiteral("SELECT name FROM accounts WHERE _id = %1").arg(stored->sqlId()))
            .toString(),
        QStringLiteral("Sales &amp; Support"));
    // The registry still holds the same object: the account is changed in place, so pointers to it
    // elsewhere stay valid.
    QCOMPARE(CentralInformationManager::instance()->account(stored->sqlId()), stored);
    QCOMPARE(stored->name(), QStringLiteral("Sales &amp; Support"));
    // No login: the server was asked only whether it offers single sign-on.
    for (const VraxSim::HttpRequest &request : m_server.requests())
        QCOMPARE(request.path, QStringLiteral("/public/sso.config.htm"));
}

// The full sentence is compared in two languages, so a missing or outdated translation fails the
// German row.
void TestAccountEditDialog::nameChangeOnAFullDiskIsReportedAndKept_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral("The account could not be saved in the local database, for example "
                                               "because the disk is full or the data folder cannot be written.");
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("Das Konto konnte nicht in der lokalen Datenbank gespeichert werden, "
                                              "zum Beispiel weil der Datenträger voll ist oder in den Datenordner "
                                              "nicht geschrieben werden kann.");
}

// The local database refuses the new name (the data folder is full): the dialog says so as when an account is
// added, naming the causes in the words of the start-up's import, and stays open with what the user typed; the
// account keeps its stored name.
void TestAccountEditDialog::nameChangeOnAFullDiskIsReportedAndKept()
{
    QFETCH(QString, language);
    QFETCH(QString, said);
    const InterfaceLanguage shown(language);
    QVERIFY(shown.shows(language));
    const QString folder = appDataFolderPath();
    // Returns an error text, empty on success. The disk of 2 MiB is small enough to be filled
    // quickly.
    const QString mounted = PrivateMounts::mountSmallDisk(folder, 2 * 1024 * 1024);
    QVERIFY2(mounted.isEmpty(), qPrintable(mounted));
    // A failing QVERIFY leaves the function at once; the guard takes the disk away again on that
    // path too.
    const auto unmount = qScopeGuard([&] { PrivateMounts::unmount(folder); });
    // The database opened by init() lies outside the new disk, so another one is opened on it. The
    // account has to be saved before the disk is filled, or there would be no stored name to keep.
    QVERIFY(LocalDatabaseFixture::openFresh());
    Account *stored = registeredAccount(m_server.url(), m_server.user());
    QVERIFY(stored->sqlId() > 0);
    QVERIFY(PrivateMounts::fill(folder));

    m_dialog->updateTitle(stored);
    m_dialog->show();
    auto *name = control<QLineEdit>("nameLineEdit");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sales"));
    QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);

    auto *message = control<QLabel>("errorMessageLabel");
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->text(), said);
    QCOMPARE(accepted.size(), 0);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Sales"));
    // Page 0 is the form, the page the dialog also returns to when a login is cancelled.
    QCOMPARE(control<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());
    // Both copies are checked: a name changed in the object before the failed write would differ
    // from the database until the next start.
    QCOMPARE(stored->name(), QStringLiteral("Head office"));
    QCOMPARE(
        LocalDatabaseFixture::scalar(QStringLiteral("SELECT name FROM accounts WHERE _id = %1").arg(stored->sqlId()))
            .toString(),
        QStringLiteral("Head office"));
}

void TestAccountEditDialog::cancelStopsTheLoginThenCloses()
{
    // Holds the server's answer back for 1.5 seconds, which leaves time to cancel while the login
    // is still running.
    m_server.setFault(QStringLiteral("/api/getstatus.htm"), Fault::delay(1500));
    m_dialog->updateTitle(nullptr);
    m_dialog->show();
    QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
    QSignalSpy rejected(m_dialog.get(), &QDialog::rejected);
    typeLogin(m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    // Waits until the request has reached the server. An earlier Cancel could find no login to
    // stop and close the dialog instead.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getstatus.htm")).size(), 1);

    QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(control<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QVERIFY(rejected.isEmpty());
    // 2000 ms outlast the delay of 1500 ms, so a late answer would have had time to accept the
    // dialog or store an account.
    QTest::qWait(2000);
    QVERIFY(accepted.isEmpty());
    QCOMPARE(LocalDatabaseFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(), 0);
    QCOMPARE(CentralInformationManager::instance()->accountCount(), 0);

    // With no login running any more, the same button now closes the dialog.
    QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(rejected.size(), 1);
    QVERIFY(!m_dialog->isVisible());
}

void TestAccountEditDialog::certificateOfTheOldHost_data()
{
    QTest::addColumn<bool>("otherAccountOnOldHost");
    QTest::addColumn<bool>("kept");
    QTest::newRow("no account left on the old host") << false << false;
    QTest::newRow("another account still there") << true << true;
}

// Moves an account from one host to another through a new login. The certificate trusted for the
// old host has to go with the last account there, and stay as long as another account still uses
// that host.
void TestAccountEditDialog::certificateOfTheOldHost()
{
    QFETCH(bool, otherAccountOnOldHost);
    QFETCH(bool, kept);
    const QString oldHost = QStringLiteral("vrax-old.example");
    const TestCertificate certificate = createTestCertificate();
    QVERIFY(certificate.isValid());
    TrustManager::instance()->add(oldHost, certificate.certificate);
    Account *stored = registeredAccount(QStringLiteral("https://%1:443").arg(oldHost), m_server.user());
    if (otherAccountOnOldHost)
        registeredAccount(QStringLiteral("https://%1:443").arg(oldHost), QStringLiteral("operator"));

    m_dialog->updateTitle(stored);
    m_dialog->show();
    QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);
    typeLogin(m_server.user(), m_server.password());
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(accepted.wait(TestWaits::bound));
    // The login updates the existing account object, which now carries the simulated server's
    // address.
    QCOMPARE(stored->server(), m_server.url());
    QCOMPARE(TrustManager::instance()->contains(oldHost), kept);
    // The trust list is shared by the whole program and cleanup() does not touch it, so the entry
    // kept in the second row is removed here.
    TrustManager::instance()->remove(oldHost);
}

void TestAccountEditDialog::looksRightInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("windowColour");
    QTest::newRow("light") << false << QColor(Qt::white);
    QTest::newRow("dark") << true << QColor(0x25, 0x29, 0x37);
}

void TestAccountEditDialog::looksRightInBothThemes()
{
    QFETCH(bool, dark);
    QFETCH(QColor, windowColour);
    applyColorScheme(qApp, dark);
    applyApplicationStyleSheet(qApp, dark);
    m_dialog->updateTitle(nullptr);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // With every login the server offers: single sign-on beside the classic one.
    m_server.simulation().withState([](auto &, auto &, auto &settings) { settings.ssoConfigured = true; });
    // The wrong password is intended: the failed login brings up the error icon and text, which
    // belong in the picture.
    typeLogin(m_server.user(), QStringLiteral("wrong"));
    QTRY_VERIFY(control<QPushButton>("btnLoginSso")->isVisible());
    QSignalSpy errors(control<AccountSettingsWidget>("settingsWidget"), &AccountSettingsWidget::accountError);
    QTest::mouseClick(control<QPushButton>("btnLogin"), Qt::LeftButton);
    QVERIFY(errors.wait(TestWaits::bound));
    // Unset, the variable reads as 0 and the test does not pause; a number keeps the window open
    // for that many seconds.
    const int lingerSeconds = qEnvironmentVariableIntValue("VRAX_GALLERY_SECONDS");
    if (lingerSeconds > 0)
        QTest::qWait(lingerSeconds * 1000);

    // The error message changes the layout, which Qt recalculates later through a posted event.
    // Sending it now keeps the old arrangement out of the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage picture = m_dialog->grab().toImage();
    QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("account-dialog"), dark));
    // The margin beside the form, clear of the size grip.
    QCOMPARE(picture.pixelColor(3, picture.height() / 2), windowColour);
    auto *errorIcon = control<QLabel>("errorIconLabel");
    QVERIFY(errorIcon->isVisible());
    QVERIFY(!errorIcon->pixmap().isNull());
    auto *errorText = control<QLabel>("errorMessageLabel");
    // A label narrower than its size hint would cut the message off.
    QVERIFY(errorText->width() >= errorText->sizeHint().width());

    // A hosted server offers its own login only.
    auto *server = control<QLineEdit>("serverLineEdit");
    server->setText(QStringLiteral("demo.vraxhosted.com"));
    // The buttons have to change as soon as the address does, without waiting for an answer from a
    // server.
    QVERIFY(control<QPushButton>("btnLoginAuth0")->isVisible());
    QVERIFY(!control<QPushButton>("btnLoginSso")->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(ThemedGallery::saveBesideBinary(m_dialog->grab().toImage(), QStringLiteral("account-dialog-hosted"), dark));
    // init() resets the faults and requests but not this setting, so it is switched off here for
    // the tests that follow.
    m_server.simulation().withState([](auto &, auto &, auto &settings) { settings.ssoConfigured = false; });
}

VRAX_APPLICATION_TEST_MAIN(TestAccountEditDialog)
#include "tst_accounteditdialog.moc"
