// The feedback dialog against the simulated server: the Send rule, the ticket id, the request it sends with its
// archive, what the user is told on failure, and a stored message coming back into the form.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/FeedbackDialog.h"
#include "desktop/dialogs/SendFeedbackHelper.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "shared/DebugLog.h"
#include "shared/Paths.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScaledApplicationFont.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"
#include "support/ZipContents.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

using VraxSim::Fault;

namespace {
const QString sendPath = QStringLiteral("/supportbundle_send.htm");
// Identifies account 2. Unsent messages are kept in a folder named after this value, which two
// tests use to find or plant one.
const QString guid = QStringLiteral("{CCCCCCCC-0000-0000-0000-000000000003}");
} // namespace

// Each test starts with accounts 1 and 2 registered, no pending message and no remembered address.
// Tests that look at a dialog deleting itself create it on the heap and hold it in a QPointer; the
// others keep it on the stack.
class tst_FeedbackDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sendFollowsTheFields_data();
    void sendFollowsTheFields();
    void ticketIdIsCheckedAsTyped();
    void sendPostsTheFormWithMaskedLogs();
    void failedSendTellsTheUserAndKeepsTheMessage();
    void storedMessageComesBackIntoTheForm_data();
    void storedMessageComesBackIntoTheForm();
    void closedIdleDialogIsFreed();
    void screens_data();
    void screens();
    void fitsItsFormAtLargeFonts_data();
    void fitsItsFormAtLargeFonts();

private:
    // Looks a widget up by type and object name. The callers use the result directly, so the names
    // here have to stay equal to those in the dialog.
    template<typename T> static T *child(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    // Send is the button box's standard Ok button under another label, so it is fetched by its
    // role and not by a name.
    static QPushButton *sendButton(QWidget *dialog)
    {
        return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    }
    Account *registerAccount(int sqlId, const QString &name);

    SimulatedServer m_server;
};

void tst_FeedbackDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    QVERIFY(m_server.start());
    QVERIFY(QDir().mkpath(dataFolderPath()));
    // The log has to be running before a test writes to it, because the send test looks for its
    // own line in the archive.
    startDebugLog();
}

void tst_FeedbackDialog::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
    // A failed send leaves a message on disk, and the next dialog for the same account would load
    // it into its form.
    QDir(SendFeedbackHelper::pendingFeedbackFolder()).removeRecursively();
    // A successful send stores the address in the settings, which outlive the dialog.
    AppSettings().setLastUsedContactEmail(QString());
    // The order matters: a dialog opened without an account is expected to preselect "First".
    registerAccount(1, QStringLiteral("First"));
    registerAccount(2, QStringLiteral("Second"));
}

void tst_FeedbackDialog::cleanup()
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int id : registry->sqlIds())
        registry->removeAccount(id);
    // Deferred deletions normally wait for an event loop. Delivering them here makes objects
    // released with deleteLater() go before init() registers the same ids again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Account *tst_FeedbackDialog::registerAccount(int sqlId, const QString &name)
{
    Account *account = registerSimulatedAccount(sqlId, m_server);
    account->setName(name);
    // The two accounts need different guids, or their pending folders would coincide.
    account->setServerGuid(sqlId == 2 ? guid : QStringLiteral("{DDDDDDDD-0000-0000-0000-000000000004}"));
    return account;
}

// The rows sit on both sides of each limit. An address of five characters passes and one of four
// fails; a text of six passes and one of five fails. "ab.cde" and "@b.cde" are long enough, so
// only the missing or leading at sign can block them. A ticket needs at least six digits after
// BRW.
void tst_FeedbackDialog::sendFollowsTheFields_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << QString() << QString() << QString() << false;
    QTest::newRow("complete") << QStringLiteral("a@b.c") << QStringLiteral("123456") << QString() << true;
    QTest::newRow("address too short") << QStringLiteral("a@bc") << QStringLiteral("123456") << QString() << false;
    QTest::newRow("text too short") << QStringLiteral("a@b.c") << QStringLiteral("12345") << QString() << false;
    QTest::newRow("no at sign") << QStringLiteral("ab.cde") << QStringLiteral("123456") << QString() << false;
    QTest::newRow("at sign first") << QStringLiteral("@b.cde") << QStringLiteral("123456") << QString() << false;
    QTest::newRow("ticket short") << QStringLiteral("a@b.c") << QStringLiteral("123456") << QStringLiteral("BRW12345")
                                  << false;
    QTest::newRow("ticket six digits") << QStringLiteral("a@b.c") << QStringLiteral("123456")
                                       << QStringLiteral("BRW123456") << true;
}

