/*
 * Runs share files through ConfigShareDialogViewController against accounts, sets and dashboard
 * tiles seeded on the local side, then checks what the import stored and what it reported. A test
 * registers accounts first, seeds sets that refer to them, adds tiles, opens a file and starts the
 * import, which ends with importFinished. Sets are checked in the SQLite file itself and exports
 * with jq, so these checks don't rest on the code under test. The accounts, set storage, tiles and
 * local database are shared by the whole process, so init() and cleanup() both empty them around
 * each test. The round trip logs in to two simulated servers; the other tests use an address
 * without a server behind it.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/ConfigShareDialogViewController.h"
#include "desktop/dashboard/ConfigShareDocument.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/SensorChannelWidgetData.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/dialogs/AccountEditDialog.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "support/JqProgram.h"
#include "support/SimulatedServer.h"
#include "support/Sqlite3Program.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using WidgetType = PolyvaneGlobals::WidgetType;

namespace {

// Stored sets name a sensor by server guid, user and object id, so the expected strings below are
// built from these. Head sorts before Lab, which fixes the order storedSets() prints them in.
const QString HeadGuid = QStringLiteral("{6C2F0A3E-1111-4000-8000-00000000A001}");
const QString LabGuid = QStringLiteral("{6C2F0A3E-2222-4000-8000-00000000A002}");

// Servers on loopback addresses where nothing answers: the account dialog may look at them, nothing else can.
void registerAccount(
    int sqlId, const QString &name, const QString &server, const QString &username, const QString &guid)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(name);
    account->setServer(server);
    account->setUsername(username);
    account->setServerGuid(guid);
    // Both values contain the word "secret" (passhash-3-secret, token-3-secret for id 3), which is
    // what the round trip searches the exported file for.
    account->setPasshash(QStringLiteral("passhash-%1-secret").arg(sqlId));
    account->setApiTokenValue(QStringLiteral("token-%1-secret").arg(sqlId));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

VraxSim::SimulationOptions serverWithIdentity(const QString &guid)
{
    VraxSim::SimulationOptions options = SimulatedServer::defaultOptions(20);
    options.settings.guid = guid;
    return options;
}

// The id under which the account dialog stored the user's login to that server.
int storedAccountId(const SimulatedServer &server)
{
    // Server and user must both match, because one server can be registered under several users.
    // The 0 for no match lets a caller test the result with > 0.
    for (const Account *account : CentralInformationManager::instance()->accounts()) {
        if (account->server() == server.url() && account->username() == server.user())
            return account->sqlId();
    }
    return 0;
}

// The sensor knows its account only by local id, while the sets file holds guid and user. The
// account must therefore be registered before a set with this sensor is saved.
Sensor sensorOf(int accountSqlId, int objId, const QString &name)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(name);
    sensor.setAccountSqlId(accountSqlId);
    return sensor;
}

// Written straight into the sets file before the storage loads it, so that no example set mixes in.
int seedSet(const QString &title, const QList<Sensor> &sensors)
{
    PolyvaneSet set;
    set.setTitle(title);
    set.addSensors(sensors);
    // The returned id is what tiles use to refer to the set.
    return PolyvaneSetsDatabase().saveSet(set);
}

// "title: guid/user/objid ..." of every stored set, read from the sets file with sqlite3.
QStringList storedSets()
{
    // The inner SELECT sorts the sensors before group_concat joins them, so the text can be
    // compared as a whole. A set without sensors makes group_concat NULL, and NULL would swallow
    // the title too; coalesce turns it into '' and the row reads "Fresh:".
    return runSqlite3(PolyvaneSetsDatabase::path(),
        QStringLiteral("SELECT s.title || ':' || coalesce((SELECT group_concat(serverguid || '/' || username || '/' "
                       "|| objid, ' ') FROM (SELECT * FROM storageids i WHERE i.setid = s._id ORDER BY serverguid, "
                       "objid)), '') FROM sets s ORDER BY s._id;"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int storedSetId(const QString &title)
{
    // The title must be unique in the file: two rows print two lines, which toInt() turns into 0,
    // just like no row at all.
    return runSqlite3(
        PolyvaneSetsDatabase::path(), QStringLiteral("SELECT _id FROM sets WHERE title = '%1';").arg(title))
        .toInt();
}

// Closed dialogs may still exist as widgets, so only a visible one counts. The loop in cleanup()
// relies on this to come to an end.
AccountEditDialog *openAccountDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<AccountEditDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// What the account dialog's form holds: name, server, port, user, https, password.
QString formOf(AccountEditDialog *dialog)
{
    return QStringList({ dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->text(),
                           dialog->findChild<QLineEdit *>(QStringLiteral("serverLineEdit"))->text(),
                           QString::number(dialog->findChild<QSpinBox *>(QStringLiteral("portEdit"))->value()),
                           dialog->findChild<QLineEdit *>(QStringLiteral("usernameLineEdit"))->text(),
                           dialog->findChild<QComboBox *>(QStringLiteral("connectionType"))->currentIndex() == 1
                               ? QStringLiteral("https")
                               : QStringLiteral("http"),
                           dialog->findChild<QLineEdit *>(QStringLiteral("passwordLineEdit"))->text() })
        .join(QLatin1Char('|'));
}

// Takes a copy, so lists can be compared by content where their order doesn't matter.
QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Import of share files into this machine's accounts, sets and tiles: nothing that is here is lost or overwritten,
// and nothing imported ever points at an account the file did not mean.
class TestConfigShareImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void roundTripIntoAFreshDataFolder();
    void clashingSetTitlesGetNewTitles();
    void titlesReadAsTyped();
    void referencesNeverReachAnotherAccount();
    void refusedFileChangesNothing();

private:
    // Callers carry on if a check in here fails, since QVERIFY returns only from the function it
    // stands in.
    void emptyDataFolder();
    // Checks what the account dialog shows, types the server's password and logs in for real.
    void logInToServer(const QString &expectedForm, const SimulatedServer &server);
    QString writeFile(const ConfigShareDocument &document);

    // One folder for the whole run; emptyDataFolder() leaves it alone, so an exported file is
    // still there after the data is emptied.
    QTemporaryDir m_dir;
    // Both report a fixed guid, so sets stored after a real login can be compared with the
    // constants above.
    SimulatedServer m_head { serverWithIdentity(HeadGuid) };
    SimulatedServer m_lab { serverWithIdentity(LabGuid) };
};

void TestConfigShareImport::initTestCase()
{
    // Lets the list type travel as an argument of queued signals, which Qt delivers only for
    // registered types.
    qRegisterMetaType<StorageIdList>();
    // The account dialog stores a login in the encrypted local database.
    QVERIFY(LocalDatabaseFixture::openFresh());
    QVERIFY(m_head.start());
    QVERIFY(m_lab.start());
}

void TestConfigShareImport::cleanupTestCase()
{
    PolyvaneSetStorage::releaseInstance();
}

void TestConfigShareImport::init()
{
    emptyDataFolder();
}

void TestConfigShareImport::cleanup()
{
    // A test that failed halfway can leave an account dialog open. It is rejected before the data
    // is emptied, and since reject() hides it, the next search finds another one or none.
    while (AccountEditDialog *dialog = openAccountDialog())
        dialog->reject();
    emptyDataFolder();
}

void TestConfigShareImport::emptyDataFolder()
{
    // The accounts' workers read the sets' storage: they stop before it goes, as at the client's shut-down. A worker
    // still running read a storage already deleted.
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int sqlId : registry->sqlIds()) {
        registry->removeAccount(sqlId);
        SyncRegistry::removeAccount(sqlId);
    }
    PolyvaneSetStorage::releaseInstance();
    // Goes after the storage is released, so the next instance loads from a new file and not from
    // leftover sets.
    QFile::remove(PolyvaneSetsDatabase::path());
    LocalDatabaseFixture::removeDatabaseFile();
    // The database file was just removed; opening it again gives the next test an empty one to
    // store logins in.
    QVERIFY(VraxDesktopDatabase().open());
    DashboardWidgetStorage::instance()->clearWidgets();
}

// A failed check here ends only this helper, and the calling test goes on. It then fails at its
// own checks of the stored account ids.
void TestConfigShareImport::logInToServer(const QString &expectedForm, const SimulatedServer &server)
{
    AccountEditDialog *dialog = nullptr;
    // The dialog appears some time after the import starts, so the search is repeated while events
    // are processed. The inner parentheses mark the assignment as intended.
    QTRY_VERIFY((dialog = openAccountDialog()));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("New Account"));
    QCOMPARE(formOf(dialog), expectedForm);
    // The spy has to exist before the click, or an early accepted signal would be missed.
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("passwordLineEdit")), server.password());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnLogin")), Qt::LeftButton);
    QVERIFY(accepted.wait(TestWaits::bound));
}

QString TestConfigShareImport::writeFile(const ConfigShareDocument &document)
{
    static int number = 0;
    const QString path = m_dir.filePath(QStringLiteral("share-%1.json").arg(++number));
    QString error;
    // Only a warning, because QVERIFY cannot return from a function with a result. The test still
    // fails, as openFile() then finds no usable file at this path.
    if (!document.write(path, &error))
        qWarning() << error;
    return path;
}

void TestConfigShareImport::roundTripIntoAFreshDataFolder()
{
    // Local ids 3 and 5 go into the file as its own account ids. After the import the accounts may
    // have other ids, and the references must follow them.
    registerAccount(3, QStringLiteral("Head office"), m_head.url(), m_head.user(), HeadGuid);
    registerAccount(5, QStringLiteral("Lab"), m_lab.url(), m_lab.user(), LabGuid);
    // This set spans both accounts, so its two sensors must end up at two different new accounts.
    const int core = seedSet(QStringLiteral("Core"),
        { sensorOf(3, 2001, QStringLiteral("Ping")), sensorOf(5, 3001, QStringLiteral("Traffic")) });
    const int edge = seedSet(QStringLiteral("Edge"), { sensorOf(3, 2002, QStringLiteral("HTTP")) });
    DashboardWidgetStorage *tiles = DashboardWidgetStorage::instance();
    // The last two lists hold the same numbers with different meanings: account ids, which the
    // import has to translate, and statuses, which it must leave at 3 and 5.
    tiles->addStatusCountWidget(QStringLiteral("Everything"), int(WidgetType::Donut), QVariantList { core },
        QVariantList { 3, 5 }, QVariantList { 3, 5 });
    // No accounts are chosen for this tile. The list must come back empty, not filled with the
    // accounts that were imported.
    tiles->addStatusCountWidget(
        QStringLiteral("Edge list"), int(WidgetType::List), QVariantList { edge }, QVariantList());
    tiles->addSensorChannelWidget(QStringLiteral("Uplink"), 3, 2001, QVariantList { 0, 2 });

    const QString path = m_dir.filePath(QStringLiteral("roundtrip.json"));
    {
        ConfigShareDialogViewController exporter;
        QSignalSpy messages(&exporter, &ConfigShareDialogViewController::message);
        QVERIFY(exporter.exportConfiguration(QUrl::fromLocalFile(path), true, true, true));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("The configuration was saved to %1.").arg(path));
        // The second argument of message tells whether it is an error; a refused file sends true.
        QCOMPARE(messages.last().at(1).toBool(), false);
    }

    // Read back by jq: every part, and no secret under any key or in any value.
    QCOMPARE(
        runJq(QStringLiteral("[.accounts[] | \"\\(.id) \\(.host):\\(.port) \\(.username) \\(.https)\"] | join(\",\")"),
            path),
        QStringLiteral("3 127.0.0.1:%1 vraxadmin false,5 127.0.0.1:%2 vraxadmin false")
            .arg(m_head.port())
            .arg(m_lab.port()));
    QCOMPARE(runJq(QStringLiteral(
                       "[.sets[] | \"\\(.title)=\\([.sensors[] | \"\\(.account)/\\(.objectId)\"] | join(\" \"))\"]"
                       " | join(\",\")"),
                 path),
        QStringLiteral("Core=3/2001 5/3001,Edge=3/2002"));
    QCOMPARE(runJq(QStringLiteral("[.dashboardWidgets[] | .type + \":\" + .title] | join(\",\")"), path),
        QStringLiteral("Donut:Everything,List:Edge list,SensorChannel:Uplink"));
    // Lists every path in the JSON as text such as "accounts.0.username" and counts those
    // containing one of the four words in any case.
    QCOMPARE(
        runJq(QStringLiteral("[paths | map(tostring) | join(\".\") | select(test(\"pass|token|key|secret\"; \"i\"))]"
                             " | length"),
            path),
        QStringLiteral("0"));
    QCOMPARE(runJq(QStringLiteral("[.. | strings | select(test(\"secret\"))] | length"), path), QStringLiteral("0"));

    // From here on the ids 3, 5, core and edge mean nothing; everything below looks up the new
    // ones.
    emptyDataFolder();
    QVERIFY(storedSets().isEmpty());

    ConfigShareDialogViewController importer;
    QVERIFY(importer.openFile(QUrl::fromLocalFile(path)));
    // 2 accounts, 2 sets and 3 tiles, listed in that order, which makes row 2 the first set.
    QCOMPARE(importer.contentModel()->rowCount(), 7);
    QCOMPARE(importer.contentModel()->index(2, 1).data().toString(), QStringLiteral("Core"));
    QCOMPARE(importer.contentModel()->index(2, 2).data().toString(), QStringLiteral("2 sensor(s)"));
    QSignalSpy finished(&importer, &ConfigShareDialogViewController::importFinished);
    // Returns while the logins are still pending: the dialogs are handled below, and the import
    // finishes after the second one.
    importer.importConfiguration(true, true, true);
    // All but the password is filled in from the file, hence the empty last field. Head office
    // comes first, as in the file.
    logInToServer(QStringLiteral("Head office|127.0.0.1|%1|vraxadmin|http|").arg(m_head.port()), m_head);
    logInToServer(QStringLiteral("Lab|127.0.0.1|%1|vraxadmin|http|").arg(m_lab.port()), m_lab);
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!importer.importing());
    const int head = storedAccountId(m_head);
    const int lab = storedAccountId(m_lab);
    QVERIFY(head > 0 && lab > 0 && head != lab);
    // The logins the user made here are what the local database holds.
    QCOMPARE(LocalDatabaseFixture::rows(QStringLiteral("SELECT _id, server, username FROM accounts ORDER BY _id")),
        (QList<QVariantList> { { head, m_head.url(), m_head.user() }, { lab, m_lab.url(), m_lab.user() } }));

    const QStringList sets = storedSets();
    QVERIFY2(sets.contains(QStringLiteral("Core:%1/vraxadmin/2001 %2/vraxadmin/3001").arg(HeadGuid, LabGuid)),
        qPrintable(sets.join(QLatin1Char('\n'))));
    QVERIFY2(sets.contains(QStringLiteral("Edge:%1/vraxadmin/2002").arg(HeadGuid)),
        qPrintable(sets.join(QLatin1Char('\n'))));
    // Tiles must point at the sets as they were saved now, so the ids are read from the file
    // again.
    const int newCore = storedSetId(QStringLiteral("Core"));
    const int newEdge = storedSetId(QStringLiteral("Edge"));

    // Three imported tiles and the Add tile, which stays last and is included in the count.
    QCOMPARE(tiles->count(), 4);
    QCOMPARE(tiles->widgetType(3), int(WidgetType::AddWidget));
    const auto donut = tiles->widgetData(0).dynamicCast<DonutWidgetData>();
    QVERIFY(donut);
    QCOMPARE(donut->title(), QStringLiteral("Everything"));
    QCOMPARE(sorted(donut->accountSqlIds()), sorted({ head, lab }));
    QCOMPARE(donut->setSqlIds(), QList<int>({ newCore }));
    QCOMPARE(StatusCountWidgetData::sqlIdsFromVariant(donut->visibleStatuses()), QList<int>({ 3, 5 }));
    const auto list = tiles->widgetData(1).dynamicCast<StatusCountWidgetData>();
    QCOMPARE(tiles->widgetType(1), int(WidgetType::List));
    QCOMPARE(list->setSqlIds(), QList<int>({ newEdge }));
    QVERIFY(list->accountSqlIds().isEmpty());
    const auto channel = tiles->widgetData(2).dynamicCast<SensorChannelWidgetData>();
    QVERIFY(channel);
    // The account is translated from 3 to its new id, while the object id and the channels belong
    // to the server and stay as they were.
    QCOMPARE(channel->accountSqlId().toInt(), head);
    QCOMPARE(channel->sensorObjId().toInt(), 2001);
    QCOMPARE(channel->channelIdList(), QList<int>({ 0, 2 }));
}

void TestConfigShareImport::clashingSetTitlesGetNewTitles()
{
    registerAccount(3, QStringLiteral("Head office"), QStringLiteral("https://127.0.0.1:8443"),
        QStringLiteral("vraxadmin"), HeadGuid);
    seedSet(QStringLiteral("Core"), { sensorOf(3, 2001, QStringLiteral("Ping")) });
    // Takes the first name the import would try, so the count has to go on to (3). The second
    // imported Core then gets (4), because names given earlier in the same import are taken as
    // well.
    seedSet(QStringLiteral("Core (2)"), { sensorOf(3, 2002, QStringLiteral("HTTP")) });
    ConfigShareDocument document;
    // Id 1 is valid only within this file; it stands for the local account 3, which has the same
    // server and user.
    document.accounts.append({ 1, QStringLiteral("Head office"), QStringLiteral("127.0.0.1"), 8443,
        QStringLiteral("vraxadmin"), true, HeadGuid });
    document.sets.append({ 10, QStringLiteral("Core"), { { 1, 4001, QStringLiteral("Disk") } } });
    document.sets.append({ 11, QStringLiteral("Core"), { { 1, 4002, QStringLiteral("CPU") } } });
    document.sets.append({ 12, QStringLiteral("Fresh"), {} });

    ConfigShareDialogViewController importer;
    QVERIFY(importer.openFile(QUrl::fromLocalFile(writeFile(document))));
    QSignalSpy finished(&importer, &ConfigShareDialogViewController::importFinished);
    // Only sets are imported. Their sensors still find the local account, and as no accounts were
    // asked for, no login dialog may open.
    importer.importConfiguration(false, true, false);
    QTRY_COMPARE(finished.size(), 1);

    QCOMPARE(storedSets(),
        QStringList({ QStringLiteral("Core:%1/vraxadmin/2001").arg(HeadGuid),
            QStringLiteral("Core (2):%1/vraxadmin/2002").arg(HeadGuid),
            QStringLiteral("Core (3):%1/vraxadmin/4001").arg(HeadGuid),
            QStringLiteral("Core (4):%1/vraxadmin/4002").arg(HeadGuid), QStringLiteral("Fresh:") }));
    const QString report = finished.first().at(0).toString();
    QVERIFY2(report.contains(QStringLiteral("A set named Core exists already: the imported one is named Core (3).")),
        qPrintable(report));
    QVERIFY(!openAccountDialog());
}

// Titles travel as stored, escaped: the file's content and the import's report show them as typed.
void TestConfigShareImport::titlesReadAsTyped()
{
    registerAccount(3, QStringLiteral("Head office"), QStringLiteral("https://127.0.0.1:8443"),
        QStringLiteral("vraxadmin"), HeadGuid);
    seedSet(QStringLiteral("R&amp;D"), { sensorOf(3, 2001, QStringLiteral("Ping")) });
    ConfigShareDocument document;
    document.accounts.append({ 1, QStringLiteral("Head office"), QStringLiteral("127.0.0.1"), 8443,
        QStringLiteral("vraxadmin"), true, HeadGuid });
    document.sets.append({ 10, QStringLiteral("R&amp;D"), { { 1, 4001, QStringLiteral("Disk") } } });

    ConfigShareDialogViewController importer;
    QVERIFY(importer.openFile(QUrl::fromLocalFile(writeFile(document))));
    // Row 0 is the account, row 1 the set.
    QCOMPARE(importer.contentModel()->index(1, 1).data().toString(), QStringLiteral("R&D"));
    QSignalSpy finished(&importer, &ConfigShareDialogViewController::importFinished);
    importer.importConfiguration(false, true, false);
    QTRY_COMPARE(finished.size(), 1);
    const QString report = finished.first().at(0).toString();
    QVERIFY2(report.contains(QStringLiteral("A set named R&D exists already: the imported one is named R&D (2).")),
        qPrintable(report));
    QVERIFY(!openAccountDialog());
}

// Mixes references that can be resolved with ones that cannot. Those that cannot must be dropped
// and reported, never moved to an account that merely looks similar.
void TestConfigShareImport::referencesNeverReachAnotherAccount()
{
    // The same server under two users here; the file's second user is new and its dialog is closed unsaved.
    registerAccount(3, QStringLiteral("Head office"), QStringLiteral("https://127.0.0.1:8443"),
        QStringLiteral("vraxadmin"), HeadGuid);
    registerAccount(
        6, QStringLiteral("Operator"), QStringLiteral("https://127.0.0.1:8443"), QStringLiteral("operator"), HeadGuid);
    seedSet(QStringLiteral("Kept"), { sensorOf(6, 2001, QStringLiteral("Ping")) });
    DashboardWidgetStorage *tiles = DashboardWidgetStorage::instance();
    tiles->addStatusCountWidget(QStringLiteral("Old"), int(WidgetType::List), QVariantList(), QVariantList { 6 });
    ConfigShareDocument document;
    // With another name and no guid, only the address and user are left to recognise local account
    // 3 by.
    document.accounts.append({ 1, QStringLiteral("Same head office"), QStringLiteral("127.0.0.1"), 8443,
        QStringLiteral("vraxadmin"), true, QString() });
    // Carries the guid that both local accounts have, so a match by guid alone would wrongly hand
    // the guest's sensors to one of them.
    document.accounts.append(
        { 2, QStringLiteral("Guest"), QStringLiteral("127.0.0.1"), 8443, QStringLiteral("guest"), true, HeadGuid });
    // Three cases in one set: account 1 is known here, 2 is declined later, and 7 isn't in the
    // file at all. Only sensor 5001 survives.
    document.sets.append({ 10, QStringLiteral("Mixed"),
        { { 1, 5001, QStringLiteral("Ping") }, { 2, 5002, QStringLiteral("Guest ping") },
            { 7, 5003, QStringLiteral("Nobody's") } } });
    ConfigShareWidget donut;
    donut.type = WidgetType::Donut;
    donut.title = QStringLiteral("Mixed donut");
    // Accounts 2 and 7 and set 99 drop out, leaving local account 3 and the set stored for 10. The
    // report counts them as 2 servers and 1 set.
    donut.accounts = { 1, 2, 7 };
    donut.sets = { 10, 99 };
    ConfigShareWidget channel;
    channel.type = WidgetType::SensorChannel;
    channel.title = QStringLiteral("Guest channel");
    channel.account = 2;
    channel.sensorId = 5002;
    channel.channelIds = { 1 };
    document.widgets = { donut, channel };

    ConfigShareDialogViewController importer;
    QVERIFY(importer.openFile(QUrl::fromLocalFile(writeFile(document))));
    QSignalSpy finished(&importer, &ConfigShareDialogViewController::importFinished);
    importer.importConfiguration(true, true, true);
    // Only the guest is new: the dialog opens once, and the user closes it without logging in.
    AccountEditDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = openAccountDialog()));
    QCOMPARE(formOf(dialog), QStringLiteral("Guest|127.0.0.1|8443|guest|https|"));
    // Declining one account must not stop the import: it goes on to the sets and tiles and still
    // finishes.
    dialog->reject();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!openAccountDialog());
    QCOMPARE(CentralInformationManager::instance()->sqlIds().size(), 2);

    QCOMPARE(storedSets(),
        QStringList({ QStringLiteral("Kept:%1/operator/2001").arg(HeadGuid),
            QStringLiteral("Mixed:%1/vraxadmin/5001").arg(HeadGuid) }));
    const int mixed = storedSetId(QStringLiteral("Mixed"));
    // Two imported tiles and the Add tile. The tile Old is gone, since imported tiles replace the
    // dashboard, whereas sets are added to those already there and Kept remains.
    QCOMPARE(tiles->count(), 3);
    const auto importedDonut = tiles->widgetData(0).dynamicCast<DonutWidgetData>();
    QCOMPARE(importedDonut->accountSqlIds(), QList<int>({ 3 }));
    QCOMPARE(importedDonut->setSqlIds(), QList<int>({ mixed }));
    const auto importedChannel = tiles->widgetData(1).dynamicCast<SensorChannelWidgetData>();
    // The tile itself is kept without an account, shown by -1, and still remembers its sensor.
    QCOMPARE(importedChannel->accountSqlId().toInt(), -1);
    QCOMPARE(importedChannel->sensorObjId().toInt(), 5002);

    // The report holds one note per line, in the order accounts, sets, tiles. The whole list is
    // compared, so an extra or missing note fails too.
    const QStringList notes = finished.first().at(0).toString().split(QLatin1Char('\n'));
    QCOMPARE(notes,
        QStringList({ QStringLiteral("The account Same head office is on this machine already and was not added "
                                     "again."),
            QStringLiteral("The account Guest was not added."),
            QStringLiteral("The set Mixed lost 1 sensor(s) of Guest: that account is not on this machine or has not "
                           "reached its server yet."),
            QStringLiteral("The set Mixed lost 1 sensor(s) of an account missing from the file: that account is not "
                           "on this machine or has not reached its server yet."),
            QStringLiteral("The tile Mixed donut lost 2 server(s) that were not imported."),
            QStringLiteral("The tile Mixed donut lost 1 set(s) that were not imported."),
            QStringLiteral("The tile Guest channel shows no server: Guest is not an account on this machine.") }));
}

void TestConfigShareImport::refusedFileChangesNothing()
{
    registerAccount(3, QStringLiteral("Head office"), QStringLiteral("https://127.0.0.1:8443"),
        QStringLiteral("vraxadmin"), HeadGuid);
    seedSet(QStringLiteral("Core"), { sensorOf(3, 2001, QStringLiteral("Ping")) });
    DashboardWidgetStorage *tiles = DashboardWidgetStorage::instance();
    tiles->addStatusCountWidget(QStringLiteral("Old"), int(WidgetType::List), QVariantList(), QVariantList { 3 });
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.json"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Valid JSON with one wrong type: sensors is a number where a list belongs. The error must
    // name the place, sets[0].sensors.
    file.write(R"({"accounts": [], "sets": [{"id": 1, "title": "Core", "sensors": 5}], "dashboardWidgets": []})");
    file.close();

    ConfigShareDialogViewController importer;
    QSignalSpy messages(&importer, &ConfigShareDialogViewController::message);
    QSignalSpy finished(&importer, &ConfigShareDialogViewController::importFinished);
    QVERIFY(!importer.openFile(QUrl::fromLocalFile(damaged)));
    QCOMPARE(messages.last().at(1).toBool(), true);
    QVERIFY(messages.last().at(0).toString().contains(QStringLiteral("sets[0].sensors")));
    QVERIFY(!importer.fileLoaded());
    // With no file loaded this must do nothing, neither start an import nor send importFinished,
    // which is counted at the end.
    importer.importConfiguration(true, true, true);
    QVERIFY(!importer.importing());

    // A good file stays open when a damaged one is refused after it.
    ConfigShareDocument good;
    good.sets.append({ 1, QStringLiteral("Other"), {} });
    QVERIFY(importer.openFile(QUrl::fromLocalFile(writeFile(good))));
    QVERIFY(!importer.openFile(QUrl::fromLocalFile(damaged)));
    QVERIFY(importer.fileLoaded());
    // The count still belongs to the good file with its one set, so the refused file left no trace
    // in what was loaded.
    QCOMPARE(importer.fileSetCount(), 1);

    QCOMPARE(finished.size(), 0);
    QCOMPARE(storedSets(), QStringList({ QStringLiteral("Core:%1/vraxadmin/2001").arg(HeadGuid) }));
    // The tile Old and the Add tile, just as before the refused files.
    QCOMPARE(tiles->count(), 2);
    QCOMPARE(tiles->widgetTitle(0), QStringLiteral("Old"));
}

// The .moc include after this is required because a class with Q_OBJECT is defined in a .cpp file;
// without it the test doesn't link.
VRAX_TEST_MAIN(TestConfigShareImport)
#include "tst_configshareimport.moc"
