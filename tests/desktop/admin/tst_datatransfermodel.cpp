/*
 * Checks the wizard's model and its server list against four accounts, registered once, and
 * generated configuration files. Rows 0 to 3 are those accounts; row 4 is the local file, shown
 * only while the debug setting is on and the transfer type is 1. A transfer test chooses both
 * sides, starts the comparison, waits for its result, ticks a probe and starts the transfer.
 * Accounts and folder are shared by all tests, so a test that adds an account removes it again and
 * the files have different names.
 */
#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/ErrorElement.h"
#include "desktop/admin/ServerSelectListModel.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/ConfigFileFixture.h"
#include "support/ConfigFileGenerator.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace VraxConfigDataTransfer;
using Status = DataTransferModel::TransferStatus;

// The probe-transfer wizard's model and its server lists, over accounts of the registry and local configuration
// files (the wizard's local-file rows), with the transfer handler on its own thread.
class TestDataTransferModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void serverRows_data();
    void serverRows();
    void localFileRow();
    void selectionValidity_data();
    void selectionValidity();
    void cancelledFileDialog();
    void checkAndTransferLocalFiles();
    void incompatibleTreesListTheirVersions();
    void resultAfterAbortIsDropped();
    void removedAccountIsMissing();
    void portWithoutWaiting();

private:
    QString write(const QString &name, const ConfigFileGenerator::Options &options);
    // Chooses the local-file row on a side, the chooser answering with path.
    void chooseLocal(DataTransferModel &model, bool source, const QString &path);

    // Lives as long as the test object, so a file name used twice would meet the file of an
    // earlier test.
    QTemporaryDir m_dir;
};

void TestDataTransferModel::initTestCase()
{
    // The order matters: serverRows() finds the accounts by row.
    const QList<QPair<QString, QString>> accounts = { { QStringLiteral("Alpha"), QStringLiteral("24.1.80.1234") },
        { QStringLiteral("Beta"), QStringLiteral("23.4.91") }, { QStringLiteral("Gamma"), QStringLiteral("22.1.95") },
        { QStringLiteral("Delta"), QString() } };
    // Ids count from 1 and rows from 0, so row n holds the account with id n + 1.
    int sqlId = 1;
    for (const auto &[name, version] : accounts) {
        auto *account = new Account;
        account->setSqlId(sqlId++);
        account->setName(name);
        account->setServer(QStringLiteral("https://%1.example").arg(name.toLower()));
        account->setVersion(version);
        account->setIsAdmin(name != QLatin1String("Gamma"));
        account->setValidity(true, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
    // Gives Delta, id 4, the edition that serverRows() expects to be unsupported.
    CentralInformationManager::instance()->account(4)->setEditionType(Vrax::EditionType(3));
}

void TestDataTransferModel::init()
{
    // Set before each test because localFileRow() switches it off, and without it there is no
    // local-file row to choose.
    AppSettings().setValue(QStringLiteral("ProbeTransferDebug"), true);
}

QString TestDataTransferModel::write(const QString &name, const ConfigFileGenerator::Options &options)
{
    return ConfigFileFixture::write(m_dir.path(), name, ConfigFileGenerator::generate(options).xml);
}

// The transfer type must be 1 before this is called; otherwise the last row is an account and the
// chooser is not asked.
void TestDataTransferModel::chooseLocal(DataTransferModel &model, bool source, const QString &path)
{
    // The function holds its own copy of path, so it stays valid if the model calls it later.
    model.setFileChooser([path] { return path; });
    // The source list gives the row for both sides, which works because both lists have the same
    // rows.
    const int row = model.sourceServerList()->rowCount() - 1;
    source ? model.setSource(row) : model.setTarget(row);
}

void TestDataTransferModel::serverRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("versionLow");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("unsupported");
    // The segments count from the left. Against Beta's 23.4.91, 24.1.80 is later although 80 is
    // below 91, and Gamma's 22.1.95 is earlier although 95 is above it.
    QTest::newRow("later release, lower third segment") << 0 << "Alpha" << false << true << false;
    QTest::newRow("at the minimum") << 1 << "Beta" << false << true << false;
    QTest::newRow("earlier release, higher third segment") << 2 << "Gamma" << true << false << false;
    // A missing version counts as too low.
    QTest::newRow("no version, hosted edition") << 3 << "Delta" << true << true << true;
}

void TestDataTransferModel::serverRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(bool, versionLow);
    QFETCH(bool, admin);
    QFETCH(bool, unsupported);
    ServerSelectListModel list;
    const QModelIndex index = list.index(row, 0);
    QCOMPARE(index.data().toString(), name);
    QCOMPARE(index.data(ServerSelectListModel::VraxVersionLow).toBool(), versionLow);
    QCOMPARE(index.data(ServerSelectListModel::IsAdmin).toBool(), admin);
    QCOMPARE(index.data(ServerSelectListModel::Unsupported).toBool(), unsupported);
    QCOMPARE(index.data(ServerSelectListModel::SqlId).toInt(), row + 1);
    // The display role goes by the name serverName here, so a view that asks for the default name
    // would find nothing.
    QVERIFY(!list.roleNames().values().contains("display"));
    QCOMPARE(list.roleNames().value(Qt::DisplayRole), QByteArray("serverName"));
}

