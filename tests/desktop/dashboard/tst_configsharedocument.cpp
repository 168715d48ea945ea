/*
 * Checks the format of the configuration share file through ConfigShareDocument: reading a known
 * fixture, writing it out and reading it back, refusing damaged or oversized files, and deciding
 * whether two accounts are the same. The fixture is the common base: the read test pins its
 * values, the write test changes one tile of it, and the damage rows are mostly copies of its text
 * with one spot altered. Refusals are judged by the missing result and by the error text, which
 * has to name the place in the file.
 */
#include "desktop/dashboard/ConfigShareDocument.h"
#include "support/JqProgram.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using WidgetType = PolyvaneGlobals::WidgetType;

namespace {

QString fixture()
{
    return TestEnvironment::sourceDir() + QStringLiteral("/tests/desktop/admin/fixtures/configshare.json");
}

// Gives an empty array if the fixture cannot be opened. Rows built from it that expect a place
// would then fail, as the error could not name that place.
QByteArray fixtureBytes()
{
    QFile file(fixture());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The share file's format: what is written, what is read back, and which files are refused whole.
class TestConfigShareDocument : public QObject
{
    Q_OBJECT
private slots:
    void fixtureIsRead();
    void writtenFileCarriesEveryPartAndNoSecret();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void oversizedFileIsRefusedUnread();
    void failedWriteLeavesNoFile();
    void accountsAreTheSame_data();
    void accountsAreTheSame();

private:
    // Shared by the tests that write, each under its own file name, and deleted together with the
    // test object.
    QTemporaryDir m_dir;
};

void TestConfigShareDocument::fixtureIsRead()
{
    QString error;
    const std::optional<ConfigShareDocument> document = ConfigShareDocument::read(fixture(), &error);
    QVERIFY2(document, qPrintable(error));
    QCOMPARE(document->accounts.size(), 2);
    const ConfigShareAccount &lab = document->accounts.at(1);
    QCOMPARE(lab.id, 9);
    QCOMPARE(lab.host, QStringLiteral("127.0.0.7"));
    QCOMPARE(lab.port, 80);
    QVERIFY(!lab.https);
    QCOMPARE(document->sets.size(), 2);
    // The set's sensor refers to its account by the file's id, 9, which is the lab account above,
    // and not by its position in the list.
    QCOMPARE(document->sets.at(0).sensors.at(1).objectId, 3001);
    QCOMPARE(document->sets.at(0).sensors.at(1).account, 9);
    QVERIFY(document->sets.at(1).sensors.isEmpty());
    QCOMPARE(document->widgets.size(), 3);
    QCOMPARE(document->widgets.at(0).type, WidgetType::Donut);
    QCOMPARE(document->widgets.at(0).accounts, QList<int>({ 4, 9 }));
    QCOMPARE(document->widgets.at(0).enabledStatuses, std::optional<QList<int>>(QList<int>({ 3, 5 })));
    QCOMPARE(document->widgets.at(1).type, WidgetType::List);
    // No value at all is different from an empty list: the file left the statuses out, and reading
    // has to keep that apart.
    QVERIFY(!document->widgets.at(1).enabledStatuses);
    QCOMPARE(document->widgets.at(2).type, WidgetType::SensorChannel);
    QCOMPARE(document->widgets.at(2).channelIds, QList<int>({ 0, 2 }));
}

void TestConfigShareDocument::writtenFileCarriesEveryPartAndNoSecret()
{
    QString error;
    ConfigShareDocument document = *ConfigShareDocument::read(fixture(), &error);
    // Differs from the fixture's Donut, so the file checked below must hold the changed document
    // and not a copy of the fixture.
    document.widgets[0].type = WidgetType::Kitten;
    const QString path = m_dir.filePath(QStringLiteral("written.json"));
    QVERIFY2(document.write(path, &error), qPrintable(error));

    // jq reads the file independently of the class under test. Its keys are sorted, so the
    // expected text does not depend on the order of writing, and comparing the whole list means
    // that one extra field, such as a password, fails the test.
    QCOMPARE(runJq(QStringLiteral("keys | join(\",\")"), path), QStringLiteral("accounts,dashboardWidgets,sets"));
    QCOMPARE(runJq(QStringLiteral(".accounts[0] | keys | join(\",\")"), path),
        QStringLiteral("host,https,id,name,port,serverGuid,username"));
    QCOMPARE(runJq(QStringLiteral("[.dashboardWidgets[].type] | join(\",\")"), path),
        QStringLiteral("Kitten,List,SensorChannel"));
    QCOMPARE(runJq(QStringLiteral(".sets[0].sensors[1] | \"\\(.account)/\\(.objectId)/\\(.name)\""), path),
        QStringLiteral("9/3001/Traffic"));
    QCOMPARE(runJq(QStringLiteral(".dashboardWidgets[2] | \"\\(.account) \\(.sensorId) \\(.channelIds)\""), path),
        QStringLiteral("4 2001 [0,2]"));

    const std::optional<ConfigShareDocument> back = ConfigShareDocument::read(path, &error);
    QVERIFY2(back, qPrintable(error));
    // Compared as JSON, so each field that is written has to survive the way to the file and back.
    QCOMPARE(back->toJson(), document.toJson());
}

// Each row holds a file content and the place its error has to name. The place may be a part of
// the full path, such as "sensors[0].objectId" inside a set.
void TestConfigShareDocument::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("place");
    const QByteArray good = fixtureBytes();
    // Works on a copy because QByteArray::replace changes the array itself. If the searched text
    // is not in the fixture, the copy stays valid and the row fails for not being refused, so a
    // change to the fixture's spacing or values has to be followed here.
    const auto replaced = [&good](const char *from, const char *to) {
        QByteArray copy = good;
        return copy.replace(from, to);
    };
    QTest::newRow("truncated") << good.left(good.size() / 2) << QString();
    QTest::newRow("not JSON") << QByteArray("PK\x03\x04 zip") << QString();
    QTest::newRow("list at the top") << QByteArray("[]") << QString();
    QTest::newRow("part missing") << QByteArray(R"({"accounts": [], "sets": []})") << "dashboardWidgets";
    QTest::newRow("part of the wrong type")
        << QByteArray(R"({"accounts": {}, "sets": [], "dashboardWidgets": []})") << "accounts";
    QTest::newRow("port as text") << replaced("\"port\": 8443", "\"port\": \"8443\"") << "accounts[0].port";
    // 70000 lies above 65535, the highest port number.
    QTest::newRow("port out of range") << replaced("\"port\": 80,", "\"port\": 70000,") << "accounts[1].port";
    // JSON does not tell whole numbers from fractions, so 12.5 has to be refused and not cut down
    // to 12.
    QTest::newRow("fractional id") << replaced("\"id\": 12", "\"id\": 12.5") << "sets[0].id";
    QTest::newRow("negative sensor") << replaced("\"objectId\": 2001", "\"objectId\": -1") << "sensors[0].objectId";
    QTest::newRow("https as text") << replaced("\"https\": false", "\"https\": \"no\"") << "accounts[1].https";
    // A host of blanks counts as empty.
    QTest::newRow("empty host") << replaced("\"127.0.0.7\"", "\" \"") << "accounts[1].host";
    // Gives both accounts the id 4. Sensors and tiles name their account by this id, so a repeated
    // one would be ambiguous; the error points at the second account.
    QTest::newRow("repeated account id") << replaced("\"id\": 9", "\"id\": 4") << "accounts[1].id";
    QTest::newRow("unknown tile kind") << replaced("\"List\"", "\"Gauge\"") << "dashboardWidgets[1].type";
    QTest::newRow("add tile") << replaced("\"List\"", "\"AddWidget\"") << "dashboardWidgets[1].type";
    QTest::newRow("tile kind by number") << replaced("\"type\": \"List\"", "\"type\": 2") << "dashboardWidgets[1].type";
    QTest::newRow("status as text") << replaced("[3, 5]", "[3, \"5\"]") << "enabledStatuses[1]";
    // Renaming the key leaves the list in the file but under a name that is not expected, so the
    // error names the missing field.
    QTest::newRow("channels missing") << replaced("\"channelIds\": [0, 2]", "\"channels\": [0, 2]")
                                      << "dashboardWidgets[2].channelIds";
    QTest::newRow("sensor not an object")
        << replaced("{ \"account\": 4, \"objectId\": 2001, \"name\": \"Ping\" }", "4") << "sets[0].sensors[0]";
}

void TestConfigShareDocument::damagedFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, place);
    QString error;
    QVERIFY(!ConfigShareDocument::fromJson(content, &error));
    QVERIFY(!error.isEmpty());
    // Rows without a place pass an empty text, which every string contains; for them a refusal
    // with some message is enough.
    QVERIFY2(error.contains(place), qPrintable(error));
}

