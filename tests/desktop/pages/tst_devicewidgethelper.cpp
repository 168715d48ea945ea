/*
 * Drives the device page's loader through a simulated server and checks which requests it sends
 * and what it hands over. The account is registered once, and the tests start only when the device
 * is in the stored tree, because its storage id is valid only from then on. A test sets its faults
 * first and then calls load(), which runs the event loop until done has come and returns the
 * result as a Handed. The server's request log and m_graphCount show what happened on the way. The
 * hidden channel test calls the static marking method directly and sends nothing.
 */
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/DeviceWidgetHelper.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

namespace {

// The account is registered under this id and its device storage is looked up by the same id, so
// both uses have to agree.
constexpr int deviceLoaderAccountId = 81;
const QString statusPath = QStringLiteral("/api/objectstatus.json");
const QString chartPath = QStringLiteral("/chart.png");
const QString propertyPath = QStringLiteral("/api/getobjectproperty.htm");
const QString tablePath = QStringLiteral("/api/table.json");

// What one load handed over; owns the record and the channels.
struct Handed
{
    // The unique_ptr rules out copying and the declared destructor suppresses the implicit move,
    // so a Handed is passed around by pointer and its channels are deleted once.
    std::unique_ptr<PGDObject> device;
    ChannelList channels;
    QString comment;
    ~Handed() { qDeleteAll(channels); }
};

// The caller owns the channels created here and has to delete them.
ChannelList channelsWithIds(const QList<int> &ids)
{
    ChannelList list;
    for (int id : ids)
        list.append(Channel::fromJson(QJsonObject { { QStringLiteral("id"), id } }));
    return list;
}

} // namespace

