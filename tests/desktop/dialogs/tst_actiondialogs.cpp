// The object action dialogs against the simulated server: which requests go out, one at a time and in order, what
// the server holds afterwards, and what a failure or a closed dialog leaves behind.
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/dialogs/ActionRename.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/web/WebModalDialog.h"
#include "support/ApplicationTestMain.h"
#include "support/DialogAnswers.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {

// The account every dialog here runs for. initTestCase() registers it with the simulated server,
// and one test adds 1000 to get a number that no account was registered under.
constexpr int accountId = 332;

} // namespace

// Drives the real dialogs and ContextMenuHelper against one simulated server and one account, then
// compares the server's request log, the signals and the object storage. Server and account are
// set up once and shared by all tests, so init() empties the log and cleanup() removes faults and
// stored records. What a test changes in the server's own data is not rolled back, which is why
// objects are looked up as living nodes instead of by fixed sensor ids, and why the declaration
// order, which is the running order, matters.
class tst_ActionDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pausesObjectsOneAfterAnother();
    void durationsAndMessages_data();
    void durationsAndMessages();
    void untilMinutes_data();
    void untilMinutes();
    void maintenanceWindowPostsBothTimes();
    void immediateActionsStartOnceTheCallerConnected_data();
    void immediateActionsStartOnceTheCallerConnected();
    void immediateActionWithoutAccountFinishesQuietly();
    void failuresAreReportedOnceNamingTheObjects();
    void closingTheDialogDropsItsRequest();
    void namesAreShownAsText();
    void nameToolTipShowsTheNameOnce_data();
    void nameToolTipShowsTheNameOnce();
    void returnInAnEmptyMessageConfirms();
    void deleteOfSeveralObjectsIsOneRequest();
    void enterDoesNotDelete_data();
    void enterDoesNotDelete();
    void refusedDeletesStayInTheView();
    void mapsAreDeletedOneRequestEach();
    void dependentObjectsAreShownWhenFoundOrUnknown_data();
    void dependentObjectsAreShownWhenFoundOrUnknown();
    void renameThroughTheSyncUpdatesTheStorage();
    void renameByIdSendsTheForm();
    void menuFormsOpenTheirServerPage_data();
    void menuFormsOpenTheirServerPage();
    void sensorSettingsComeInTwoTabs();
    void disconnectedProbesCannotSaveSettings();
    // Removes a probe with its sensors from the server: the last test.
    void denyingAProbeRemovesItFromTheView();

private:
    WebModalDialog *openWebDialog();
    VraxObjectList sensors(int count);
    StorageIdList storeSensors(int count);
    int sensorOfKind(int kind);
    void waitClosed(QPointer<BaseActionDialog> dialog);

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

void tst_ActionDialogs::initTestCase()
{
    // If the server does not start, the failed check ends initTestCase() and Qt Test runs none of
    // the tests, so m_account is never used while null.
    QVERIFY(m_server.start());
    m_account = RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{actions}"));
}

void tst_ActionDialogs::init()
{
    // Emptied before each test, not after, so that requests which came in late from the previous
    // test or from the setup do not count. A request that arrives after this point would still be
    // counted.
    m_server.clearRequests();
}

void tst_ActionDialogs::cleanup()
{
    // Faults stay set for their path until cleared. Qt Test calls cleanup() after a failed test
    // too, so a delay or an error status cannot leak into the next one.
    m_server.clearFaults();
    // Drops the records that storeSensors() and the probe test put under this account, because the
    // storage is a singleton that outlives each test.
    RAMObjectDataStorage::instance()->deleteItemsOfAccount(accountIdentifier(m_account));
}

// Sensors of the simulated server as records, by the ids the server knows.
VraxObjectList tst_ActionDialogs::sensors(int count)
{
    VraxObjectList records;
    m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            // Dead nodes are skipped, so sensors deleted on the server by an earlier test are not
            // handed out again. Once count records are collected the rest of the loop does
            // nothing. With fewer living sensors the list is shorter than asked for, and callers
            // that use first() need at least one.
            if (node.kind != VraxSim::NodeKind::Sensor || !node.alive || records.size() == count)
                continue;
            Sensor sensor;
            sensor.setObjId(node.id);
            sensor.setName(node.name);
            sensor.setType(Vrax::SensorType);
            sensor.setStatusRaw(3);
            // The list holds VraxObject values, so only that part of the sensor is kept. Fields
            // that belong to Sensor alone would be lost here.
            records.append(sensor);
        }
    });
    return records;
}

// Puts the records from sensors() into the storage and returns their storage ids, for the code
// paths that look objects up there instead of taking records.
StorageIdList tst_ActionDialogs::storeSensors(int count)
{
    StorageIdList ids;
    for (const VraxObject &record : sensors(count)) {
        Sensor sensor;
        // Copies the common part back into a full Sensor, because the storage is to hold a sensor
        // and the list only had its VraxObject part.
        static_cast<VraxObject &>(sensor) = record;
        // Set after the assignment above, which would otherwise overwrite it with the value from
        // the record.
        sensor.setAccountSqlId(accountId);
        ids.append(RAMObjectDataStorage::instance()->updateItem(sensor, accountIdentifier(m_account)));
    }
    return ids;
}

