/*
 * Checks the sending, storing and resending of feedback through HTTP requests to a simulated
 * server, and reads the outcome from the requests recorded there, from the folders below
 * pendingFeedbackFolder() and from the timers of the application object. One server is shared by
 * the tests: init() clears its faults and requests along with the stored messages, and cleanup()
 * empties the account registry. A test registers an account first, because its server GUID names
 * the folder of its message. It then either calls send() on a SendFeedbackHelper, or writes a
 * message by hand with storeFor() and lets runRetry() pick it up.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/PendingSendFeedbackTask.h"
#include "desktop/dialogs/SendFeedbackHelper.h"
#include "desktop/storage/Account.h"
#include "shared/Paths.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedServer.h"

#include <QDir>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

using VraxSim::Fault;

// Feedback that could not be sent waits on disk and is sent again by the retry task, against the simulated server.
class TestSendFeedbackHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstAttemptGoesToTheServer();
    void failedFirstAttemptIsStoredAndRetriedOnce();
    void withoutAccountNothingIsSentOrStored();
    void retryResendsStoredMessagesOfKnownServers();
    void failedResendKeepsTheMessage();
    void retryWithNothingStoredFinishesAtOnce();
    void onlyPlainGuidsNameAFolder_data();
    void onlyPlainGuidsNameAFolder();

private:
    Account *registerAccount(int sqlId, const QString &guid);
    QString folderOf(const QString &guid) const { return SendFeedbackHelper::pendingFeedbackFolder() + '/' + guid; }
    static QString readFile(const QString &path);
    static void storeFor(Account *account, const QString &text);
    // Runs a retry task the way the application object does: on a thread of its own, until it finishes.
    static bool runRetry();
    int waitingTasks() const;

    // Lives as long as the test object, so faults and recorded requests carry over from one test
    // to the next unless init() clears them.
    SimulatedServer m_server;
};

namespace {
// Both aims the injected fault and filters the recorded requests, so the two must keep naming the
// same path.
const QString sendPath = QStringLiteral("/supportbundle_send.htm");
// The GUIDs double as folder names, braces included. Two different ones let a test tell the folder
// that should change from the one that should not.
const QString guidA = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
const QString guidB = QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}");
// The text comes last in the stored file, after four lines of one value each. The line breaks and
// the empty line show that reading does not stop at the first line, the umlauts that the file and
// the request keep the encoding.
const QString multiLine = QStringLiteral("First line with Umlaut: Grüße\nsecond line\n\nlast line");
const QByteArray storedArchive("PK\x03\x04 stored attachments");
} // namespace

void TestSendFeedbackHelper::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestSendFeedbackHelper::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
    // The folder itself has to go, not just its content: one test asserts that it does not exist,
    // and a leftover message would be sent by the next runRetry().
    QDir(SendFeedbackHelper::pendingFeedbackFolder()).removeRecursively();
}

void TestSendFeedbackHelper::cleanup()
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int id : registry->sqlIds())
        registry->removeAccount(id);
    // Deletions queued with deleteLater() are carried out here, so that no object of this test is
    // destroyed in the event loop of the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the account the login the simulated server expects, so a send fails only where a test
// provokes it. The GUID is taken as it comes, even one such as ".." that must not become a folder.
// The result is looked up in the registry by id, so callers work with the object that the registry
// holds.
Account *TestSendFeedbackHelper::registerAccount(int sqlId, const QString &guid)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    account->setServerGuid(guid);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return CentralInformationManager::instance()->account(sqlId);
}

// Returns a null string if the file cannot be opened. Qt compares null and empty strings as equal,
// so this can prove a content but not tell a missing file from an empty one.
QString TestSendFeedbackHelper::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Writes a stored message without SendFeedbackHelper, so that the retry tests do not depend on a
// failed send before them. A failing QVERIFY in here leaves only this function; the calling test
// goes on, though it is marked as failed.
void TestSendFeedbackHelper::storeFor(Account *account, const QString &text)
{
    const QDir folder(SendFeedbackHelper::pendingFeedbackFolder() + '/' + account->serverGuid());
    QVERIFY(QDir().mkpath(folder.path()));
    QFile file(folder.filePath(QStringLiteral("message")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("2\n  ann@example.com \nHappy\n T-42 \n%1").arg(text).toUtf8());
    QFile archive(folder.filePath(QStringLiteral("message.zip")));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.write(storedArchive);
}

bool TestSendFeedbackHelper::runRetry()
{
    auto *task = new PendingSendFeedbackTask(QStringLiteral("PendingSendFeedbackTask"), nullptr);
    QThread thread;
    // Only an object without a parent can be moved to another thread. After the move, start() runs
    // in the new thread, because started() is emitted there.
    task->moveToThread(&thread);
    QSignalSpy finished(task, &BasePendingTask::finished);
    connect(&thread, &QThread::started, task, &BasePendingTask::start);
    connect(task, &BasePendingTask::finished, &thread, &QThread::quit);
    // Qt still handles deferred deletions when a thread's event loop has ended, so the task is
    // destroyed in its own thread. The pointer must not be used once the thread is finished.
    connect(&thread, &QThread::finished, task, &QObject::deleteLater);
    thread.start();
    // qWaitFor() keeps handling the events of the main thread meanwhile, which a plain wait()
    // would block.
    const bool done = QTest::qWaitFor([&] { return thread.isFinished(); }, TestWaits::bound);
    // The thread must have ended before its QThread object goes out of scope, and before the spy,
    // which the task's signal fills, is read.
    thread.wait();
    return done && finished.size() == 1;
}

// Recognises a waiting task by its timer's interval, so it depends on retryDelayMs being the delay
// used for the retry. A timer that has fired is no longer active and drops out of the count.
int TestSendFeedbackHelper::waitingTasks() const
{
    // The application object keeps one single-shot timer per waiting task.
    int count = 0;
    for (const QTimer *timer : qApp->findChildren<QTimer *>()) {
        if (timer->isActive() && timer->isSingleShot() && timer->interval() == SendFeedbackHelper::retryDelayMs)
            ++count;
    }
    return count;
}

void TestSendFeedbackHelper::firstAttemptGoesToTheServer()
{
    SendFeedbackHelper helper(registerAccount(1, guidA));
    QSignalSpy success(&helper, &SendFeedbackHelper::success);
    helper.send(
        QStringLiteral("ann@example.com"), multiLine, QStringLiteral("Happy"), QString(), QByteArray(), false, 2);
    QVERIFY(success.wait(TestWaits::bound));
    const VraxSim::HttpRequest sent = m_server.requests(sendPath).first();
    QCOMPARE(sent.item(QStringLiteral("comment")), multiLine);
    QCOMPARE(sent.item(QStringLiteral("emotionalstate")), QStringLiteral("Happy"));
    QCOMPARE(sent.item(QStringLiteral("what")), QStringLiteral("2"));
    QVERIFY(!QDir(folderOf(guidA)).exists());
    // QtTest runs the slots in the order of their declaration. This one comes first, before a
    // failing send has left a retry waiting, and neither init() nor cleanup() has a step of its
    // own for waiting tasks.
    QVERIFY(!VraxDesktopApplication::instance()->hasPendingTask(QStringLiteral("PendingSendFeedbackTask")));
}

void TestSendFeedbackHelper::failedFirstAttemptIsStoredAndRetriedOnce()
{
    // The fault stays in force for both sends of this test; init() of the next one lifts it.
    m_server.setFault(sendPath, Fault::httpStatus(500));
    SendFeedbackHelper helper(registerAccount(1, guidA));
    QSignalSpy failed(&helper, &SendFeedbackHelper::failed);
    helper.send(QStringLiteral(" ann@example.com"), QStringLiteral("older text"), QStringLiteral("Sad"),
        QStringLiteral("T-1"), QByteArray("zip bytes"), false, 3);
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(readFile(folderOf(guidA) + QStringLiteral("/message.zip")), QStringLiteral("zip bytes"));
    QVERIFY(VraxDesktopApplication::instance()->hasPendingTask(QStringLiteral("PendingSendFeedbackTask")));
    QCOMPARE(waitingTasks(), 1);

    // A second failure replaces the message and schedules no second retry.
    helper.send(QStringLiteral("ann@example.com"), multiLine, QStringLiteral("Happy"), QStringLiteral("T-2"),
        QByteArray(), false, 2);
    // wait() looks for a further signal beyond the one the spy already holds, hence the count of 2
    // afterwards.
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.size(), 2);
    QCOMPARE(waitingTasks(), 1);
    // The comparison covers the whole file, so nothing of the first message may be left: type 3
    // became 2, "Sad" became "Happy", T-1 became T-2. The text ends the file without an added line
    // break.
    QCOMPARE(readFile(folderOf(guidA) + QStringLiteral("/message")),
        QStringLiteral("2\nann@example.com\nHappy\nT-2\n") + multiLine);

    // A second helper has no memory of the sends above, so what it returns must have come from the
    // disk.
    SendFeedbackHelper reader(CentralInformationManager::instance()->account(1));
    QVERIFY(reader.hasStoredFeedback());
    QCOMPARE(reader.storedText(), multiLine);
    QCOMPARE(reader.storedEmail(), QStringLiteral("ann@example.com"));
    QCOMPARE(reader.storedMood(), QStringLiteral("Happy"));
    QCOMPARE(reader.storedTicketId(), QStringLiteral("T-2"));
    QCOMPARE(reader.storedBundleType(), 2);
    QVERIFY(reader.removeStoredFeedback());
    QVERIFY(!QDir(folderOf(guidA)).exists());
}

// An empty name or a single dot would stand for the feedback folder itself, with the messages of
// all servers in it, and ".." for the folder above. "a..b" is refused as well, although it is no
// step upwards: two dots in a row are enough.
void TestSendFeedbackHelper::onlyPlainGuidsNameAFolder_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<bool>("safe");
    QTest::newRow("braced guid") << guidA << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("dots inside") << QStringLiteral("a..b") << false;
    QTest::newRow("slash") << QStringLiteral("x/y") << false;
    QTest::newRow("backslash") << QStringLiteral("x\\y") << false;
    QTest::newRow("newline") << QStringLiteral("abc\ndef") << false;
    QTest::newRow("single dot") << QStringLiteral(".") << false;
}

// A failed send of a server whose GUID is no plain folder name stores nothing and removes nothing, however the
// feedback and data folders look; the failure still reaches the dialog.
void TestSendFeedbackHelper::onlyPlainGuidsNameAFolder()
{
    QFETCH(QString, guid);
    QFETCH(bool, safe);
    QCOMPARE(SendFeedbackHelper::isSafeFolderName(guid), safe);
    if (safe)
        return;
    // Two bystanders show whether a refused name was followed as a path after all: a file in the
    // data folder and the feedback folder of another server.
    const QString keep = dataFolderPath() + QStringLiteral("/keep-me");
    QVERIFY(QDir().mkpath(folderOf(guidB)));
    QFile marker(keep);
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    m_server.setFault(sendPath, Fault::httpStatus(500));
    SendFeedbackHelper helper(registerAccount(1, guid));
    QVERIFY(!helper.hasStoredFeedback());
    // Having nothing to remove counts as success, so the caller sees true although no folder was
    // touched.
    QVERIFY(helper.removeStoredFeedback());
    QSignalSpy failed(&helper, &SendFeedbackHelper::failed);
    helper.send(QStringLiteral("ann@example.com"), QStringLiteral("text"), QStringLiteral("OK"), QString(),
        QByteArray("zip"), false, 2);
    QVERIFY(failed.wait(TestWaits::bound));
    QVERIFY(!helper.lastFailureStored());
    QVERIFY(QFile::exists(keep));
    QVERIFY(QDir(folderOf(guidB)).exists());
    // Besides the survival of guidB's folder, this proves that no new one was made, for instance
    // one called "a..b".
    QCOMPARE(QDir(SendFeedbackHelper::pendingFeedbackFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList { guidB });
    // init() clears only the feedback folder, so the marker has to be removed here.
    QFile::remove(keep);
}

void TestSendFeedbackHelper::withoutAccountNothingIsSentOrStored()
{
    SendFeedbackHelper helper(nullptr);
    QVERIFY(!helper.hasStoredFeedback());
    // An empty folder path must never stand for the working folder.
    QVERIFY(helper.removeStoredFeedback());
    QSignalSpy failed(&helper, &SendFeedbackHelper::failed);
    helper.send(QStringLiteral("a@b.c"), QStringLiteral("text"), QString(), QString(), QByteArray(), false, 0);
    // There is no wait: without an account, failed() is emitted inside send() itself. Whoever
    // wants the signal must be connected before the call.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).value<VraxError::ErrorCode>(), VraxError::CouldNotConnect);
    QVERIFY(m_server.requests(sendPath).isEmpty());
    QVERIFY(!QDir(SendFeedbackHelper::pendingFeedbackFolder()).exists());
}

void TestSendFeedbackHelper::retryResendsStoredMessagesOfKnownServers()
{
    storeFor(registerAccount(1, guidA), multiLine);
    // A folder of a server whose account was removed meanwhile.
    storeFor(registerAccount(2, guidB), QStringLiteral("orphan"));
    // The removal has to come after storeFor(), which takes the folder name from the account.
    CentralInformationManager::instance()->removeAccount(2);

    QVERIFY(runRetry());
    QVERIFY(!QDir(folderOf(guidA)).exists());
    // The message of an unknown server is neither sent nor thrown away; the single request counted
    // below belongs to guidA.
    QVERIFY(QDir(folderOf(guidB)).exists());
    const QList<VraxSim::HttpRequest> sent = m_server.requests(sendPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("comment")), multiLine);
    QCOMPARE(sent.first().item(QStringLiteral("email")), QStringLiteral("ann@example.com"));
    QCOMPARE(sent.first().item(QStringLiteral("emotionalstate")), QStringLiteral("Happy"));
    QCOMPARE(sent.first().item(QStringLiteral("ticket")), QStringLiteral("T-42"));
    QCOMPARE(sent.first().item(QStringLiteral("what")), QStringLiteral("2"));
    // A resent message carries the attachments that were stored with it.
    QCOMPARE(sent.first().item(QStringLiteral("includescreenshot")), QStringLiteral("1"));
    QCOMPARE(sent.first().item(QStringLiteral("screenshotdata")),
        QStringLiteral("data:application/zip;base64,") + QString::fromLatin1(storedArchive.toBase64()));
}

void TestSendFeedbackHelper::failedResendKeepsTheMessage()
{
    storeFor(registerAccount(1, guidA), QStringLiteral("text"));
    storeFor(registerAccount(3, guidB), QStringLiteral("text"));
    // Earlier tests may have left a retry timer running, so the count is compared with its value
    // before the run and not with zero.
    const int waiting = waitingTasks();
    m_server.simulation().withState([](auto &, auto &, auto &settings) { settings.supportBundleBusy = true; });
    const bool finished = runRetry();
    // Reset before the first check, because a failing QVERIFY returns at once and init() has no
    // line that resets this setting.
    m_server.simulation().withState([](auto &, auto &, auto &settings) { settings.supportBundleBusy = false; });
    QVERIFY(finished);
    // Both were tried, one after the other, and both wait for the next retry.
    QCOMPARE(m_server.requests(sendPath).size(), 2);
    QVERIFY(QDir(folderOf(guidA)).exists());
    QVERIFY(QDir(folderOf(guidB)).exists());
    // A failed resend adds no timer of its own.
    QCOMPARE(waitingTasks(), waiting);
}

// Here not even the feedback folder exists, since init() removed it. The task must still emit
// finished(), because that signal is what ends the thread in runRetry().
void TestSendFeedbackHelper::retryWithNothingStoredFinishesAtOnce()
{
    registerAccount(1, guidA);
    QVERIFY(runRetry());
    QVERIFY(m_server.requests(sendPath).isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below
// the declaration.
VRAX_APPLICATION_TEST_MAIN(TestSendFeedbackHelper)
#include "tst_sendfeedbackhelper.moc"
