#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/CombinedWidgetDataSource.h"
#include "desktop/dashboard/ListWidgetSourceListModel.h"
#include "desktop/dashboard/SetSensorCounts.h"
#include "desktop/dashboard/WidgetAccountDataSource.h"
#include "desktop/dashboard/WidgetCounting.h"
#include "desktop/dashboard/WidgetSetDataSource.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/storage/VraxError.h"
#include "support/QueuedSignalSpy.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Three servers: A and B reachable, C refusing connections.
constexpr int A = 1;
constexpr int B = 2;
constexpr int C = 3;

AccountKey keyOf(int sqlId)
{
    return AccountKey(QStringLiteral("guid-%1").arg(sqlId), QStringLiteral("admin"));
}

Account *account(int sqlId)
{
    return CentralInformationManager::instance()->account(sqlId);
}

// A status reply of the server with these counters (the others 0).
void reportStatus(int sqlId, int up, int down)
{
    QJsonObject reply { { "VraxHost", keyOf(sqlId).serverGuid() } };
    for (const char *key :
        { "Alarms", "PartialAlarms", "AckAlarms", "UnusualSens", "UpSens", "WarnSens", "PausedSens", "UnknownSens" })
        reply.insert(QLatin1String(key), QStringLiteral("0"));
    reply.insert(QStringLiteral("UpSens"), QString::number(up));
    reply.insert(QStringLiteral("Alarms"), QString::number(down));
    account(sqlId)->applyStatus(Status(QJsonDocument(reply).toJson()), true);
}

// A sensor of the server in the cache with that raw status.
Sensor sensor(int sqlId, int objId, int rawStatus)
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setAccountSqlId(sqlId);
    sensor.setStatusRaw(rawStatus);
    RAMObjectDataStorage::instance()->updateItem(sensor, keyOf(sqlId));
    return sensor;
}

int saveSet(const QString &title, const QList<Sensor> &sensors)
{
    PolyvaneSet set;
    set.setTitle(title);
    set.addSensors(sensors);
    return PolyvaneSetsDatabase().saveSet(set);
}

// A list tile's source whose entries the test changes the way the dashboard's sources do: first the list, then the
// announcement.
class NamedSource : public WidgetDataSource
{
public:
    explicit NamedSource(const QStringList &names)
        : m_names(names)
    { }

    QStringList sourceNames() const override { return m_names; }
    QList<int> sourceStates() const override { return QList<int>(m_names.size(), 0); }
    StatusStore statusCounts(int) const override { return {}; }
    QVariantList sourceIds() const override { return {}; }
    int count() const override { return int(m_names.size()); }
    bool hasPartialDownSupport() const override { return false; }

    void remove(int index)
    {
        m_names.removeAt(index);
        emit sourceIdsChanged();
    }

private:
    QStringList m_names;
};

QStringList rowNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(ListWidgetSourceListModel::ServerNameRole).toString());
    return names;
}

QList<int> counters(const StatusStore &store)
{
    return { store.up, store.down, store.downAcknowledged, store.downPartial, store.warning, store.unusual,
        store.paused, store.unknown };
}

// The set syncs of these accounts run on threads of their own, and the end of each one recounts its sets: a burst the
// test makes is counted alone only once they all rest and their ends have been heard.
void waitForSetSyncsToRest(const QList<int> &sqlIds)
{
    for (int sqlId : sqlIds) {
        const PolyvaneSetSync *sync = SyncRegistry::polyvaneSetSync(sqlId);
        QTRY_VERIFY(sync->syncState() == PolyvaneSetSync::SyncState::Finished);
    }
    QTest::qWait(300);
}

} // namespace

class TestWidgetDataSources : public QObject
{
    Q_OBJECT

    int m_mixed = -1;
    int m_ofB = -1;
    int m_ofC = -1;
    int m_empty = -1;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<StorageIdList>();
        for (int sqlId : { A, B, C }) {
            auto *added = new Account;
            added->setSqlId(sqlId);
            added->setServerGuid(keyOf(sqlId).serverGuid());
            added->setUsername(keyOf(sqlId).username());
            CentralInformationManager::instance()->addOrUpdateAccount(added);
            added->setValidity(true, VraxError::None);
        }
        account(C)->setValidity(true, VraxError::CouldNotConnect);
        reportStatus(A, 40, 2);
        reportStatus(B, 70, 7);
        reportStatus(C, 90, 9);

