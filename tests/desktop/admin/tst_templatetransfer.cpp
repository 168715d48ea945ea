// The device-template copy between two simulated servers, in a private network namespace with an address of its own
// (as the other end-to-end transfer tests): the connection tests, the source's template list, the archive uploaded by
// the source and fetched by the target, a fault at every step, and the wizard's pages over the same servers.
#include "desktop/admin/DataTransferUtils.h"
#include "desktop/admin/FileTransferElement.h"
#include "desktop/admin/FileTransferHandler.h"
#include "desktop/admin/ServerSelectListModel.h"
#include "desktop/admin/TemplateTransferModel.h"
#include "desktop/admin/TemplatesSelectionModel.h"
#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/KeptPicture.h"
#include "support/PrivateNetwork.h"
#include "support/QuickWizard.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using VraxConfigDataTransfer::DataTransferUtils;
using VraxConfigDataTransfer::ServerSelectListModel;

class TestTemplateTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyBetweenTwoServers();
    void faultAtEveryStep_data();
    void faultAtEveryStep();
    void archiveStaysUntilItsTargetFinished();
    void listOfAFormerSourceIsDropped();
    void wizardPages_data();
    void wizardPages();

private:
    static constexpr int sourceId = 11;
    static constexpr int targetId = 12;

    // A model with the two servers chosen, as the wizard's first page leaves it.
    void createModel();
    static int rowOf(QAbstractItemModel *list, int sqlId);
    // Both connection tests, passed.
    void passConnectionTests();
    // The source's list, read.
    void readTemplates();
    QVariant targetRole(int role) const;
    static QStringList archives();
    QStringList templatesOf(SimulatedServer &server, bool custom) const;
    QList<VraxSim::HttpRequest> archiveRequests(SimulatedServer &server, const QString &path) const;
    void addCustomTemplates(SimulatedServer &server, const QStringList &names);
    void keep(const QString &page, bool dark);

    SimulatedServer m_source;
    SimulatedServer m_target;
    QString m_targetName;
    std::unique_ptr<TemplateTransferModel> m_model;
    QuickWizard m_wizard;
};

void TestTemplateTransfer::initTestCase()
{
    registerApplicationTypes();
    VraxConfigDataTransfer::DataTransferModel::initWizardResources();
    const QString failed = PrivateNetwork::addTransferAddress();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    int sqlId = sourceId;
    for (SimulatedServer *server : { &m_source, &m_target }) {
        QVERIFY(server->start());
        registerTransferAccount(sqlId++, *server);
    }
    m_targetName = QStringLiteral("Branch office");
    CentralInformationManager::instance()->account(sourceId)->setName(QStringLiteral("Head office"));
    CentralInformationManager::instance()->account(targetId)->setName(m_targetName);
}

void TestTemplateTransfer::addCustomTemplates(SimulatedServer &server, const QStringList &names)
{
    server.simulation().withState([&names](VraxSim::DataSet &data, auto &, auto &) {
        for (const QString &name : names)
            data.deviceTemplates().append({ name, 4096, false, 46030.5, QStringLiteral("c0ffee") });
    });
}

void TestTemplateTransfer::init()
{
    for (SimulatedServer *server : { &m_source, &m_target }) {
        server->clearFaults();
        server->clearRequests();
        server->simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            data.assetTransfers().clear();
            // The server's own templates and one custom template, as a fresh server holds them.
            data.deviceTemplates().erase(std::remove_if(data.deviceTemplates().begin(), data.deviceTemplates().end(),
                                             [](const VraxSim::DeviceTemplateFile &file) {
                                                 return file.name != QLatin1String("Cisco Switch.odt")
                                                     && !file.isDefault;
                                             }),
                data.deviceTemplates().end());
        });
    }
    addCustomTemplates(m_source, { "beta.odt", "Alpha.odt", "gamma.odt" });
}

void TestTemplateTransfer::cleanup()
{
    m_model.reset();
    CentralInformationManager::instance()->account(targetId)->setName(m_targetName);
    QCOMPARE(archives(), QStringList());
}