void tst_FeedbackDialog::sendFollowsTheFields()
{
    QFETCH(QString, email);
    QFETCH(QString, text);
    QFETCH(QString, ticket);
    QFETCH(bool, enabled);
    FeedbackDialog dialog(nullptr);
    // With nothing filled in, Send must start out disabled, whatever the row sets afterwards.
    QVERIFY(!sendButton(&dialog)->isEnabled());
    QCOMPARE(sendButton(&dialog)->text(), QStringLiteral("Send"));
    child<QLineEdit>(&dialog, "emailEdit")->setText(email);
    child<QPlainTextEdit>(&dialog, "feedbackText")->setPlainText(text);
    // Rows without a ticket leave the radio buttons alone and so test the default choice, in which
    // no ticket is required.
    if (!ticket.isEmpty()) {
        child<QRadioButton>(&dialog, "hasTicketIdRadioButton")->setChecked(true);
        QVERIFY(child<QLineEdit>(&dialog, "ticketIdLineEdit")->isEnabled());
        // Typed key by key, so that each character passes the field's input check as it would for
        // a user.
        QTest::keyClicks(child<QLineEdit>(&dialog, "ticketIdLineEdit"), ticket);
    }
    QCOMPARE(sendButton(&dialog)->isEnabled(), enabled);
}

void tst_FeedbackDialog::ticketIdIsCheckedAsTyped()
{
    FeedbackDialog dialog(nullptr);
    dialog.show();
    child<QLineEdit>(&dialog, "emailEdit")->setText(QStringLiteral("ann@example.com"));
    child<QPlainTextEdit>(&dialog, "feedbackText")->setPlainText(QStringLiteral("Something broke"));
    child<QRadioButton>(&dialog, "hasTicketIdRadioButton")->setChecked(true);
    auto *ticket = child<QLineEdit>(&dialog, "ticketIdLineEdit");
    auto *error = child<QLabel>(&dialog, "ticketIdError");
    QTest::keyClicks(ticket, QStringLiteral("BRW123456"));
    QVERIFY(sendButton(&dialog)->isEnabled());
    // The 7 is accepted as the seventh digit and the 8 is refused, so the text ends at BRW1234567.
    QTest::keyClicks(ticket, QStringLiteral("78"));
    QCOMPARE(ticket->text(), QStringLiteral("BRW1234567"));
    // The rejected eighth digit leaves the red hint, and Send blocked, until the next accepted edit.
    QVERIFY(error->isEnabled());
    QVERIFY(!sendButton(&dialog)->isEnabled());
    // Removing the 7 leaves BRW123456, which is valid again; this accepted edit clears the hint.
    QTest::keyClick(ticket, Qt::Key_Backspace);
    QVERIFY(!error->isEnabled());
    QVERIFY(sendButton(&dialog)->isEnabled());
    ticket->clear();
    // A lone "b" cannot begin a ticket id here. The field stays empty, yet the hint appears, so
    // the hint follows the refused key and not the text that is left.
    QTest::keyClicks(ticket, QStringLiteral("b"));
    QCOMPARE(ticket->text(), QString());
    QVERIFY(error->isEnabled());
    QVERIFY(error->text().startsWith(QStringLiteral("That doesn't appear to be a valid ticket ID.")));
    QVERIFY(!sendButton(&dialog)->isEnabled());
    QTest::keyClicks(ticket, QStringLiteral("BRW1234567"));
    QVERIFY(!error->isEnabled());
    QVERIFY(sendButton(&dialog)->isEnabled());
    // Back to a new request: the field keeps its text, but none is sent.
    child<QRadioButton>(&dialog, "noTicketIdRadioButton")->setChecked(true);
    QVERIFY(!ticket->isEnabled());
    QCOMPARE(ticket->text(), QStringLiteral("BRW1234567"));
}