// Returns the id of the first living node of the given kind, or -1 if there is none. Despite its
// name it serves any node kind; the tests ask it for probes and devices.
int tst_ActionDialogs::sensorOfKind(int kind)
{
    int id = -1;
    m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            // Ids 0 and 1 are never returned. The test for id < 0 keeps the first match, since the
            // loop runs on to the end.
            if (int(node.kind) == kind && node.alive && node.id > 1 && id < 0)
                id = node.id;
        }
    });
    return id;
}

// Waits until the dialog is destroyed, not just hidden: the QPointer turns null only then. The
// dialogs delete themselves after closing, so callers must not touch the dialog afterwards, while
// their signal spies stay valid. A timeout marks the test as failed but returns only from this
// helper, so the caller's next lines still run.
void tst_ActionDialogs::waitClosed(QPointer<BaseActionDialog> dialog)
{
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), TestWaits::bound);
}

void tst_ActionDialogs::pausesObjectsOneAfterAnother()
{
    const VraxObjectList records = sensors(3);
    // The delay has to stay longer than the 150 ms wait below. The first answer comes after about
    // 300 ms, so a second request seen at 150 ms could only have been sent without waiting for it.
    m_server.setFault(QStringLiteral("/api/pauseobjectfor.htm"), VraxSim::Fault::delay(300));
    QPointer<BaseActionDialog> dialog = new StatusActions(accountId, BaseActionDialog::Pause, 15, records);
    // The spy keeps its own copies of the signal arguments, so it can be read after the dialog is
    // gone.
    QSignalSpy finished(dialog.data(), &BaseActionDialog::actionFinished);
    dialog->show();
    dialog->okClicked();
    // While the first answer is held back, nothing else goes out.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/pauseobjectfor.htm")).size(), 1);
    QTest::qWait(150);
    QCOMPARE(m_server.requests(QStringLiteral("/api/pauseobjectfor.htm")).size(), 1);
    waitClosed(dialog);
    // One finish for the whole run, not one per object.
    QCOMPARE(finished.size(), 1);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/pauseobjectfor.htm"));
    QCOMPARE(sent.size(), 3);
    QSet<QString> ids;
    for (const VraxSim::HttpRequest &request : sent) {
        QCOMPARE(request.item(QStringLiteral("duration")), QStringLiteral("15"));
        ids.insert(request.item(QStringLiteral("id")));
    }
    // A set drops duplicates, so three entries prove that each object was paused once and none
    // twice.
    QCOMPARE(ids.size(), 3);
}

void tst_ActionDialogs::durationsAndMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("path");
    QTest::addColumn<RequestFixture::Items>("items");

    // A duration of 0 selects a different page, pause.htm with action 0, and no duration is
    // expected. An empty message is still sent as an empty item.
    QTest::newRow("pause indefinitely") << int(BaseActionDialog::Pause) << 0 << QString() << "/api/pause.htm"
                                        << RequestFixture::Items { { "action", "0" }, { "pausemsg", "" } };
    // The & and # would cut the message short if they went into the request unencoded, so the row
    // fails unless the text arrives whole.
    QTest::newRow("pause an hour, message with & and #")
        << int(BaseActionDialog::Pause) << 60 << "down & out #1"
        << "/api/pauseobjectfor.htm" << RequestFixture::Items { { "duration", "60" }, { "pausemsg", "down & out #1" } };
    // 30 is not among the durations the dialog offers, so the request must be the same as for 0.
    // Compare 60 above, which goes to pauseobjectfor.htm.
    QTest::newRow("no such duration: indefinitely") << int(BaseActionDialog::Pause) << 30 << QString()
                                                    << "/api/pause.htm" << RequestFixture::Items { { "action", "0" } };
    QTest::newRow("acknowledge five minutes")
        << int(BaseActionDialog::Acknowledge) << 5 << "on it"
        << "/api/acknowledgealarm.htm" << RequestFixture::Items { { "ackmsg", "on it" }, { "duration", "5" } };
}

void tst_ActionDialogs::durationsAndMessages()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, message);
    QFETCH(QString, path);
    QFETCH(RequestFixture::Items, items);
    // Copied, not referenced, because the list returned by sensors() is a temporary.
    const VraxObject record = sensors(1).first();
    QPointer<BaseActionDialog> dialog = new StatusActions(accountId, BaseActionDialog::ActionType(type), value, record);
    dialog->findChild<QTextEdit *>(QStringLiteral("ActionMessage"))->setPlainText(message);
    dialog->show();
    // Clicks the real button, where other tests call okClicked(), so the connection between the
    // two is covered as well.
    dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    waitClosed(dialog);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(path);
    // The log is filtered by path, so an action sent to the wrong page shows up here as 0
    // requests.
    QCOMPARE(sent.size(), 1);
    // The id is only known at run time, so it is added to the items of the data row.
    RequestFixture::compareItems(
        sent.first(), items + RequestFixture::Items { { "id", QString::number(record.objId()) } });
}

