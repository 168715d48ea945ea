/*
 * Runs SensorWidgetHelper against a simulated server and checks both what it hands over through
 * its done signal and which requests reach the server. One sensor is picked from the simulated
 * data before the first test, and every test uses it together with its sorted toplist ids. The
 * private load() turns the asynchronous signal into a plain result, null if done is late or comes
 * twice. The account test connects to the signal itself, since it needs a gone account and a load
 * that is cut short. Faults and recorded requests are cleared before each test, so a test must set
 * its faults before it loads.
 */
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/SensorWidgetHelper.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <memory>

namespace {

constexpr int sensorLoaderAccountId = 161;
const QString tablePath = QStringLiteral("/api/table.json");
const QString chartPath = QStringLiteral("/chart.png");
const QString propertyPath = QStringLiteral("/api/getobjectproperty.htm");
const QString toplistPath = QStringLiteral("/api/toplist.json");

// What one load handed over; owns the record and the channels.
struct Handed
{
    std::unique_ptr<Sensor> sensor;
    ChannelList channels;
    QVariantList toplists;
    // The list holds raw pointers, so they are freed here. The unique_ptr member makes the struct
    // impossible to copy, which rules out a second delete of the same channels.
    ~Handed() { qDeleteAll(channels); }
};

} // namespace

// The sensor page's loader against the simulated server: request order, toplists sorted and filtered, failures,
// the stored record and abort.
class tst_SensorWidgetHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(
            m_server, sensorLoaderAccountId, QString(), QStringLiteral("{sensor-loader-test}"));
        // The first toplist decides the sensor, and the same pass collects its ids: toplists on
        // sensors 7, 9 and 7 would give sensor 7 and the ids of the first and third. The choice is
        // made before the comparison, so the first toplist is counted too.
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            for (const VraxSim::Item &toplist : data.toplists()) {
                if (m_sensor < 0)
                    m_sensor = toplist.sensorId;
                if (toplist.sensorId == m_sensor)
                    m_toplistIds.append(toplist.id);
            }
        });
        // Still -1 if the data holds no toplist; failing here makes Qt Test skip the test
        // functions, which would have no sensor to load.
        QVERIFY(m_sensor > 0);
        std::sort(m_toplistIds.begin(), m_toplistIds.end());
    }

    void init()
    {
        // Without this, the canned comment or the status 500 of one test would reach the next, and
        // the check for no requests at all would see old ones.
        m_server.clearFaults();
        m_server.clearRequests();
    }

    // Details first; then, side by side, four graphs (ids 0 to 3), the toplist list, the comment and the channels; the
    // toplists of this sensor come back sorted by id, and the record is stored with its comment before done.
    void requestsInOrder()
    {
        m_server.setFault(
            propertyPath, VraxSim::Fault::cannedBody("<?xml version=\"1.0\"?><vrax><result>note</result></vrax>"));
        auto handed = load(true);
        QVERIFY(handed);
        QCOMPARE(handed->sensor->objId(), m_sensor);
        QCOMPARE(handed->sensor->comments(), QStringLiteral("note"));
        QVERIFY(!handed->channels.isEmpty());
        QList<int> ids;
        for (const QVariant &entry : handed->toplists) {
            const auto params = entry.value<ChordDiagramWidgetParams>();
            QVERIFY(!params.error);
            QCOMPARE(params.sensorId, m_sensor);
            ids.append(params.toplistId);
        }
        // Compares order and number at once, so a missing, extra or misplaced toplist fails.
        QCOMPARE(ids, m_toplistIds);

        QStringList order;
        QStringList graphIds;
        for (const VraxSim::HttpRequest &request : m_server.requests()) {
            if (request.path == chartPath)
                graphIds.append(request.item(QStringLiteral("graphid")));
            // Table requests share one path and are told apart by their content item; other
            // requests go by path. Repeats in a row count as one step, so four chart requests
            // together add a single entry.
            const QString step = request.path == tablePath ? request.item(QStringLiteral("content")) : request.path;
            if (order.isEmpty() || order.last() != step)
                order.append(step);
        }
        // The details come first; what follows runs side by side, so the server may see it in any order.
        QCOMPARE(order.value(0), QStringLiteral("sensorxref"));
        const QStringList following = order.mid(1);
        for (const QString &step : { chartPath, QStringLiteral("toplists"), propertyPath, QStringLiteral("channels") })
            QVERIFY2(following.contains(step), qPrintable(step));
        // The graphs may be requested in any order, so the ids are sorted before they are
        // compared.
        graphIds.sort();
        QCOMPARE(graphIds, QStringList({ "0", "1", "2", "3" }));

        const StorageId id = RAMObjectDataStorage::instance()->storageId(m_sensor, Vrax::SensorType,
            accountIdentifier(CentralInformationManager::instance()->account(sensorLoaderAccountId)));
        QVERIFY(id.isValid());
        QCOMPARE(RAMObjectDataStorage::instance()->sensor(id).comments(), QStringLiteral("note"));
    }

    // Without toplists none is asked for; failed toplists are handed over with their error, still in id order.
    void toplistsOffOrFailed()
    {
        auto off = load(false);
        QVERIFY(off);
        QVERIFY(off->toplists.isEmpty());
        for (const VraxSim::HttpRequest &request : m_server.requests())
            QVERIFY(request.item(QStringLiteral("content")) != QLatin1String("toplists"));

        // Only the data of the toplists fails; the list itself comes from the table path, so the
        // ids are still known.
        m_server.setFault(toplistPath, VraxSim::Fault::httpStatus(500));
        auto failed = load(true);
        QVERIFY(failed);
        QList<int> ids;
        for (const QVariant &entry : failed->toplists) {
            const auto params = entry.value<ChordDiagramWidgetParams>();
            QVERIFY(params.error);
            QVERIFY(!params.errorMessage.isEmpty());
            ids.append(params.toplistId);
        }
        QCOMPARE(ids, m_toplistIds);
    }

    // A gone account gives done, from the event loop, with a default record; abort gives no done.
    void missingAccountAndAbort()
    {
        SensorWidgetHelper missing(9999, m_sensor, true);
        std::unique_ptr<Sensor> record;
        int missingDone = 0;
        connect(
            &missing, &SensorWidgetHelper::done, this, [&](Sensor *sensor, const ChannelList &, const QVariantList &) {
                ++missingDone;
                record.reset(sensor);
            });
        missing.load();
        QTRY_COMPARE(missingDone, 1);
        QCOMPARE(record->objId(), Sensor().objId());
        // init() emptied the record of requests, so this shows that the load for the gone account
        // sent nothing to the server.
        QVERIFY(m_server.requests().isEmpty());

        SensorWidgetHelper aborted(sensorLoaderAccountId, m_sensor, true);
        int abortedDone = 0;
        connect(
            &aborted, &SensorWidgetHelper::done, this, [&](Sensor *sensor, const ChannelList &, const QVariantList &) {
                ++abortedDone;
                delete sensor;
            });
        aborted.load();
        aborted.abort();
        // Runs the event loop for a second, so that a done still on its way after the abort would
        // be counted.
        QTest::qWait(1000);
        QCOMPARE(abortedDone, 0);
    }

