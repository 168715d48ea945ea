/*
 * Checks the simulator's data set: how many sensors it makes, how its tree is ordered, how states
 * add up, and what pausing, acknowledging, copying, moving and ticking change. Most tests build a
 * DataSet directly from a sensor count and a fixed seed, so a failure can be repeated; the
 * comparison of replies goes through Simulation instead. Nodes are addressed in two ways: tree
 * walks and status() use an index, while pause(), move() and the other actions take the node's id.
 */
#include "support/TestEnvironment.h"
#include "tools/vraxsim/DataSet.h"
#include "tools/vraxsim/HttpMessage.h"
#include "tools/vraxsim/Simulation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

using namespace VraxSim;

namespace {

DataSetOptions sized(int sensors, quint32 seed = 7)
{
    DataSetOptions options;
    options.sensors = sensors;
    options.seed = seed;
    return options;
}

// Gives the index of the first match in tree order, not its id; -1 when no sensor has that status.
int firstSensor(const DataSet &data, int status)
{
    for (int index : data.treeOrder()) {
        if (data.at(index).kind == NodeKind::Sensor && data.status(index) == status)
            return index;
    }
    return -1;
}

// Asks for a table as the user vraxadmin and returns the reply's body. The request goes straight
// to handle() without a parser, so the decoded query has to be filled in here from the raw one.
QByteArray tableReply(Simulation &simulation, const QString &query)
{
    HttpRequest request;
    request.method = "GET";
    request.path = QStringLiteral("/api/table.json");
    request.rawQuery = query.toUtf8() + "&username=vraxadmin&passhash=";
    // The hash is taken from this simulation's own account and goes last, because the raw query so
    // far ends in an open "passhash=".
    const QString passhash = simulation.withState(
        [](DataSet &, Accounts &accounts, ServerSettings &) { return accounts.byName("vraxadmin")->passhash; });
    request.rawQuery += passhash.toUtf8();
    request.query = HttpRequest::decodeItems(request.rawQuery);
    return simulation.handle(request).body;
}

} // namespace

class TestSimDataSet : public QObject
{
    Q_OBJECT
private slots:
    void holdsExactlyTheAskedSensors_data()
    {
        QTest::addColumn<int>("sensors");
        QTest::newRow("one") << 1;
        QTest::newRow("small") << 200;
        QTest::newRow("odd") << 2501;
        QTest::newRow("several probes") << 45000;
    }

    void holdsExactlyTheAskedSensors()
    {
        QFETCH(int, sensors);
        const DataSet data(sized(sensors));
        QCOMPARE(data.totals().total(), sensors);
        int counted = 0;
        // Counts the nodes themselves as a second opinion on totals(), which could be wrong on its
        // own.
        for (int index : data.treeOrder())
            counted += data.at(index).kind == NodeKind::Sensor ? 1 : 0;
        QCOMPARE(counted, sensors);
    }

    void sameSeedGivesTheSameServerAnswers()
    {
        SimulationOptions options;
        options.data = sized(3000, 42);
        Simulation first(options);
        Simulation second(options);
        const QString query = QStringLiteral(
            "content=sensors&columns=objid,name,status,message,lastvalue,probegroupdevice=treejson,priority&count=*");
        const QByteArray a = tableReply(first, query);
        // Two short error replies would be equal as well; the size shows that the table was really
        // delivered.
        QVERIFY(a.size() > 100000);
        QCOMPARE(a, tableReply(second, query));

        // Only the seed differs from the first two simulations, so a different reply can come from
        // nothing else.
        options.data.seed = 43;
        Simulation other(options);
        QVERIFY(tableReply(other, query) != a);
    }

    // A group's or device's message names the most severe state of the sensors below it and their number.
    void containersSumTheirSensorsUpInTheirMessage()
    {
        const DataSet data(sized(300));
        QSet<QString> kinds;
        for (int index : data.treeOrder()) {
            if (data.at(index).kind == NodeKind::Sensor)
                continue;
            const Counts &c = data.counts(index);
            // All three kinds of down count together: 2 down, 1 acknowledged and 1 partial give "4
            // Down", even beside 10 warnings, since the branches below run from the most severe
            // state to the least. Unknown sensors have no branch, so a container with only up and
            // unknown ones expects "OK".
            const int down = c.down + c.downAck + c.partial;
            QString expected = QStringLiteral("OK");
            if (down > 0)
                expected = QStringLiteral("%1 Down").arg(down);
            else if (c.warning > 0)
                expected = QStringLiteral("%1 Warning").arg(c.warning);
            else if (c.unusual > 0)
                expected = QStringLiteral("%1 Unusual").arg(c.unusual);
            else if (c.paused > 0)
                expected = QStringLiteral("%1 Paused").arg(c.paused);
            QCOMPARE(data.message(index), expected);
            // Keeps the last word, so "4 Down" is stored as "Down" and "OK" as itself.
            kinds.insert(expected.section(QLatin1Char(' '), -1));
        }
        // Without both words among the messages, the loop would have passed without trying the
        // plain case and the most severe one.
        QVERIFY2(kinds.contains(QStringLiteral("OK")) && kinds.contains(QStringLiteral("Down")),
            qPrintable(QStringList(kinds.cbegin(), kinds.cend()).join(QLatin1Char(','))));
    }