// The device page's loader against the simulated server and the account's real device sync: what it asks in which
// order, that it reports once whatever the reply order, and what failures and abort leave.
class tst_DeviceWidgetHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(
            m_server, deviceLoaderAccountId, QString(), QStringLiteral("{device-loader-test}"));
        // Has to be set before storageId() is called, which builds its key from this node's id.
        m_device = m_server.firstNode(VraxSim::NodeKind::Device);
        // The device storage starts the account's device sync, which stores the tree.
        AbstractObjectHierarchyStorage *tree
            = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), deviceLoaderAccountId);
        // The sync runs through the event loop. A valid storage id alone is not enough: the tree
        // must also know the device before a loader can be given that id.
        QTRY_VERIFY_WITH_TIMEOUT(storageId().isValid() && tree->hierarchyId(storageId()).isValid(), TestWaits::bound);
    }

    void init()
    {
        // Qt Test runs this before each data row too, so request counts start at zero and a fault
        // from one row does not reach the next.
        m_server.clearFaults();
        m_server.clearRequests();
    }

    // Status first; after its reply the three graphs, the comment and the sensors with hidden ones, then the
    // channel table without them.
    void requestsInOrder()
    {
        // The body is escaped so that exactly one level of decoding shows: &lt;b&gt; becomes <b>,
        // while &amp;amp; becomes &amp; and must not be decoded again to a bare ampersand.
        m_server.setFault(propertyPath,
            VraxSim::Fault::cannedBody(
                "<?xml version=\"1.0\"?><vrax><result>&lt;b&gt;x&lt;/b&gt;&amp;amp;</result></vrax>"));
        auto handed = load();
        QVERIFY(handed);
        QCOMPARE(handed->comment, QStringLiteral("<b>x</b>&amp;"));
        QCOMPARE(handed->device->objId(), m_device.id);
        QVERIFY(!handed->channels.isEmpty());

        const QList<VraxSim::HttpRequest> sent = loaderRequests();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first().path, statusPath);
        QCOMPARE(sent.first().item(QStringLiteral("id")).toInt(), m_device.id);
        QStringList graphIds;
        QStringList paths;
        for (const VraxSim::HttpRequest &request : sent) {
            // Sensors and channels are read from the same path, so table requests are listed by
            // their content item to tell them apart.
            paths.append(request.path == tablePath ? request.item(QStringLiteral("content")) : request.path);
            if (request.path != chartPath)
                continue;
            graphIds.append(request.item(QStringLiteral("graphid")));
            const QSize expected = expectedGraphSize();
            QCOMPARE(request.item(QStringLiteral("width")).toInt(), expected.width());
            QCOMPARE(request.item(QStringLiteral("height")).toInt(), expected.height());
            QCOMPARE(request.item(QStringLiteral("id")).toInt(), m_device.id);
        }
        // The graphs may be asked for in any order, so the ids are sorted before the comparison.
        graphIds.sort();
        QCOMPARE(graphIds, QStringList({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }));
        QCOMPARE(paths.count(propertyPath), 1);
        QCOMPARE(paths.count(QStringLiteral("sensors")), 1);
        QCOMPARE(paths.count(QStringLiteral("channels")), 1);
        // indexOf gives -1 for a missing entry, which would pass as smaller. The counts checked
        // above rule that out.
        QVERIFY(paths.indexOf(QStringLiteral("sensors")) < paths.indexOf(QStringLiteral("channels")));
        // The count of one above means that the search finds an entry, so its iterator can be
        // dereferenced below.
        const auto comment
            = std::find_if(sent.begin(), sent.end(), [](const auto &r) { return r.path == propertyPath; });
        QCOMPARE(comment->item(QStringLiteral("name")), QStringLiteral("comments"));
    }

    void anyReplyOrder_data()
    {
        QTest::addColumn<QStringList>("slowPaths");
        QTest::addColumn<int>("delayMs");

        // A row delays the named paths so that their answers come after the others. The table row
        // slows the sensors and the channel table, which follow one another.
        QTest::newRow("graphs last") << QStringList { chartPath } << 500;
        QTest::newRow("comment last") << QStringList { propertyPath } << 500;
        QTest::newRow("channels last") << QStringList { tablePath } << 500;
        QTest::newRow("graphs and comment last") << QStringList { chartPath, propertyPath } << 300;
        QTest::newRow("status slow") << QStringList { statusPath } << 400;
    }

    // One done, after the last answer, however the answers interleave.
    void anyReplyOrder()
    {
        QFETCH(QStringList, slowPaths);
        QFETCH(int, delayMs);

        // The delays have to be in place before load() sends its first request.
        for (const QString &path : slowPaths)
            m_server.setFault(path, VraxSim::Fault::delay(delayMs));
        auto handed = load();
        QVERIFY(handed);
        QVERIFY(!handed->channels.isEmpty());
        QCOMPARE(m_graphCount, 3);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<VraxSim::Fault>("fault");
        // followUps says whether anything is asked after the status, channels whether the channel
        // list is filled, and graphs how many images arrive with data.
        QTest::addColumn<bool>("followUps");
        QTest::addColumn<bool>("channels");
        QTest::addColumn<int>("graphs");

        QTest::newRow("status 500") << statusPath << VraxSim::Fault::httpStatus(500) << false << false << 0;
        QTest::newRow("status empty") << statusPath << VraxSim::Fault::of(VraxSim::Fault::EmptyJson) << false << false
                                      << 0;
        QTest::newRow("status malformed")
            << statusPath << VraxSim::Fault::of(VraxSim::Fault::MalformedJson) << false << false << 0;
        // Here three graph requests are still sent but none delivers data, so the request count is
        // 3 while m_graphCount stays 0.
        QTest::newRow("graphs 500") << chartPath << VraxSim::Fault::httpStatus(500) << true << true << 0;
        QTest::newRow("comment 500") << propertyPath << VraxSim::Fault::httpStatus(500) << true << true << 3;
    }

    // A failed step ends that step only; a failed status ends the load with the stored record.
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(VraxSim::Fault, fault);
        QFETCH(bool, followUps);
        QFETCH(bool, channels);
        QFETCH(int, graphs);

        m_server.setFault(path, fault);
        auto handed = load();
        QVERIFY(handed);
        QCOMPARE(handed->device->objId(), m_device.id);
        QVERIFY(handed->comment.isEmpty());
        QCOMPARE(!handed->channels.isEmpty(), channels);
        QCOMPARE(m_graphCount, graphs);
        QCOMPARE(m_server.requests(propertyPath).isEmpty(), !followUps);
        QCOMPARE(m_server.requests(chartPath).size(), followUps ? 3 : 0);
    }

    // An aborted load never reports, also when its answers still arrive.
    void abortGivesNoDone()
    {
        // The table and comment answers are held back so that the load is still unfinished when
        // abort() is called.
        m_server.setFault(tablePath, VraxSim::Fault::delay(600));
        m_server.setFault(propertyPath, VraxSim::Fault::delay(600));
        DeviceWidgetHelper helper(m_account, storageId());
        QSignalSpy done(&helper, &DeviceWidgetHelper::done);
        helper.load();
        // The comment is asked for only after the status reply, so a logged request shows that the
        // load is in its second stage.
        QTRY_VERIFY(!m_server.requests(propertyPath).isEmpty());
        helper.abort();
        // Sensors and then the channel table would take about 600 + 600 = 1200 ms, so 1500 ms is
        // long enough for an unaborted load to have reported.
        QTest::qWait(1500);
        QCOMPARE(done.size(), 0);
    }

    void hiddenChannels_data()
    {
        QTest::addColumn<QList<int>>("all");
        QTest::addColumn<QList<int>>("visible");
        QTest::addColumn<QList<bool>>("hidden");

        QTest::newRow("same ids") << QList<int> { 3, 1, 2 } << QList<int> { 1, 2, 3 }
                                  << QList<bool> { false, false, false };
        QTest::newRow("none visible") << QList<int> { 3, 1 } << QList<int> {} << QList<bool> { true, true };
        // Channel 2 has no partner among 9 and 5 and is hidden. The visible list's different order
        // must not affect the full list.
        QTest::newRow("one hidden, order kept")
            << QList<int> { 5, 2, 9 } << QList<int> { 9, 5 } << QList<bool> { false, true, false };
        // One visible 4 accounts for only one of the two, so exactly one of them stays hidden.
        QTest::newRow("repeated id, one partner")
            << QList<int> { 4, 4 } << QList<int> { 4 } << QList<bool> { false, true };
        // The visible 7 has no counterpart in the full list and must neither be added nor disturb
        // the mark of 1.
        QTest::newRow("visible only extras") << QList<int> { 1 } << QList<int> { 1, 7 } << QList<bool> { false };
    }

    void hiddenChannels()
    {
        QFETCH(QList<int>, all);
        QFETCH(QList<int>, visible);
        QFETCH(QList<bool>, hidden);

        const ChannelList first = channelsWithIds(all);
        const ChannelList second = channelsWithIds(visible);
        DeviceWidgetHelper::markHiddenChannels(first, second);
        QList<bool> marks;
        QList<int> order;
        for (const Channel *channel : first) {
            marks.append(channel->isHidden());
            order.append(channel->id());
        }
        // Marking changes the channels in place, so the list must keep its length and order.
        QCOMPARE(order, all);
        QCOMPARE(marks.count(true), hidden.count(true));
        // With repeated ids either occurrence may be the hidden one; otherwise the marks are exact.
        if (QSet<int>(all.begin(), all.end()).size() == all.size())
            QCOMPARE(marks, hidden);
        qDeleteAll(first);
        qDeleteAll(second);
    }

