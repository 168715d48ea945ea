#include "desktop/admin/VraxConfigFile.h"
#include "desktop/admin/VraxConfigFileXmlEditor.h"
#include "desktop/api/FileTransferLog.h"
#include "shared/crypto/KeyProvider.h"
#include "support/ConfigFileFixture.h"
#include "support/ConfigFileGenerator.h"
#include "support/TestEnvironment.h"
#include "support/XmlTools.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using VraxConfigDataTransfer::VraxConfigFile;
using VraxConfigDataTransfer::VraxConfigFileXmlEditor;

// Copying probes between two configuration documents: ids, references, users and their kin, secrets and access
// keys, read back from the saved file with the XML command-line tools.
class TestProbeCopyEditor : public QObject
{
    Q_OBJECT
private slots:
    void goldenCase();
    void dependencies_data();
    void dependencies();
    void missingProbeStopsTheTransfer();
    void usersAndTheirKin_data();
    void usersAndTheirKin();
    void generatedServersTransfer_data();
    void generatedServersTransfer();
    void secretWithTheWrongKeyStops();
    void vraxv2Vectors_data();
    void vraxv2Vectors();
    void vraxv2Decoding_data();
    void vraxv2Decoding();
    void accessKeys_data();
    void accessKeys();

private:
    // Transfers probeIds from source to target and saves the target; the saved path, or empty on failure.
    QString transfer(
        const QByteArray &source, const QByteArray &target, const QList<int> &probeIds, bool openAccess = false);
    QStringList logLines(const std::function<void()> &action);

    QTemporaryDir m_dir;
};

QString TestProbeCopyEditor::transfer(
    const QByteArray &source, const QByteArray &target, const QList<int> &probeIds, bool openAccess)
{
    VraxConfigFile sourceFile(-2, QStringLiteral("Vrax Configuration.dat"),
        ConfigFileFixture::write(m_dir.path(), QStringLiteral("source.xml"), source));
    VraxConfigFile targetFile(-2, QStringLiteral("Vrax Configuration.dat"),
        ConfigFileFixture::write(m_dir.path(), QStringLiteral("target.xml"), target));
    if (!sourceFile.readFile() || !targetFile.readFile()
        || !sourceFile.transferProbesTo(targetFile, probeIds, openAccess))
        return {};
    const QString saved = m_dir.filePath(QStringLiteral("target.new.xml"));
    return targetFile.saveFile(saved) ? saved : QString();
}

QStringList TestProbeCopyEditor::logLines(const std::function<void()> &action)
{
    QStringList lines;
    const QMetaObject::Connection connection = connect(FileTransfer::Log::instance(), &FileTransfer::Log::message, this,
        [&lines](const QString &line) { lines.append(line); });
    action();
    disconnect(connection);
    return lines;
}

namespace {
QByteArray probesFile(int max, const QByteArray &guid, const QByteArray &probes, const QByteArray &bases = {})
{
    return "<root version=\"5\" max=\"" + QByteArray::number(max) + "\" guid=\"" + guid
        + "\"><basenode id=\"-1000\"><nodes><group id=\"0\"><nodes>" + probes + "</nodes></group>" + bases
        + "</nodes></basenode></root>";
}

const QByteArray goldenSource = probesFile(20, "{S}",
    "<probenode id=\"5\"><data><name>Five</name><position>10</position><ownerid>57</ownerid>"
    "<history><item>x</item></history><primarykey>PK5</primarykey><primarykey/></data>"
    "<nodes><device id=\"11\"><data><name>d</name><ownerid>3</ownerid><dependency><cell col=\"0\">%DEP%</cell>"
    "</dependency></data></device></nodes></probenode>"
    "<probenode id=\"9\"><data><name>Nine</name><position>20</position></data>"
    "<nodes><sensor id=\"12\"><data><ownerid>9</ownerid></data></sensor></nodes></probenode>");
const QByteArray goldenTarget = probesFile(1000, "{T}",
    "<probenode id=\"1\"><data><position>40</position><ownerid>57</ownerid></data></probenode>"
    "<probenode id=\"3\"><data><position>20</position></data></probenode><group id=\"44\"/>");
} // namespace