void TestDataTransferModel::localFileRow()
{
    ServerSelectListModel list;
    QCOMPARE(list.rowCount(), 4);
    // Setting the same type twice must not add a second local-file row: 4 accounts and 1 file make
    // 5.
    list.setAssetTransferType(1);
    list.setAssetTransferType(1);
    QCOMPARE(list.rowCount(), 5);
    // A negative id keeps the local file apart from the accounts, whose ids start at 1.
    QCOMPARE(list.index(4, 0).data(ServerSelectListModel::SqlId).toInt(), -2);
    // Row 4 is the local file, which both sides may choose at once, so no row is marked as taken
    // by the other side.
    list.setServerSelectedElsewhere(4);
    for (int row = 0; row < 5; ++row)
        QVERIFY(!list.index(row, 0).data(ServerSelectListModel::SelectedElsewhere).toBool());
    list.selectServer(1);
    // Selecting -1 takes the mark off row 1, but the id chosen last, 2, is kept.
    list.selectServer(-1);
    QCOMPARE(list.selectedSqlId(), 2);
    QVERIFY(!list.index(1, 0).data(ServerSelectListModel::Selected).toBool());
    list.setAssetTransferType(2);
    QCOMPARE(list.rowCount(), 4);
    // The setting is looked at when the type is set, so type 1 now brings no extra row.
    AppSettings().setValue(QStringLiteral("ProbeTransferDebug"), false);
    list.setAssetTransferType(1);
    QCOMPARE(list.rowCount(), 4);
}

void TestDataTransferModel::selectionValidity_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("valid");
    // A target of -1 means that the test leaves that side alone.
    QTest::newRow("nothing chosen on one side") << 0 << -1 << false;
    QTest::newRow("the same account twice") << 1 << 1 << false;
    QTest::newRow("two accounts") << 0 << 1 << true;
    // The same account twice is refused, but two local files are allowed, even with the same path.
    QTest::newRow("two local files") << 4 << 4 << true;
    QTest::newRow("account and local file") << 0 << 4 << true;
}

