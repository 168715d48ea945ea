/*
 * Runs VraxConfigFile against real files in one temporary directory. A test writes an XML text
 * with write(), builds a VraxConfigFile on the returned path, calls readFile() and then checks
 * header values, the probe list or the bytes of a saved copy. The directory lives as long as the
 * test object, so files of one test are still there in the next, and the tests keep to different
 * file names.
 */
#include "desktop/admin/VraxConfigFile.h"
#include "support/ConfigFileFixture.h"
#include "support/ConfigFileGenerator.h"
#include "support/TestEnvironment.h"
#include "support/XmlTools.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using VraxConfigDataTransfer::VraxConfigFile;

// A configuration file as the probe transfer reads and writes it: header values, the probes offered, saving
// beside the fetched file and going back to it.
class TestVraxConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void untouchedFileReadsBackEqual_data();
    void untouchedFileReadsBackEqual();
    void probesOffered();
    void treeVersions_data();
    void treeVersions();
    void savedCopyAndFetchedFile();
    void failedSaveKeepsTheFile();
    void unreadableFileFails();

private:
    QString write(const QString &name, const QByteArray &content);

    // Deleted with its content when the test object goes. none.xml must never be written here,
    // because unreadableFileFails() counts on its absence.
    QTemporaryDir m_dir;
};

QString TestVraxConfigFile::write(const QString &name, const QByteArray &content)
{
    return ConfigFileFixture::write(m_dir.path(), name, content);
}

void TestVraxConfigFile::untouchedFileReadsBackEqual_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("generated") << ConfigFileGenerator::generate().xml;
    // Gathers what a round trip easily changes: escaped and double-escaped ampersands, a character
    // reference, a bare ampersand in CDATA, elements holding only blanks or a line break, mixed
    // text and an empty element.
    QTest::newRow("cdata, blanks, entities")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root version=\"3\" max=\"9\">"
                      "<v a=\"x &amp; y &lt;\">&quot;q&quot; &#169; &amp;amp;</v><c><![CDATA[<b> & ]]></c>"
                      "<ws>   </ws><nl>\n</nl><mixed>a<i/>b</mixed><e/></root>\n");
}

void TestVraxConfigFile::untouchedFileReadsBackEqual()
{
    QFETCH(QByteArray, content);
    const QString path = write(QStringLiteral("in.xml"), content);
    VraxConfigFile file(-2, QStringLiteral("Vrax Configuration.dat"), path);
    QVERIFY(file.readFile());
    const QString copy = m_dir.filePath(QStringLiteral("in.new.xml"));
    QVERIFY(file.saveFile(copy));
    // The copy can differ from the input in its bytes, for instance by the byte-order mark, so
    // canonical forms are compared. Two empty forms would pass as equal, hence the check for
    // content first.
    const QByteArray expected = XmlTools::canonical(path);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(XmlTools::canonical(copy), expected);
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // A byte-order mark, and escapes written exactly as read.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // An &amp;amp; escaped again turns into &amp;amp;amp; but still counts as one &amp;, so the
    // count below would miss it. The count catches other changes: the second row holds two, and
    // its CDATA block rewritten as ordinary text would make three.
    QVERIFY(!bytes.contains("&amp;amp;amp;"));
    QCOMPARE(bytes.count("&amp;"), content.count("&amp;"));
}

// Probes 1, 2 and 6 are left out: the ones named local and cluster, and the one whose isnextprobe
// is 1. Another value, an empty field or no field keeps a probe in the list, so 7, 8 and 9 stay, 9
// even without a data element.
void TestVraxConfigFile::probesOffered()
{
    const QByteArray xml
        = "<root version=\"4\" oct=\"o\" saved=\"s\" created=\"c\" max=\"77\"><basenode id=\"-1000\"><nodes>"
          "<group id=\"0\"><nodes>"
          "<probenode id=\"1\"><data><name>local</name></data></probenode>"
          "<probenode id=\"2\"><data><name>cluster</name></data></probenode>"
          "<probenode id=\"5\"><data><name>  Far \t  Away &amp;amp; &lt;b&gt; </name><probegid> g5 </probegid>"
          "<isnextprobe>0</isnextprobe></data></probenode>"
          "<probenode id=\"6\"><data><name>next</name><isnextprobe>1</isnextprobe></data></probenode>"
          "<probenode id=\"7\"><data><name>two</name><isnextprobe>2</isnextprobe></data></probenode>"
          "<probenode id=\"8\"><data><name>empty</name><isnextprobe/></data></probenode>"
          "<probenode id=\"9\"/>"
          "</nodes></group></nodes></basenode></root>";
    VraxConfigFile file(-2, QStringLiteral("Vrax Configuration.dat"), write(QStringLiteral("p.xml"), xml));
    QVERIFY(file.readFile());
    QStringList listed;
    for (const auto &item : file.probes())
        listed << QStringLiteral("%1 %2 %3").arg(item.id).arg(item.name, item.probeGid);
    // For probe 5 the escapes are resolved once, so &amp;amp; becomes &amp; and not a bare
    // ampersand, and the run of blanks and tab shrinks to one space. A missing name or probegid
    // reads as empty, which leaves 9 followed by two spaces.
    QCOMPARE(listed,
        (QStringList { QStringLiteral("5 Far Away &amp; <b> g5"), QStringLiteral("7 two "), QStringLiteral("8 empty "),
            QStringLiteral("9  ") }));
    QCOMPARE(file.treeVersion(), 4);
    QCOMPARE(file.maxId(), 77);
    QCOMPARE(file.oct() + file.saved() + file.created(), QStringLiteral("osc"));
}