void TestProbeCopyEditor::goldenCase()
{
    const QString saved = transfer(QByteArray(goldenSource).replace("%DEP%", "-1"), goldenTarget, { 5, 9 });
    QVERIFY(!saved.isEmpty());
    using XmlTools::select;
    using XmlTools::value;
    QCOMPARE(select(saved, QStringLiteral("//group[@id='0']/nodes/probenode/@id")),
        (QStringList { "1", "3", "1004", "1005" }));
    QCOMPARE(select(saved, QStringLiteral("//probenode[@id>1000]/data/position")), (QStringList { "50", "60" }));
    QCOMPARE(value(saved, QStringLiteral("/root/@max")), QStringLiteral("1005"));
    QCOMPARE(value(saved, QStringLiteral("//probenode[@id='1004']//device/@id")), QStringLiteral("1002"));
    QCOMPARE(value(saved, QStringLiteral("//probenode[@id='1005']//sensor/@id")), QStringLiteral("1003"));
    QCOMPARE(select(saved, QStringLiteral("//probenode[@id>1000]//ownerid")), (QStringList { "100", "100", "100" }));
    QCOMPARE(value(saved, QStringLiteral("//probenode[@id='1']/data/ownerid")), QStringLiteral("57"));
    QCOMPARE(value(saved, QStringLiteral("count(//probenode[@id='1004']/data/history)")), QStringLiteral("1"));
    QCOMPARE(value(saved, QStringLiteral("count(//probenode[@id='1004']/data/history/node())")), QStringLiteral("0"));
    // The primary key with content stays behind; the empty one comes along.
    QCOMPARE(value(saved, QStringLiteral("count(//probenode[@id='1004']/data/primarykey)")), QStringLiteral("1"));
    QCOMPARE(value(saved, QStringLiteral("//probenode[@id='1004']/data/primarykey")), QString());
}

void TestProbeCopyEditor::dependencies_data()
{
    QTest::addColumn<QByteArray>("dependency");
    QTest::addColumn<QList<int>>("probes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on a copied sensor of the next probe") << QByteArray("12") << QList<int> { 5, 9 } << "1003";
    QTest::newRow("on an object left behind") << QByteArray("12") << QList<int> { 5 } << "";
    QTest::newRow("on no object") << QByteArray("77") << QList<int> { 5, 9 } << "";
    QTest::newRow("on the probe's own device") << QByteArray("11") << QList<int> { 5 } << "1002";
    QTest::newRow("zero") << QByteArray("0") << QList<int> { 5 } << "0";
    QTest::newRow("none") << QByteArray("-1") << QList<int> { 5 } << "-1";
}

void TestProbeCopyEditor::dependencies()
{
    QFETCH(QByteArray, dependency);
    QFETCH(QList<int>, probes);
    QFETCH(QString, expected);
    QStringList lines;
    QString saved;
    lines = logLines(
        [&] { saved = transfer(QByteArray(goldenSource).replace("%DEP%", dependency), goldenTarget, probes); });
    QVERIFY(!saved.isEmpty());
    QCOMPARE(XmlTools::value(saved, QStringLiteral("//probenode[@id='1004']//dependency/cell")), expected);
    const bool warned = lines.filter(QStringLiteral("Dependency (Sensor/Device) with ID")).size() == 1;
    QCOMPARE(warned, expected.isEmpty());
}

void TestProbeCopyEditor::missingProbeStopsTheTransfer()
{
    VraxConfigFile sourceFile(-2, QStringLiteral("Vrax Configuration.dat"),
        ConfigFileFixture::write(
            m_dir.path(), QStringLiteral("s.xml"), QByteArray(goldenSource).replace("%DEP%", "0")));
    VraxConfigFile targetFile(-2, QStringLiteral("Vrax Configuration.dat"),
        ConfigFileFixture::write(m_dir.path(), QStringLiteral("t.xml"), goldenTarget));
    QVERIFY(sourceFile.readFile() && targetFile.readFile());
    QStringList lines;
    bool result = true;
    lines = logLines([&] { result = sourceFile.transferProbesTo(targetFile, { 5, 6, 9 }); });
    QVERIFY(!result);
    QCOMPARE(lines.filter(QStringLiteral("Probenode ID 6 not found for source!")).size(), 1);
    // The probe before the missing one was copied, the one after was not, and max stays.
    const pugi::xml_node root = targetFile.document().child("root");
    QCOMPARE(QString::fromUtf8(root.attribute("max").value()), QStringLiteral("1000"));
    QVERIFY(root.select_node("//probenode[@id='1004']"));
    QVERIFY(!root.select_node("//probenode[@id='1005']"));
}

