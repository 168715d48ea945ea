/*
 * Checks how Status reads the JSON body of a server status and how StatusStore regroups the same
 * eight counters. The Status tests pass a body to the constructor and compare the getters,
 * including defaults and the valid flag. The store tests fill a store through fromStatus or
 * through counterOf with a raw status code. The two types list their counters in different orders
 * and map raw codes differently, so expected lists must follow the order of the type under test.
 */
#include "desktop/core/StatusStore.h"
#include "desktop/storage/Status.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestStatus : public QObject
{
    Q_OBJECT

private slots:
    void counters_data();
    void counters();
    void badCounterStopsReading();
    void invalidJsonKeepsDefaults();
    void fields_data();
    void fields();
    void countByRawStatus_data();
    void countByRawStatus();
    void storeFromStatusesAddsUpInItsOwnOrder();
    void storeCountsSensorsByRawStatus_data();
    void storeCountsSensorsByRawStatus();
    void storeComparesAndTotalsEveryCounter_data();
    void storeComparesAndTotalsEveryCounter();
    void travelsInVariants();
};

void TestStatus::counters_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<int>>("expected"); // alarms, partial, ack, unusual, up, warn, paused, unknown
    QTest::addColumn<bool>("valid");

    // A missing counter reads 0 and leaves the status valid.
    QTest::newRow("empty object") << QByteArray("{}") << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0 } << true;
    QTest::newRow("all counters") << QByteArray(
        R"({"Alarms":"1","PartialAlarms":"2","AckAlarms":"3","UnusualSens":"4","UpSens":"5",)"
        R"("WarnSens":"6","PausedSens":"7","UnknownSens":"8"})")
                                  << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 } << true;
    // Counters are read from JSON texts; a JSON number is treated like a missing value, not like
    // an error.
    QTest::newRow("numbers instead of texts read 0")
        << QByteArray(R"({"Alarms":5,"UpSens":12})") << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0 } << true;
    // An empty text also reads 0 without making the status invalid.
    QTest::newRow("empty alarms text") << QByteArray(R"({"Alarms":"","UpSens":"3"})")
                                       << QList<int> { 0, 0, 0, 0, 3, 0, 0, 0 } << true;
    // Text that is not a whole number gives -1 and an invalid status. The other counters are still
    // read, so UpSens keeps its 3.
    QTest::newRow("letter in alarms") << QByteArray(R"({"Alarms":"1a","UpSens":"3"})")
                                      << QList<int> { -1, 0, 0, 0, 3, 0, 0, 0 } << false;
    // Grouping characters are not accepted: "1,024" becomes -1, neither 1024 nor 1.
    QTest::newRow("thousands separator") << QByteArray(R"({"UpSens":"1,024"})")
                                         << QList<int> { 0, 0, 0, 0, -1, 0, 0, 0 } << false;
    QTest::newRow("decimal point") << QByteArray(R"({"UnknownSens":"2.5"})") << QList<int> { 0, 0, 0, 0, 0, 0, 0, -1 }
                                   << false;
    // Well-formed JSON that is not an object counts as valid with zero counters, unlike a body
    // that is not JSON at all.
    QTest::newRow("top-level array") << QByteArray("[1,2]") << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0 } << true;
}

// The getters are listed in the order given beside the "expected" column; a new counter has to be
// added at the same position in both places.
void TestStatus::counters()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, expected);
    QFETCH(bool, valid);

    const Status status(body);
    const QList<int> actual { status.alarms(), status.partialAlarms(), status.ackAlarms(), status.unusualSens(),
        status.upSens(), status.warnSens(), status.pausedSens(), status.unknownSens() };
    QCOMPARE(actual, expected);
    QCOMPARE(status.isValid(), valid);
}

// A bad counter ends the reading after the counters, so the remaining fields of the body keep
// their defaults.
void TestStatus::badCounterStopsReading()
{
    // Must come before the constructor that prints the message. Qt Test also fails the test if the
    // message never appears, so this line checks the output as well.
    QTest::ignoreMessage(QtDebugMsg, "Unexpected value received from Vrax Server, exiting...");
    const Status status(R"({"Alarms":"x","Version":"23.1.82.1234","IsAdminUser":true,"RecommenderEnabled":0})");
    QVERIFY(!status.isValid());
    QCOMPARE(status.version(), QString());
    QVERIFY(!status.isAdminUser());
    // The body says 0, which would read as false; true therefore shows that the field was not
    // reached.
    QVERIFY(status.recommenderEnabled());
}

