/*
 * Drives the tray through alarm cycles against two simulated servers, with recorders in place of
 * the icon, the sounds and the window manager. init() sets every sensor to Up and registers a
 * fresh account per server, and startTray() waits for the first evaluation, which only stores what
 * is already known. After that a test changes sensors or account validity, starts a cycle, and
 * compares the counts, balloons, sounds and icon calls that were recorded. The number of
 * evaluations is the clock the tests wait on, so a cycle that runs too often or not at all fails
 * them.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/TrayManager.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecordingServices.h"
#include "support/RecordingTray.h"
#include "support/SimulatedServer.h"

#include <QPointer>
#include <QtTest>

using VraxSim::Fault;

namespace {
// One sensor's new state. server is 0 or 1, and slot, 0 to 3, is an index into that server's
// m_sensorIds and not a sensor id. In the rows below status 3 is up, 4 a warning, 5 down and 14
// partly down.
struct SensorChange
{
    int server;
    int slot;
    int status;
    int priority;
};
} // namespace

// The tray follows every account's alarms: it fetches them after each status update, tells new from known ones
// and decides once per cycle on counts, blinking, one balloon and at most one sound.
class TestTrayManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void alarmRequestAsksForTheAlarmRowsOnly();
    void cycles_data();
    void cycles();
    void oneAccountsReplyWaitsForTheOther();
    void failedRequestEndsItsWait_data();
    void failedRequestEndsItsWait();
    void unreachableServersGetOneBalloon();
    void removedUnreachableAccountClearsTheConnectionError();
    void soundSettings_data();
    void soundSettings();
    void menuChoicesReachTheirServices();
    void newVersionIsShownNotInstalled();

private:
    void startTray();
    void setSensor(int server, int slot, int status, int priority = 3);
    void apply(const QList<SensorChange> &changes);
    void poll(const QList<int> &servers = { 0, 1 }, int timeoutMs = 5000);
    QString detail(int server, int slot) const;
    // Account ids start at 1, so server 0 has id 1 and server 1 has id 2. This is why the tests
    // pass 2 to functions that take an account id when they mean the second server.
    Account *account(int server) const { return CentralInformationManager::instance()->account(server + 1); }

    SimulatedServer m_servers[2];
    QList<int> m_sensorIds[2];
    // The application is the tray's parent, and the QPointer notices if the tray is gone before
    // cleanup() deletes it.
    QPointer<TrayManager> m_tray;
    // Both recorders are made anew by startTray(), so their contents belong to one test and may be
    // read only after that call.
    RecordingIconManager *m_icon = nullptr;
    RecordingSounds *m_sounds = nullptr;
    RecordingWindowManager m_windows;
};

void TestTrayManager::initTestCase()
{
    for (int server = 0; server < 2; ++server) {
        QVERIFY(m_servers[server].start());
        // Picks the first four sensors of each server once. Their ids stay the same for the whole
        // run, so a slot number means the same sensor in every test.
        m_sensorIds[server] = m_servers[server].simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            QList<int> ids;
            for (const VraxSim::Node &node : data.nodes()) {
                if (node.kind == VraxSim::NodeKind::Sensor && ids.size() < 4)
                    ids << node.id;
            }
            return ids;
        });
        QCOMPARE(m_sensorIds[server].size(), 4);
    }
    // The recorder is a member of the test object, so it is there for every test, and init()
    // empties its calls.
    VraxDesktopApplication::instance()->setWindowManager(&m_windows);
}

// Also runs before each data row, so no row sees alarms, accounts or settings from the one before.
void TestTrayManager::init()
{
    for (int server = 0; server < 2; ++server) {
        SimulatedServer &simulated = m_servers[server];
        simulated.clearFaults();
        simulated.clearRequests();
        // Resets every sensor and not just the four in use, because a single alarm elsewhere would
        // change the exact counts the tests compare.
        simulated.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            for (const VraxSim::Node &node : data.nodes()) {
                if (node.kind == VraxSim::NodeKind::Sensor)
                    data.setSensorStatus(node.id, VraxSim::Status::Up, QStringLiteral("OK"));
            }
        });
        auto *account = new Account;
        account->setName(QStringLiteral("Site %1").arg(server));
        account->setServer(simulated.url());
        account->setUsername(simulated.user());
        account->setPasshash(simulated.passhash());
        account->setServerGuid(QStringLiteral("{guid-%1}").arg(server));
        account->setSqlId(server + 1);
        // The accounts must be valid from the start, since startTray() waits for an evaluation
        // that needs the alarms of both.
        account->setValidity(true, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
    AppSettings settings;
    // The settings are stored before the tray is created, so it starts with them. A test that
    // wants others either stores them before startTray() or calls loadSettings() afterwards.
    settings.setErrorNotifications(QStringLiteral("qrc:///sound/resources/sound/alarm_1.wav"), true, 4);
    settings.setWarningNotifications(QStringLiteral("qrc:///sound/resources/sound/alarm_2.wav"), true, 1);
    settings.setAllOkNotifications(QStringLiteral("qrc:///sound/resources/sound/alarm.wav"), true);
    settings.setBlinkTrayOnError(true);
    settings.setBlinkTrayOnWarning(true);
    m_windows.calls.clear();
}

void TestTrayManager::cleanup()
{
    // The tray goes first, so that it does not react to its accounts being removed. Deleting null
    // is harmless when a test ended before the tray was made.
    delete m_tray.data();
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int id : registry->sqlIds())
        registry->removeAccount(id);
    // Objects released with deleteLater() normally wait for the event loop. This destroys them
    // now, so they do not reach into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns after evaluation number 1, when the first replies are in and their alarms count as
// known. Alarms set before this call are therefore old, and those set after it are new.
void TestTrayManager::startTray()
{
    m_icon = new RecordingIconManager;
    m_sounds = new RecordingSounds;
    m_tray = new TrayManager(m_icon, m_sounds, VraxDesktopApplication::instance());
    QTRY_COMPARE(m_icon->evaluations, 1);
}

// Changes only the simulated server. The tray learns of it with the next alarm request, so a
// poll() or a status signal must follow.
void TestTrayManager::setSensor(int server, int slot, int status, int priority)
{
    const int id = m_sensorIds[server].at(slot);
    m_servers[server].simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        // The message and the last value are derived from the arguments, so they differ between
        // sensors: slot 1 with status 5 gets "Message 5" and 120.
        data.setSensorStatus(id, status, QStringLiteral("Message %1").arg(status), 60 * (slot + 1));
        data.setPriority(id, priority);
    });
}

void TestTrayManager::apply(const QList<SensorChange> &changes)
{
    for (const SensorChange &change : changes)
        setSensor(change.server, change.slot, change.status, change.priority);
}

// Reports a status update for each listed account and waits for exactly one further evaluation.
// The signals are sent without running the event loop in between, so they fall into the same
// cycle. Only servers whose account still exists may be listed.
void TestTrayManager::poll(const QList<int> &servers, int timeoutMs)
{
    const int before = m_icon->evaluations;
    for (int server : servers)
        emit account(server)->statusUpdated(true);
    QTRY_COMPARE_WITH_TIMEOUT(m_icon->evaluations, before + 1, timeoutMs);
}

// Builds the text a balloon adds when it names a single sensor, in the form ": name @ device
// (url)". The names are read from the simulated server, so the expected text follows its data.
QString TestTrayManager::detail(int server, int slot) const
{
    const int id = m_sensorIds[server].at(slot);
    // simulation() cannot be called on a const server, hence the cast. The state is only read, and
    // the pair holds copies that stay valid after the lambda returns.
    const auto [name, device] = const_cast<SimulatedServer &>(m_servers[server])
                                    .simulation()
                                    .withState([id](VraxSim::DataSet &data, auto &, auto &) {
                                        const int index = data.indexOf(id);
                                        const VraxSim::Node &sensor = data.at(index);
                                        return std::make_pair(sensor.name, data.at(sensor.parent).name);
                                    });
    return QStringLiteral(": %1 @ %2 (%3)").arg(name, device, m_servers[server].url());
}

void TestTrayManager::alarmRequestAsksForTheAlarmRowsOnly()
{
    startTray();
    const QList<VraxSim::HttpRequest> requests = m_servers[0].requests(QStringLiteral("/api/table.json"));
    // One request per account is enough for the first cycle.
    QCOMPARE(requests.size(), 1);
    const VraxSim::HttpRequest &request = requests.first();
    QCOMPARE(request.item(QStringLiteral("content")), QStringLiteral("sensors"));
    QCOMPARE(request.item(QStringLiteral("columns")),
        QStringLiteral("objid,name,message,status,probe,group,device,downtimesince,priority=textraw"));
    // The order of the filters does not matter, so they are sorted first. Sorting is by text,
    // which puts "14" before "4".
    QStringList statuses = request.allItems(QStringLiteral("filter_status"));
    statuses.sort();
    QCOMPARE(statuses, (QStringList { "14", "4", "5" }));
    QCOMPARE(request.item(QStringLiteral("count")), QStringLiteral("*"));
    QVERIFY(!request.hasItem(QStringLiteral("id")));
    QCOMPARE(request.item(QStringLiteral("sortby")), QStringLiteral("-downtimesince"));
}

// Each row has the alarms present before the tray starts, those that follow, and the expected
// result. counts reads: errors, new errors, warnings, new warnings, unreachable accounts.
// balloonType is 0 for no balloon, 1 for errors, 2 for warnings and 4 for all clear. A mark such
// as {0:1} stands for the details of server 0, slot 1.
void TestTrayManager::cycles_data()
{
    QTest::addColumn<QList<SensorChange>>("initial");
    QTest::addColumn<QList<SensorChange>>("next");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("balloonType");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("blinks");

    // Errors notify from priority 4, warnings from 1; every kind has a sound.
    const QList<SensorChange> none;
    QTest::newRow("first reply is silent") << QList<SensorChange> { { 0, 0, 5, 5 }, { 1, 0, 4, 5 } } << none
                                           << "1 0 1 0 0" << 0 << QString() << QString() << false;
    // Priority 3 is below the error limit of 4, which holds back the balloon and the sound. The
    // alarm still counts as new and the icon still blinks.
    QTest::newRow("new down below the priority")
        << none << QList<SensorChange> { { 0, 1, 5, 3 } } << "1 1 0 0 0" << 0 << QString() << QString() << true;
    QTest::newRow("new down at the priority")
        << none << QList<SensorChange> { { 0, 1, 5, 4 } } << "1 1 0 0 0" << 1 << "1 new error(s){0:1}"
        << "down" << true;
    QTest::newRow("new partial down reads as down")
        << none << QList<SensorChange> { { 1, 2, 14, 5 } } << "1 1 0 0 0" << 1 << "1 new error(s){1:2}"
        << "down" << true;
    // With two new alarms of one kind the balloon gives only their number, since details are added
    // just for a single one.
    QTest::newRow("two new downs") << none << QList<SensorChange> { { 0, 1, 5, 5 }, { 1, 1, 5, 5 } } << "2 2 0 0 0" << 1
                                   << "2 new error(s)"
                                   << "down" << true;
    QTest::newRow("new warning") << none << QList<SensorChange> { { 0, 2, 4, 2 } } << "0 0 1 1 0" << 2
                                 << "1 new warning(s){0:2}"
                                 << "warning" << true;
    // The sensor was already known as a warning, so it is no new error: the counts are 1 and 0 and
    // no balloon appears. Getting worse still plays the down sound and blinks.
    QTest::newRow("known warning turns down")
        << QList<SensorChange> { { 0, 0, 4, 5 } } << QList<SensorChange> { { 0, 0, 5, 5 } } << "1 0 0 0 0" << 0
        << QString() << "down" << true;
    QTest::newRow("down turns warning raises nothing")
        << QList<SensorChange> { { 0, 0, 5, 5 } } << QList<SensorChange> { { 0, 0, 4, 5 } } << "0 0 1 0 0" << 0
        << QString() << QString() << false;
    // Both kinds share one balloon with a line each. Errors decide its type and the sound, so the
    // warning sound is not played as well.
    QTest::newRow("one new down and two new warnings")
        << none << QList<SensorChange> { { 0, 1, 5, 5 }, { 0, 2, 4, 5 }, { 1, 2, 4, 5 } } << "1 1 2 2 0" << 1
        << "1 new error(s){0:1}\n2 new warning(s)"
        << "down" << true;
    QTest::newRow("two new downs and one new warning")
        << none << QList<SensorChange> { { 0, 1, 5, 5 }, { 1, 1, 5, 5 }, { 1, 3, 4, 5 } } << "2 2 1 1 0" << 1
        << "2 new error(s)\n1 new warning(s){1:3}"
        << "down" << true;
    // Going from alarms to none at all is news of its own, with a balloon and a sound but no
    // blinking.
    QTest::newRow("all clear") << QList<SensorChange> { { 0, 0, 5, 5 }, { 0, 1, 4, 5 }, { 1, 0, 5, 5 } }
                               << QList<SensorChange> { { 0, 0, 3, 5 }, { 0, 1, 3, 5 }, { 1, 0, 3, 5 } } << "0 0 0 0 0"
                               << 4 << "No current alarms"
                               << "allok" << false;
}

void TestTrayManager::cycles()
{
    QFETCH(QList<SensorChange>, initial);
    QFETCH(QList<SensorChange>, next);
    QFETCH(QString, counts);
    QFETCH(int, balloonType);
    QFETCH(QString, balloon);
    QFETCH(QString, sound);
    QFETCH(bool, blinks);

    // Must come before startTray(), so that these alarms are in the first replies and count as
    // known.
    apply(initial);
    startTray();
    // The first reply of every account stores its alarms as known: no balloon, no sound, no blinking.
    QVERIFY(m_icon->balloons.isEmpty());
    QVERIFY(m_sounds->played.isEmpty());
    QVERIFY(!m_icon->calls.contains(QStringLiteral("updateBlinking")));
    if (!next.isEmpty()) {
        // The first cycle's calls are dropped, so the blinking check below sees the second cycle
        // only.
        m_icon->calls.clear();
        apply(next);
        poll();
    }
    QCOMPARE(m_icon->lastCounts, counts);
    if (balloonType == 0) {
        QVERIFY(m_icon->balloons.isEmpty());
    } else {
        QString text = balloon;
        for (int server = 0; server < 2; ++server) {
            // Tries every server and slot. Marks that are not in the text change nothing, so "1
            // new error(s){0:1}" only gets the details of server 0, slot 1.
            for (int slot = 0; slot < 4; ++slot)
                text.replace(QStringLiteral("{%1:%2}").arg(server).arg(slot), detail(server, slot));
        }
        // Comparing the whole list also proves that there was just one balloon in the cycle.
        QCOMPARE(m_icon->balloons, (QList<QPair<int, QString>> { { balloonType, text } }));
    }
    QCOMPARE(m_sounds->played, sound.isEmpty() ? QStringList() : QStringList { sound });
    QCOMPARE(m_icon->calls.contains(QStringLiteral("updateBlinking")), blinks);
    // Enabling Scan Now has to be the last call, as the cycle is over only then.
    QVERIFY(m_icon->calls.endsWith(QStringLiteral("setCheckNowEnabled 1")));
}

// One cycle covers both accounts: the fast reply must wait for the slow one, so that the two new
// errors end up in one balloon and one sound instead of two of each.
void TestTrayManager::oneAccountsReplyWaitsForTheOther()
{
    startTray();
    m_servers[1].setFault(QStringLiteral("/api/table.json"), Fault::delay(700));
    setSensor(0, 1, 5, 5);
    setSensor(1, 1, 5, 5);
    emit account(0)->statusUpdated(true);
    emit account(1)->statusUpdated(true);
    // The first of the two requests belongs to startTray(), the second to this cycle.
    QTRY_COMPARE(m_servers[0].requests(QStringLiteral("/api/table.json")).size(), 2);
    // 300 ms is well within the 700 ms delay, so the second reply is still on its way when the
    // count is checked.
    QTest::qWait(300);
    // The first server answered; the second is still pending, so nothing was evaluated.
    QCOMPARE(m_icon->evaluations, 1);
    QTRY_COMPARE(m_icon->evaluations, 2);
    QCOMPARE(m_icon->lastCounts, QStringLiteral("2 2 0 0 0"));
    QCOMPARE(m_icon->balloons.size(), 1);
    QCOMPARE(m_sounds->played, QStringList { "down" });
}

void TestTrayManager::failedRequestEndsItsWait_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("waitMs");
    QTest::newRow("invalid JSON") << Fault::of(Fault::MalformedJson) << 5000;
    QTest::newRow("no sensors array") << Fault::of(Fault::WrongJsonType) << 5000;
    QTest::newRow("HTTP 500") << Fault::httpStatus(500) << 5000;
    // A server that never answers holds its account until the request's time-out (45 s) ends the wait; once is
    // enough to show it, and the next cycle is not held up again.
    Fault silentOnce = Fault::of(Fault::NoAnswer);
    silentOnce.times = 1;
    // The limit of 60 seconds leaves 15 seconds beyond the request's own time-out.
    QTest::newRow("no answer") << silentOnce << 60000;
}

// A reply that is broken or never comes must end the wait for its account like a good one.
// Otherwise no later cycle could be evaluated for any account.
void TestTrayManager::failedRequestEndsItsWait()
{
    QFETCH(Fault, fault);
    QFETCH(int, waitMs);
    startTray();
    m_servers[1].setFault(QStringLiteral("/api/table.json"), fault);
    setSensor(0, 1, 5, 5);
    poll({ 0, 1 }, waitMs);
    // The reply that could not be read leaves its account valid, and the other account is still evaluated.
    QVERIFY(account(1)->isValid());
    // The one new error comes from server 0, so the failure on server 1 took nothing away from it.
    QCOMPARE(m_icon->lastCounts, QStringLiteral("1 1 0 0 0"));
    QCOMPARE(m_icon->balloons.size(), 1);
    // Id 2 is the account of server 1. A pending flag left set here would block the next cycle.
    QVERIFY(!m_tray->accountItems().value(2)->alarmsPending);

    // Scan Now is enabled again after the next cycle, although that server still fails.
    m_icon->calls.clear();
    m_tray->checkNowTriggered();
    // Scan Now is disabled as the very first step, and only the evaluation at the end of a cycle
    // enables it again.
    QCOMPARE(m_icon->calls.value(0), QStringLiteral("setCheckNowEnabled 0"));
    poll();
    QVERIFY(m_icon->calls.endsWith(QStringLiteral("setCheckNowEnabled 1")));
}

// Connection errors have their own balloon, which does not depend on the error and warning
// settings. It appears once when a server is lost, not in each cycle that the server stays away.
void TestTrayManager::unreachableServersGetOneBalloon()
{
    // Only the all-clear notifications are on: a lost server is still told.
    AppSettings().setErrorNotifications(QString(), false, 0);
    AppSettings().setWarningNotifications(QString(), false, 0);
    startTray();
    // No poll() is needed, because the change of validity leads to an evaluation by itself.
    account(1)->setValidity(false, VraxError::CouldNotConnect);
    QTRY_COMPARE(m_icon->evaluations, 2);
    QCOMPARE(m_icon->balloons,
        (QList<QPair<int, QString>> { { 1, QStringLiteral("Could not connect to %1").arg(m_servers[1].url()) } }));
    QCOMPARE(m_icon->lastCounts, QStringLiteral("0 0 0 0 1"));
    QVERIFY(m_icon->calls.contains(QStringLiteral("updateBlinking")));

    // Staying unreachable brings no second balloon; a second server lost alone names itself.
    poll({ 0 });
    QCOMPARE(m_icon->balloons.size(), 1);
    m_icon->balloons.clear();
    account(1)->setValidity(true, VraxError::None);
    // The recovery must be evaluated before the servers are lost again, or server 1 would count as
    // still unreachable and get no new balloon.
    QTRY_COMPARE(m_icon->lastCounts, QStringLiteral("0 0 0 0 0"));
    const int before = m_icon->evaluations;
    account(0)->setValidity(false, VraxError::CouldNotConnect);
    account(1)->setValidity(false, VraxError::CouldNotConnect);
    // Each loss is evaluated on its own, so two evaluations and two balloons follow, the first for
    // server 0.
    QTRY_COMPARE(m_icon->evaluations, before + 2);
    QCOMPARE(m_icon->balloons.size(), 2);
    QCOMPARE(m_icon->balloons.first().second, QStringLiteral("Could not connect to %1").arg(m_servers[0].url()));
    QVERIFY(m_sounds->played.isEmpty());
}

// An account that is removed while unreachable can never report a recovery, so the removal itself
// must take it off the list. Otherwise the icon would show a connection error for good.
void TestTrayManager::removedUnreachableAccountClearsTheConnectionError()
{
    startTray();
    account(1)->setValidity(false, VraxError::CouldNotConnect);
    QTRY_COMPARE(m_tray->unreachableAccounts(), QList<int> { 2 });
    CentralInformationManager::instance()->removeAccount(2);
    // Checked without waiting: the entry has to be gone when removeAccount() returns.
    QVERIFY(m_tray->unreachableAccounts().isEmpty());
    QVERIFY(m_icon->calls.contains(QStringLiteral("removeAccountItem 2")));
    // The second account no longer exists, so only server 0 can be polled here.
    poll({ 0 });
    QCOMPARE(m_icon->lastCounts, QStringLiteral("0 0 0 0 0"));
}

void TestTrayManager::soundSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("built-in") << "qrc:///sound/resources/sound/alarm_3.wav"
                              << "qrc:///sound/resources/sound/alarm_3.wav"
                              << "qrc:///sound/resources/sound/alarm_3.wav";
    QTest::newRow("resource path is rewritten") << ":/sound/resources/sound/alarm_3.wav"
                                                << "qrc:///sound/resources/sound/alarm_3.wav"
                                                << "qrc:///sound/resources/sound/alarm_3.wav";
    QTest::newRow("no sound") << "-1" << QString() << "-1";
    QTest::newRow("never set") << QString() << QString() << QString();
    QTest::newRow("a file") << "file:///home/user/bell.wav"
                            << "file:///home/user/bell.wav"
                            << "file:///home/user/bell.wav";
}

void TestTrayManager::soundSettings()
{
    QFETCH(QString, stored);
    QFETCH(QString, source);
    QFETCH(QString, storedAfter);
    startTray();
    AppSettings().setErrorNotifications(stored, true, 2);
    // The tray is already running, so it has to be told to read the changed settings.
    m_tray->loadSettings();
    QCOMPARE(m_sounds->source(TraySounds::Down).toString(), source);
    AppSettings settings;
    QCOMPARE(settings.errorSound(), storedAfter);
    // Writing back a converted path must not disturb the values stored next to it, the switch and
    // the priority of 2.
    QCOMPARE(settings.errorNotificationsEnabled(), true);
    QCOMPARE(settings.errorMinimumPriority(), 2);
}

// The icon only emits signals and the tray turns them into calls on the window manager. The GUID
// is the one init() gave to server 1, and it reaches the window manager unchanged along with the
// object id.
void TestTrayManager::menuChoicesReachTheirServices()
{
    startTray();
    emit m_icon->showSettingsTriggered();
    emit m_icon->showPolyvaneTriggered();
    emit m_icon->sensorClicked(QStringLiteral("{guid-1}"), 2345);
    QCOMPARE(m_windows.calls.value(0), QStringLiteral("openSettingsDialog 3"));
    QVERIFY(m_windows.calls.contains(QStringLiteral("openObject {guid-1} 2345 7")));
    QVERIFY(m_windows.calls.contains(QStringLiteral("openPolyvaneWindow")));
}

// A new version is only passed on to the icon. The message box appears when the user clicks the
// notice, and not before.
void TestTrayManager::newVersionIsShownNotInstalled()
{
    startTray();
    m_tray->notifyNewVersion(QStringLiteral("26.1.2"));
    QVERIFY(m_icon->calls.contains(QStringLiteral("newVersion 26.1.2")));
    // Created ahead of the click, so that it is in place when the message box opens.
    MessageBoxAnswerer answerer;
    emit m_icon->newVersionClicked();
    QCOMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown().first().title, QStringLiteral("New Version"));
    QVERIFY(answerer.shown().first().text.contains(QStringLiteral("26.1.2")));
}

VRAX_APPLICATION_TEST_MAIN(TestTrayManager)
#include "tst_traymanager.moc"