void TestProbeCopyEditor::usersAndTheirKin_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QByteArray>("sourceBases");
    QTest::addColumn<QByteArray>("targetBases");
    // XPath and value of the target that show the outcome. The source's root group takes id 1001, its probe 1002.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QByteArray user57 = "<basenode id=\"-1\"><nodes><user id=\"57\"><login>jdoe</login><email>j@x</email>"
                              "<data><name>J</name></data></user></nodes></basenode>";
    QTest::newRow("user equal by login and email")
        << QByteArray("<addressuserid>57</addressuserid>") << user57
        << QByteArray("<basenode id=\"-1\"><nodes><user id=\"60\"><login>jdoe</login><email>j@x</email>"
                      "<data><name>Other</name></data></user></nodes></basenode>")
        << "//probenode[@id='1002']/data/addressuserid"
        << "60";
    QTest::newRow("user with another email is created")
        << QByteArray("<addressuserid>57</addressuserid>") << user57
        << QByteArray("<basenode id=\"-1\"><nodes><user id=\"60\"><login>jdoe</login><email>k@x</email></user>"
                      "</nodes></basenode>")
        << "//user[login='jdoe' and email='j@x']/@id"
        << "1003";
    const QByteArray notification = "<basenode id=\"-3\"><nodes><notification id=\"30\" kind=\"mail\"><name>N</name>"
                                    "<history><a/></history><comments>c</comments><ownerid>3</ownerid>"
                                    "</notification></nodes></basenode>";
    QTest::newRow("notification equal but for history, comments and owner")
        << QByteArray("<onnotificationid>30</onnotificationid>") << notification
        << QByteArray("<basenode id=\"-3\"><nodes><notification id=\"30\" kind=\"mail\"><name>N</name>"
                      "<history/><comments>other</comments><ownerid>100</ownerid></notification></nodes></basenode>")
        << "//probenode[@id='1002']/data/onnotificationid"
        << "30";
    QTest::newRow("the same notification under another id is created")
        << QByteArray("<onnotificationid>30</onnotificationid>") << notification
        << QByteArray("<basenode id=\"-3\"><nodes><notification id=\"31\" kind=\"mail\"><name>N</name>"
                      "<history/><comments>c</comments><ownerid>3</ownerid></notification></nodes></basenode>")
        << "//probenode[@id='1002']/data/onnotificationid"
        << "1003";
    QTest::newRow("notification created before the user it names")
        << QByteArray("<offnotificationid>30</offnotificationid>")
        << QByteArray("<basenode id=\"-3\"><nodes><notification id=\"30\"><addressuserid>57</addressuserid>"
                      "</notification></nodes></basenode>")
            + user57
        << QByteArray("<basenode id=\"-3\"><nodes/></basenode><basenode id=\"-1\"><nodes/></basenode>")
        << "concat(//probenode[@id='1002']/data/offnotificationid, ' ', //notification/@id, ' ', "
           "//notification/addressuserid, ' ', //user/@id)"
        << "1003 1003 1004 1004";
    QTest::newRow("a schedule named twice is created once")
        << QByteArray("<schedule><cell col=\"0\">40</cell></schedule><x><schedule>40</schedule></x>")
        << QByteArray("<basenode id=\"-7\"><nodes><schedule id=\"40\"><name>S</name></schedule></nodes></basenode>")
        << QByteArray("<basenode id=\"-7\"><nodes/></basenode>")
        << "concat(count(//schedule[@id]), ' ', //probenode[@id='1002']/data/schedule/cell, ' ', "
           "//probenode[@id='1002']/data/x/schedule)"
        << "1 1003 1003";
    QTest::newRow("fixed ids are kept")
        << QByteArray("<addressgroupid>200</addressgroupid><ticketuserid>100</ticketuserid>"
                      "<schedule>-1</schedule>")
        << QByteArray() << QByteArray()
        << "concat(//addressgroupid, ' ', //ticketuserid, ' ', //probenode[@id='1002']/data/schedule)"
        << "200 100 -1";
    QTest::newRow("a user the source lacks is cleared")
        << QByteArray("<ticketuserid>99</ticketuserid>") << user57 << QByteArray()
        << "concat('[', //probenode[@id='1002']/data/ticketuserid, ']')"
        << "[]";
    QTest::newRow("a user group referring to itself")
        << QByteArray("<primarygroup>70</primarygroup>")
        << QByteArray("<basenode id=\"-2\"><nodes><usergroup id=\"70\"><primarygroup>70</primarygroup></usergroup>"
                      "</nodes></basenode>")
        << QByteArray("<basenode id=\"-2\"><nodes/></basenode>")
        << "concat(//probenode[@id='1002']/data/primarygroup, ' ', //usergroup/@id, ' ', //usergroup/primarygroup)"
        << "1003 1003 1003";
}

