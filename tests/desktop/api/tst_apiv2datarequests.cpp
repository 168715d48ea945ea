/*
 * Runs the desktop's APIv2 requests, and one core health request, against a simulated server and
 * checks both what reaches the server and what the requests hand back. One server and one
 * registered account are set up once, and init() clears faults and recorded requests before each
 * test, so a test can count requests from zero. A test usually builds a request on the stack,
 * attaches signal spies, calls go(), waits for a signal and then looks at the reply or at the
 * server's record. The settings tests go one step further and pass the finished request to
 * accept() on device objects, to see which of them change state.
 */
#include "desktop/admin/GetAPIv2ObjectSettingsRequest.h"
#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/PatchAPIv2ObjectSettingsRequest.h"
#include "desktop/api/GetAPIv2CustomEndpointRequest.h"
#include "desktop/api/GetAPIv2DeviceIconListRequest.h"
#include "desktop/api/GetAPIv2DeviceIconRequest.h"
#include "desktop/api/GetAPIv2DevicesRequest.h"
#include "desktop/api/GetAPIv2HealthRequest.h"
#include "desktop/api/GetAPIv2ObjectSchemaRequest.h"
#include "desktop/api/GetCoreHealthRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/DeviceIcons.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The account is registered and looked up under this id. deviceKey() stores devices with it, and
// the paging test expects it back as sqlId of the parsed devices.
constexpr int AccountId = 7;
// Opened in initTestCase() in addition to the server's own port. It is a fixed number, so the
// whole class stops there if the port cannot be listened on.
constexpr quint16 ApiV2HttpPort = 1615;

} // namespace

class TestAPIv2DataRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void healthTellsByStatus_data();
    void healthTellsByStatus();
    void coreHealthOnTheServersOwnPort();
    void requestsCarryTheKey();
    void devicesArePagedToTheTotal();
    void devicesPagingEndsOnAnEmptyPage();
    void devicesReplyThatIsNoArray();
    void customEndpointPaths_data();
    void customEndpointPaths();
    void customEndpointWrapsArrays();
    void iconListNeedsAnArray();
    void nothingIsSentWithoutAKey();
    void iconIsCachedWithoutTheSvgSuffix();
    void iconFailuresAreReported_data();
    void iconFailuresAreReported();
    void schemaIsPassedOn();
    void settingsReadMarksItsDevices();
    void settingsChangeMarksItsDevices();
    void failedSettingsReadMarksItsDevicesFailed();

private:
    Account *account() const;
    // The storage key of a device of the server, as the device tree stores it.
    StorageId deviceKey(int deviceId) const;
    QStringList devicesOffsets() const;
    int deviceCount();

    // Enough sensors for a few pages of devices.
    SimulatedServer m_server { SimulatedServer::defaultOptions(3000) };
    // Used by all the requests. They live on the stack of a test, so they are gone before the
    // manager is.
    QNetworkAccessManager m_manager;
    // Set from CentralInformationManager in initTestCase() and not deleted by this class.
    Account *m_account = nullptr;
    // Ids of the simulated devices in tree order, filled once. initTestCase() makes sure there are
    // at least three, so tests use first() and at(1) without a check.
    QList<int> m_devices;
};

void TestAPIv2DataRequests::initTestCase()
{
    m_server.useIPv6Loopback();
    QVERIFY(m_server.start());
    QVERIFY(m_server.listenAlso(ApiV2HttpPort));
    // The key is created inside the simulation for the same user as the account's, so the server
    // knows the bearer token that the requests send later.
    const QString key = m_server.simulation().withState([this](auto &, VraxSim::Accounts &accounts, auto &) {
        return accounts.createKey(*accounts.byName(m_server.user()), QStringLiteral("client"), QStringLiteral("FULL"))
            .key;
    });
    auto *account = new Account;
    account->setSqlId(AccountId);
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    // The storage keys objects by server and user.
    account->setServerGuid(QStringLiteral("{apiv2-data-requests}"));
    account->setApiKey({ 0, QStringLiteral("key-1"), key });
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    // Looked up again by id instead of keeping the local pointer, so the tests work with the
    // object that the manager hands out.
    m_account = CentralInformationManager::instance()->account(AccountId);
    QVERIFY(m_account);
    m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        for (int index : data.treeOrder()) {
            if (data.at(index).kind == VraxSim::NodeKind::Device)
                m_devices.append(data.at(index).id);
        }
    });
    QVERIFY(m_devices.size() > 2);
}