int TestTemplateTransfer::rowOf(QAbstractItemModel *list, int sqlId)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, 0).data(ServerSelectListModel::SqlId).toInt() == sqlId)
            return row;
    }
    return -1;
}

void TestTemplateTransfer::createModel()
{
    m_model = std::make_unique<TemplateTransferModel>();
    m_model->setAssetTransferType(FileTransfer::DeviceTemplates);
    // Nothing chosen, nothing to copy to.
    QCOMPARE(m_model->selectedTargetServerList()->rowCount(), 0);
    QCOMPARE(m_model->mainTransferStatus(), int(DataTransferUtils::Pending));
    m_model->setSource(rowOf(m_model->sourceServerList(), sourceId));
    m_model->setTarget(rowOf(m_model->targetServerList(), targetId));
}

QVariant TestTemplateTransfer::targetRole(int role) const
{
    return m_model->selectedTargetServerList()->index(0, 0).data(role);
}

void TestTemplateTransfer::passConnectionTests()
{
    QSignalSpy source(m_model.get(), &TemplateTransferModel::sourceServerConnectionCheckFinished);
    QSignalSpy targets(m_model.get(), &TemplateTransferModel::allSelectedServerConnectionChecksSucceeded);
    m_model->testConnectionForSqlId(m_model->sourceServerSqlId());
    m_model->testConnectionForAllSelectedTargetServers();
    QTRY_COMPARE_WITH_TIMEOUT(source.size(), 1, TestWaits::bound);
    QCOMPARE(source.first(), (QVariantList { true, QString() }));
    QTRY_COMPARE_WITH_TIMEOUT(targets.size(), 1, TestWaits::bound);
    QVERIFY(targetRole(ServerSelectListModel::ConnectionChecked).toBool());
    QVERIFY(targetRole(ServerSelectListModel::ConnectionCheckSuccess).toBool());
}

void TestTemplateTransfer::readTemplates()
{
    QSignalSpy finished(m_model.get(), &TemplateTransferModel::templateDownloadFinished);
    m_model->startDownloadTemplates();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestWaits::bound);
    QCOMPARE(finished.first(), (QVariantList { sourceId, false, QString() }));
}

QStringList TestTemplateTransfer::archives()
{
    return QDir(FileTransfer::temporaryFolder()).entryList({ QStringLiteral("VraxDeviceTemplates_*") }, QDir::Files);
}

QStringList TestTemplateTransfer::templatesOf(SimulatedServer &server, bool custom) const
{
    return server.simulation().withState([custom](VraxSim::DataSet &data, auto &, auto &) {
        QStringList names;
        for (const VraxSim::DeviceTemplateFile &file : data.deviceTemplates()) {
            if (file.isDefault != custom)
                names << file.name;
        }
        names.sort(Qt::CaseInsensitive);
        return names;
    });
}

QList<VraxSim::HttpRequest> TestTemplateTransfer::archiveRequests(SimulatedServer &server, const QString &path) const
{
    QList<VraxSim::HttpRequest> found;
    for (const VraxSim::HttpRequest &request : server.requests(path)) {
        if (!request.hasItem(QStringLiteral("testlogin"))
            && request.item(QStringLiteral("status")) != QLatin1String("1"))
            found << request;
    }
    return found;
}