void TestProbeCopyEditor::usersAndTheirKin()
{
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, sourceBases);
    QFETCH(QByteArray, targetBases);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QByteArray source = probesFile(
        20, "{S}", "<probenode id=\"5\"><data><name>Five</name>" + reference + "</data></probenode>", sourceBases);
    const QByteArray target = probesFile(1000, "{T}", {}, targetBases);
    const QString saved = transfer(source, target, { 5 });
    QVERIFY(!saved.isEmpty());
    QCOMPARE(XmlTools::value(saved, path), expected);
}

void TestProbeCopyEditor::generatedServersTransfer_data()
{
    QTest::addColumn<bool>("openAccess");
    QTest::newRow("addresses kept") << false;
    QTest::newRow("addresses opened") << true;
}

void TestProbeCopyEditor::generatedServersTransfer()
{
    QFETCH(bool, openAccess);
    ConfigFileGenerator::Options sourceOptions;
    const ConfigFileGenerator::Generated source = ConfigFileGenerator::generate(sourceOptions);
    ConfigFileGenerator::Options targetOptions;
    targetOptions.guid = QStringLiteral("{5A1C0D3E-0000-4000-8000-00000000B002}");
    targetOptions.firstId = 5000;
    targetOptions.probes = 2;
    targetOptions.gidPrefix = QStringLiteral("gid-b");
    targetOptions.accessKeys = { QStringLiteral("key-one"), QStringLiteral("key-three") };
    const ConfigFileGenerator::Generated target = ConfigFileGenerator::generate(targetOptions);
    const QString saved = transfer(source.xml, target.xml, source.probeIds, openAccess);
    QVERIFY(!saved.isEmpty());
    using XmlTools::select;
    using XmlTools::value;
    // Every object that arrived, the self-closed ones too, has an id above the target's old max, and no id is used
    // twice.
    const QStringList copiedIds = select(saved,
        QStringLiteral("//probenode[@id>%1]/descendant-or-self::*[self::probenode or self::group or self::device or "
                       "self::sensor]/@id")
            .arg(target.maxId));
    QCOMPARE(copiedIds.size(), 3 * (1 + 1 + 2 + 2 * 4));
    for (const QString &id : copiedIds)
        QVERIFY2(id.toInt() > target.maxId, qPrintable(id));
    QStringList allIds = select(saved, QStringLiteral("//*[@id]/@id"));
    const qsizetype count = allIds.size();
    allIds.removeDuplicates();
    QCOMPARE(allIds.size(), count);
    int highest = 0;
    for (const QString &id : allIds)
        highest = qMax(highest, id.toInt());
    QCOMPARE(value(saved, QStringLiteral("/root/@max")).toInt(), highest);
    // Secrets read with the target's key.
    VraxConfigFileXmlEditor reader(nullptr, nullptr);
    reader.setupKeys(targetOptions.guid, targetOptions.guid);
    const QStringList secrets
        = select(saved, QStringLiteral("//probenode[@id>%1]//windowspassword/cell").arg(target.maxId));
    QCOMPARE(secrets.size(), 3 * 2 * 3);
    for (const QString &secret : secrets)
        QCOMPARE(reader.decryptVraxv2(secret, true), sourceOptions.secret);
    QCOMPARE(reader.decryptVraxv2(
                 select(saved, QStringLiteral("//probenode[@id>%1]//username").arg(target.maxId)).value(0), true),
        QStringLiteral("probe-user-0"));
    QStringList keys;
    for (const QString &cell : select(saved, QStringLiteral("//accesskeys/cell")))
        keys << reader.decryptVraxv2(cell, true);
    QCOMPARE(keys, (QStringList { "key-one", "key-three", "key-two" }));
    QCOMPARE(select(saved, QStringLiteral("//accesskeys/cell/@row")), (QStringList { "0", "1", "2" }));
    QVERIFY(reader.secretsIntact());
    // The user equal in both files is reused, the user group under another id is created anew.
    QCOMPARE(value(saved, QStringLiteral("count(//usergroup)")), QStringLiteral("3"));
    QCOMPARE(value(saved, QStringLiteral("count(//user[login='jdoe'])")), QStringLiteral("1"));
    const QString addresses
        = value(saved, QStringLiteral("concat(//allowips, '|', count(//blocklist/*), '|', //denyips)"));
    QCOMPARE(addresses, openAccess ? QStringLiteral("any|0|") : QStringLiteral("10.0.0.0/8|1|198.51.100.0/24"));
}