void tst_FeedbackDialog::sendPostsTheFormWithMaskedLogs()
{
    // Puts a request with credentials into the debug log, so that the archive sent below has
    // something to mask.
    qDebug() << "GET" << m_server.url() + QStringLiteral("/api/table.json?username=ann&passhash=98765432&apitoken=TOK");
    // Has to exist before Send is clicked, as it records the message box that the test later reads
    // from shown().
    MessageBoxAnswerer answerer;
    // On the heap because the dialog deletes itself after sending; the QPointer turns null at that
    // moment.
    QPointer<FeedbackDialog> dialog = new FeedbackDialog(CentralInformationManager::instance()->account(2));
    QCOMPARE(child<QComboBox>(dialog, "comBoxAccount")->currentText(), QStringLiteral("Second"));
    dialog->show();
    child<QLineEdit>(dialog, "emailEdit")->setText(QStringLiteral("ann@example.com"));
    // Plus, percent, ampersand and line break have a meaning of their own in encoded form data.
    // They show whether the comment reaches the server unchanged.
    child<QPlainTextEdit>(dialog, "feedbackText")->setPlainText(QStringLiteral("C++ at 100%: a&b\nsecond line"));
    child<QComboBox>(dialog, "emotionalState")->setCurrentIndex(2);
    child<QRadioButton>(dialog, "noScreenshotsRadioButton")->setChecked(true);
    child<QRadioButton>(dialog, "supportBundleWithConfigRadioButton")->setChecked(true);
    sendButton(dialog)->click();
    // Checked straight after the click, before the reply can be handled: the dialog changes to its
    // sending page at once.
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 1);
    QVERIFY(child<QLabel>(dialog, "vraxCloudInfo")->isVisible());
    QTRY_COMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown().first().text, QStringLiteral("Your feedback has been submitted successfully."));
    QTRY_VERIFY(dialog.isNull());

    const VraxSim::HttpRequest sent = m_server.requests(sendPath).first();
    QStringList names;
    for (const auto &item : sent.form)
        names.append(item.first);
    // Compares the complete list of field names in the order sent, so an added, missing or moved
    // field fails here. A ticket field is absent because a new request was chosen.
    QCOMPARE(names,
        (QStringList { "what", "comment", "aboutother", "email", "bundletopic", "emotionalstate", "screenshotdata",
            "includescreenshot" }));
    QCOMPARE(sent.item(QStringLiteral("comment")), QStringLiteral("C++ at 100%: a&b\nsecond line"));
    // The mood travels as its text and not as the index 2 that was selected.
    QCOMPARE(sent.item(QStringLiteral("emotionalstate")), QStringLiteral("Confused"));
    // The value for a bundle with configuration; a stored message with 3 in its first line selects
    // the same radio button again.
    QCOMPARE(sent.item(QStringLiteral("what")), QStringLiteral("3"));
    QVERIFY(!sent.hasItem(QStringLiteral("ticket")));
    QCOMPARE(AppSettings().lastUsedContactEmail(), QStringLiteral("ann@example.com"));

    const QString data = sent.item(QStringLiteral("screenshotdata"));
    const QString prefix = QStringLiteral("data:application/zip;base64,");
    QVERIFY(data.startsWith(prefix));
    // The field holds a data URL. Its prefix is cut off and the rest decoded from base64 to get
    // the bytes of the zip archive.
    const QJsonArray entries = zipContents(QByteArray::fromBase64(data.mid(prefix.size()).toLatin1()));
    // Screenshots were declined, so the log is the only entry. Element 0 of an entry is its name
    // and element 4 its content.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).toArray().at(0).toString(), QStringLiteral("debuglog"));
    const QString log = entries.at(0).toArray().at(4).toString();
    // The masked key must still be there. Without this check an empty log would also satisfy the
    // two checks that follow.
    QVERIFY(log.contains(QStringLiteral("passhash=***")));
    QVERIFY(!log.contains(QStringLiteral("98765432")));
    QVERIFY(!log.contains(QStringLiteral("TOK")));
}

void tst_FeedbackDialog::failedSendTellsTheUserAndKeepsTheMessage()
{
    m_server.setFault(sendPath, Fault::httpStatus(500));
    MessageBoxAnswerer answerer;
    QPointer<FeedbackDialog> dialog = new FeedbackDialog(CentralInformationManager::instance()->account(2));
    dialog->show();
    child<QLineEdit>(dialog, "emailEdit")->setText(QStringLiteral("ann@example.com"));
    child<QPlainTextEdit>(dialog, "feedbackText")->setPlainText(QStringLiteral("Grüße from the test"));
    sendButton(dialog)->click();
    QTRY_COMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown().first().icon, QMessageBox::Warning);
    QVERIFY(answerer.shown().first().text.startsWith(QStringLiteral("Your feedback could not be sent.")));
    QVERIFY(answerer.shown().first().text.contains(QStringLiteral("5 minutes")));
    // The dialog goes away after a failure too, so the file on disk is what preserves the user's
    // text.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(QFile::exists(SendFeedbackHelper::pendingFeedbackFolder() + '/' + guid + QStringLiteral("/message")));
}

void tst_FeedbackDialog::storedMessageComesBackIntoTheForm_data()
{
    QTest::addColumn<QString>("storedMood");
    QTest::addColumn<int>("bundle");
    QTest::addColumn<QString>("moodShown");
    QTest::addColumn<QString>("bundleButton");
    // The first row holds values the form knows. In the second, a mood missing from the list falls
    // back to "OK", and bundle number 7 falls back to no bundle.
    QTest::newRow("known mood") << QStringLiteral("Worried") << 3 << QStringLiteral("Worried")
                                << QStringLiteral("supportBundleWithConfigRadioButton");
    QTest::newRow("unknown mood") << QStringLiteral("Besorgt") << 7 << QStringLiteral("OK")
                                  << QStringLiteral("noSupportBundle");
}

