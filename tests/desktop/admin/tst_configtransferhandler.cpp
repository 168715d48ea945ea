// The probe transfer's server steps between two simulated servers, in a private network namespace with an address
// of its own (as the other end-to-end transfer tests): configuration files fetched through the file transfer, the
// edited target file fetched back by its server, the restart and the hand-overs, and a fault at every step.
#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/FileTransferElement.h"
#include "desktop/admin/ProbeListModel.h"
#include "desktop/admin/VraxConfigTransferHandler.h"
#include "desktop/app/TypeRegistration.h"
#include "support/ConfigFileFixture.h"
#include "support/ConfigFileGenerator.h"
#include "support/PrivateNetwork.h"
#include "support/QuickWizard.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/XmlTools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using VraxConfigDataTransfer::TransferItemList;
using VraxConfigDataTransfer::VraxConfigTransferHandler;
using Result = VraxConfigTransferHandler::Result;

// Both servers run for the whole class, while configurations, faults, recorded requests and the
// handler are renewed for each test and data row. A test normally makes two steps: the check,
// which gets both configuration files and offers the probes, and the transfer, which edits the
// target's file, has the target fetch it and restart, and then asks the source for one hand-over
// per probe.
class TestConfigTransferHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void transferBetweenTwoServers();
    void faultAtEveryStep_data();
    void faultAtEveryStep();
    void pickedFilesStayAndNoServerIsAsked();
    void wizardShowsTheFailedHandOver();

private:
    // The handler on a worker thread of its own, as the wizard runs it.
    void startHandler();
    void stopHandler();
    // Runs a slot of the handler on its thread and waits for the step's end.
    Result step(const std::function<void(VraxConfigTransferHandler *)> &call);
    QByteArray fetchedByTarget();
    static QStringList transferFiles();
    void setConfigurations(const QByteArray &source, const QByteArray &target);

    // Registered as account 11.
    SimulatedServer m_source;
    // Registered as account 12.
    SimulatedServer m_target;
    QThread m_thread;
    // Null between stopHandler() and startHandler(). The thread deletes the handler when it ends,
    // so nothing here may delete it.
    VraxConfigTransferHandler *m_handler = nullptr;
    // Filled on the test's thread through queued signals, so it needs no lock but grows only while
    // events are processed.
    QList<Result> m_results;
    QList<TransferItemList> m_probeLists;
    // Kept for the ids of its probes, which the tests transfer and expect in the requests.
    ConfigFileGenerator::Generated m_sourceConfig;
};

void TestConfigTransferHandler::initTestCase()
{
    registerApplicationTypes();
    VraxConfigDataTransfer::DataTransferModel::initWizardResources();
    const QString failed = PrivateNetwork::addTransferAddress();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // The loop gives 11 to the source and 12 to the target; the tests use these numbers directly.
    int sqlId = 11;
    for (SimulatedServer *server : { &m_source, &m_target }) {
        QVERIFY(server->start());
        registerTransferAccount(sqlId++, *server);
    }
}

// Replaces the whole configuration on each server, which also undoes what an earlier data row
// changed in it.
void TestConfigTransferHandler::setConfigurations(const QByteArray &source, const QByteArray &target)
{
    m_source.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) { data.configuration() = source; });
    m_target.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) { data.configuration() = target; });
}

void TestConfigTransferHandler::init()
{
    m_sourceConfig = ConfigFileGenerator::generate();
    // The target gets a GUID and a range of ids of its own, so that it counts as another server
    // than the source, which is generated with the defaults.
    ConfigFileGenerator::Options target;
    target.guid = QStringLiteral("{5A1C0D3E-0000-4000-8000-00000000B002}");
    target.firstId = 5000;
    target.probes = 2;
    setConfigurations(m_sourceConfig.xml, ConfigFileGenerator::generate(target).xml);
    // A fault left over would break the next test, and old requests would spoil its counts.
    for (SimulatedServer *server : { &m_source, &m_target }) {
        server->clearFaults();
        server->clearRequests();
    }
    m_results.clear();
    m_probeLists.clear();
    // Comes last, so the new handler meets servers and result lists that are already reset.
    startHandler();
}