void TestTemplateTransfer::copyBetweenTwoServers()
{
    createModel();
    QCOMPARE(m_model->minVraxVersion(), QStringLiteral("23.4.91"));
    // The ticked target is the one row of the proxy.
    QCOMPARE(m_model->selectedTargetServerList()->rowCount(), 1);
    QCOMPARE(targetRole(ServerSelectListModel::SqlId).toInt(), targetId);
    passConnectionTests();

    readTemplates();
    const auto *templates = qobject_cast<TemplatesSelectionModel *>(m_model->templatesSelectionModel());
    QStringList listed;
    for (int row = 0; row < templates->rowCount(); ++row)
        listed << templates->index(row, 0).data().toString();
    // The server's own templates are left out; the rest is sorted by name.
    QCOMPARE(listed, (QStringList { "Alpha.odt", "beta.odt", "Cisco Switch.odt", "gamma.odt" }));
    QVERIFY(m_model->sourceTemplatesListRetrieved());
    const auto lists = m_source.requests(QStringLiteral("/api/listassets.htm"));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.first().item(QStringLiteral("assettype")), QStringLiteral("devicetemplates"));
    // A list already read is not asked for again.
    QSignalSpy again(m_model.get(), &TemplateTransferModel::templateDownloadFinished);
    m_model->startDownloadTemplates();
    QTest::qWait(200);
    QCOMPARE(again.size(), 0);
    QCOMPARE(m_source.requests(QStringLiteral("/api/listassets.htm")).size(), 1);

    auto *marks = m_model->templatesSelectionModel();
    for (const int row : { 3, 0 })
        QVERIFY(marks->setData(marks->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    QList<int> statuses;
    connect(m_model.get(), &TemplateTransferModel::mainTransferStatusChanged, this,
        [this, &statuses] { statuses << m_model->mainTransferStatus(); });
    m_model->resetTemplateResults();
    m_model->startTemplatesTransfer();
    QTRY_COMPARE_WITH_TIMEOUT(m_model->mainTransferStatus(), int(DataTransferUtils::Success), TestWaits::bound);
    statuses.removeAll(int(DataTransferUtils::Pending));
    QCOMPARE(statuses.first(), int(DataTransferUtils::InProgress));
    QCOMPARE(statuses.last(), int(DataTransferUtils::Success));
    QCOMPARE(targetRole(ServerSelectListModel::TransferErrorStringRole).toString(), QString());

    // The source was asked for the marked templates in table order, the target fetched that archive, and the
    // target now holds both templates as its own custom ones.
    const auto uploads = archiveRequests(m_source, QStringLiteral("/api/getasset.htm"));
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().item(QStringLiteral("assettype")), QStringLiteral("devicetemplates"));
    QCOMPARE(uploads.first().item(QStringLiteral("filenames")), QStringLiteral("[\"Alpha.odt\",\"gamma.odt\"]"));
    const auto fetches = archiveRequests(m_target, QStringLiteral("/api/retrieveasset.htm"));
    QCOMPARE(fetches.size(), 1);
    QCOMPARE(fetches.first().item(QStringLiteral("filename")), QStringLiteral("devicetemplates.zip"));
    QVERIFY(archiveRequests(m_source, QStringLiteral("/api/retrieveasset.htm")).isEmpty());
    QVERIFY(archiveRequests(m_target, QStringLiteral("/api/getasset.htm")).isEmpty());
    QCOMPARE(templatesOf(m_target, true), (QStringList { "Alpha.odt", "Cisco Switch.odt", "gamma.odt" }));
    QCOMPARE(templatesOf(m_source, true), (QStringList { "Alpha.odt", "beta.odt", "Cisco Switch.odt", "gamma.odt" }));
    // The archive is gone once its target has it.
    QCOMPARE(archives(), QStringList());

    // Entering the last page again starts from "Pending".
    m_model->resetTemplateResults();
    QCOMPARE(m_model->mainTransferStatus(), int(DataTransferUtils::Pending));
    // Another source needs its own list, also when its account carries the same name.
    CentralInformationManager::instance()->account(targetId)->setName(
        CentralInformationManager::instance()->account(sourceId)->name());
    m_model->setSource(rowOf(m_model->sourceServerList(), targetId));
    QVERIFY(!m_model->sourceTemplatesListRetrieved());
    QCOMPARE(templates->rowCount(), 0);
}

void TestTemplateTransfer::faultAtEveryStep_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    // The step after which the fault is set: "tests", "list" or "transfer".
    QTest::addColumn<QString>("step");
    QTest::newRow("target's test refused") << "target"
                                           << "/api/getasset.htm"
                                           << "tests";
    QTest::newRow("source's list refused") << "source"
                                           << "/api/listassets.htm"
                                           << "list";
    QTest::newRow("source refuses the archive") << "source"
                                                << "/api/getasset.htm"
                                                << "transfer";
    QTest::newRow("target refuses to fetch") << "target"
                                             << "/api/retrieveasset.htm"
                                             << "transfer";
}