void TestAPIv2DataRequests::init()
{
    // A fault left by one test, such as the 500 on the path of the first device, would otherwise
    // spoil the tests after it.
    m_server.clearFaults();
    m_server.clearRequests();
    // devicesPagingEndsOnAnEmptyPage() raises this value in the shared simulation. Without the
    // reset, the other paging test would depend on the order in which the two run.
    m_server.simulation().withState(
        [](auto &, auto &, VraxSim::ServerSettings &settings) { settings.unlistedDevices = 0; });
}

Account *TestAPIv2DataRequests::account() const
{
    return m_account;
}

// Builds a bare device from type, id and account id and puts it into the shared RAM storage;
// updateItem() returns the key. Each call therefore writes to the storage, and a test may ask for
// the same device twice.
StorageId TestAPIv2DataRequests::deviceKey(int deviceId) const
{
    PGDObject device;
    device.setType(Vrax::DeviceType);
    device.setObjId(deviceId);
    device.setAccountSqlId(AccountId);
    return RAMObjectDataStorage::instance()->updateItem(device, accountIdentifier(m_account));
}

// Gives one "offset/limit" entry for each recorded devices request, in the order of the record,
// for example "0/100" and then "100/100".
QStringList TestAPIv2DataRequests::devicesOffsets() const
{
    QStringList offsets;
    for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/v2/devices")))
        offsets.append(
            request.item(QStringLiteral("offset")) + QLatin1Char('/') + request.item(QStringLiteral("limit")));
    return offsets;
}

int TestAPIv2DataRequests::deviceCount()
{
    return int(m_devices.size());
}

void TestAPIv2DataRequests::healthTellsByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("available");
    // Zero is a marker, not a status: no fault is set then and the simulation's own health answer
    // is tested.
    QTest::newRow("no content") << 0 << true;
    // A plain 200 must count as not available, so a check for just any success status would fail
    // this row.
    QTest::newRow("ok with a page") << 200 << false;
}

void TestAPIv2DataRequests::healthTellsByStatus()
{
    QFETCH(int, status);
    QFETCH(bool, available);
    if (status)
        m_server.setFault(QStringLiteral("/api/v2/health"), VraxSim::Fault::httpStatus(status));
    GetAPIv2HealthRequest request(&m_manager, account());
    // The signal carries the result as a bool and is expected for both rows, so one spy is enough
    // and a timeout means that no verdict came at all.
    QSignalSpy result(&request, &GetAPIv2HealthRequest::apiv2Available);
    request.go();
    QVERIFY(result.wait(TestWaits::bound));
    QCOMPARE(result.first().at(0).toBool(), available);
}

void TestAPIv2DataRequests::coreHealthOnTheServersOwnPort()
{
    GetCoreHealthRequest request(&m_manager, account());
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(m_server.requests(QStringLiteral("/api/health.json")).size(), 1);
}

void TestAPIv2DataRequests::requestsCarryTheKey()
{
    GetAPIv2ObjectSchemaRequest request(&m_manager, account(), UrlFactory::apiV2SchemaUrl(account(), 1, -1, "*"));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    // init() emptied the record, so the last entry is the request that has just been answered.
    const VraxSim::HttpRequest sent = m_server.requests().constLast();
    QCOMPARE(sent.header("authorization"), "Bearer " + account()->apiKey().key.toUtf8());
    QCOMPARE(sent.header("x-client-type"), QByteArray("vududad"));
    QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
}