private:
    StorageId storageId() const
    {
        // Looked up anew on each call, because the id stays invalid until the sync has stored the
        // device. initTestCase() polls it for that reason.
        return RAMObjectDataStorage::instance()->storageId(m_device.id, Vrax::DeviceType, accountIdentifier(m_account));
    }

    // The graph size this run expects: the suite runs the test once more at a scale of 1.5.
    static QSize expectedGraphSize()
    {
        // 342 x 140 times 1.5 gives 513 x 210. A value other than that exact text, or none, means
        // the unscaled size.
        return qEnvironmentVariable("VRAX_EXPECTED_GRAPH_SIZE") == QLatin1String("513x210") ? QSize(513, 210)
                                                                                            : QSize(342, 140);
    }

    // The requests of the loader: the device sync's own reads of the tree are left out.
    QList<VraxSim::HttpRequest> loaderRequests() const
    {
        QList<VraxSim::HttpRequest> mine;
        for (const VraxSim::HttpRequest &request : m_server.requests()) {
            const QString content = request.item(QStringLiteral("content"));
            // The sync reads the same table path, so a table request counts as the loader's only
            // with this device's id and either the treejson column or the showhide item.
            const bool sensorsAsChannels = content == QLatin1String("sensors")
                && request.item(QStringLiteral("columns")).contains(QLatin1String("info=treejson"));
            const bool channelTable
                = content == QLatin1String("channels") && request.hasItem(QStringLiteral("showhide"));
            const bool channelRead = request.path == tablePath
                && request.item(QStringLiteral("id")).toInt() == m_device.id && (sensorsAsChannels || channelTable);
            if (request.path == statusPath || request.path == chartPath || request.path == propertyPath || channelRead)
                mine.append(request);
        }
        return mine;
    }

    // Loads the device once, waits for done and a while longer for a second one; null unless done came once.
    std::unique_ptr<Handed> load()
    {
        // Reset here so that the count a test reads afterwards belongs to this load alone.
        m_graphCount = 0;
        auto handed = std::make_unique<Handed>();
        int doneCount = 0;
        // Receives the signals and owns the helper. It is declared after the locals the lambdas
        // refer to, so it is destroyed before them, which ends the connections and drops
        // deliveries still queued.
        QObject page;
        auto *helper = new DeviceWidgetHelper(m_account, storageId(), &page);
        connect(
            helper, &DeviceWidgetHelper::graphDownloaded, &page,
            [this](int, const QByteArray &data) {
                // A graph reported without data is not counted, so m_graphCount means images that
                // really came.
                if (!data.isEmpty())
                    ++m_graphCount;
            },
            Qt::QueuedConnection);
        connect(
            helper, &DeviceWidgetHelper::done, &page,
            [&](const PGDObject &device, const ChannelList &channels, const QString &comment) {
                ++doneCount;
                // The record is a reference that ends with the call, so it is copied. The channels
                // are taken over as pointers and deleted by Handed.
                handed->device = std::make_unique<PGDObject>(device);
                handed->channels = channels;
                handed->comment = comment;
            },
            Qt::QueuedConnection);
        helper->load();
        // The result is dropped because doneCount tells the same: after a timeout it is still 0
        // and the caller gets null.
        static_cast<void>(QTest::qWaitFor([&doneCount] { return doneCount != 0; }, TestWaits::bound));
        // The loop runs on so that a wrong second done is delivered too. It would raise doneCount
        // to 2 and turn the result into null.
        QTest::qWait(300);
        if (doneCount != 1)
            return nullptr;
        return handed;
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
    VraxSim::Node m_device;
    // Written by load() and read by the tests after it returns.
    int m_graphCount = 0;
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
VRAX_APPLICATION_TEST_MAIN(tst_DeviceWidgetHelper)
#include "tst_devicewidgethelper.moc"