// The expected values are the whole minutes plus one, and at least 1. 7200 s are 120 minutes and
// give 121, 59 s are 0 and give 1, 60 s are 1 and give 2. For -90 s the same sum would give 0, so
// the lower bound applies.
void tst_ActionDialogs::untilMinutes_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("minutes");
    QTest::newRow("two hours ahead") << 7200 << 121;
    QTest::newRow("59 seconds ahead") << 59 << 1;
    QTest::newRow("a minute ahead") << 60 << 2;
    QTest::newRow("30 seconds past") << -30 << 1;
    // Past moments never turn into 0 (indefinitely) or a negative duration.
    QTest::newRow("90 seconds past") << -90 << 1;
    QTest::newRow("an hour past") << -3600 << 1;
}

void tst_ActionDialogs::untilMinutes()
{
    QFETCH(int, seconds);
    QFETCH(int, minutes);
    // A fixed time makes the result independent of the clock; untilMinutes() takes both moments as
    // arguments.
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 0));
    QCOMPARE(StatusActions::untilMinutes(now, now.addSecs(seconds)), minutes);
}

void tst_ActionDialogs::maintenanceWindowPostsBothTimes()
{
    const VraxObject record = sensors(1).first();
    // The type is still Pause. The special value maintenanceWindow is what turns the dialog into a
    // form with a start and an end, and makes it post to /editsettings instead of a pause page.
    QPointer<BaseActionDialog> dialog
        = new StatusActions(accountId, BaseActionDialog::Pause, BaseActionDialog::maintenanceWindow, record);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Pause"));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
        QStringLiteral("<b>Set One-Time Maintenance Window for</b>"));
    // The edits are told apart by their order alone: the first is the start, the second the end.
    // Adding or reordering date fields in the dialog breaks the lines below.
    const QList<QDateTimeEdit *> edits = dialog->findChildren<QDateTimeEdit *>();
    QCOMPARE(edits.size(), 2);
    const QDateTime start = QDateTime::currentDateTime().addDays(1);
    edits.at(0)->setDateTime(start);
    edits.at(1)->setDateTime(start.addSecs(3600));
    dialog->findChild<QTextEdit *>(QStringLiteral("ActionMessage"))->setPlainText(QStringLiteral("not sent"));
    dialog->show();
    dialog->okClicked();
    waitClosed(dialog);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/editsettings"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QByteArray("POST"));
    // The trailing 00 is literal text, so seconds are cut off: a start at 10:15:42 is sent as
    // ...-10-15-00. Without that the comparison would depend on the second in which the test runs.
    const QString format = QStringLiteral("yyyy-MM-dd-hh-mm-00");
    RequestFixture::compareItems(sent.first(),
        { { "id", QString::number(record.objId()) }, { "maintstart_", start.toString(format) },
            { "maintend_", start.addSecs(3600).toString(format) }, { "scheduledependency", "0" },
            { "maintenable_", "1" } });
    QVERIFY(!QString::fromUtf8(sent.first().body).contains(QStringLiteral("not sent")));
}

void tst_ActionDialogs::immediateActionsStartOnceTheCallerConnected_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("path");
    QTest::addColumn<RequestFixture::Items>("items");
    QTest::newRow("scan now") << int(BaseActionDialog::CheckNow) << 0 << "/api/scannow.htm" << RequestFixture::Items {};
    // Resuming shares its page with the indefinite pause; only the action differs, 1 here and 0
    // there.
    QTest::newRow("resume") << int(BaseActionDialog::Resume) << 0 << "/api/pause.htm"
                            << RequestFixture::Items { { "action", "1" } };
    QTest::newRow("simulate an error") << int(BaseActionDialog::SimulateError) << 0 << "/api/simulate.htm"
                                       << RequestFixture::Items { { "action", "1" } };
    // The dialog's value goes out as the priority itself; for the other rows it is 0 and not
    // expected in the request.
    QTest::newRow("priority 4") << int(BaseActionDialog::Priority) << 4 << "/api/setpriority.htm"
                                << RequestFixture::Items { { "prio", "4" } };
    QTest::newRow("favourite") << int(BaseActionDialog::Favorite) << 0 << "/api/fave.htm"
                               << RequestFixture::Items { { "action", "toggle" } };
}