// The body is no JSON, so the status is invalid, but its getters still return usable defaults:
// zero counters, cluster type 0 and an enabled recommender.
void TestStatus::invalidJsonKeepsDefaults()
{
    const Status status("<html>Not JSON</html>");
    QVERIFY(!status.isValid());
    QCOMPARE(status.totalCount(), 0);
    QCOMPARE(status.clusterType(), 0);
    QVERIFY(status.recommenderEnabled());
}

// The second column names a getter by its key in the hash of fields(); the two spellings must
// match. Each row must also leave the status valid.
void TestStatus::fields_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // This flag is true for the exact text "true" alone among these rows: a capital letter or a
    // JSON boolean gives false.
    QTest::newRow("read-only true") << QByteArray(R"({"ReadOnlyUser":"true"})") << "readOnlyUser" << QVariant(true);
    QTest::newRow("read-only True") << QByteArray(R"({"ReadOnlyUser":"True"})") << "readOnlyUser" << QVariant(false);
    QTest::newRow("read-only bool") << QByteArray(R"({"ReadOnlyUser":true})") << "readOnlyUser" << QVariant(false);
    QTest::newRow("ack allowed") << QByteArray(R"({"ReadOnlyAllowAcknowledge":"true"})") << "readOnlyAllowAcknowledge"
                                 << QVariant(true);
    // The admin flag works the other way round and needs a JSON boolean, so the text "true" gives
    // false.
    QTest::newRow("admin as bool") << QByteArray(R"({"IsAdminUser":true})") << "isAdminUser" << QVariant(true);
    QTest::newRow("admin as text") << QByteArray(R"({"IsAdminUser":"true"})") << "isAdminUser" << QVariant(false);
    QTest::newRow("ticket user") << QByteArray(R"({"TicketUser":"true"})") << "ticketUser" << QVariant(true);
    QTest::newRow("user id") << QByteArray(R"({"UserId":"2107"})") << "userId" << QVariant(2107);
    // The user id is read from text. A number or letters give 0, and unlike a bad counter this
    // does not make the status invalid.
    QTest::newRow("user id number") << QByteArray(R"({"UserId":2107})") << "userId" << QVariant(0);
    QTest::newRow("user id letters") << QByteArray(R"({"UserId":"abc"})") << "userId" << QVariant(0);
    QTest::newRow("version") << QByteArray(R"({"Version":"24.2.94.1400+"})") << "version"
                             << QVariant(QStringLiteral("24.2.94.1400+"));
    QTest::newRow("version number") << QByteArray(R"({"Version":24})") << "version" << QVariant(QString());
    QTest::newRow("host") << QByteArray(R"({"VraxHost":"{6C2E}"})") << "host" << QVariant(QStringLiteral("{6C2E}"));
    QTest::newRow("host null") << QByteArray(R"({"VraxHost":null})") << "host" << QVariant(QString());
    QTest::newRow("time zone") << QByteArray(R"({"UserTimeZone":"Europe/Berlin"})") << "userTimeZone"
                               << QVariant(QStringLiteral("Europe/Berlin"));
    // The cluster names map to 1, 2 and 3. The comparison is case-sensitive, and a name that does
    // not match gives 0.
    QTest::newRow("cluster master") << QByteArray(R"({"ClusterType":"clustermaster"})") << "clusterType" << QVariant(1);
    QTest::newRow("failover node") << QByteArray(R"({"ClusterType":"failovernode"})") << "clusterType" << QVariant(2);
    QTest::newRow("failover master") << QByteArray(R"({"ClusterType":"failovermaster"})") << "clusterType"
                                     << QVariant(3);
    QTest::newRow("cluster capitals") << QByteArray(R"({"ClusterType":"ClusterMaster"})") << "clusterType"
                                      << QVariant(0);
    QTest::newRow("hosted edition") << QByteArray(R"({"EditionType":"H"})") << "editionType"
                                    << QVariant(int(Vrax::HostedEdition));
    // A letter without a known edition falls back to UnknownEdition.
    QTest::newRow("unknown edition") << QByteArray(R"({"EditionType":"Z"})") << "editionType"
                                     << QVariant(int(Vrax::UnknownEdition));
    QTest::newRow("update available") << QByteArray(R"({"VraxUpdateAvailable":true})") << "updateAvailable"
                                      << QVariant(true);
    QTest::newRow("overload protection") << QByteArray(R"({"Overloadprotection":true})") << "overloadProtection"
                                         << QVariant(true);
    // This flag is on by default and, once present, true for the number 1; the boolean true and
    // the text "1" both switch it off.
    QTest::newRow("recommender absent") << QByteArray("{}") << "recommenderEnabled" << QVariant(true);
    QTest::newRow("recommender 1") << QByteArray(R"({"RecommenderEnabled":1})") << "recommenderEnabled"
                                   << QVariant(true);
    QTest::newRow("recommender 0") << QByteArray(R"({"RecommenderEnabled":0})") << "recommenderEnabled"
                                   << QVariant(false);
    QTest::newRow("recommender bool") << QByteArray(R"({"RecommenderEnabled":true})") << "recommenderEnabled"
                                      << QVariant(false);
    QTest::newRow("recommender text") << QByteArray(R"({"RecommenderEnabled":"1"})") << "recommenderEnabled"
                                      << QVariant(false);
    // The unreadable "x" adds nothing and raises no error: 1 + 2 + 3 + 0 = 6.
    QTest::newRow("task total") << QByteArray(R"({"BackgroundTasks":"1","CorrelationTasks":"2",)"
                                              R"("AutoDiscoTasks":"3","ReportTasks":"x"})")
                                << "tasks" << QVariant(6);
}

