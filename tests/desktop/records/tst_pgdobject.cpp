/*
 * Checks how tree objects are read from JSON, merged and described. A row reaches a PGDObject
 * either as a parsed object or through JsonRowScanner straight from the bytes, and both ways must
 * give equal records. Details arrive separately through readDetailsJson, and updateFrom merges a
 * newer record into a stored one, reporting whether anything changed. Several tests set a field
 * before reading, because some members reset when absent from the row while others keep their
 * value. The path test also needs an account in the shared CentralInformationManager.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/records/JsonRowScanner.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Malformed JSON gives an empty object, so a typo in a row reads as a row with no members.
QJsonObject row(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// A device row as a tree reply writes it, with one member's value written as given; a null value leaves it out.
QByteArray treeRow(const QByteArray &name = QByteArray(), const QByteArray &value = QByteArray())
{
    // Values are raw JSON text: strings carry their own quotes, which lets a caller put in a value
    // of another JSON type. The list keeps its order in the output.
    QList<QPair<QByteArray, QByteArray>> members = { { "objid", "2044" }, { "parentid", "2001" },
        { "basetype", "\"device\"" }, { "name", "\"Core Switch\"" }, { "upsens", "4" }, { "downsens", "1" },
        { "partialdownsens", "2" }, { "downacksens", "3" }, { "warnsens", "5" }, { "pausedsens", "6" },
        { "unusualsens", "7" }, { "undefinedsens", "8" }, { "info", "\"fixed isautodiscoverable disconnected\"" },
        { "condition", "\"Manual\"" }, { "priority", "4" }, { "host", "\"10.0.0.1\"" }, { "probe", "\"Local Probe\"" },
        { "probe_raw", "\"autonomous\"" }, { "group", "\"Network\"" }, { "notifiesx_raw", "\"Inherited\"" },
        { "status_raw", "3" }, { "dependency_raw", "\"Parent\"" }, { "dependency", "{\"objid\":40}" },
        { "location_raw", "\"Berlin\"" }, { "message_raw", "\"OK\"" }, { "access_raw", "0" },
        { "favorite_raw", "\"1\"" }, { "icon", "\"Switch.PNG\"" }, { "probegroupdevice", "[1,2001,2044]" } };
    // A name that is not in the list, such as the null default, changes nothing and gives the full
    // row.
    const auto found = std::find_if(members.begin(), members.end(), [&name](const auto &m) { return m.first == name; });
    // The test is for null, not empty: an empty value would be written as a member with nothing
    // after the colon, which is not valid JSON.
    if (found != members.end() && value.isNull())
        members.erase(found);
    else if (found != members.end())
        found->second = value;
    QByteArrayList parts;
    for (const auto &[member, text] : members)
        parts.append("\"" + member + "\":" + text);
    return "{" + parts.join(',') + "}";
}

} // namespace

class TestPGDObject : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void readsTreeRow();
    void readsFromBytesAsTheParser_data();
    void readsFromBytesAsTheParser();
    void status_data();
    void status();
    void favorite_data();
    void favorite();
    void shortName_data();
    void shortName();
    void icon_data();
    void icon();
    void unapprovedOnlyForProbes();
    void probeIdAndPath();
    void disconnectedProbeMessage_data();
    void disconnectedProbeMessage();
    void emptyDependencyKeepsId();
    void wrongTypesReadNeutral();
    void detailsFromHtml();
    void updateFromKeepsUnsetDetails();
    void updateFromReportsChanges();
    void sensorCountsInTheirOrder();
    void pathText_data();
    void pathText();
};

// These are the values before a row is read. Reading can replace them even without usable data: an
// objid of the wrong type gives 0, not the -1 seen here.
void TestPGDObject::defaults()
{
    const PGDObject node;
    QCOMPARE(node.accountSqlId(), -1);
    QCOMPARE(node.objId(), -1);
    QCOMPARE(node.parentId(), -1000);
    QCOMPARE(node.priority(), 3);
    QCOMPARE(node.intervalRaw(), 60);
    QCOMPARE(node.statusRaw(), 1);
    QCOMPARE(node.type(), Vrax::NoObjectType);
    QCOMPARE(node.dependencyId(), -1);
    QVERIFY(node.hasAccess());
}

// The total is the sum of the eight counters, 4 + 1 + 2 + 3 + 5 + 6 + 7 + 8 = 36. The probe id is
// not a member of its own but the second entry of probegroupdevice, 2001, and the flags are words
// inside info.
void TestPGDObject::readsTreeRow()
{
    const PGDObject node(row(R"({"objid":2044,"parentid":2001,"basetype":"device","name":"Core Switch",
        "upsens":4,"downsens":1,"partialdownsens":2,"downacksens":3,"warnsens":5,"pausedsens":6,"unusualsens":7,
        "undefinedsens":8,"info":"fixed isautodiscoverable","priority":4,"host":"10.0.0.1","probe":"Local Probe",
        "group":"Network","notifiesx_raw":"Inherited","status_raw":3,"dependency_raw":"Parent",
        "dependency":{"objid":40},"location_raw":"Berlin","message_raw":"OK","access_raw":0,
        "probegroupdevice":[1,2001,2044]})"),
        true);
    QCOMPARE(node.objId(), 2044);
    QCOMPARE(node.objIdString(), QStringLiteral("2044"));
    QCOMPARE(node.parentId(), 2001);
    QCOMPARE(node.type(), Vrax::DeviceType);
    QCOMPARE(node.upSensors(), 4);
    QCOMPARE(node.downSensors(), 1);
    QCOMPARE(node.partialDownSensors(), 2);
    QCOMPARE(node.downAckSensors(), 3);
    QCOMPARE(node.unknownSensors(), 8);
    QCOMPARE(node.totalSensors(), 36);
    QVERIFY(node.fixed());
    QVERIFY(node.autoDiscoverable());
    QCOMPARE(node.priority(), 4);
    QCOMPARE(node.host(), QStringLiteral("10.0.0.1"));
    QCOMPARE(node.probeName(), QStringLiteral("Local Probe"));
    QCOMPARE(node.groupName(), QStringLiteral("Network"));
    QVERIFY(node.notificationsInherited());
    QCOMPARE(node.statusRaw(), 3);
    QCOMPARE(node.dependency(), QStringLiteral("Parent"));
    QCOMPARE(node.dependencyId(), 40);
    QCOMPARE(node.location(), QStringLiteral("Berlin"));
    QCOMPARE(node.message(), QStringLiteral("OK"));
    QVERIFY(!node.hasAccess());
    QCOMPARE(node.probeId(), 2001);
    QCOMPARE(node.pathIds(), (QList<int> { 1, 2001, 2044 }));
    QCOMPARE(node.disconnected(), 0);
}

void TestPGDObject::readsFromBytesAsTheParser_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("device") << treeRow();
    QTest::newRow("probe") << treeRow("basetype", "\"probe\"");
    QTest::newRow("empty row") << QByteArray("{}");
    // Each member meets each kind of value: 21 members by 17 kinds make 357 rows besides the three
    // above. The kinds cover numbers that are easy to read differently: 1e3 is whole though
    // written with an exponent, and 3000000000 does not fit into 32 bits. The null QByteArray at
    // the end of the list leaves the member out.
    const QByteArrayList members = { "objid", "parentid", "basetype", "name", "upsens", "info", "condition", "priority",
        "host", "probe", "probe_raw", "notifiesx_raw", "status_raw", "dependency_raw", "dependency", "location_raw",
        "message_raw", "access_raw", "favorite_raw", "icon", "probegroupdevice" };
    const QByteArrayList kinds = { "\"text\"", "\"1\"", "\"\"", "7", "-7", "1.5", "1e3", "3000000000", "true", "false",
        "null", "[]", "[1,2]", "{}", "{\"objid\":\"5\"}", "{\"objid\":41.5}", QByteArray() };
    for (const QByteArray &member : members) {
        for (const QByteArray &kind : kinds) {
            QTest::addRow("%s %s", member.constData(), kind.isNull() ? "missing" : kind.constData())
                << treeRow(member, kind);
        }
    }
}

// The tree's rows read straight from their bytes give the records the parser's objects give.
void TestPGDObject::readsFromBytesAsTheParser()
{
    QFETCH(QByteArray, json);
    // The scanner stands before the first row until next() is called. After the single row, next()
    // must fail without declined() being set, which tells the end of the input from a row the
    // scanner turned down.
    JsonRowScanner scanned(json);
    QVERIFY(scanned.next());
    // Both passes read the same scanned row, so reading must not use it up.
    for (const bool svgIcons : { false, true }) {
        PGDObject direct;
        direct.readJson(scanned, svgIcons);
        QVERIFY(direct == PGDObject(QJsonDocument::fromJson(json).object(), svgIcons));
    }
    QVERIFY(!scanned.next());
    QVERIFY(!scanned.declined());
}

// Only whole numbers from 1 to 14 count as a status; 0, 15 and the text "5" fall back to 1.
void TestPGDObject::status_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << QByteArray(R"({"status_raw":0})") << 1;
    QTest::newRow("fifteen") << QByteArray(R"({"status_raw":15})") << 1;
    QTest::newRow("text") << QByteArray(R"({"status_raw":"5"})") << 1;
    QTest::newRow("fourteen") << QByteArray(R"({"status_raw":14})") << 14;
    QTest::newRow("missing") << QByteArray("{}") << 1;
}

void TestPGDObject::status()
{
    QFETCH(QByteArray, json);
    QFETCH(int, expected);
    PGDObject node;
    // Starts from a value other than the fallback, so the missing row proves that an absent status
    // resets to 1 and does not keep 5.
    node.setStatusRaw(5);
    node.readJson(row(json), false);
    QCOMPARE(node.statusRaw(), expected);
}

// The number 1 and the text 1 set the flag, while 2 and true clear it. Unlike the status, a
// missing member keeps what was there.
void TestPGDObject::favorite_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("expected");
    QTest::newRow("text 1") << QByteArray(R"({"favorite_raw":"1"})") << false << true;
    QTest::newRow("number 1") << QByteArray(R"({"favorite_raw":1})") << false << true;
    QTest::newRow("number 2") << QByteArray(R"({"favorite_raw":2})") << true << false;
    QTest::newRow("true") << QByteArray(R"({"favorite_raw":true})") << true << false;
    QTest::newRow("missing keeps") << QByteArray("{}") << true << true;
}

void TestPGDObject::favorite()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, before);
    QFETCH(bool, expected);
    PGDObject node;
    node.setFavorite(before);
    node.readJson(row(json), false);
    QCOMPARE(node.favorite(), expected);
}

// The short name is filled only when the name is too long: 72 characters leave it empty, and 73
// give the first 72 plus three dots. Empty therefore means that the full name fits.
void TestPGDObject::shortName_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("72 characters") << 72 << QString();
    QTest::newRow("73 characters") << 73 << QString(72, QLatin1Char('n')) + QStringLiteral("...");
}

void TestPGDObject::shortName()
{
    QFETCH(int, length);
    QFETCH(QString, expected);
    const PGDObject node(QJsonObject { { "name", QString(length, QLatin1Char('n')) } }, false);
    QCOMPARE(node.shortName(), expected);
}

// With svgIcons the name is put in lower case and gets "?svg" unless it already ends so; without
// it the icon stays empty.
void TestPGDObject::icon_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("svgIcons");
    QTest::addColumn<QString>("expected");
    QTest::newRow("svg suffix") << "Device.PNG" << true << "device.png?svg";
    QTest::newRow("no second suffix") << "server.png?svg" << true << "server.png?svg";
    QTest::newRow("old server") << "Device.PNG" << false << "";
}

void TestPGDObject::icon()
{
    QFETCH(QString, icon);
    QFETCH(bool, svgIcons);
    QFETCH(QString, expected);
    const PGDObject node(QJsonObject { { "icon", icon } }, svgIcons);
    QCOMPARE(node.icon(), expected);
}

// The same info word counts for a probe and is ignored for a group, so basetype has to be taken
// into account together with info.
void TestPGDObject::unapprovedOnlyForProbes()
{
    QVERIFY(!PGDObject(row(R"({"basetype":"group","info":"unapproved"})"), false).unapproved());
    QVERIFY(PGDObject(row(R"({"basetype":"probe","info":"unapproved"})"), false).unapproved());
}

void TestPGDObject::probeIdAndPath()
{
    // The path has a second entry, 50, but a probe_raw of "autonomous" stops it from becoming the
    // probe id.
    PGDObject autonomous(row(R"({"probe_raw":"autonomous","probegroupdevice":[1,50,60]})"), false);
    QCOMPARE(autonomous.probeId(), -1);

    // A path of one entry has no second one to take the id from, so the 9 set before stays, while
    // the path itself is replaced.
    PGDObject single;
    single.setProbeId(9);
    single.readJson(row(R"({"probegroupdevice":[7]})"), false);
    QCOMPARE(single.probeId(), 9);
    QCOMPARE(single.pathIds(), QList<int> { 7 });
}

void TestPGDObject::disconnectedProbeMessage_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("expected");
    QTest::newRow("manual update") << "Manual update"
                                   << "Manual update required";
    QTest::newRow("other condition") << "Lost"
                                     << "Disconnected";
}

// A disconnected probe does not show the message from the row: "OK" gives way to a text chosen by
// the condition.
void TestPGDObject::disconnectedProbeMessage()
{
    QFETCH(QString, condition);
    QFETCH(QString, expected);
    const PGDObject probe(QJsonObject { { "basetype", "probe" }, { "info", "disconnected" }, { "condition", condition },
                              { "message_raw", "OK" } },
        false);
    QCOMPARE(probe.disconnected(), 1);
    QCOMPARE(probe.message(), expected);
}

// A dependency without a usable objid, be it an empty object or plain text, leaves the id at -1
// and not at 0.
void TestPGDObject::emptyDependencyKeepsId()
{
    QCOMPARE(PGDObject(row(R"({"dependency":{}})"), false).dependencyId(), -1);
    QCOMPARE(PGDObject(row(R"({"dependency":"40"})"), false).dependencyId(), -1);
}

// Text is not converted: objid "12" reads as 0, not 12, and access_raw "1" denies access although
// the default grants it. The count 2.5 is not whole and reads as 0 without being rounded.
void TestPGDObject::wrongTypesReadNeutral()
{
    const PGDObject node(row(R"({"objid":"12","name":5,"upsens":2.5,"probegroupdevice":"1,2","info":[],
        "dependency":[1],"access_raw":"1"})"),
        false);
    QCOMPARE(node.objId(), 0);
    QCOMPARE(node.name(), QString());
    QCOMPARE(node.upSensors(), 0);
    QVERIFY(node.pathIds().isEmpty());
    QCOMPARE(node.dependencyId(), -1);
    QVERIFY(!node.hasAccess());
}

// Details follow looser rules than tree rows: lastcheck_raw is a number written as text, and the
// display texts lose tags, entities and outer blanks.
void TestPGDObject::detailsFromHtml()
{
    PGDObject node;
    node.readDetailsJson(row(R"({"name":"Probe","lastcheck_raw":"45000.5","interval_raw":300,
        "interval":" <b>5 m</b> ","lastautodiscovery":"&lt;never&gt;","lastrecommendation":"<i>today</i>",
        "condition":"Disconnected"})"));
    QCOMPARE(node.name(), QStringLiteral("Probe"));
    QCOMPARE(node.lastCheckRaw(), 45000.5);
    QCOMPARE(node.intervalRaw(), 300);
    QCOMPARE(node.interval(), QStringLiteral("5 m"));
    QCOMPARE(node.lastAutoDiscovery(), QStringLiteral("<never>"));
    QCOMPARE(node.lastRecommendation(), QStringLiteral("today"));
    QCOMPARE(node.disconnected(), 1);

    // The second read shows what happens to old values. Unreadable text sets the last check to 0,
    // the absent interval_raw keeps 300, and the lower-case condition clears the flag, since the
    // comparison is case-sensitive.
    node.readDetailsJson(row(R"({"lastcheck_raw":"soon","condition":"disconnected"})"));
    QCOMPARE(node.lastCheckRaw(), 0.0);
    QCOMPARE(node.intervalRaw(), 300);
    QCOMPARE(node.disconnected(), 0);
}

void TestPGDObject::updateFromKeepsUnsetDetails()
{
    PGDObject stored(row(R"({"objid":5,"name":"Device"})"), false);
    stored.setAccountSqlId(3);
    stored.readDetailsJson(row(R"({"name":"Device","interval":"1 m","lastautodiscovery":"x",
        "lastrecommendation":"y","lastcheck_raw":"4.5","interval_raw":60})"));

    PGDObject incoming;
    // Marks the details as unset before the tree row is read, as such a row carries none. The
    // update can then tell "not delivered" from "changed" and leaves the stored ones alone.
    incoming.resetDetails();
    incoming.readJson(row(R"({"objid":5,"name":"Device"})"), false);
    // False means that nothing changed. The incoming record has no account either, its id being -1
    // by default, and that must not replace the stored 3.
    QVERIFY(!stored.updateFrom(incoming));
    QCOMPARE(stored.interval(), QStringLiteral("1 m"));
    QCOMPARE(stored.lastAutoDiscovery(), QStringLiteral("x"));
    QCOMPARE(stored.lastRecommendation(), QStringLiteral("y"));
    QCOMPARE(stored.lastCheckRaw(), 4.5);
    QCOMPARE(stored.intervalRaw(), 60);
    QCOMPARE(stored.accountSqlId(), 3);
}

// Each copy is taken from the stored record after the previous update, so it differs in a single
// field and the result can only come from that field. An account id that is set, such as 4, does
// replace the stored one.
void TestPGDObject::updateFromReportsChanges()
{
    PGDObject stored(row(R"({"objid":5,"name":"Device","status_raw":3})"), false);
    stored.setAccountSqlId(3);

    PGDObject renamed = stored;
    renamed.setName(QStringLiteral("Router"));
    QVERIFY(stored.updateFrom(renamed));
    QCOMPARE(stored.name(), QStringLiteral("Router"));

    PGDObject otherAccount = stored;
    otherAccount.setAccountSqlId(4);
    QVERIFY(stored.updateFrom(otherAccount));
    QCOMPARE(stored.accountSqlId(), 4);

    PGDObject newDetails = stored;
    newDetails.setInterval(QStringLiteral("5 m"));
    QVERIFY(stored.updateFrom(newDetails));
    QCOMPARE(stored.interval(), QStringLiteral("5 m"));
}

void TestPGDObject::sensorCountsInTheirOrder()
{
    PGDObject node;
    // The values go in by position, with no names to guard them. Eight different numbers make two
    // swapped counters visible, which the total of 36 alone would not show.
    node.setSensorCounts({ 1, 2, 3, 4, 5, 6, 7, 8 });
    QCOMPARE((QList<int> { node.upSensors(), node.downSensors(), node.downAckSensors(), node.partialDownSensors(),
                 node.warningSensors(), node.unusualSensors(), node.pausedSensors(), node.unknownSensors() }),
        (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    QCOMPARE(node.totalSensors(), 36);

    // A default StatusStore clears the earlier counts, so they are replaced and not added up.
    node.setSensorCounts(StatusStore());
    QCOMPARE(node.totalSensors(), 0);
    QCOMPARE(node.upSensors(), 0);
}

// The path names what lies above the object and ends with a separator, ready for the name to
// follow. probeOnly stops after the probe. An objid of -1 leaves at most the account, and the Root
// row shows neither probe nor group although both are given.
void TestPGDObject::pathText_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<bool>("withAccount");
    QTest::addColumn<bool>("probeOnly");
    QTest::addColumn<QString>("expected");

    const QByteArray device = R"({"objid":40,"parentid":30,"name":"Switch","probe":"Probe A","group":"Net"})";
    QTest::newRow("context menu") << device << true << true << "Main > Probe A > ";
    QTest::newRow("full path") << device << true << false << "Main > Probe A > Net > ";
    QTest::newRow("without account") << device << false << false << "Probe A > Net > ";
    QTest::newRow("no object id") << QByteArray(R"({"objid":-1,"parentid":30})") << true << false << "Main > ";
    QTest::newRow("no object id, no account") << QByteArray(R"({"objid":-1,"parentid":30})") << false << false << "";
    QTest::newRow("root group") << QByteArray(R"({"objid":1025,"parentid":1,"name":"Root","probe":"P","group":"G"})")
                                << true << false << "Main > ";
    // The object has the same name as its group, which is then left out so that the path does not
    // already name the object itself: "P > " and not "P > G > ".
    QTest::newRow("group named like its group") << QByteArray(R"({"objid":50,"parentid":1,"name":"G","probe":"P",
        "group":"G"})") << false << false << "P > ";
}

void TestPGDObject::pathText()
{
    QFETCH(QByteArray, row);
    QFETCH(bool, withAccount);
    QFETCH(bool, probeOnly);
    QFETCH(QString, expected);

    // The manager is one instance for the whole process, so the account added by the first data
    // row is still there for the next ones.
    if (!CentralInformationManager::instance()->account(21)) {
        auto *account = new Account;
        account->setSqlId(21);
        account->setName(QStringLiteral("Main"));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
    // The fetched variable row hides the helper function of that name, which is why the JSON is
    // parsed here directly.
    PGDObject node(QJsonDocument::fromJson(row).object(), false);
    // The row's JSON does not name an account; this id is what leads the path to "Main".
    node.setAccountSqlId(21);
    QCOMPARE(node.pathText(withAccount, probeOnly), expected);
}

VRAX_TEST_MAIN(TestPGDObject)
#include "tst_pgdobject.moc"