void TestAPIv2DataRequests::devicesArePagedToTheTotal()
{
    const int total = deviceCount();
    // With a single page the test would pass without any paging.
    QVERIFY2(total > GetAPIv2DevicesRequest::PageSize, "the data set needs more than one page of devices");
    GetAPIv2DevicesRequest request(&m_manager, account());
    QSignalSpy done(&request, &BaseRequest::success);
    request.go();
    QVERIFY(done.wait(TestWaits::bound));
    QStringList expected;
    // With 250 devices and pages of 100 this gives 0/100, 100/100 and 200/100. The limit is
    // written out, so a changed PageSize fails here. A total of exactly 300 also gives three
    // entries, so no further request may follow a last page that is full.
    for (int offset = 0; offset < total; offset += GetAPIv2DevicesRequest::PageSize)
        expected.append(QStringLiteral("%1/100").arg(offset));
    QCOMPARE(devicesOffsets(), expected);
    QCOMPARE(request.devices().size(), total);
    QCOMPARE(request.devices().first().sqlId, AccountId);
    QVERIFY(request.devices().first().id > 0);
    QVERIFY(!request.devices().first().name.isEmpty());
}

void TestAPIv2DataRequests::devicesPagingEndsOnAnEmptyPage()
{
    const int total = deviceCount();
    // With this setting the devices received do not add up to what the server counts, so the
    // paging has to end on the empty page and not on the total.
    m_server.simulation().withState(
        [](auto &, auto &, VraxSim::ServerSettings &settings) { settings.unlistedDevices = 1000; });
    GetAPIv2DevicesRequest request(&m_manager, account());
    QSignalSpy done(&request, &BaseRequest::success);
    request.go();
    QVERIFY(done.wait(TestWaits::bound));
    // The number of requests below is the number of pages, rounded up, plus the empty one: 250
    // devices in pages of 100 give (250 + 99) / 100 + 1 = 4.
    QCOMPARE(request.devices().size(), total);
    // One empty page after the listed devices, then no more.
    QCOMPARE(
        devicesOffsets().size(), (total + GetAPIv2DevicesRequest::PageSize - 1) / GetAPIv2DevicesRequest::PageSize + 1);
    // Leaves time for a second success signal, which would show that the paging went on after its
    // end.
    QTest::qWait(100);
    QCOMPARE(done.count(), 1);
}

void TestAPIv2DataRequests::devicesReplyThatIsNoArray()
{
    m_server.setFault(QStringLiteral("/api/v2/devices"), VraxSim::Fault::of(VraxSim::Fault::MalformedJson));
    GetAPIv2DevicesRequest request(&m_manager, account());
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    // The first argument of error() is the code and the second the text; other tests read the text
    // with at(1).
    QCOMPARE(failed.first().at(0).value<VraxError::ErrorCode>(), VraxError::InvalidJson);
}

void TestAPIv2DataRequests::customEndpointPaths_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("full path") << QStringLiteral("/api/v2/devices/%1");
    QTest::newRow("relative path") << QStringLiteral("/devices/%1");
}

void TestAPIv2DataRequests::customEndpointPaths()
{
    QFETCH(QString, endpoint);
    const int device = m_devices.first();
    GetAPIv2CustomEndpointRequest request(&m_manager, account(), endpoint.arg(device));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    // Both rows must end up at the same path: the /api/v2 prefix is added to a relative endpoint
    // and not doubled for a full one.
    QCOMPARE(m_server.requests(QStringLiteral("/api/v2/devices/%1").arg(device)).size(), 1);
    QCOMPARE(received.first().at(0).toJsonObject().value("id").toInt(), device);
}

void TestAPIv2DataRequests::customEndpointWrapsArrays()
{
    // The query is part of the endpoint string and has to survive the building of the URL: limit=3
    // must give three values below.
    GetAPIv2CustomEndpointRequest request(&m_manager, account(), QStringLiteral("/devices?offset=0&limit=3"));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    const QJsonObject root = received.first().at(0).toJsonObject();
    // jsonReceived hands over an object, so a reply with an array at its root is wrapped: the
    // items go under "values" and "type" says ARRAY.
    QCOMPARE(root.value("type").toString(), QStringLiteral("ARRAY"));
    QCOMPARE(root.value("values").toArray().size(), 3);
}

void TestAPIv2DataRequests::iconListNeedsAnArray()
{
    // A list of devices serves as the icon list here. The request asks only for an array at the
    // root and passes it on under "icons".
    GetAPIv2DeviceIconListRequest list(&m_manager, account(), QStringLiteral("/devices?limit=2"));
    QSignalSpy received(&list, &AbstractRequest::jsonReceived);
    list.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).toJsonObject().value("icons").toArray().size(), 2);

    // The path of a single device answers with an object, which the list request has to turn down.
    GetAPIv2DeviceIconListRequest single(&m_manager, account(), QStringLiteral("/devices/%1").arg(m_devices.first()));
    QSignalSpy failed(&single, &BaseRequest::error);
    single.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Json array expected!"));
}