void TestDataTransferModel::selectionValidity()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, valid);
    DataTransferModel model;
    model.setAssetTransferType(1);
    // This file is never written: the selection is judged without opening it.
    model.setFileChooser([this] { return m_dir.filePath(QStringLiteral("same.dat")); });
    QSignalSpy validity(&model, &DataTransferModel::serversSelectionValidityChanged);
    model.setSource(source);
    if (target >= 0)
        model.setTarget(target);
    QCOMPARE(model.serversSelectionIsValid(), valid);
    // The signal tells of a change only. A new model is not valid, so a good pair gives one signal
    // and a bad pair none.
    QCOMPARE(validity.size(), valid ? 1 : 0);
    // For a local file the host is the bare file name, without its folder.
    if (source == 4)
        QCOMPARE(model.sourceServerHost(), QStringLiteral("same.dat"));
    // Choosing what a side holds already changes nothing.
    QSignalSpy names(&model, &DataTransferModel::sourceServerNameChanged);
    // The local file is left out, because choosing that row again can bring another path, as
    // incompatibleTreesListTheirVersions() does.
    if (source != 4) {
        model.setSource(source);
        QCOMPARE(names.size(), 0);
    }
}

void TestDataTransferModel::cancelledFileDialog()
{
    DataTransferModel model;
    model.setAssetTransferType(1);
    // Starts from a valid pair, so that the cancelled dialog has something to undo.
    model.setSource(0);
    model.setTarget(1);
    QVERIFY(model.serversSelectionIsValid());
    QSignalSpy validity(&model, &DataTransferModel::serversSelectionValidityChanged);
    // An empty path is the answer of a cancelled dialog. The account chosen before does not come
    // back.
    chooseLocal(model, true, QString());
    QCOMPARE(model.sourceServerName(), QStringLiteral("No file selected!"));
    QVERIFY(!model.serversSelectionIsValid());
    QCOMPARE(validity.size(), 1);
    QCOMPARE(validity.first().first().toBool(), false);
}