// Nobody confirms these dialogs: okClicked() is never called, and the action must start by itself,
// yet only after control has returned to the caller that connects the signals.
void tst_ActionDialogs::immediateActionsStartOnceTheCallerConnected()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, path);
    QFETCH(RequestFixture::Items, items);
    const VraxObject record = sensors(1).first();
    QPointer<BaseActionDialog> dialog
        = new StatusActions(accountId, BaseActionDialog::ActionType(type), value, VraxObjectList { record });
    // Connected after construction, as every caller does: the finish must still arrive.
    QSignalSpy finished(dialog.data(), &BaseActionDialog::actionFinished);
    dialog->show();
    waitClosed(dialog);
    QCOMPARE(finished.size(), 1);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(path);
    QCOMPARE(sent.size(), 1);
    RequestFixture::compareItems(
        sent.first(), items + RequestFixture::Items { { "id", QString::number(record.objId()) } });
}

// Without an account there is nothing to send, but callers wait for the finish, so the dialog must
// still report it and go away. It is never shown here, so the start cannot depend on show().
void tst_ActionDialogs::immediateActionWithoutAccountFinishesQuietly()
{
    QPointer<BaseActionDialog> dialog
        = new StatusActions(accountId + 1000, BaseActionDialog::CheckNow, 0, VraxObjectList { sensors(1).first() });
    QSignalSpy finished(dialog.data(), &BaseActionDialog::actionFinished);
    QSignalSpy failed(dialog.data(), &BaseActionDialog::actionFailed);
    waitClosed(dialog);
    // Both spies are attached after construction. A finish emitted from within the constructor
    // would be missed and counted as 0.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(m_server.requests(QStringLiteral("/api/scannow.htm")).isEmpty());
}

void tst_ActionDialogs::failuresAreReportedOnceNamingTheObjects()
{
    const VraxObjectList records = sensors(2);
    m_server.setFault(QStringLiteral("/api/scannow.htm"), VraxSim::Fault::httpStatus(500));
    // The helper gets the test object as parent, so it is still freed at the end if a failed check
    // returns before the delete below.
    auto *helper = new ContextMenuHelper(accountId, EventBus::instance(), this);
    QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
    QPointer<BaseActionDialog> dialog = new StatusActions(accountId, BaseActionDialog::CheckNow, 0, records);
    QSignalSpy finished(dialog.data(), &BaseActionDialog::actionFinished);
    // Run through the helper instead of show(), since the toast checked below belongs to the path
    // that goes through it.
    helper->runActionDialog(dialog, false);
    waitClosed(dialog);
    QCOMPARE(finished.size(), 1);
    // Both objects are tried: the failure of the first does not stop the second. Two failed
    // requests still add up to a single toast that names both sensors.
    QCOMPARE(m_server.requests(QStringLiteral("/api/scannow.htm")).size(), 2);
    QCOMPARE(toasts.size(), 1);
    const QString message = toasts.first().at(1).toString();
    QVERIFY2(message.contains(records.at(0).name()) && message.contains(records.at(1).name()), qPrintable(message));
    delete helper;
}