void TestStatus::fields()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    const Status status(body);
    QVERIFY(status.isValid());
    // Each row evaluates all getters but compares just the one it names.
    const QHash<QString, QVariant> values {
        { "readOnlyUser", status.readOnlyUser() },
        { "readOnlyAllowAcknowledge", status.readOnlyAllowAcknowledge() },
        { "isAdminUser", status.isAdminUser() },
        { "ticketUser", status.ticketUser() },
        { "userId", status.userId() },
        { "version", status.version() },
        { "host", status.host() },
        { "userTimeZone", status.userTimeZone() },
        { "clusterType", status.clusterType() },
        { "editionType", status.editionType() },
        { "updateAvailable", status.updateAvailable() },
        { "overloadProtection", status.overloadProtection() },
        { "recommenderEnabled", status.recommenderEnabled() },
        { "tasks", status.backgroundTasks().total() },
    };
    // Without this check a misspelled key would compare against an empty QVariant and give a
    // misleading failure.
    QVERIFY(values.contains(field));
    QCOMPARE(values.value(field), expected);
}

void TestStatus::countByRawStatus_data()
{
    QTest::addColumn<int>("rawStatus");
    QTest::addColumn<int>("expected");

    QTest::newRow("unknown") << 1 << 80;
    QTest::newRow("up") << 3 << 50;
    QTest::newRow("warning") << 4 << 60;
    QTest::newRow("down") << 5 << 10;
    QTest::newRow("unusual") << 10 << 40;
    QTest::newRow("paused") << 12 << 70;
    QTest::newRow("down acknowledged") << 13 << 30;
    QTest::newRow("down partial") << 14 << 20;
    // Status has a single paused counter, tied to code 12. The other paused codes give -1 here,
    // while the store adds them to its paused counter.
    QTest::newRow("paused by user has no counter") << 7 << -1;
    QTest::newRow("paused 11 has no counter") << 11 << -1;
    QTest::newRow("code 6") << 6 << -1;
    QTest::newRow("code 0") << 0 << -1;
}

void TestStatus::countByRawStatus()
{
    QFETCH(int, rawStatus);
    QFETCH(int, expected);

    // The eight counters all differ, so a code mapped to the wrong counter cannot pass by chance.
    const Status status(R"({"Alarms":"10","PartialAlarms":"20","AckAlarms":"30","UnusualSens":"40","UpSens":"50",)"
                        R"("WarnSens":"60","PausedSens":"70","UnknownSens":"80"})");
    QCOMPARE(status.count(rawStatus), expected);
    // The total covers all eight counters: 10 + 20 + ... + 80 = 360.
    QCOMPARE(status.totalCount(), 360);
}