private:
    // Loads the shared sensor and waits for done. The helper lives on the stack, so its connection
    // ends on return and the lambda's references to the locals are not used afterwards.
    std::unique_ptr<Handed> load(bool toplists)
    {
        SensorWidgetHelper helper(sensorLoaderAccountId, m_sensor, toplists);
        auto handed = std::make_unique<Handed>();
        int count = 0;
        connect(&helper, &SensorWidgetHelper::done, this,
            [&](Sensor *sensor, const ChannelList &channels, const QVariantList &params) {
                ++count;
                // The receiver owns the record and the channels; Handed takes both over and frees
                // them when the test drops it.
                handed->sensor.reset(sensor);
                handed->channels = channels;
                handed->toplists = params;
            });
        helper.load();
        if (!QTest::qWaitFor([&] { return count > 0; }, TestWaits::bound))
            return nullptr;
        // Waits a little longer for a second done: a count of 2 gives null, and the caller's
        // QVERIFY fails.
        QTest::qWait(100);
        return count == 1 ? std::move(handed) : nullptr;
    }

    SimulatedServer m_server;
    // Negative means not chosen yet; initTestCase() relies on this to take the first toplist's
    // sensor.
    int m_sensor = -1;
    QList<int> m_toplistIds;
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorWidgetHelper)
#include "tst_sensorwidgethelper.moc"