void tst_ActionDialogs::closingTheDialogDropsItsRequest()
{
    // The server logs the request but never answers, so the dialog stays busy until it is
    // cancelled.
    m_server.setFault(QStringLiteral("/api/pauseobjectfor.htm"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
    QPointer<BaseActionDialog> dialog = new StatusActions(accountId, BaseActionDialog::Pause, 5, sensors(2));
    QSignalSpy finished(dialog.data(), &BaseActionDialog::actionFinished);
    dialog->show();
    dialog->okClicked();
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/pauseobjectfor.htm")).size(), 1);
    // The running request is a child of the dialog. The QPointer shows further down that it is
    // destroyed along with it, so no late answer can reach a dialog that no longer exists.
    QPointer<QObject> request = dialog->findChild<BaseRequest *>();
    QVERIFY(request);
    dialog->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    waitClosed(dialog);
    QVERIFY(request.isNull());
    // A cancelled dialog is not a finished one: callers get no actionFinished.
    QCOMPARE(finished.size(), 0);
    // Two objects were given and only the first was requested. The short wait would reveal a
    // second request sent despite the cancellation.
    QTest::qWait(100);
    QCOMPARE(m_server.requests(QStringLiteral("/api/pauseobjectfor.htm")).size(), 1);
}

void tst_ActionDialogs::nameToolTipShowsTheNameOnce_data()
{
    QTest::addColumn<QString>("name");
    // Escaped once, R&D is stored as R&amp;D and reads as R&D. Escaped twice, it would read as
    // R&amp;D.
    QTest::newRow("ampersand") << "R&D";
    QTest::newRow("quote and ampersand") << "Tom & Jerry's \"ping\"";
    // Left unescaped, the tags would be taken as markup and only the word bold would remain
    // readable.
    QTest::newRow("markup") << "<img src=x>&<b>bold</b>";
}

// The name's tool tip reads as the name, escaped neither twice nor not at all.
void tst_ActionDialogs::nameToolTipShowsTheNameOnce()
{
    QFETCH(QString, name);
    Sensor sensor;
    sensor.setObjId(sensors(1).first().objId());
    sensor.setName(name);
    sensor.setType(Vrax::SensorType);
    // Owned here, because a dialog that is neither shown nor confirmed does not close and so does
    // not delete itself.
    const std::unique_ptr<BaseActionDialog> dialog(new StatusActions(accountId, BaseActionDialog::Pause, 5, sensor));
    QCOMPARE(shownText(dialog->findChild<QLabel *>(QStringLiteral("nameLabel"))->toolTip()), name);
}

void tst_ActionDialogs::namesAreShownAsText()
{
    Sensor hostile;
    hostile.setObjId(sensors(1).first().objId());
    hostile.setName(QStringLiteral("<img src=x>&<b>bold</b>"));
    hostile.setType(Vrax::SensorType);
    m_server.setFault(QStringLiteral("/api/pauseobjectfor.htm"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
    QPointer<BaseActionDialog> dialog = new StatusActions(accountId, BaseActionDialog::Pause, 5, hostile);
    auto *nameLabel = dialog->findChild<QLabel *>(QStringLiteral("nameLabel"));
    // A plain text label shows the name as it is, so the name must not be escaped there. The
    // running label below carries its own <b> markup and needs the escaped form.
    QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
    QCOMPARE(nameLabel->text(), hostile.name());
    dialog->show();
    dialog->okClicked();
    // Read at once, without waiting: okClicked() fills the label before it returns, and the
    // unanswered request keeps the dialog open meanwhile.
    auto *running = dialog->findChild<QLabel *>(QStringLiteral("actionRunningLabel"));
    QCOMPARE(running->text(), QStringLiteral("Pausing <b>&lt;img src=x&gt;&amp;&lt;b&gt;bold&lt;/b&gt;</b>"));
    // Held by the server: the next test must not find it in the log.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/pauseobjectfor.htm")).size(), 1);
    dialog->close();
    waitClosed(dialog);
}

void tst_ActionDialogs::returnInAnEmptyMessageConfirms()
{
    // Without an answer the dialog stays open after the second Return, so its current page can
    // still be read.
    m_server.setFault(QStringLiteral("/api/pauseobjectfor.htm"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
    QPointer<BaseActionDialog> dialog = new StatusActions(accountId, BaseActionDialog::Pause, 5, sensors(1).first());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    auto *message = dialog->findChild<QTextEdit *>(QStringLiteral("ActionMessage"));
    auto *stack = dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    message->setPlainText(QStringLiteral("line"));
    // setPlainText() leaves the cursor at the start, where Return would produce "\nline" instead
    // of "line\n".
    message->moveCursor(QTextCursor::End);
    QTest::keyClick(message, Qt::Key_Return);
    QCOMPARE(message->toPlainText(), QStringLiteral("line\n"));
    // Page 0 is the form with the message, page 1 the one shown once the action runs. With text in
    // the field Return is an ordinary line break and confirms nothing.
    QCOMPARE(stack->currentIndex(), 0);
    message->clear();
    QTest::keyClick(message, Qt::Key_Return);
    QCOMPARE(stack->currentIndex(), 1);
    // As in namesAreShownAsText(), the request has to arrive before the test ends, or the next
    // test would count it.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/pauseobjectfor.htm")).size(), 1);
    dialog->close();
    waitClosed(dialog);
}

void tst_ActionDialogs::deleteOfSeveralObjectsIsOneRequest()
{
    const StorageIdList ids = storeSensors(3);
    auto *helper = new ContextMenuHelper(accountId, EventBus::instance(), this);
    QSignalSpy deleted(helper, &ContextMenuHelper::triggeredDeleteNodes);
    // Returns while the dialog is still open, so the test can operate it from here.
    helper->deleteObjects(ids);
    QPointer<BaseActionDialog> dialog = qobject_cast<BaseActionDialog *>(QApplication::activeModalWidget());
    // The assignment inside the condition is intended: each poll looks up the active modal widget
    // again until it is a dialog of this type.
    QTRY_VERIFY(dialog = qobject_cast<BaseActionDialog *>(QApplication::activeModalWidget()));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("3 Selected Object(s)"));
    dialog->okClicked();
    waitClosed(dialog);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/deleteobject.htm"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("approve")), QStringLiteral("1"));
    // All ids travel in one comma-separated item, unlike the maps in
    // mapsAreDeletedOneRequestEach().
    QCOMPARE(sent.first().item(QStringLiteral("id")).split(QLatin1Char(',')).size(), 3);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().first().value<VraxObjectList>().size(), 3);
    // For an id it does not hold, the storage returns a record with object id -1, so this shows
    // that the sensors are gone.
    for (const StorageId &id : ids)
        QCOMPARE(RAMObjectDataStorage::instance()->sensor(id).objId(), -1);
    delete helper;
}

void tst_ActionDialogs::enterDoesNotDelete_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    // Qt reports the keypad key under a code of its own, so both keys need a row.
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

// The delete question opens with Cancel focused and default: Enter closes it and nothing is deleted.
void tst_ActionDialogs::enterDoesNotDelete()
{
    QFETCH(int, key);
    const StorageIdList ids = storeSensors(3);
    auto *helper = new ContextMenuHelper(accountId, EventBus::instance(), this);
    QSignalSpy deleted(helper, &ContextMenuHelper::triggeredDeleteNodes);
    helper->deleteObjects(ids);
    QPointer<BaseActionDialog> dialog;
    QTRY_VERIFY(dialog = qobject_cast<BaseActionDialog *>(QApplication::activeModalWidget()));
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    const DialogAnswers answers = DialogAnswers::of(dialog);
    QCOMPARE(answers.defaultText, QStringLiteral("Cancel"));
    QCOMPARE(answers.focusedText, QStringLiteral("Cancel"));
    // Sent to the widget that has the focus, as a real key press would be, so the result depends
    // on the focus checked above.
    QTest::keyClick(dialog->focusWidget(), Qt::Key(key));
    waitClosed(dialog);
    QVERIFY(m_server.requests(QStringLiteral("/api/deleteobject.htm")).isEmpty());
    QCOMPARE(deleted.size(), 0);
    // The records must still be stored: only a confirmed and accepted delete may remove them.
    for (const StorageId &id : ids)
        QVERIFY(RAMObjectDataStorage::instance()->sensor(id).objId() != -1);
    delete helper;
}

void tst_ActionDialogs::refusedDeletesStayInTheView()
{
    const StorageIdList ids = storeSensors(2);
    m_server.setFault(QStringLiteral("/api/deleteobject.htm"), VraxSim::Fault::httpStatus(500));
    auto *helper = new ContextMenuHelper(accountId, EventBus::instance(), this);
    QSignalSpy deleted(helper, &ContextMenuHelper::triggeredDeleteNodes);
    QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
    helper->deleteObjects(ids);
    QPointer<BaseActionDialog> dialog;
    QTRY_VERIFY(dialog = qobject_cast<BaseActionDialog *>(QApplication::activeModalWidget()));
    dialog->okClicked();
    waitClosed(dialog);
    QCOMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 1);
    // The signal announces nodes to be taken out of the view. After a refusal it must not be
    // emitted, or the objects would vanish although the server still has them.
    QCOMPARE(deleted.size(), 0);
    QCOMPARE(toasts.size(), 1);
    for (const StorageId &id : ids)
        QVERIFY(RAMObjectDataStorage::instance()->sensor(id).objId() > 0);
    delete helper;
}

void tst_ActionDialogs::mapsAreDeletedOneRequestEach()
{
    VraxObjectList maps;
    // Made-up ids are enough, since the test looks only at how many requests go out and when, not
    // at what the server deletes.
    for (int id : { 70001, 70002 }) {
        VraxObject map;
        map.setObjId(id);
        map.setName(QStringLiteral("Map %1").arg(id));
        maps.append(map);
    }
    m_server.setFault(QStringLiteral("/api/deleteobject.htm"), VraxSim::Fault::delay(200));
    QPointer<ActionDelete> dialog = new ActionDelete(m_account, maps);
    // The delete dialog shows no warning label for maps.
    QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("warningLabel")));
    dialog->show();
    dialog->okClicked();
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 1);
    // Shorter than the 200 ms delay: at this point the first answer is still pending and the
    // second map must not have been requested.
    QTest::qWait(100);
    QCOMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 1);
    waitClosed(dialog.data());
    QCOMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 2);
}