// The administrator flag is restored here because one data row takes it away, and the accounts are
// registered only once for all tests.
void TestConfigTransferHandler::cleanup()
{
    stopHandler();
    CentralInformationManager::instance()->account(11)->setIsAdmin(true);
}

void TestConfigTransferHandler::startHandler()
{
    // Created without a parent, as Qt refuses to move an object with a parent to another thread.
    m_handler = new VraxConfigTransferHandler;
    m_handler->moveToThread(&m_thread);
    // The handler already belongs to the worker thread here, so init() runs there and not on the
    // test's thread. These connections vanish with the handler, which allows the same QThread to
    // be started again with a new one.
    connect(&m_thread, &QThread::started, m_handler, &VraxConfigTransferHandler::init);
    connect(&m_thread, &QThread::finished, m_handler, &QObject::deleteLater);
    // With this object as the context, the lambda runs on the test's thread although the handler
    // emits on its own.
    connect(
        m_handler, &VraxConfigTransferHandler::actionFinished, this, [this](Result result) { m_results << result; });
    connect(m_handler, &VraxConfigTransferHandler::sourceProbesUpdated, this,
        [this](const TransferItemList &probes) { m_probeLists << probes; });
    m_thread.start();
    // Without this wait a test could call the handler before init() has run.
    QTRY_VERIFY(m_handler->isInitialised());
}

// Harmless when the thread has already ended: quit() does nothing and wait() returns at once. So
// cleanup() can call it even if a test failed between its own stop and restart.
void TestConfigTransferHandler::stopHandler()
{
    m_thread.quit();
    m_thread.wait();
    // The handler's deferred deletion is carried out as its thread finishes. This line deals with
    // deletions pending on the test's thread, which would otherwise wait for its event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_handler = nullptr;
}

// Two values outside the named results mark a broken step: -1 when no result came in time, -2 when
// more than one came. A comparison with a named result then fails.
Result TestConfigTransferHandler::step(const std::function<void(VraxConfigTransferHandler *)> &call)
{
    // Taken before the call, so results of earlier steps do not count as this one's.
    const qsizetype before = m_results.size();
    VraxConfigTransferHandler *handler = m_handler;
    // Queued, so that the call runs in the handler's thread while this one waits and processes
    // events; the waiting is what delivers the results.
    QMetaObject::invokeMethod(
        handler, [handler, call] { call(handler); }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([&] { return m_results.size() > before; }, TestWaits::bound))
        return Result(-1);
    // Nothing more may follow the step's end.
    QTest::qWait(50);
    // With one result before the step, two afterwards are right, while three mean that the step
    // ended twice.
    return m_results.size() == before + 1 ? m_results.last() : Result(-2);
}

// Gives the content of the last transfer that was really fetched, or an empty array if there was
// none, and forgets them all. The next call therefore sees only later transfers.
QByteArray TestConfigTransferHandler::fetchedByTarget()
{
    return m_target.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        QByteArray fetched;
        for (const VraxSim::AssetTransfer &transfer : data.assetTransfers()) {
            if (!transfer.fetched.isEmpty())
                fetched = transfer.fetched;
        }
        data.assetTransfers().clear();
        return fetched;
    });
}