void TestTemplateTransfer::faultAtEveryStep()
{
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(QString, step);
    SimulatedServer &faulty = server == QLatin1String("source") ? m_source : m_target;
    createModel();
    QSignalSpy sourceChecks(m_model.get(), &TemplateTransferModel::sourceServerConnectionCheckFinished);
    if (step == QLatin1String("tests")) {
        faulty.setFault(path, VraxSim::Fault::httpStatus(400));
        QSignalSpy targets(m_model.get(), &TemplateTransferModel::allSelectedServerConnectionChecksSucceeded);
        m_model->testConnectionForAllSelectedTargetServers();
        QTRY_VERIFY_WITH_TIMEOUT(targetRole(ServerSelectListModel::ConnectionChecked).toBool(), TestWaits::bound);
        QVERIFY(!targetRole(ServerSelectListModel::ConnectionCheckSuccess).toBool());
        QTest::qWait(200);
        QCOMPARE(targets.size(), 0);
        return;
    }
    passConnectionTests();
    sourceChecks.clear();
    const QModelIndex sourceRow = m_model->sourceServerList()->index(rowOf(m_model->sourceServerList(), sourceId), 0);
    QVERIFY(sourceRow.data(ServerSelectListModel::ConnectionChecked).toBool());
    if (step == QLatin1String("list")) {
        faulty.setFault(path, VraxSim::Fault::httpStatus(400));
        QSignalSpy finished(m_model.get(), &TemplateTransferModel::templateDownloadFinished);
        m_model->startDownloadTemplates();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestWaits::bound);
        QCOMPARE(finished.first().at(0).toInt(), sourceId);
        QVERIFY(finished.first().at(1).toBool());
        const QString message = finished.first().at(2).toString();
        QVERIFY(!message.isEmpty());
        QCOMPARE(sourceChecks.size(), 1);
        QCOMPARE(sourceChecks.first(), (QVariantList { false, message }));
        QVERIFY(!sourceRow.data(ServerSelectListModel::ConnectionChecked).toBool());
        QVERIFY(!m_model->sourceTemplatesListRetrieved());
        QCOMPARE(m_model->templatesSelectionModel()->rowCount(), 0);
        return;
    }
    readTemplates();
    auto *marks = m_model->templatesSelectionModel();
    QVERIFY(marks->setData(marks->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    faulty.setFault(path, VraxSim::Fault::httpStatus(400));
    m_model->resetTemplateResults();
    m_model->startTemplatesTransfer();
    QTRY_COMPARE_WITH_TIMEOUT(m_model->mainTransferStatus(), int(DataTransferUtils::Fail), TestWaits::bound);
    // The failed side is tested again before another attempt.
    QTRY_VERIFY(!targetRole(ServerSelectListModel::ConnectionChecked).toBool()
        || !sourceRow.data(ServerSelectListModel::ConnectionChecked).toBool());
    if (server == QLatin1String("source")) {
        QCOMPARE(targetRole(ServerSelectListModel::TransferErrorStringRole).toString(),
            QStringLiteral("Polyvane lost connection to the source server."));
        QCOMPARE(sourceChecks.size(), 1);
        QCOMPARE(sourceChecks.first().at(0).toBool(), false);
        QVERIFY(!sourceRow.data(ServerSelectListModel::ConnectionChecked).toBool());
        QVERIFY(targetRole(ServerSelectListModel::ConnectionChecked).toBool());
        QVERIFY(archiveRequests(m_target, QStringLiteral("/api/retrieveasset.htm")).isEmpty());
    } else {
        QCOMPARE(sourceChecks.size(), 0);
        QVERIFY(sourceRow.data(ServerSelectListModel::ConnectionChecked).toBool());
        QVERIFY(!targetRole(ServerSelectListModel::ConnectionChecked).toBool());
        QCOMPARE(archiveRequests(m_target, QStringLiteral("/api/retrieveasset.htm")).size(), 1);
        QCOMPARE(templatesOf(m_target, true), QStringList { "Cisco Switch.odt" });
    }
    QCOMPARE(archives(), QStringList());
}

void TestTemplateTransfer::archiveStaysUntilItsTargetFinished()
{
    createModel();
    passConnectionTests();
    readTemplates();
    auto *marks = m_model->templatesSelectionModel();
    QVERIFY(marks->setData(marks->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    // The target accepts the order but takes its time: the archive waits for it, readable by its owner alone.
    m_target.setFault(QStringLiteral("/api/retrieveasset.htm"), VraxSim::Fault::of(VraxSim::Fault::NoCallBack));
    m_model->fileTransferHandler()->setElementTimeout(3000);
    m_model->startTemplatesTransfer();
    QTRY_COMPARE_WITH_TIMEOUT(
        archiveRequests(m_target, QStringLiteral("/api/retrieveasset.htm")).size(), 1, TestWaits::bound);
    QCOMPARE(archives().size(), 1);
    const QFileInfo archive(QDir(FileTransfer::temporaryFolder()).filePath(archives().first()));
    QCOMPARE(archive.permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(FileTransfer::temporaryFolder()).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(m_model->mainTransferStatus(), int(DataTransferUtils::InProgress));
    QTRY_COMPARE_WITH_TIMEOUT(m_model->mainTransferStatus(), int(DataTransferUtils::Fail), TestWaits::bound);
    QCOMPARE(archives(), QStringList());

    // A wizard closed while a target still waits leaves no archive behind.
    m_model->resetTemplateResults();
    m_model->fileTransferHandler()->setElementTimeout(60000);
    m_model->startTemplatesTransfer();
    QTRY_COMPARE_WITH_TIMEOUT(
        archiveRequests(m_target, QStringLiteral("/api/retrieveasset.htm")).size(), 2, TestWaits::bound);
    QCOMPARE(archives().size(), 1);
    m_model.reset();
    QCOMPARE(archives(), QStringList());
}

void TestTemplateTransfer::listOfAFormerSourceIsDropped()
{
    createModel();
    VraxSim::Fault slow = VraxSim::Fault::delay(1000);
    m_source.setFault(QStringLiteral("/api/listassets.htm"), slow);
    QSignalSpy finished(m_model.get(), &TemplateTransferModel::templateDownloadFinished);
    m_model->startDownloadTemplates();
    QTRY_COMPARE(m_source.requests(QStringLiteral("/api/listassets.htm")).size(), 1);
    m_model->setSource(rowOf(m_model->sourceServerList(), targetId));
    QTest::qWait(1500);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(m_model->templatesSelectionModel()->rowCount(), 0);
    m_model->startDownloadTemplates();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestWaits::bound);
    QCOMPARE(finished.first().at(0).toInt(), targetId);
    QCOMPARE(m_model->templatesSelectionModel()->rowCount(), 1);
}

void TestTemplateTransfer::keep(const QString &page, bool dark)
{
    QTest::qWait(200);
    keepThemedPicture(m_wizard.view()->grabWindow(), QStringLiteral("templatetransfer-%1").arg(page), dark);
}

void TestTemplateTransfer::wizardPages_data()
{
    ThemedGallery::addThemeRows();
}

void TestTemplateTransfer::wizardPages()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    const auto counter = [](const char *key) {
        return AppSettings().value(QStringLiteral("SplunkAnalytics/") + QLatin1String(key), 0).toInt();
    };
    const int opened = counter("TemplateTransferOpened");
    const int succeeded = counter("TemplateTransferSuccess");
    const int failed = counter("TemplateTransferFailed");
    QVERIFY(m_wizard.load(QUrl(QStringLiteral("qrc:/templatetransfer/templatetransfer.qml")), dark));
    QCOMPARE(counter("TemplateTransferOpened"), opened + 1);
    QQuickItem *root = m_wizard.view()->rootObject();
    auto *model = m_wizard.find<TemplateTransferModel>();
    QVERIFY(model);
    const auto page = [root] { return root->property("currentPageIndex").toInt(); };
    QCOMPARE(page(), 0);
    QVERIFY(!m_wizard.item("backButton")->isVisible());
    QVERIFY(!m_wizard.item("cancelButton")->isVisible());
    QCOMPARE(m_wizard.text("nextButton"), QStringLiteral("Check connection"));
    // The window opens on the source server's field, which a reader reads as it opens.
    m_wizard.view()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_wizard.view()));
    QTRY_COMPARE(
        m_wizard.view()->activeFocusItem(), m_wizard.item("sourceColumn")->property("combo").value<QQuickItem *>());

    // The information text opens web links only.
    QQuickItem *information = m_wizard.item("information");
    for (const auto &[link, opens] :
        QList<QPair<QString, bool>> { { "https://docs.bremwick.com/x", true }, { "HTTP://host/", true },
            { "file:///etc/passwd", false }, { "javascript:alert(1)", false }, { " https://host/", false } }) {
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(
            information, "isWebLink", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, QVariant(link))));
        QCOMPARE(result.toBool(), opens);
    }
    QVERIFY(information->property("text").toString().contains(QLatin1String("23.4.91")));

    const auto choose = [this](const char *column, int row) {
        auto *combo = m_wizard.item(column)->property("combo").value<QQuickItem *>();
        combo->setProperty("currentIndex", row);
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, row));
    };
    const int source = rowOf(model->sourceServerList(), sourceId);
    const int target = rowOf(model->targetServerList(), targetId);
    m_wizard.item("acceptBox")->setProperty("checked", true);
    choose("sourceColumn", source);
    choose("targetColumn", source);
    // One server on both sides: the source loses its choice.
    QCOMPARE(m_wizard.item("sourceColumn")->property("comboIndex").toInt(), -1);
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    choose("sourceColumn", source);
    QCOMPARE(m_wizard.item("targetColumn")->property("comboIndex").toInt(), -1);
    choose("targetColumn", target);
    QTRY_VERIFY(m_wizard.item("nextButton")->isEnabled());
    // Two accounts of one name are still two servers.
    CentralInformationManager::instance()->account(targetId)->setName(
        CentralInformationManager::instance()->account(sourceId)->name());
    choose("targetColumn", target);
    QVERIFY(m_wizard.item("nextButton")->isEnabled());
    m_wizard.item("acceptBox")->setProperty("checked", false);
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    m_wizard.item("acceptBox")->setProperty("checked", true);
    keep(QStringLiteral("1-servers"), dark);

    QVERIFY(m_wizard.click("nextButton"));
    QCOMPARE(page(), 1);
    QCOMPARE(m_wizard.text("sourceStatus"), QStringLiteral("Testing connection"));
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(m_wizard.text("sourceStatus"), QStringLiteral("Connection succesful"), TestWaits::bound);
    QTRY_COMPARE_WITH_TIMEOUT(m_wizard.text("target0Status"), QStringLiteral("Connection succesful"), TestWaits::bound);
    QTRY_VERIFY(m_wizard.item("nextButton")->isEnabled());
    keep(QStringLiteral("2-connection"), dark);

    QVERIFY(m_wizard.click("nextButton"));
    QCOMPARE(page(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(model->templatesSelectionModel()->rowCount(), 4, TestWaits::bound);
    QTRY_VERIFY(!m_wizard.item("loading")->isVisible());
    // The table view takes its row count over from the model when it is next polished, a frame after the list.
    QTRY_VERIFY(m_wizard.item("templateTable")->isVisible());
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    auto *marks = model->templatesSelectionModel();
    QVERIFY(marks->setData(marks->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QTRY_VERIFY(m_wizard.item("nextButton")->isEnabled());
    QTRY_COMPARE(m_wizard.item("selectAll")->property("checkState").toInt(), int(Qt::PartiallyChecked));
    keep(QStringLiteral("3-templates"), dark);

    QVERIFY(m_wizard.click("nextButton"));
    QCOMPARE(page(), 3);
    QVERIFY(m_wizard.item("startTransfer")->isVisible());
    QVERIFY(m_wizard.item("backButton")->isVisible());
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    keep(QStringLiteral("4-ready"), dark);
    QVERIFY(m_wizard.click("startTransfer"));
    QTRY_COMPARE_WITH_TIMEOUT(m_wizard.text("transferStatus"), QStringLiteral("Success"), TestWaits::bound);
    QCOMPARE(m_wizard.text("nextButton"), QStringLiteral("Finish"));
    QVERIFY(m_wizard.item("nextButton")->isEnabled());
    QVERIFY(m_wizard.item("cancelButton")->isVisible());
    QCOMPARE(m_wizard.text("cancelButton"), QStringLiteral("New transfer"));
    QVERIFY(!m_wizard.item("backButton")->isVisible());
    QCOMPARE(m_wizard.text("resultStatus0"), QStringLiteral("Success"));
    QCOMPARE(counter("TemplateTransferSuccess"), succeeded + 1);
    keep(QStringLiteral("4-transferred"), dark);

    // A new transfer from the first page, with the choices kept; this time the target refuses the archive.
    QVERIFY(m_wizard.click("cancelButton"));
    QCOMPARE(page(), 0);
    QVERIFY(m_wizard.item("nextButton")->isEnabled());
    QVERIFY(m_wizard.click("nextButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.item("nextButton")->isEnabled(), TestWaits::bound);
    QVERIFY(m_wizard.click("nextButton"));
    QCOMPARE(page(), 2);
    QVERIFY(m_wizard.item("nextButton")->isEnabled());
    QVERIFY(m_wizard.click("nextButton"));
    QVERIFY(m_wizard.item("startTransfer")->isVisible());
    m_target.setFault(QStringLiteral("/api/retrieveasset.htm"), VraxSim::Fault::httpStatus(400));
    QVERIFY(m_wizard.click("startTransfer"));
    QTRY_COMPARE_WITH_TIMEOUT(m_wizard.text("transferStatus"), QStringLiteral("Error"), TestWaits::bound);
    QCOMPARE(m_wizard.text("resultStatus0"), QStringLiteral("Error"));
    QCOMPARE(counter("TemplateTransferFailed"), failed + 1);
    QVERIFY(m_wizard.item("nextButton")->isEnabled());
    QVERIFY(!m_wizard.item("backButton")->isVisible());
    keep(QStringLiteral("4-failed"), dark);

    // A source whose list cannot be read says so on the template page.
    m_target.clearFaults();
    QVERIFY(m_wizard.click("cancelButton"));
    choose("sourceColumn", target);
    choose("targetColumn", source);
    m_target.setFault(QStringLiteral("/api/listassets.htm"), VraxSim::Fault::httpStatus(400));
    QVERIFY(m_wizard.click("nextButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.item("nextButton")->isEnabled(), TestWaits::bound);
    QVERIFY(m_wizard.click("nextButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.text("listMessage").startsWith(QLatin1String("Error: ")), TestWaits::bound);
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    keep(QStringLiteral("3-list-failed"), dark);

    // A source without custom templates has nothing to offer.
    m_target.clearFaults();
    m_target.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        data.deviceTemplates().erase(std::remove_if(data.deviceTemplates().begin(), data.deviceTemplates().end(),
                                         [](const VraxSim::DeviceTemplateFile &file) { return !file.isDefault; }),
            data.deviceTemplates().end());
    });
    QVERIFY(m_wizard.click("backButton"));
    QCOMPARE(page(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.item("nextButton")->isEnabled(), TestWaits::bound);
    QVERIFY(m_wizard.click("nextButton"));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_wizard.text("listMessage"), QStringLiteral("There are no templates on the source server!"), TestWaits::bound);
    QVERIFY(!m_wizard.item("templateTable")->isVisible());
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    keep(QStringLiteral("3-no-templates"), dark);

    const QStringList warnings = ThemedGallery::warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    m_wizard.close();
}

VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestTemplateTransfer)

#include "tst_templatetransfer.moc"