void tst_ActionDialogs::dependentObjectsAreShownWhenFoundOrUnknown_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");

    // The dependency points to 70001, the id of the map that the test opens the delete dialog for.
    const QByteArray device = R"({"basetype":"device","name":"Switch 12","dependency":{"objid":70001}})";
    QTest::newRow("a dependent device") << QByteArray(R"({"sensorxref":[)" + device + "]}") << true
                                        << "Object dependencies" << 1;
    // Six rows are more than the four that must be visible without scrolling, so this row tests
    // the limit.
    QTest::newRow("several dependent devices")
        << QByteArray(R"({"sensorxref":[)" + QList<QByteArray>(6, device).join(',') + "]}") << true
        << "Object dependencies" << 6;
    QTest::newRow("none") << QByteArray(R"({"sensorxref":[]})") << false << "" << 0;
    // The empty reply is a marker for the test, which turns it into an error status instead of an
    // empty body.
    QTest::newRow("check failed") << QByteArray() << true << "could not be checked" << 0;
}

// The delete dialog grows to show dependent objects, the first four rows whole, drops the list when there are none,
// and shows a failed check instead of reading it as none.
void tst_ActionDialogs::dependentObjectsAreShownWhenFoundOrUnknown()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, shown);
    QFETCH(QString, title);
    QFETCH(int, rows);

    // Set before the dialog exists, so that its check for dependent objects cannot reach the real
    // table.
    m_server.setFault(QStringLiteral("/api/table.json"),
        reply.isEmpty() ? VraxSim::Fault::httpStatus(500) : VraxSim::Fault::cannedBody(reply));
    VraxObject map;
    map.setObjId(70001);
    map.setName(QStringLiteral("Map 70001"));
    QPointer<ActionDelete> dialog = new ActionDelete(m_account, VraxObjectList { map });
    // The texts of a large font setting leave the list the least room.
    QFont large = dialog->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    dialog->setFont(large);
    dialog->show();
    // The widget is there from the start and is either shown or deleted once the check is
    // answered. The QPointer lets the branch for no dependencies see the deletion.
    QPointer<QWidget> dependencies = dialog->findChild<QWidget *>(QStringLiteral("DependenciesWidget"));
    QVERIFY(dependencies);
    if (shown) {
        QTRY_VERIFY(dependencies->isVisible());
        QVERIFY(dependencies->findChild<QLabel *>(QStringLiteral("titleLabel"))->text().contains(title));
        QCOMPARE(dialog->minimumSize(), QSize(500, 300));
        const auto *table = dependencies->findChild<QTableView *>(QStringLiteral("dependencyTableView"));
        QVERIFY(table);
        QTRY_COMPARE(table->model()->rowCount(), rows);
        // With six rows of 30 px each, four must fit, so the visible area needs at least 120 px.
        // With one row 30 px are enough, and with none the check holds trivially.
        const int whole = qMin(rows, 4) * table->verticalHeader()->defaultSectionSize();
        QTRY_VERIFY2(table->viewport()->height() >= whole,
            qPrintable(QStringLiteral("%1 of %2 px").arg(table->viewport()->height()).arg(whole)));
    } else {
        QTRY_VERIFY(!dependencies);
        QCOMPARE(dialog->minimumSize(), QSize(500, 100));
    }
    dialog->close();
}