void TestConfigShareDocument::oversizedFileIsRefusedUnread()
{
    // 50 MB of a valid document's opening, padded: only the first bytes past the limit are ever read.
    const QString path = m_dir.filePath(QStringLiteral("huge.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"accounts": [], "sets": [], "dashboardWidgets": [)");
    // Growing the file by resize() gives it its length without building 50 MB in memory.
    QVERIFY(file.resize(50 * 1024 * 1024));
    file.close();
    QString error;
    QVERIFY(!ConfigShareDocument::read(path, &error));
    QVERIFY2(error.contains(QStringLiteral("larger than 4 MB")), qPrintable(error));

    // Exactly at the limit still counts as a file to read (and then fails for its content).
    QVERIFY(file.resize(ConfigShareDocument::MaximumFileSize));
    QVERIFY(!ConfigShareDocument::read(path, &error));
    // The error still holds the "larger than 4 MB" text of the first read, so this also needs the
    // second read to replace it.
    QVERIFY2(!error.contains(QStringLiteral("larger than")), qPrintable(error));
}

// The folders in the path do not exist, and write() is expected to fail instead of creating them.
void TestConfigShareDocument::failedWriteLeavesNoFile()
{
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/out.json"));
    QString error;
    QVERIFY(!ConfigShareDocument().write(path, &error));
    QVERIFY(error.startsWith(QStringLiteral("The configuration could not be saved")));
    QVERIFY(!QFile::exists(path));
}

// Each row describes the imported account; the stored one is fixed in the test. A match comes
// either from address, port and user, or from the same server GUID with the same user in spite of
// another address.
void TestConfigShareDocument::accountsAreTheSame_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<bool>("same");
    const QString guid = QStringLiteral("{GUID-A}");
    QTest::newRow("same address and user") << "core.example.net" << 443 << "admin" << QString() << true;
    // Case is ignored for the host but not for the user name, as the next row shows with "Admin".
    QTest::newRow("host in capitals") << "CORE.example.net" << 443 << "admin" << QString() << true;
    QTest::newRow("other user") << "core.example.net" << 443 << "Admin" << QString() << false;
    QTest::newRow("other port") << "core.example.net" << 8443 << "admin" << QString() << false;
    QTest::newRow("other address, same server") << "192.0.2.5" << 443 << "admin" << guid << true;
    // An empty GUID says nothing about the server, so the differing address decides.
    QTest::newRow("other address, unknown server") << "192.0.2.5" << 443 << "admin" << QString() << false;
    QTest::newRow("other address, other server") << "192.0.2.5" << 443 << "admin"
                                                 << "{GUID-B}" << false;
}

void TestConfigShareDocument::accountsAreTheSame()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, username);
    QFETCH(QString, guid);
    QFETCH(bool, same);
    ConfigShareAccount stored;
    stored.host = QStringLiteral("core.example.net");
    stored.port = 443;
    stored.username = QStringLiteral("admin");
    stored.serverGuid = QStringLiteral("{GUID-A}");
    // Starts as a copy, so the two accounts can differ in nothing but the four fields set below.
    ConfigShareAccount imported = stored;
    imported.host = host;
    imported.port = port;
    imported.username = username;
    imported.serverGuid = guid;
    QCOMPARE(ConfigShareDocument::sameAccount(stored, imported), same);
    // The answer must not depend on which account is given first.
    QCOMPARE(ConfigShareDocument::sameAccount(imported, stored), same);
}

VRAX_TEST_MAIN(TestConfigShareDocument)
#include "tst_configsharedocument.moc"