void TestDataTransferModel::checkAndTransferLocalFiles()
{
    ConfigFileGenerator::Options target;
    // The target gets its own GUID, other ids and a single probe, while the source keeps the
    // generator's defaults, which give three probes.
    target.guid = QStringLiteral("{5A1C0D3E-0000-4000-8000-00000000B002}");
    target.firstId = 5000;
    target.probes = 1;
    DataTransferModel model;
    model.setAssetTransferType(1);
    chooseLocal(model, true, write(QStringLiteral("source.dat"), ConfigFileGenerator::Options()));
    chooseLocal(model, false, write(QStringLiteral("Vrax Configuration.dat"), target));
    QVERIFY(model.serversSelectionIsValid());
    model.startServerComparison();
    // The status changes within the call, but the comparison runs on the handler's thread, so its
    // result has to be waited for.
    QCOMPARE(model.transferStatus(), Status::Active);
    QTRY_VERIFY(model.getServerComparisonDone());
    QVERIFY(model.getServersCompatible());
    QCOMPARE(model.transferStatus(), Status::Inactive);
    QCOMPARE(model.errorList()->rowCount(), 0);
    // The probes may arrive after the comparison is done, hence the second wait.
    QTRY_COMPARE(model.probeList()->rowCount(), 3);
    // The target holds the first probe's GID already.
    QVERIFY(model.probeList()->index(0, 0).data(Qt::UserRole).toBool());
    QVERIFY(!model.getProbesSelected());
    QSignalSpy requests(&model, &DataTransferModel::startTransferProbes);
    // With no probe ticked this must not send a request.
    model.startTransfer();
    QCOMPARE(requests.size(), 0);
    model.probeList()->setData(model.probeList()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(model.getProbesSelected());
    QCOMPARE(model.selectedProbeList()->rowCount(), 1);
    model.startTransfer();
    // The second start comes while the first transfer is running and must be ignored, which leaves
    // one request.
    model.startTransfer();
    QCOMPARE(requests.size(), 1);
    QTRY_COMPARE(model.transferStatus(), Status::Successful);
    // The result goes to a new file beside the target, with ".new" put before the suffix.
    QCOMPARE(model.targetConfigFileName(), m_dir.filePath(QStringLiteral("Vrax Configuration.new.dat")));
    QVERIFY(QFile::exists(model.targetConfigFileName()));
}

void TestDataTransferModel::incompatibleTreesListTheirVersions()
{
    ConfigFileGenerator::Options target;
    // The generator's default is 7, so the two trees differ.
    target.treeVersion = 9;
    DataTransferModel model;
    model.setAssetTransferType(1);
    chooseLocal(model, true, write(QStringLiteral("a.dat"), ConfigFileGenerator::Options()));
    chooseLocal(model, false, write(QStringLiteral("b.dat"), target));
    model.startServerComparison();
    QTRY_VERIFY(model.getServerComparisonDone());
    QVERIFY(!model.getServersCompatible());
    QCOMPARE(model.errorList()->rowCount(), 1);
    auto *element = qobject_cast<ErrorElement *>(model.errorList()->index(0, 0).data().value<QObject *>());
    QVERIFY(element);
    QVERIFY(!element->isWarning());
    QCOMPARE(element->detailTexts(),
        (QStringList {
            "Source system Vrax configuration tree version: 7", "Target system Vrax configuration tree version: 9" }));
    // A second check (after a new choice) replaces the elements, which are deleted only afterwards.
    QPointer<ErrorElement> old = element;
    chooseLocal(model, false, write(QStringLiteral("c.dat"), ConfigFileGenerator::Options()));
    // A new choice takes the earlier result back at once, before any new check.
    QVERIFY(!model.getServerComparisonDone());
    model.startServerComparison();
    QTRY_VERIFY(model.getServerComparisonDone());
    QVERIFY(model.getServersCompatible());
    QCOMPARE(model.errorList()->rowCount(), 0);
    QTRY_VERIFY(old.isNull());
}

void TestDataTransferModel::resultAfterAbortIsDropped()
{
    DataTransferModel model;
    model.setAssetTransferType(1);
    chooseLocal(model, true, write(QStringLiteral("d.dat"), ConfigFileGenerator::Options()));
    chooseLocal(model, false, write(QStringLiteral("e.dat"), ConfigFileGenerator::Options()));
    QSignalSpy done(&model, &DataTransferModel::serverComparisonDoneChanged);
    model.startServerComparison();
    // No events have run since the start, so an answer queued from the handler's thread cannot
    // have arrived yet.
    model.setActionAborted();
    QCOMPARE(model.transferStatus(), Status::Inactive);
    // The handler finishes the local check anyway; its result belongs to nothing now.
    QTest::qWait(500);
    QCOMPARE(done.size(), 0);
    QVERIFY(!model.getServerComparisonDone());
    // An abort leaves the model usable: the same pair can be checked again and now gets its
    // result.
    model.startServerComparison();
    QTRY_VERIFY(model.getServerComparisonDone());
}

void TestDataTransferModel::removedAccountIsMissing()
{
    auto *account = new Account;
    account->setSqlId(9);
    account->setName(QStringLiteral("Temporary"));
    account->setValidity(true, VraxError::None);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    DataTransferModel model;
    model.setSource(0);
    // Row 4 is the new account here, not a local file, because no transfer type has been set.
    model.setTarget(4);
    QVERIFY(model.serversSelectionIsValid());
    CentralInformationManager::instance()->removeAccount(9);
    // The chosen rows were not touched, so the model has to notice by itself that the account is
    // gone.
    QVERIFY(!model.serversSelectionIsValid());
}

void TestDataTransferModel::portWithoutWaiting()
{
    // Set before the model is made, and the port must be there right after construction, with no
    // events run in between.
    AppSettings().setValue(QStringLiteral("FileTransferLocalHttpServerPort"), 45001);
    DataTransferModel model;
    QCOMPARE(model.localHttpServerPortNumber(), 45001);
    QCOMPARE(model.minVraxVersion(), QStringLiteral("22.x.75"));
}

VRAX_TEST_MAIN(TestDataTransferModel)
#include "tst_datatransfermodel.moc"