void TestAPIv2DataRequests::nothingIsSentWithoutAKey()
{
    // Only the server is set, so the missing API key is what stops the request.
    Account keyless;
    keyless.setServer(m_server.url());
    GetAPIv2CustomEndpointRequest request(&m_manager, &keyless, QStringLiteral("/devices"));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    // The error is emitted inside go(), so both spies have to be attached before this call.
    request.go();
    // Said at once, so that a caller waiting for the data does not wait for ever.
    QCOMPARE(failed.count(), 1);
    // A request sent by mistake gets time to reach the server before its record is checked.
    QTest::qWait(200);
    QCOMPARE(received.count(), 0);
    QVERIFY(m_server.requests().isEmpty());
}

void TestAPIv2DataRequests::iconIsCachedWithoutTheSvgSuffix()
{
    const QString path = deviceIconCachePath(account()->server(), QStringLiteral("vendors_linux.png?svg"));
    // A file left by an earlier run would satisfy the size check below even if this request wrote
    // nothing.
    QFile::remove(path);
    GetAPIv2DeviceIconRequest request(&m_manager, account(), QStringLiteral("vendors_linux.png?svg"));
    QSignalSpy done(&request, &BaseRequest::success);
    request.go();
    QVERIFY(done.wait(TestWaits::bound));
    // The name is cut down for the server: "vendors_linux.png?svg" is requested as
    // "vendors_linux". The cache functions still take the full name, as the last check shows.
    QCOMPARE(m_server.requests().constLast().path, QStringLiteral("/icons/device/vendors_linux"));
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(isDeviceIconCached(account()->server(), QStringLiteral("vendors_linux.png?svg")));
}

void TestAPIv2DataRequests::iconFailuresAreReported_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("withKey");
    // A folder where the icon file should go: the file cannot be written, whoever runs the test.
    QTest::addColumn<bool>("cacheWritable");
    QTest::newRow("not logged in") << QStringLiteral("a.png?svg") << false << true;
    // This row has a key and a writable cache, so the path parts in the name are the only reason
    // left for the error.
    QTest::newRow("path in the name") << QStringLiteral("../../evil") << true << true;
    QTest::newRow("cache not writable") << QStringLiteral("b.png?svg") << true << false;
}

void TestAPIv2DataRequests::iconFailuresAreReported()
{
    QFETCH(QString, icon);
    QFETCH(bool, withKey);
    QFETCH(bool, cacheWritable);
    Account keyless;
    keyless.setServer(m_server.url());
    const QString blocked = deviceIconCachePath(m_server.url(), icon);
    // Creates a folder with the very name of the cache file, so opening that file for writing
    // fails.
    if (!cacheWritable)
        QVERIFY(QDir().mkpath(blocked));
    GetAPIv2DeviceIconRequest request(&m_manager, withKey ? account() : &keyless, icon);
    QSignalSpy done(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    // Qt Test fails a test whose announced message does not turn up, so this also demands the
    // critical message. It has to be set before go().
    if (!cacheWritable)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^While trying to save "));
    request.go();
    // The result is kept and checked after the clean-up. QVERIFY leaves the function when it
    // fails, and the folder would then stay in the cache and block this icon in later runs.
    const bool failedInTime = failed.wait(TestWaits::bound);
    if (!cacheWritable)
        QDir(blocked).removeRecursively();
    QVERIFY(failedInTime);
    QCOMPARE(done.count(), 0);
    // A missing key and a bad name are refused before anything is sent. In the third row the icon
    // has to be fetched first, as the failure comes with the saving.
    if (cacheWritable)
        QVERIFY(m_server.requests().isEmpty());
}

void TestAPIv2DataRequests::schemaIsPassedOn()
{
    GetAPIv2ObjectSchemaRequest request(&m_manager, account(), UrlFactory::apiV2SchemaUrl(account(), 1, 1, "*"));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QVERIFY(received.first().at(0).toJsonObject().value("components").toObject().contains("schemas"));
}

void TestAPIv2DataRequests::settingsReadMarksItsDevices()
{
    MultiServerSettingsDeviceObject device(deviceKey(m_devices.first()));
    // A second device with another id, hence another URL. It gets the same request and must not
    // react to it.
    MultiServerSettingsDeviceObject other(deviceKey(m_devices.at(1)));
    GetAPIv2ObjectSettingsRequest request(&m_manager, account(), device.valuesUrl());
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).toJsonObject().value("id").toInt(), m_devices.first());
    QVERIFY(!request.replyData().isEmpty());
    // The session takes the data over and ends the request.
    QSignalSpy finished(&request, &MultiServerSettingsRequest::multiSettingsRequestFinished);
    // A successful read does not end with its data: the test calls finish() itself, and the signal
    // comes within that call, so no wait is needed.
    request.finish(VraxError::None);
    QCOMPARE(finished.count(), 1);
    device.accept(request);
    other.accept(request);
    QCOMPARE(device.state(), GetAPIv2ObjectSettingsRequest::SettingsReadState);
    // The state stays at 0 because the URL of the request does not belong to this device.
    QCOMPARE(other.state(), 0);
}