// Lists folders as well as files, since one data row puts a folder in the place of the edited
// copy.
QStringList TestConfigTransferHandler::transferFiles()
{
    return QDir(FileTransfer::temporaryFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

void TestConfigTransferHandler::transferBetweenTwoServers()
{
    QCOMPARE(step([](VraxConfigTransferHandler *h) { h->getConfigFilesFromCoreServer(11, 12); }), Result::FilesReady);
    QCOMPARE(m_handler->findings(), QList<int>());
    QCOMPARE(m_probeLists.size(), 1);
    QStringList offered;
    for (const auto &probe : m_probeLists.first())
        offered << QStringLiteral("%1 %2 %3").arg(probe.id).arg(probe.name).arg(probe.invalid);
    // The target holds the first two probes already (same GIDs).
    const QList<int> &ids = m_sourceConfig.probeIds;
    // The last figure is the probe's invalid flag: 1 for the two the target already holds, 0 for
    // the one that is new.
    QCOMPARE(offered,
        (QStringList { QStringLiteral("%1 Remote Probe 0 & Co 1").arg(ids.at(0)),
            QStringLiteral("%1 Remote Probe 1 & Co 1").arg(ids.at(1)),
            QStringLiteral("%1 Remote Probe 2 & Co 0").arg(ids.at(2)) }));
    // Fetched files lie in the private folder, readable by their owner alone.
    const QString fetched = m_handler->targetLocalFilePath();
    // The 12 in the name is the target's account id.
    QVERIFY(QFileInfo(fetched).fileName().startsWith(QStringLiteral("ProbeTransfer_12_")));
    QCOMPARE(QFileInfo(fetched).absolutePath(), FileTransfer::temporaryFolder());
    // In QFileDevice::Permissions the mask 0x0077 covers the read, write and execute bits of the
    // group and of others; none of them may be set.
    QCOMPARE(QFileInfo(FileTransfer::temporaryFolder()).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(fetched).permissions() & 0x0077, QFileDevice::Permissions());

    // The second hand-over fails; the third is still asked for.
    VraxSim::Fault refusal = VraxSim::Fault::httpStatus(400);
    // One request passes and the next one is refused; after that the fault is used up and the
    // third passes.
    refusal.after = 1;
    refusal.times = 1;
    m_source.setFault(QStringLiteral("/api/transferprobe.htm"), refusal);
    // One refused hand-over is enough for the whole step to count as failed at the source,
    // although the other two went through.
    QCOMPARE(step([this](VraxConfigTransferHandler *h) { h->startTransferProbes(m_sourceConfig.probeIds); }),
        Result::SourceFailed);
    const QString edited = m_handler->targetLocalFilePath();
    // After the transfer the handler names the edited file instead of the fetched one. Cutting
    // four characters removes ".xml", so "a.xml" turns into "a.new.xml".
    QCOMPARE(edited, fetched.chopped(4) + QStringLiteral(".new.xml"));
    QCOMPARE(QFileInfo(edited).permissions() & 0x0077, QFileDevice::Permissions());
    QFile editedFile(edited);
    QVERIFY(editedFile.open(QIODevice::ReadOnly));
    // What the target fetched must be the edited file byte for byte.
    QCOMPARE(fetchedByTarget(), editedFile.readAll());
    // The server's own file counts three probe nodes, and the three transferred ones make six.
    QCOMPARE(XmlTools::value(edited, QStringLiteral("count(//probenode)")), QStringLiteral("6"));
    const auto restarts = m_target.requests(QStringLiteral("/api/restartserver.htm"));
    QCOMPARE(restarts.size(), 1);
    QCOMPARE(restarts.first().item(QStringLiteral("id")), QStringLiteral("0"));
    QVERIFY(m_source.requests(QStringLiteral("/api/restartserver.htm")).isEmpty());
    QStringList handOvers;
    for (const auto &request : m_source.requests(QStringLiteral("/api/transferprobe.htm")))
        handOvers << request.item(QStringLiteral("target")) + QLatin1Char(' ') + request.item(QStringLiteral("node"));
    // One request per probe in the order of the ids, including the refused one, each naming the
    // target's address.
    QStringList expected;
    for (const int id : ids)
        expected << QStringLiteral("10.77.0.1 %1").arg(id);
    QCOMPARE(handOvers, expected);

    // A second transfer starts again from the server's file: the first copy is gone, the new file holds one probe
    // more than the server's.
    m_source.clearFaults();
    const int last = ids.at(2);
    QCOMPARE(step([last](VraxConfigTransferHandler *h) { h->startTransferProbes({ last }); }), Result::TransferDone);
    // Four is the server's three and one new node. Had the edit started from the earlier result of
    // six, it would give seven.
    QCOMPARE(XmlTools::value(edited, QStringLiteral("count(//probenode)")), QStringLiteral("4"));
    QVERIFY(fetchedByTarget().contains("Remote  Probe 2"));
    // Requests are not cleared between the two transfers, so this counts both restarts.
    QCOMPARE(m_target.requests(QStringLiteral("/api/restartserver.htm")).size(), 2);

    // The handler removes what it fetched and wrote when it ends.
    QCOMPARE(transferFiles().size(), 3);
    stopHandler();
    QCOMPARE(transferFiles(), QStringList());
    // Leaves a running handler behind, the state that init() set up.
    startHandler();
}

void TestConfigTransferHandler::faultAtEveryStep_data()
{
    QTest::addColumn<QString>("server");
    // Either a server path, which is then made to fail, or a bare word for a fault that
    // faultAtEveryStep() sets up in another way.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("checkResult");
    QTest::addColumn<QList<int>>("findings");
    // A value of -1 means that the check already fails and no transfer is started.
    QTest::addColumn<int>("transferResult");
    // What each server was asked, as "path count" for the calls after the check.
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("source refuses its file")
        << "source"
        << "/api/getasset.htm" << int(Result::SourceFailed) << QList<int> { 0 } << -1 << QStringList();
    QTest::newRow("target refuses its file")
        << "target"
        << "/api/getasset.htm" << int(Result::TargetFailed) << QList<int> { 1 } << -1 << QStringList();
    // The order of the steps shows in the counts: if the file is not fetched, there is neither a
    // restart nor a hand-over.
    QTest::newRow("target does not fetch the edited file")
        << "target"
        << "/api/retrieveasset.htm" << int(Result::FilesReady) << QList<int>() << int(Result::TargetFailed)
        << (QStringList { "target /api/restartserver.htm 0", "source /api/transferprobe.htm 0" });
    QTest::newRow("target refuses the restart")
        << "target"
        << "/api/restartserver.htm" << int(Result::FilesReady) << QList<int>() << int(Result::TargetFailed)
        << (QStringList { "target /api/restartserver.htm 1", "source /api/transferprobe.htm 0" });
    // Three requests although the first is refused: a refusal does not stop the remaining
    // hand-overs.
    QTest::newRow("source refuses every hand-over")
        << "source"
        << "/api/transferprobe.htm" << int(Result::FilesReady) << QList<int>() << int(Result::SourceFailed)
        << (QStringList { "target /api/restartserver.htm 1", "source /api/transferprobe.htm 3" });
    QTest::newRow("tree versions differ")
        << "target"
        << "version" << int(Result::Failed) << QList<int> { 8 } << -1 << QStringList();
    // The missing right is found before anything is sent, so neither server is asked for its file.
    QTest::newRow("no administrator on the source")
        << "source"
        << "admin" << int(Result::Failed) << QList<int> { 2 } << -1
        << (QStringList { "source /api/getasset.htm 0", "target /api/getasset.htm 0" });
    // Nothing has reached the target when writing fails: it is neither told to fetch a file nor
    // restarted.
    QTest::newRow("edited file cannot be written")
        << "target"
        << "save" << int(Result::FilesReady) << QList<int>() << int(Result::Failed)
        << (QStringList { "target /api/retrieveasset.htm 0", "target /api/restartserver.htm 0" });
    // The check still passes here; the mismatch only shows when the probes are to be transferred,
    // and before the target is asked for anything.
    QTest::newRow("secret encrypted for another server")
        << "source"
        << "guid" << int(Result::FilesReady) << QList<int>() << int(Result::Failed)
        << (QStringList { "target /api/retrieveasset.htm 0", "target /api/restartserver.htm 0" });
}

void TestConfigTransferHandler::faultAtEveryStep()
{
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(int, checkResult);
    QFETCH(QList<int>, findings);
    QFETCH(int, transferResult);
    QFETCH(QStringList, calls);
    // Used for faults on a server path only; the bare words below act on a fixed server or
    // account.
    SimulatedServer &faulty = server == QLatin1String("source") ? m_source : m_target;
    if (path.startsWith(QLatin1Char('/'))) {
        faulty.setFault(path, VraxSim::Fault::httpStatus(400));
    } else if (path == QLatin1String("version")) {
        // Raises the version in the target's file alone, so the two files no longer agree. init()
        // puts a fresh configuration in place before the next row.
        m_target.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            data.configuration().replace("version=\"7\"", "version=\"8\"");
        });
    } else if (path == QLatin1String("admin")) {
        CentralInformationManager::instance()->account(11)->setIsAdmin(false);
    } else if (path == QLatin1String("guid")) {
        m_source.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            // Changes the end of the GUID in the source's configuration, while the secrets in it
            // stay as they were generated.
            data.configuration().replace("00000000A001", "0000000000FF");
        });
    }
    QCOMPARE(int(step([](VraxConfigTransferHandler *h) { h->getConfigFilesFromCoreServer(11, 12); })), checkResult);
    QCOMPARE(m_handler->findings(), findings);
    if (transferResult >= 0) {
        if (path == QLatin1String("save")) {
            // Something in the way of the edited copy: it cannot be written.
            const QString fetched = m_handler->targetLocalFilePath();
            // A folder of the same name blocks the file. It can be made only now, because the name
            // derives from the fetched file, which the check has just brought in.
            QVERIFY(QDir().mkdir(fetched.chopped(4) + QStringLiteral(".new.xml")));
        }
        QCOMPARE(int(step([this](VraxConfigTransferHandler *h) { h->startTransferProbes(m_sourceConfig.probeIds); })),
            transferResult);
    }
    // Rebuilds each entry with the real count and compares the whole text. If the restart had been
    // asked for twice, "target /api/restartserver.htm 2" would stand against the expected 1, and
    // the failure message names the call.
    for (const QString &call : calls) {
        const QStringList parts = call.split(QLatin1Char(' '));
        const SimulatedServer &asked = parts.at(0) == QLatin1String("source") ? m_source : m_target;
        QCOMPARE(
            QStringLiteral("%1 %2 %3").arg(parts.at(0), parts.at(1)).arg(asked.requests(parts.at(1)).size()), call);
    }
    // The files are removed when the handler ends, so it has to be gone before the folder is
    // listed.
    stopHandler();
    // Nothing of the failed transfer stays behind, whatever step failed.
    const QStringList left = transferFiles();
    // Cleared before the comparison, because a failed one returns at once and the leftovers would
    // then spoil the following rows.
    for (const QString &name : left)
        QDir(QDir(FileTransfer::temporaryFolder()).filePath(name)).removeRecursively();
    // In the "save" row the blocking folder itself has a name ending in ".new.xml". The handler
    // did not make it and leaves it alone, hence the one entry.
    QCOMPARE(left.filter(QStringLiteral(".xml")).size(), path == QLatin1String("save") ? 1 : 0);
    startHandler();
}