void tst_ActionDialogs::renameThroughTheSyncUpdatesTheStorage()
{
    const StorageId id = storeSensors(1).first();
    // This constructor takes a storage id, so the rename also changes the stored record. The one
    // used in renameByIdSendsTheForm() takes the server's object id.
    QPointer<ActionRename> dialog = new ActionRename(m_account, id, QStringLiteral("Old"), QString());
    QSignalSpy renamed(dialog.data(), &ActionRename::renameFinished);
    QSignalSpy finished(dialog.data(), &BaseActionDialog::actionFinished);
    dialog->lineEdit()->setText(QStringLiteral("New & improved"));
    dialog->show();
    dialog->okClicked();
    waitClosed(dialog.data());
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed.first().first().toString(), QStringLiteral("New & improved"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(RAMObjectDataStorage::instance()->sensor(id).name(), QStringLiteral("New & improved"));
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/editsettings"));
    QCOMPARE(sent.size(), 1);
    // An unencoded & would end the form field after "New ", so this also checks the encoding.
    QCOMPARE(sent.first().item(QStringLiteral("name_")), QStringLiteral("New & improved"));
}

void tst_ActionDialogs::renameByIdSendsTheForm()
{
    const int objId = sensors(1).first().objId();
    m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::httpStatus(500));
    QPointer<ActionRename> dialog = new ActionRename(m_account, objId, QStringLiteral("Old"), QString());
    QSignalSpy renamed(dialog.data(), &ActionRename::renameFinished);
    QSignalSpy failed(dialog.data(), &BaseActionDialog::actionFailed);
    // An empty name is not held back by the dialog. It is sent as an empty item, and the decision
    // is left to the server.
    dialog->lineEdit()->clear();
    dialog->show();
    dialog->okClicked();
    waitClosed(dialog.data());
    // Refused: no rename is announced, the failure is.
    QCOMPARE(renamed.size(), 0);
    QCOMPARE(failed.size(), 1);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/editsettings"));
    QCOMPARE(sent.size(), 1);
    RequestFixture::compareItems(sent.first(), { { "id", QString::number(objId) }, { "name_", "" } });
}

void tst_ActionDialogs::denyingAProbeRemovesItFromTheView()
{
    PGDObject probe;
    // Needs a living probe, which disconnectedProbesCannotSaveSettings() needs too. Running order
    // follows the declarations in the class, not the place of this definition in the file.
    probe.setObjId(sensorOfKind(int(VraxSim::NodeKind::Probe)));
    probe.setType(Vrax::ProbeType);
    auto *helper = new ContextMenuHelper(accountId, EventBus::instance(), this);
    QSignalSpy deleted(helper, &ContextMenuHelper::triggeredDeleteNodes);
    QAction deny;
    // The helper reads the choice from the action's data; 2 must lead to the deny request checked
    // below.
    deny.setData(2);
    helper->triggeredInstallRemoteProbe(&deny, probe);
    // The signal comes only after the server has answered, hence the wait. No dialog takes part in
    // this path.
    QTRY_COMPARE(deleted.size(), 1);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/probestate.htm"));
    QCOMPARE(sent.size(), 1);
    RequestFixture::compareItems(sent.first(), { { "id", QString::number(probe.objId()) }, { "action", "deny" } });
    delete helper;
}

