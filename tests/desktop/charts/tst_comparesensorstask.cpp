/*
 * Runs the compare list's loader against two simulated servers, registered as accounts 41 and 42,
 * and checks both the requests that reach them and the rows that land in a model. Servers and
 * accounts are made once and shared by the tests, so init() wipes faults and recorded requests in
 * between. A test builds a task, attaches its signal spies and only then calls start(), because a
 * task with no account to ask ends inside that call.
 */
#include "desktop/charts/GetCompareSensorsTask.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/Sensor.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QStandardItemModel>
#include <QtTest>

using VraxSim::Fault;

namespace {

const QString tablePath = QStringLiteral("/api/table.json");

// Walks the nodes in index order and takes the first living sensors. It returns fewer than count
// when the data set runs out, so a caller that reads fixed positions, such as ids.at(2), relies on
// enough sensors being there.
QList<int> sensorIds(SimulatedServer &server, int count)
{
    return server.simulation().withState([count](VraxSim::DataSet &data, auto &, auto &) {
        QList<int> ids;
        for (int index = 0; index < data.nodes().size() && ids.size() < count; ++index) {
            if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor)
                ids.append(data.at(index).id);
        }
        return ids;
    });
}

} // namespace

// The loader of the compare list: one request per account, the rows it makes, and one end however the accounts
// answer.
class TestCompareSensorsTask : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void filterText_data();
    void filterText();
    void emptySetEndsAtOnce();
    void rowsOfEveryAnsweringAccount();
    void missingAccountCountsAsAnswered();

private:
    SimulatedServer m_first;
    SimulatedServer m_second;
    Account *m_lab = nullptr;
    Account *m_other = nullptr;
};

void TestCompareSensorsTask::initTestCase()
{
    QVERIFY(m_first.start());
    QVERIFY(m_second.start());
    // 41 and 42 are the ids that the tests pass to the task and expect back in SqlIdRole and
    // networkError.
    m_lab = RequestFixture::registeredAccount(m_first, 41);
    // The name becomes the first part of each row's path, ahead of probe, group and device.
    m_lab->setName(QStringLiteral("Lab"));
    m_other = RequestFixture::registeredAccount(m_second, 42);
}

void TestCompareSensorsTask::init()
{
    // Without this, the 500 set for the second server would last into later tests, and the request
    // counts would add up.
    for (SimulatedServer *server : { &m_first, &m_second }) {
        server->clearFaults();
        server->clearRequests();
    }
}

void TestCompareSensorsTask::filterText_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("text");
    QTest::newRow("two") << QList<int> { 12, 345 } << QStringLiteral("&filter_objid=[12,345]");
    QTest::newRow("one") << QList<int> { 7 } << QStringLiteral("&filter_objid=[7]");
    // No ids still give a pair of brackets, not an empty text.
    QTest::newRow("none") << QList<int>() << QStringLiteral("&filter_objid=[]");
}

void TestCompareSensorsTask::filterText()
{
    QFETCH(QList<int>, ids);
    QFETCH(QString, text);
    QCOMPARE(GetCompareSensorsTask::objectIdFilter(ids), text);
}

void TestCompareSensorsTask::emptySetEndsAtOnce()
{
    QStandardItemModel model;
    // A row from an earlier load. The model must be empty again once the task is constructed,
    // before start().
    model.appendRow(new QStandardItem(QStringLiteral("stale")));
    auto *task = new GetCompareSensorsTask(&model, {});
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy updated(task, &GetCompareSensorsTask::modelUpdate);
    QSignalSpy finished(task, &GetCompareSensorsTask::finished);
    task->start();
    // No event loop runs between start() and these checks, so both signals must be emitted within
    // the call.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(finished.size(), 1);
    QVERIFY(m_first.requests(tablePath).isEmpty());
    delete task;
}

void TestCompareSensorsTask::rowsOfEveryAnsweringAccount()
{
    const QList<int> ids = sensorIds(m_first, 3);
    // One account fails while the other answers, so a single run covers both outcomes.
    m_second.setFault(tablePath, Fault::httpStatus(500));
    QStandardItemModel model;
    auto *task = new GetCompareSensorsTask(&model, { { 41, ids }, { 42, { 5, 6 } } });
    QSignalSpy failed(task, &GetCompareSensorsTask::networkError);
    QSignalSpy finished(task, &GetCompareSensorsTask::finished);
    task->start();
    // Lets the event loop run until the answers are in. The end must come although one account
    // failed, and the error must have been reported by then.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toInt(), 42);
    const QList<VraxSim::HttpRequest> sent = m_first.requests(tablePath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("filter_objid")),
        QStringLiteral("[%1,%2,%3]").arg(ids.at(0)).arg(ids.at(1)).arg(ids.at(2)));
    QCOMPARE(sent.first().item(QStringLiteral("sortby")), QStringLiteral("downtime"));
    QCOMPARE(m_second.requests(tablePath).size(), 1);
    // The failed account adds no row; all three belong to account 41.
    QCOMPARE(model.rowCount(), 3);
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const Sensor sensor = index.data(ObjectRoles::ObjectRole).value<Sensor>();
        rows.append(index.data(ObjectRoles::ObjIdRole).toInt());
        QCOMPARE(index.data(ObjectRoles::ObjectTypeRole).toInt(), 7);
        QCOMPARE(index.data(ObjectRoles::SqlIdRole).toInt(), 41);
        QCOMPARE(sensor.accountSqlId(), 41);
        QCOMPARE(sensor.objId(), rows.last());
        QCOMPARE(index.data(Qt::DisplayRole).toString(), sensor.name());
        QCOMPARE(index.data(ObjectRoles::PathRole).toString(),
            QStringList({ QStringLiteral("Lab"), sensor.probeName(), sensor.groupName(), sensor.deviceName() })
                .join(QStringLiteral(" > ")));
    }
    // The rows need not stand in the order of the ids asked for, so both lists are sorted and only
    // their content counts.
    std::sort(rows.begin(), rows.end());
    QList<int> expected = ids;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(rows, expected);
    // Keeps the event loop going a little longer, so that a second finished signal would be
    // noticed.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    delete task;
}

void TestCompareSensorsTask::missingAccountCountsAsAnswered()
{
    QStandardItemModel model;
    // No account 99 is registered. If the task kept waiting for it, finished would not arrive and
    // the line below would time out.
    auto *task = new GetCompareSensorsTask(&model, { { 41, sensorIds(m_first, 1) }, { 99, { 1, 2 } } });
    QSignalSpy finished(task, &GetCompareSensorsTask::finished);
    task->start();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(model.rowCount(), 1);
    // With both accounts missing there is nothing to wait for, so the end comes inside start().
    // The second task uses the same model, whose one row must be gone afterwards.
    auto *onlyMissing = new GetCompareSensorsTask(&model, { { 98, { 1 } }, { 99, { 2 } } });
    QSignalSpy alsoFinished(onlyMissing, &GetCompareSensorsTask::finished);
    onlyMissing->start();
    QCOMPARE(alsoFinished.size(), 1);
    QCOMPARE(model.rowCount(), 0);
    delete onlyMissing;
    delete task;
}

VRAX_TEST_MAIN(TestCompareSensorsTask)
#include "tst_comparesensorstask.moc"