    // Code that walks treeOrder() once may rely on a parent having been visited before its
    // children. A path holds ids, starting with the root's 0 and ending with the node's own.
    void treeIsOrderedParentsFirstWithPathsFromTheRoot()
    {
        const DataSet data(sized(5000));
        QSet<int> seen;
        for (int index : data.treeOrder()) {
            const Node &node = data.at(index);
            const QVector<int> path = data.pathIds(index);
            QCOMPARE(path.first(), 0);
            QCOMPARE(path.last(), node.id);
            // A negative parent marks a node that has none, so there is nothing to look up.
            if (node.parent >= 0)
                QVERIFY2(seen.contains(node.parent), qPrintable(node.name));
            if (node.kind == NodeKind::Sensor)
                QCOMPARE(data.at(node.parent).kind, NodeKind::Device);
            seen.insert(index);
        }
    }

    void statusMixIsRealistic()
    {
        const DataSet data(sized(20000));
        const Counts c = data.totals();
        QVERIFY(c.up > c.total() / 2);
        // Each state has to occur at least once, which takes a large set; 20000 sensors leave room
        // for the rare ones.
        for (int count : { c.down, c.downAck, c.partial, c.warning, c.unusual, c.paused, c.unknown })
            QVERIFY(count > 0);
    }

    // The device and its sensors get different paused states, and a sensor returns to the state it
    // had before the pause.
    void pausingADevicePausesItsSensorsUntilResumed()
    {
        DataSet data(sized(500));
        const int sensor = firstSensor(data, Status::Up);
        const int device = data.at(sensor).parent;
        QVERIFY(data.pause(data.at(device).id, QStringLiteral("window"), 0, QStringLiteral("tester")));
        QCOMPARE(data.status(sensor), int(Status::PausedByParent));
        QCOMPARE(data.status(device), int(Status::PausedByUser));
        QVERIFY(data.resume(data.at(device).id, QStringLiteral("tester")));
        QCOMPARE(data.status(sensor), int(Status::Up));
        // The front of the log holds the latest action, here the resume and not the pause before
        // it.
        QCOMPARE(data.logs().first().message, QStringLiteral("Resumed"));
    }

    void acknowledgingTakesOnlyAlarms()
    {
        DataSet data(sized(500));
        const int down = firstSensor(data, Status::Down);
        const int up = firstSensor(data, Status::Up);
        const int before = data.totals().downAck;
        QVERIFY(data.acknowledge(data.at(down).id, QStringLiteral("on it"), QStringLiteral("tester")));
        QCOMPARE(data.status(down), int(Status::DownAcknowledged));
        // The count is compared with the one before, since the generated data may already hold
        // acknowledged sensors.
        QCOMPARE(data.totals().downAck, before + 1);
        QVERIFY(!data.acknowledge(data.at(up).id, QStringLiteral("no"), QStringLiteral("tester")));
        QCOMPARE(data.status(up), int(Status::Up));
    }

    void structuralActionsKeepTheTreeConsistent()
    {
        DataSet data(sized(800));
        const int sensor = firstSensor(data, Status::Up);
        const int device = data.at(sensor).parent;
        const int deviceId = data.at(device).id;
        const int group = data.at(device).parent;
        const int sensorsOfDevice = data.counts(device).total();
        const int total = data.totals().total();

        // The copy takes the device's sensors along, so the total grows by exactly their number;
        // the result is the id of the new device.
        const int copyId = data.duplicate(deviceId, data.at(group).id, QStringLiteral("copy"), QStringLiteral("h"));
        QVERIFY(copyId > 0);
        QCOMPARE(data.node(copyId)->name, QStringLiteral("copy"));
        QCOMPARE(data.totals().total(), total + sensorsOfDevice);

        QVERIFY(!data.move(deviceId, data.at(sensor).id)); // a sensor cannot hold a device
        QVERIFY(!data.move(data.at(group).id, deviceId)); // nor can a device hold a group
        const int probe = data.ancestorOfKind(device, NodeKind::Probe);
        QVERIFY(data.move(deviceId, data.at(probe).id));
        // Parents are stored as indexes, so this compares with the probe's index although move()
        // was given its id.
        QCOMPARE(data.at(device).parent, probe);

        QVERIFY(data.remove(copyId));
        QVERIFY(!data.node(copyId));
        // Back at the starting number: removing the copy took its sensors with it, and the move
        // neither lost nor added any.
        QCOMPARE(data.totals().total(), total);
        QVERIFY(!data.remove(0)); // the root stays
    }

    void clockMovesSensorStates()
    {
        DataSet data(sized(2000));
        const double before = data.now();
        QVector<int> statuses;
        for (int index : data.treeOrder())
            statuses.append(data.status(index));
        data.tick(60);
        // The clock counts in days while tick() takes seconds: 60 seconds add 60 / 86400, about
        // 0.00069.
        QCOMPARE(data.now(), before + 60 / 86400.0);
        int changed = 0;
        // Old and new states are paired by their position in treeOrder(), which works because a
        // tick adds and removes no nodes.
        for (int i = 0; i < statuses.size(); ++i)
            changed += data.status(data.treeOrder().at(i)) != statuses.at(i) ? 1 : 0;
        QVERIFY(changed > 0);
    }

    void namedSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<bool>("ok");
        QTest::newRow("small") << "small" << 200 << true;
        QTest::newRow("medium") << "medium" << 2500 << true;
        QTest::newRow("large") << "large" << 100000 << true;
        QTest::newRow("number") << "1234" << 1234 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("word") << "huge" << 0 << false;
    }

    void namedSizes()
    {
        QFETCH(QString, size);
        QFETCH(int, sensors);
        QFETCH(bool, ok);
        // Starts as the opposite of the expected flag, so the last check fails if sensorsForSize()
        // never writes it.
        bool parsed = !ok;
        QCOMPARE(DataSetOptions::sensorsForSize(size, &parsed), sensors);
        QCOMPARE(parsed, ok);
    }
};

VRAX_TEST_MAIN(TestSimDataSet)
#include "tst_simdataset.moc"