// The web dialog the last action opened.
WebModalDialog *tst_ActionDialogs::openWebDialog()
{
    WebModalDialog *found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&found] {
            // The list also contains hidden windows and windows of other types, so the type and
            // the visibility are both checked.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<WebModalDialog *>(widget);
                if (dialog && dialog->isVisible() && dialog->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    found = dialog;
            }
            return found != nullptr;
        },
        TestWaits::bound);
    return shown ? found : nullptr;
}

void tst_ActionDialogs::menuFormsOpenTheirServerPage_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("forDevice");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");
    // %1 stands for the object id, which is only known at run time. The report row has no
    // placeholder: without an object its page carries the fixed addid=-1.
    QTest::newRow("add sensor") << int(WebModalDialog::AddSensor) << true << 0 << "Add Sensor"
                                << "/addsensor.htm?android=true&id=%1";
    QTest::newRow("access rights") << int(WebModalDialog::EditRights) << true << 0 << "Edit Rights"
                                   << "/editrights.htm?android=true&id=%1";
    QTest::newRow("device settings") << int(WebModalDialog::EditSettings) << true << 6 << "Edit Settings"
                                     << "/controls/multitab.htm?android=true&id=%1";
    QTest::newRow("report without object") << int(WebModalDialog::AddReport) << false << 0 << "Add Report"
                                           << "/addreport.htm?android=true&id=new&addid=-1";
}

void tst_ActionDialogs::menuFormsOpenTheirServerPage()
{
    QFETCH(int, action);
    QFETCH(bool, forDevice);
    QFETCH(int, extra);
    QFETCH(QString, title);
    QFETCH(QString, page);
    const int objId = forDevice ? sensorOfKind(int(VraxSim::NodeKind::Device)) : -1;
    // The helper lives on the stack, and the wait at the end of the test makes sure that it
    // outlives the dialog it opened.
    ContextMenuHelper helper(accountId, EventBus::instance(), nullptr);
    helper.openEditDialog(action, objId, QString(), extra);
    QPointer<WebModalDialog> dialog = openWebDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QVERIFY(dialog->tabBar()->isHidden());
    // QString::arg() prints a warning when the text has no placeholder, so it is skipped for such
    // pages.
    const QString expected = page.contains(QLatin1String("%1")) ? page.arg(objId) : page;
    // The lambda is called again on each poll, so it sees requests that arrive while waiting. The
    // page is expected as the action item of a request, not as the path of one. The longer limit
    // leaves time for the web view to load.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const VraxSim::HttpRequest &request : m_server.requests()) {
                if (request.item(QStringLiteral("action")) == expected)
                    return true;
            }
            return false;
        }(),
        15000);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void tst_ActionDialogs::sensorSettingsComeInTwoTabs()
{
    ContextMenuHelper helper(accountId, EventBus::instance(), nullptr);
    const VraxObjectList sensor = sensors(1);
    QVERIFY(!sensor.isEmpty());
    // The same action as the device row in menuFormsOpenTheirServerPage_data(), but with 7 instead
    // of 6 as the last argument; here the tab bar must be visible, there it stays hidden.
    helper.openEditDialog(WebModalDialog::EditSettings, sensor.first().objId(), QString(), 7);
    QPointer<WebModalDialog> dialog = openWebDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->tabBar()->isVisible());
    QCOMPARE(dialog->tabBar()->count(), 2);
    QCOMPARE(dialog->tabBar()->tabText(0), QStringLiteral("Settings"));
    QCOMPARE(dialog->tabBar()->tabText(1), QStringLiteral("Channel Settings"));
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void tst_ActionDialogs::disconnectedProbesCannotSaveSettings()
{
    PGDObject probe;
    probe.setObjId(sensorOfKind(int(VraxSim::NodeKind::Probe)));
    probe.setType(Vrax::ProbeType);
    probe.setDisconnected(1);
    probe.setAccountSqlId(accountId);
    // openEditDialog() is only given the object id, so the disconnected state must already be in
    // the storage when it is called.
    RAMObjectDataStorage::instance()->updateItem(probe, accountIdentifier(m_account));
    ContextMenuHelper helper(accountId, EventBus::instance(), nullptr);
    helper.openEditDialog(WebModalDialog::EditSettings, probe.objId(), QString(), 4);
    QPointer<WebModalDialog> dialog = openWebDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->saveAllowed());
    // The form validates, yet Save stays off.
    QTest::qWait(1500);
    QVERIFY(!dialog->buttonBox()->button(QDialogButtonBox::Save)->isEnabled());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

VRAX_APPLICATION_TEST_MAIN(tst_ActionDialogs)
#include "tst_actiondialogs.moc"