void TestConfigTransferHandler::pickedFilesStayAndNoServerIsAsked()
{
    QTemporaryDir picked;
    const QString source = ConfigFileFixture::write(picked.path(), QStringLiteral("source.dat"), m_sourceConfig.xml);
    // Takes the configuration that init() gave the target and writes it as a local file, so both
    // files match those of the server tests.
    m_target.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        ConfigFileFixture::write(picked.path(), QStringLiteral("Vrax Configuration.dat"), data.configuration());
    });
    const QString target = picked.filePath(QStringLiteral("Vrax Configuration.dat"));
    QCOMPARE(
        step([&](VraxConfigTransferHandler *h) { h->getLocalConfigFilesFromSourceAndTargetServer(source, target); }),
        Result::FilesReady);
    const int last = m_sourceConfig.probeIds.last();
    QCOMPARE(step([last](VraxConfigTransferHandler *h) { h->startTransferProbes({ last }); }), Result::TransferDone);
    // The edited copy lies beside the picked file and keeps its suffix: ".dat" becomes ".new.dat".
    const QString edited = picked.filePath(QStringLiteral("Vrax Configuration.new.dat"));
    QCOMPARE(m_handler->targetLocalFilePath(), edited);
    QCOMPARE(XmlTools::value(edited, QStringLiteral("count(//probenode)")), QStringLiteral("4"));
    // Unlike fetched copies, the two picked files and the edited one must outlive the handler.
    stopHandler();
    QVERIFY(QFile::exists(source));
    QVERIFY(QFile::exists(target));
    QVERIFY(QFile::exists(edited));
    // With local files not even the restart or the hand-over is requested; the transfer ends with
    // the edited file.
    for (SimulatedServer *server : { &m_source, &m_target })
        QCOMPARE(server->requests().size(), 0);
    startHandler();
}