        QFile::remove(PolyvaneSetsDatabase::path());
        // Raw states 3, 3, 5, 7, 12, 14, 1 and 0 of B, one sensor of A, one of the unreachable C.
        m_mixed = saveSet(QStringLiteral("mixed"),
            { sensor(B, 101, 3), sensor(B, 102, 3), sensor(B, 103, 5), sensor(B, 104, 7), sensor(B, 105, 12),
                sensor(B, 106, 14), sensor(B, 107, 1), sensor(B, 108, 0), sensor(A, 201, 5), sensor(C, 301, 3) });
        // Shares two sensors with the first set.
        // Stored as the sets page stores a typed "of <B>".
        m_ofB = saveSet(QStringLiteral("of &lt;B&gt;"), { sensor(B, 101, 3), sensor(B, 103, 5), sensor(B, 109, 4) });
        m_ofC = saveSet(QStringLiteral("of C"), { sensor(C, 302, 3) });
        m_empty = saveSet(QStringLiteral("empty"), {});
        PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
        QueuedSignalSpy initialized(storage, &PolyvaneSetStorage::initialized);
        QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::QueuedConnection);
        QTRY_VERIFY(!initialized.isEmpty());
    }

    void cleanupTestCase()
    {
        // The set sources started the accounts' set syncs on threads of their own.
        SyncRegistry::shutdown();
        PolyvaneSetStorage::releaseInstance();
    }

    void setSourceCountsItsSensorsInTheClient()
    {
        WidgetSetDataSource source({ m_mixed, m_ofB, 999 }, nullptr);
        // The set the storage does not hold is gone, the others are counted.
        QCOMPARE(source.count(), 2);
        QCOMPARE(source.sourceNames(), QStringList({ "mixed", "of <B>" }));
        // up, down, acknowledged, partial, warning, unusual, paused, unknown: the 0 is not counted, nor C's sensor.
        QCOMPARE(counters(source.statusCounts(0)), QList<int>({ 2, 2, 0, 1, 0, 0, 2, 1 }));
        // A sensor in two sets of one list counts in both rows.
        QCOMPARE(counters(source.statusCounts(1)), QList<int>({ 1, 1, 0, 0, 1, 0, 0, 0 }));
        QCOMPARE(counters(source.statusCounts(2)), QList<int>(8, 0));
    }

    void setStates_data()
    {
        QTest::addColumn<QList<int>>("errors");
        QTest::addColumn<int>("state");
        QTest::newRow("all reachable") << QList<int> { 0, 0, 0 } << 0;
        QTest::newRow("all in error") << QList<int> { 3, 2, 4 } << int(VraxError::AllServerDisconnected);
        QTest::newRow("one reachable: the last error") << QList<int> { 3, 0, 4 } << 4;
    }

    void setStates()
    {
        QFETCH(QList<int>, errors);
        QFETCH(int, state);
        const QList<int> ids { A, B, C };
        PolyvaneSet set;
        for (int i = 0; i < ids.size(); ++i) {
            set.addSensor(sensor(ids.at(i), 400 + i, 3));
            account(ids.at(i))->setValidity(true, VraxError::ErrorCode(errors.at(i)));
        }
        const int result = WidgetCounting::setState(&set);
        for (int sqlId : ids)
            account(sqlId)->setValidity(true, sqlId == C ? VraxError::CouldNotConnect : VraxError::None);
        QCOMPARE(result, state);
        QCOMPARE(WidgetCounting::setState(std::make_unique<PolyvaneSet>().get()), 0);
    }

    void accountSourceShowsTheServersOwnCounters()
    {
        WidgetAccountDataSource source({ B, C, 77 }, nullptr);
        QCOMPARE(source.count(), 2);
        QCOMPARE(source.sourceStates(), QList<int>({ 0, int(VraxError::CouldNotConnect) }));
        QCOMPARE(counters(source.statusCounts(0)), QList<int>({ 70, 7, 0, 0, 0, 0, 0, 0 }));
        // A server that cannot be reached adds nothing.
        QCOMPARE(counters(source.statusCounts(1)), QList<int>(8, 0));
    }

    void combinedSourceCountsEverySensorOnce()
    {
        // A is chosen as a server: its sensor in the set is in its own counters already. C cannot be reached.
        CombinedWidgetDataSource source({ m_mixed, m_ofB, m_ofC }, { A, C }, nullptr);
        QCOMPARE(source.sourceNames(),
            QStringList({ "mixed", "of <B>", "of C", account(A)->displayName(), account(C)->displayName() }));
        // The first set holds a sensor of C, the third only sensors of C.
        const int couldNotConnect = VraxError::CouldNotConnect;
        QCOMPARE(source.sourceStates(),
            QList<int>({ couldNotConnect, 0, int(VraxError::AllServerDisconnected), 0, couldNotConnect }));
        // A's 40 up and 2 down, plus B's sensors of both sets, each once: 101 to 109 without 108.
        QCOMPARE(counters(source.statusTotals()), QList<int>({ 42, 3, 0, 1, 1, 0, 2, 1 }));
    }

    void combinedTotalsFollowStatusReplies()
    {
        CombinedWidgetDataSource source({}, { A, B }, nullptr);
        QSignalSpy totals(&source, &CombinedWidgetDataSource::statusTotalsChanged);
        QSignalSpy states(&source, &CombinedWidgetDataSource::sourceStatesChanged);
        QCOMPARE(counters(source.statusTotals()).first(), 110);
        reportStatus(B, 70, 7);
        QTRY_COMPARE(states.size(), 1);
        QCOMPARE(totals.size(), 0);
        reportStatus(B, 75, 7);
        QTRY_COMPARE(totals.size(), 1);
        QCOMPARE(counters(source.statusTotals()).first(), 115);
        reportStatus(B, 70, 7);
        QTRY_COMPARE(totals.size(), 2);
    }

    // A sync's refresh updates sensors one by one; the sources count each burst once, with its last states.
    void sensorUpdatesAreCountedOnceABurst()
    {
        WidgetSetDataSource sets({ m_ofB }, nullptr);
        CombinedWidgetDataSource combined({ m_ofB }, {}, nullptr);
        const QList<int> before { 1, 1, 0, 0, 1, 0, 0, 0 };
        QCOMPARE(counters(sets.statusCounts(0)), before);
        QCOMPARE(counters(combined.statusTotals()), before);
        // The sets' syncs start with the sources (their servers cannot be reached): their end recounts too.
        waitForSetSyncsToRest({ B });
        QSignalSpy setCounts(&sets, &WidgetSetDataSource::statusCountsChanged);
        QSignalSpy totals(&combined, &CombinedWidgetDataSource::statusTotalsChanged);
        sensor(B, 101, 5);
        sensor(B, 103, 3);
        sensor(B, 109, 5);
        // Not part of the set: no recount of its own.
        sensor(B, 108, 5);
        const QList<int> after { 1, 2, 0, 0, 0, 0, 0, 0 };
        QTRY_COMPARE(counters(sets.statusCounts(0)), after);
        QTRY_COMPARE(counters(combined.statusTotals()), after);
        QTest::qWait(50);
        QCOMPARE(setCounts.size(), 1);
        QCOMPARE(totals.size(), 1);
        sensor(B, 101, 3);
        sensor(B, 103, 5);
        sensor(B, 109, 4);
        sensor(B, 108, 0);
        QTRY_COMPARE(counters(sets.statusCounts(0)), before);
        QTRY_COMPARE(counters(combined.statusTotals()), before);
    }

    // The tiles share one count of a choice of sets per pass of the event loop, yet a sensor that changed since is
    // counted anew at once.
    void sharedSetCountsFollowEveryChange()
    {
        SetSensorCounts *counts = SetSensorCounts::instance();
        const PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
        QCOMPARE(
            counters(counts->countsByAccount(storage, { m_ofB }).value(B)), QList<int>({ 1, 1, 0, 0, 1, 0, 0, 0 }));
        sensor(B, 101, 5);
        QCOMPARE(
            counters(counts->countsByAccount(storage, { m_ofB }).value(B)), QList<int>({ 0, 2, 0, 0, 1, 0, 0, 0 }));
        QCOMPARE(
            counts->countsByAccount(storage, { m_mixed, m_ofB }), counts->countsByAccount(storage, { m_ofB, m_mixed }));
        sensor(B, 101, 3);
        QCOMPARE(
            counters(counts->countsByAccount(storage, { m_ofB }).value(B)), QList<int>({ 1, 1, 0, 0, 1, 0, 0, 0 }));
    }

    // The accounts' polls end together: what they change is counted once.
    void accountChangesAreCountedOnceABurst()
    {
        WidgetSetDataSource sets({ m_mixed }, nullptr);
        CombinedWidgetDataSource combined({}, { A, B }, nullptr);
        QCOMPARE(counters(combined.statusTotals()).first(), 110);
        waitForSetSyncsToRest({ A, B, C });
        QSignalSpy setCounts(&sets, &WidgetSetDataSource::statusCountsChanged);
        QSignalSpy totals(&combined, &CombinedWidgetDataSource::statusTotalsChanged);
        {
            // Valid again however the checks end: the functions after this one count these accounts.
            const auto revalidate = qScopeGuard([] {
                account(A)->setValidity(true, VraxError::None);
                account(B)->setValidity(true, VraxError::None);
            });
            account(A)->setValidity(false, VraxError::InvalidPassword);
            account(B)->setValidity(false, VraxError::InvalidPassword);
            QTRY_COMPARE(counters(combined.statusTotals()), QList<int>(8, 0));
            QCOMPARE(counters(sets.statusCounts(0)), QList<int>(8, 0));
            QTest::qWait(50);
            QCOMPARE(setCounts.size(), 1);
            QCOMPARE(totals.size(), 1);
        }
        QTRY_COMPARE(counters(combined.statusTotals()).first(), 110);
    }

    void removedSetLeavesTheSum()
    {
        PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
        QueuedSignalSpy added(storage, &PolyvaneSetStorage::addedSet);
        auto *set = new PolyvaneSet;
        set->setTitle(QStringLiteral("doomed"));
        set->addSensor(sensor(B, 501, 5));
        QMetaObject::invokeMethod(
            storage, [storage, set] { storage->writeSet(set); }, Qt::QueuedConnection);
        QTRY_VERIFY(!added.isEmpty());
        const int doomed = added.first().at(0).toInt();
        CombinedWidgetDataSource source({ doomed }, {}, nullptr);
        QCOMPARE(source.statusTotals().down, 1);
        QStringList order;
        connect(&source, &CombinedWidgetDataSource::statusTotalsChanged, this, [&] { order.append("totals"); });
        connect(&source, &CombinedWidgetDataSource::idsForSetsChanged, this, [&] { order.append("ids"); });
        QMetaObject::invokeMethod(
            storage, [storage, doomed] { storage->removeSet(doomed); }, Qt::QueuedConnection);
        QTRY_COMPARE(order, QStringList({ "totals", "ids" }));
        QVERIFY(source.setSqlIds().isEmpty());
        QCOMPARE(source.statusTotals().down, 0);
    }

    void listModelPagesItsSources()
    {
        WidgetSetDataSource sets({ m_mixed, m_ofB, m_ofC, m_empty }, nullptr);
        WidgetAccountDataSource accounts({ A, B, C }, nullptr);
        ListWidgetSourceListModel model({ &sets, &accounts }, nullptr);
        QSignalSpy pages(&model, &ListWidgetSourceListModel::pageCountChanged);
        QSignalSpy current(&model, &ListWidgetSourceListModel::currentPageChanged);
        model.setRowsPerPage(3);
        // Seven sources, three rows a page: "1/3".
        QCOMPARE(model.pageCount(), 3);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(current.size(), 0);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2), ListWidgetSourceListModel::ServerNameRole).toString(), "of C");
        model.nextPage();
        QCOMPARE(model.data(model.index(0), ListWidgetSourceListModel::ServerNameRole).toString(), "empty");
        QCOMPARE(
            model.data(model.index(1), ListWidgetSourceListModel::ActualStatusCountsRole).toList().at(5).toInt(), 40);
        model.nextPage();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), ListWidgetSourceListModel::CurrentErrorRole).toInt(),
            int(VraxError::CouldNotConnect));
        model.nextPage();
        QCOMPARE(model.currentPage(), 2);
        // Fewer than one row a page would divide by zero: refused.
        model.setRowsPerPage(0);
        QCOMPARE(model.rowsPerPage(), 3);
        QCOMPARE(model.pageCount(), 3);
    }

    // A source's rows shift when an entry before them leaves: the rows read through it are the model's rows only
    // once the model has announced the change, and no view may paint the shifted rows before.
    void listModelRowsChangeWithTheirAnnouncement_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("first entry of the first source") << 0 << 0 << QStringList { "b", "c", "d" };
        QTest::newRow("last entry of the first source") << 0 << 1 << QStringList { "a", "c", "d" };
        QTest::newRow("entry of the second source") << 1 << 0 << QStringList { "a", "b", "d" };
    }

    void listModelRowsChangeWithTheirAnnouncement()
    {
        QFETCH(int, source);
        QFETCH(int, entry);
        QFETCH(QStringList, rows);
        NamedSource first({ "a", "b" });
        NamedSource second({ "c", "d" });
        ListWidgetSourceListModel model({ &first, &second }, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRowsPerPage(4);
        QCOMPARE(rowNames(model), QStringList({ "a", "b", "c", "d" }));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        (source == 0 ? first : second).remove(entry);
        QCOMPARE(rowNames(model), rows);
        QCOMPARE(reset.size(), 1);
    }
};

VRAX_TEST_MAIN(TestWidgetDataSources)
#include "tst_widgetdatasources.moc"