void TestProbeCopyEditor::secretWithTheWrongKeyStops()
{
    ConfigFileGenerator::Options options;
    options.probes = 1;
    QByteArray source = ConfigFileGenerator::generate(options).xml;
    // The file names another server than the one that encrypted its values.
    source.replace(options.guid.toUtf8(), "{5A1C0D3E-0000-4000-8000-0000000000FF}");
    ConfigFileGenerator::Options targetOptions;
    targetOptions.guid = QStringLiteral("{T}");
    targetOptions.firstId = 5000;
    QStringList lines;
    QString saved = QStringLiteral("unset");
    lines = logLines([&] { saved = transfer(source, ConfigFileGenerator::generate(targetOptions).xml, { 2003 }); });
    QVERIFY(saved.isEmpty());
    QVERIFY(!lines.filter(QStringLiteral("wrong key")).isEmpty());
}

void TestProbeCopyEditor::vraxv2Vectors_data()
{
    QTest::addColumn<QString>("plaintext");
    QTest::newRow("five bytes") << QStringLiteral("hello");
    QTest::newRow("one block and a half") << QStringLiteral("a secret of 24 bytes!!!!");
    QTest::newRow("accents and mark-up") << QStringLiteral("p\u00e4ss & <w\u00f6rd>");
}

void TestProbeCopyEditor::vraxv2Vectors()
{
    QFETCH(QString, plaintext);
    const QString guid = QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    VraxConfigFileXmlEditor editor(nullptr, nullptr);
    editor.setupKeys(guid, guid);
    // The key is the SHA-256 of the key text followed by the GUID.
    const QByteArray digest = XmlTools::run(QStringLiteral("openssl"), { "dgst", "-sha256", "-binary" },
        (Crypto::KeyProvider().keyText(0) + guid).toLocal8Bit());
    QCOMPARE(editor.targetKey(), digest);
    const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QStringList cipherArguments
        = { "enc", "-aes-256-ofb", "-K", QString::fromLatin1(digest.toHex()), "-iv", QString::fromLatin1(iv.toHex()) };
    // Encrypted by openssl, read by the client.
    const QByteArray cipher = XmlTools::run(QStringLiteral("openssl"), cipherArguments, plaintext.toUtf8());
    QCOMPARE(cipher.size(), plaintext.toUtf8().size());
    const QByteArray base32 = XmlTools::run(QStringLiteral("base32"), { "-w0" }, iv + cipher);
    QCOMPARE(editor.decryptVraxv2(QString::fromLatin1(base32), true), plaintext);
    QCOMPARE(editor.decryptVraxv2(QString::fromLatin1(base32).toLower(), false), plaintext);
    // Encrypted by the client, read by openssl.
    const QString encrypted = editor.encryptVraxv2(plaintext);
    QCOMPARE(encrypted.size(), (16 + plaintext.toUtf8().size() + 4) / 5 * 8);
    const QByteArray bytes = XmlTools::run(QStringLiteral("base32"), { "-d" }, encrypted.toLatin1());
    QStringList decrypt = { "enc", "-d", "-aes-256-ofb", "-K", QString::fromLatin1(digest.toHex()), "-iv",
        QString::fromLatin1(bytes.left(16).toHex()) };
    QCOMPARE(QString::fromUtf8(XmlTools::run(QStringLiteral("openssl"), decrypt, bytes.mid(16))), plaintext);
    QVERIFY(editor.encryptVraxv2(plaintext) != encrypted);
    QVERIFY(editor.secretsIntact());
}