// The wizard over the two servers: a hand-over the source refuses ends the transfer as failed on the summary page.
void TestConfigTransferHandler::wizardShowsTheFailedHandOver()
{
    QuickWizard wizard;
    QVERIFY(wizard.load(QUrl(QStringLiteral("qrc:/probetransfer/probetransfer.qml")), false));
    VraxConfigDataTransfer::DataTransferModel *model = nullptr;
    // The model may not exist right after loading, so the lookup is repeated until it gives a
    // pointer. The inner parentheses keep the assignment a single expression.
    QTRY_VERIFY((model = wizard.find<VraxConfigDataTransfer::DataTransferModel>()));
    QTRY_COMPARE(wizard.depth(), 1);
    // Positions in the list of accounts, not account ids: 0 is the source and 1 the target, in the
    // order of their registration.
    model->setSource(0);
    model->setTarget(1);
    QVERIFY(wizard.click("nextButton"));
    QTRY_COMPARE_WITH_TIMEOUT(wizard.text("compatibility"),
        QStringLiteral("The source system and target system are compatible for the probe transfer."), TestWaits::bound);
    QVERIFY(wizard.click("nextButton"));
    QTRY_COMPARE(wizard.depth(), 3);
    // The first two probes are on the target already; the third is chosen.
    model->probeList()->setData(model->probeList()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(wizard.click("nextButton"));
    QTRY_COMPARE(wizard.depth(), 4);
    // Set only now, just before the click that starts the transfer, so that the earlier pages run
    // without a fault.
    m_source.setFault(QStringLiteral("/api/transferprobe.htm"), VraxSim::Fault::httpStatus(400));
    QVERIFY(wizard.click("nextButton"));
    QTRY_COMPARE_WITH_TIMEOUT(
        wizard.text("statusText"), QStringLiteral("The probe transfer failed."), TestWaits::bound);
    QCOMPARE(wizard.text("nextButton"), QStringLiteral("Close"));
    // The target was already restarted when the source refused: the hand-over comes after the
    // restart, and the failure does not undo it.
    QCOMPARE(m_target.requests(QStringLiteral("/api/restartserver.htm")).size(), 1);
    const auto handOvers = m_source.requests(QStringLiteral("/api/transferprobe.htm"));
    // Just the one chosen probe is asked for, and the refused request is not repeated.
    QCOMPARE(handOvers.size(), 1);
    QCOMPARE(handOvers.first().item(QStringLiteral("node")), QString::number(m_sourceConfig.probeIds.at(2)));
    wizard.close();
}

VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestConfigTransferHandler)

#include "tst_configtransferhandler.moc"