void TestAPIv2DataRequests::settingsChangeMarksItsDevices()
{
    MultiServerSettingsDeviceObject device(deviceKey(m_devices.first()));
    PatchAPIv2ObjectSettingsRequest request(&m_manager, account(), device.saveUrl());
    request.setBody(QJsonObject { { "priority", 5 } });
    QSignalSpy finished(&request, &MultiServerSettingsRequest::multiSettingsRequestFinished);
    // Unlike the successful read, the change finishes by itself once the server has answered, so
    // the test only waits.
    request.go();
    QVERIFY(finished.wait(TestWaits::bound));
    QCOMPARE(request.errorCode(), int(VraxError::None));
    const VraxSim::HttpRequest sent
        = m_server.requests(QStringLiteral("/api/v2/devices/%1").arg(m_devices.first())).constLast();
    QCOMPARE(sent.method, QByteArray("PATCH"));
    // Compared byte for byte, so the body has to be compact JSON.
    QCOMPARE(sent.body, QByteArray(R"({"priority":5})"));
    device.accept(request);
    QCOMPARE(device.state(), PatchAPIv2ObjectSettingsRequest::SettingsWrittenState);
    // A read request does not act on its write URL, nor the write request on a read URL.
    MultiServerSettingsDeviceObject readOnly(deviceKey(m_devices.first()));
    // A read request built on the write URL of the same device. It is finished without being sent
    // and without an error, so only the URL can keep accept() from marking the object.
    GetAPIv2ObjectSettingsRequest reader(&m_manager, account(), device.saveUrl());
    reader.finish(VraxError::None);
    readOnly.accept(reader);
    QCOMPARE(readOnly.state(), 0);
}

void TestAPIv2DataRequests::failedSettingsReadMarksItsDevicesFailed()
{
    m_server.setFault(QStringLiteral("/api/v2/devices/%1").arg(m_devices.first()), VraxSim::Fault::httpStatus(500));
    MultiServerSettingsDeviceObject device(deviceKey(m_devices.first()));
    GetAPIv2ObjectSettingsRequest request(&m_manager, account(), device.valuesUrl());
    QSignalSpy finished(&request, &MultiServerSettingsRequest::multiSettingsRequestFinished);
    // After a failed reply the read request finishes by itself; finish() is not called here as it
    // is after a successful read.
    request.go();
    QVERIFY(finished.wait(TestWaits::bound));
    QVERIFY(request.errorCode() != int(VraxError::None));
    device.accept(request);
    // accept() takes the text over from the request, so the object can still show it when the
    // request is gone.
    QCOMPARE(device.errorMessage(), request.errorMessage());
    QCOMPARE(device.state(), MultiServerSettingsBaseObject::Failed);
}

// The class has Q_OBJECT and is declared in a .cpp file, so the code that moc generates for it has
// to be included after it.
VRAX_TEST_MAIN(TestAPIv2DataRequests)
#include "tst_apiv2datarequests.moc"