void TestProbeCopyEditor::vraxv2Decoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("stops");
    QTest::newRow("twelve characters") << QStringLiteral("ABCDEFGHIJKL") << "Could not Base32-Decode data!" << true;
    QTest::newRow("outside the alphabet") << QStringLiteral("ABCDEFG1") << "Could not Base32-Decode data!" << true;
    QTest::newRow("padding too early") << QStringLiteral("A=======") << "Could not Base32-Decode data!" << true;
    QTest::newRow("only an iv") << QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAA======") << "Could not AES-Decode data!"
                                << true;
    QTest::newRow("empty value") << QString() << "Could not Base32-Decode data!" << false;
}

void TestProbeCopyEditor::vraxv2Decoding()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(bool, stops);
    VraxConfigFileXmlEditor editor(nullptr, nullptr);
    editor.setupKeys(QStringLiteral("{A}"), QStringLiteral("{B}"));
    QString result = QStringLiteral("unset");
    const QStringList lines = logLines([&] { result = editor.translateCryptedString(QStringLiteral("Vraxv2"), text); });
    QVERIFY(result.isEmpty());
    QCOMPARE(lines.filter(error).size(), 1);
    QCOMPARE(editor.secretsIntact(), !stops);
    const QStringList unknown
        = logLines([&] { result = editor.translateCryptedString(QStringLiteral("Rot13"), QStringLiteral("abc")); });
    QCOMPARE(result, QStringLiteral("abc"));
    QCOMPARE(unknown.filter(QStringLiteral("Crypt algorythm 'Rot13' not known!")).size(), 1);
}

void TestProbeCopyEditor::accessKeys_data()
{
    QTest::addColumn<QByteArray>("sourceKeys");
    QTest::addColumn<QByteArray>("targetKeys");
    // Each cell of the result as "row:key".
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("own text becomes row 0") << QByteArray("<cell row=\"0\">b</cell><cell row=\"1\">c</cell>")
                                            << QByteArray("a") << (QStringList { "0:a", "1:b", "2:c" });
    QTest::newRow("a key the target has is not added") << QByteArray("<cell row=\"0\">a</cell><cell row=\"1\">c</cell>")
                                                       << QByteArray("a") << (QStringList { "0:a", "1:c" });
    QTest::newRow("rows go on from the highest")
        << QByteArray("<cell>x</cell><cell>y</cell>")
        << QByteArray("<cell row=\"0\">a</cell><cell row=\"3\">b</cell><cell row=\"5\">c</cell><cell>d</cell>")
        << (QStringList { "0:a", "3:b", "5:c", ":d", "6:x", "7:y" });
    QTest::newRow("a key twice in the source is added twice")
        << QByteArray("<cell>n</cell><cell>n</cell>") << QByteArray("<cell row=\"0\">a</cell>")
        << (QStringList { "0:a", "1:n", "2:n" });
    QTest::newRow("an ampersand stays one escape")
        << QByteArray("k&amp;1") << QByteArray("<cell row=\"0\">a</cell>") << (QStringList { "0:a", "1:k&amp;1" });
}

void TestProbeCopyEditor::accessKeys()
{
    QFETCH(QByteArray, sourceKeys);
    QFETCH(QByteArray, targetKeys);
    QFETCH(QStringList, expected);
    const auto options = [](const QByteArray &keys) -> QByteArray {
        return "<basenode id=\"-8\"><nodes><optionnode id=\"810\"><data><accesskeys>" + keys
            + "</accesskeys><allowips>10.0.0.1</allowips></data></optionnode></nodes></basenode>";
    };
    const QString saved = transfer(probesFile(20, "{S}", "<probenode id=\"5\"/>", options(sourceKeys)),
        probesFile(100, "{T}", {}, options(targetKeys)), { 5 });
    QVERIFY(!saved.isEmpty());
    QStringList cells;
    pugi::xml_document document;
    QVERIFY(document.load_file(saved.toUtf8().constData(), VraxConfigFile::parseOptions));
    for (const pugi::xpath_node &cell : document.select_nodes("//accesskeys/cell"))
        cells << QStringLiteral("%1:%2").arg(
            QString::fromUtf8(cell.node().attribute("row").value()), QString::fromUtf8(cell.node().text().get()));
    QCOMPARE(cells, expected);
    QCOMPARE(XmlTools::value(saved, QStringLiteral("//accesskeys/text()")), QString());
    QCOMPARE(XmlTools::value(saved, QStringLiteral("//allowips")), QStringLiteral("10.0.0.1"));
}

VRAX_TEST_MAIN(TestProbeCopyEditor)
#include "tst_probecopyeditor.moc"