void tst_FeedbackDialog::storedMessageComesBackIntoTheForm()
{
    QFETCH(QString, storedMood);
    QFETCH(int, bundle);
    QFETCH(QString, moodShown);
    QFETCH(QString, bundleButton);
    const QString folder = SendFeedbackHelper::pendingFeedbackFolder() + '/' + guid;
    QVERIFY(QDir().mkpath(folder));
    QFile message(folder + QStringLiteral("/message"));
    QVERIFY(message.open(QIODevice::WriteOnly));
    // One value per line: bundle number, address, mood and ticket id. Everything from the fifth
    // line on is the message, which may itself contain line breaks.
    message.write(
        QStringLiteral("%1\nbob@example.com\n%2\nBRW123456\nline one\nline two").arg(bundle).arg(storedMood).toUtf8());
    // Closing flushes the text to disk, which has to happen before the dialog's constructor reads
    // it.
    message.close();
    FeedbackDialog dialog(CentralInformationManager::instance()->account(2));
    QCOMPARE(child<QLineEdit>(&dialog, "emailEdit")->text(), QStringLiteral("bob@example.com"));
    QCOMPARE(child<QComboBox>(&dialog, "emotionalState")->currentText(), moodShown);
    QCOMPARE(child<QPlainTextEdit>(&dialog, "feedbackText")->toPlainText(), QStringLiteral("line one\nline two"));
    QVERIFY(dialog.findChild<QRadioButton *>(bundleButton)->isChecked());
    // The stored ticket id is not taken up again: the form comes back set to a new request.
    QVERIFY(child<QRadioButton>(&dialog, "noTicketIdRadioButton")->isChecked());
    // Loading uses the message up. Its folder is gone while the dialog is still open, so a second
    // dialog would not find it.
    QVERIFY(!QDir(folder).exists());
}

void tst_FeedbackDialog::closedIdleDialogIsFreed()
{
    QPointer<FeedbackDialog> dialog = new FeedbackDialog(nullptr);
    QCOMPARE(child<QComboBox>(dialog, "comBoxAccount")->currentText(), QStringLiteral("First"));
    dialog->show();
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    // No event loop runs in this test, so the pending deletion is delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
}

void tst_FeedbackDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_FeedbackDialog::screens()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    FeedbackDialog dialog(CentralInformationManager::instance()->account(1));
    dialog.resize(800, 925);
    dialog.show();
    child<QLineEdit>(&dialog, "emailEdit")->setText(QStringLiteral("ann@example.com"));
    child<QRadioButton>(&dialog, "hasTicketIdRadioButton")->setChecked(true);
    // A refused character makes the picture include the ticket hint in its error state.
    QTest::keyClicks(child<QLineEdit>(&dialog, "ticketIdLineEdit"), QStringLiteral("x"));
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog.grab().toImage(), QStringLiteral("feedback"), dark));
    ThemedGallery::lingerIfAsked();
    // Comparing with an empty list, instead of testing for emptiness, prints the warnings when the
    // check fails.
    QCOMPARE(theme.parseWarnings(), QStringList());
}

void tst_FeedbackDialog::fitsItsFormAtLargeFonts_data()
{
    InterfaceLanguage::addLanguageRows();
}

// With the fonts of a 150 % font setting the longest choice of the form, in either language, is wider than the
// dialog's usual 800 pixels: the dialog opens wide enough for it and its form never scrolls sideways.
void tst_FeedbackDialog::fitsItsFormAtLargeFonts()
{
    QFETCH(QString, language);
    // Language, theme and font are all in place before the dialog is built, since it works out its
    // opening width from them. The objects stay in scope until the test ends.
    const InterfaceLanguage shown(language);
    QVERIFY(shown.isInstalled());
    ThemedGallery::Run theme(false);
    const ScaledApplicationFont larger(1.5);
    FeedbackDialog dialog(CentralInformationManager::instance()->account(1));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto *scrollArea = child<QScrollArea>(&dialog, "scrollArea");
    // Retried because the layout may still settle after the window is exposed. On failure the
    // message gives both widths in pixels.
    QTRY_VERIFY2(scrollArea->widget()->width() <= scrollArea->viewport()->width(),
        qPrintable(QStringLiteral("form %1 px in %2 px")
                       .arg(scrollArea->widget()->width())
                       .arg(scrollArea->viewport()->width())));
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
}

VRAX_APPLICATION_TEST_MAIN(tst_FeedbackDialog)
#include "tst_feedbackdialog.moc"