void TestVraxConfigFile::treeVersions_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("equal") << QByteArray("<root version=\"7\"/>") << QByteArray("<root version=\"7\"/>") << true;
    QTest::newRow("differ") << QByteArray("<root version=\"7\"/>") << QByteArray("<root version=\"8\"/>") << false;
    // A version that is missing or not a number reads 0, so such files match each other. A file
    // that failed to load reports -1, which is why the last row, 0 against -1, is not compatible.
    QTest::newRow("both missing read 0") << QByteArray("<root/>") << QByteArray("<root version=\"x\"/>") << true;
    QTest::newRow("no root") << QByteArray("<other/>") << QByteArray("<root/>") << true;
    QTest::newRow("target never read") << QByteArray("<root/>") << QByteArray("<root") << false;
}

void TestVraxConfigFile::treeVersions()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, target);
    QFETCH(bool, compatible);
    VraxConfigFile sourceFile(-2, QStringLiteral("Vrax Configuration.dat"), write(QStringLiteral("s.xml"), source));
    VraxConfigFile targetFile(-2, QStringLiteral("Vrax Configuration.dat"), write(QStringLiteral("t.xml"), target));
    QVERIFY(sourceFile.readFile());
    targetFile.readFile();
    QCOMPARE(sourceFile.treeVersionsAreCompatible(targetFile), compatible);
}

void TestVraxConfigFile::savedCopyAndFetchedFile()
{
    const QString fetched = write(QStringLiteral("ProbeTransfer_3_ab.xml"), ConfigFileGenerator::generate().xml);
    VraxConfigFile file(3, QStringLiteral("Vrax Configuration.dat"), fetched);
    QVERIFY(file.readFile());
    // In place: no fetched file is recorded.
    QVERIFY(file.saveFile(fetched));
    QVERIFY(file.fetchedLocalFile().isEmpty());
    const QString copy = m_dir.filePath(QStringLiteral("ProbeTransfer_3_ab.new.xml"));
    // Changes only the document in memory. The next save carries the 1 into the copy, and
    // reloadFetchedFile() has to bring back the maximum of the fetched file.
    file.document().child("root").attribute("max").set_value(1);
    QVERIFY(file.saveFile(copy));
    QCOMPARE(file.localFile(), copy);
    QCOMPARE(file.fetchedLocalFile(), fetched);
    // Qt keeps the group permissions in 0x0070 and those of other users in 0x0007, so the copy may
    // be open to its owner alone.
    QCOMPARE(QFileInfo(copy).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(file.reloadFetchedFile());
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(file.localFile(), fetched);
    QCOMPARE(file.maxId(), ConfigFileGenerator::generate().maxId);
    // The reload has already deleted the copy. It is saved again so that removeLocalFile() has two
    // files to delete, the copy and the fetched one.
    QVERIFY(file.saveFile(copy));
    QVERIFY(file.removeLocalFile());
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QFile::exists(fetched));
}

void TestVraxConfigFile::failedSaveKeepsTheFile()
{
    const QByteArray original = ConfigFileGenerator::generate().xml;
    const QString path = write(QStringLiteral("keep.xml"), original);
    VraxConfigFile file(-2, QStringLiteral("Vrax Configuration.dat"), path);
    QVERIFY(file.readFile());
    // Fails because the folder does not exist; the file that was read must keep its bytes, which
    // the end of the test compares.
    QVERIFY(!file.saveFile(m_dir.filePath(QStringLiteral("missing/folder/keep.new.xml"))));
    // A folder in the way of the file: nothing half-written takes its place either.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.xml"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("blocked.xml")));
    QVERIFY(!file.saveFile(blocked));
    QVERIFY(QFileInfo(blocked).isDir());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), original);
}

void TestVraxConfigFile::unreadableFileFails()
{
    VraxConfigFile file(
        -2, QStringLiteral("Vrax Configuration.dat"), write(QStringLiteral("bad.xml"), "<root><a></root>"));
    QVERIFY(!file.readFile());
    QCOMPARE(file.treeVersion(), -1);
    QVERIFY(file.probes().isEmpty());
    VraxConfigFile missing(-2, QStringLiteral("Vrax Configuration.dat"), m_dir.filePath(QStringLiteral("none.xml")));
    QVERIFY(!missing.readFile());
}

VRAX_TEST_MAIN(TestVraxConfigFile)
#include "tst_vraxconfigfile.moc"