void TestStatus::storeFromStatusesAddsUpInItsOwnOrder()
{
    const Status first(R"({"Alarms":"1","PartialAlarms":"2","AckAlarms":"3","UnusualSens":"4","UpSens":"5",)"
                       R"("WarnSens":"6","PausedSens":"7","UnknownSens":"8"})");
    const Status second(R"({"Alarms":"10","PartialAlarms":"20","AckAlarms":"30","UnusualSens":"40","UpSens":"50",)"
                        R"("WarnSens":"60","PausedSens":"70","UnknownSens":"80"})");
    // Starts with zero counters, so the result is exactly the sum of the two statuses.
    StatusStore sum;
    sum += StatusStore::fromStatus(first);
    sum += StatusStore::fromStatus(second);
    const QList<int> inStoreOrder { sum.up, sum.down, sum.downAcknowledged, sum.downPartial, sum.warning, sum.unusual,
        sum.paused, sum.unknown };
    // Alarms feed down, giving 1 + 10 = 11, and the up counter comes first with 5 + 50 = 55. The
    // order differs from the JSON order, which would reveal values copied by position instead of
    // by meaning.
    QCOMPARE(inStoreOrder, (QList<int> { 55, 11, 33, 22, 66, 44, 77, 88 }));
}

void TestStatus::storeCountsSensorsByRawStatus_data()
{
    // Codes 7, 8, 9, 11 and 12 share the paused counter. Codes 1, 2, 6 and 0 go to unknown, as
    // does 99, so a code without a counter of its own is still counted.
    QTest::addColumn<int>("rawStatus");
    QTest::addColumn<int>("counter"); // index in the store's order: up, down, ack, partial, warning, unusual, paused,
                                      // unknown
    const QList<std::pair<int, int>> table { { 3, 0 }, { 5, 1 }, { 13, 2 }, { 14, 3 }, { 4, 4 }, { 10, 5 }, { 7, 6 },
        { 8, 6 }, { 9, 6 }, { 11, 6 }, { 12, 6 }, { 1, 7 }, { 2, 7 }, { 6, 7 }, { 0, 7 }, { 99, 7 } };
    // The raw code is part of the tag, so a failing row names the code it tested.
    for (const auto &[rawStatus, counter] : table)
        QTest::addRow("raw %d", rawStatus) << rawStatus << counter;
}

void TestStatus::storeCountsSensorsByRawStatus()
{
    QFETCH(int, rawStatus);
    QFETCH(int, counter);
    StatusStore store;
    // counterOf returns a reference into the store. Raising it twice shows that both calls reach
    // the same counter and that the change stays in the store.
    ++store.counterOf(rawStatus);
    ++store.counterOf(rawStatus);
    // The other seven counters must remain 0, so a code that raised two counters would fail.
    QList<int> expected(8, 0);
    expected[counter] = 2;
    const QList<int> inStoreOrder { store.up, store.down, store.downAcknowledged, store.downPartial, store.warning,
        store.unusual, store.paused, store.unknown };
    QCOMPARE(inStoreOrder, expected);
}

void TestStatus::storeComparesAndTotalsEveryCounter_data()
{
    // Reuses the rows to reach all eight counters in turn; the "counter" column stays unread in
    // this test.
    storeCountsSensorsByRawStatus_data();
}

// A counter left out of the comparison would let a changed count pass for the stored one, and the syncs would not
// store it; one left out of the total would miscount the sensors of a probe, group or device.
void TestStatus::storeComparesAndTotalsEveryCounter()
{
    QFETCH(int, rawStatus);
    StatusStore store;
    ++store.counterOf(rawStatus);
    QVERIFY(store != StatusStore());
    // Guards the opposite case: a copy with equal counters must not count as changed.
    QVERIFY(!(store != StatusStore(store)));
    QCOMPARE(store.total(), 1);
}

void TestStatus::travelsInVariants()
{
    StatusStore store;
    store.warning = 4;
    const QVariant value = QVariant::fromValue(store);
    // The type name is fixed as well, so renaming the type or wrapping it in a namespace shows up
    // here.
    QCOMPARE(QByteArray(value.metaType().name()), QByteArray("StatusStore"));
    QCOMPARE(value.value<StatusStore>().warning, 4);

    const Status status(R"({"Version":"1.2.3.4"})");
    // Status must come back from a QVariant with its fields intact, not as a default object.
    QCOMPARE(QVariant::fromValue(status).value<Status>().version(), QStringLiteral("1.2.3.4"));
}

VRAX_TEST_MAIN(TestStatus)
#include "tst_status.moc"
