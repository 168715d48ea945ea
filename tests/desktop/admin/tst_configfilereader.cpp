/*
 * Feeds XML files to a FileReader and checks the tree it leaves in a RuntimeConfigStorage. Most
 * tests write a file into the shared temporary directory, pass its path to read(), which blocks
 * until the reader's thread is done, and then examine the storage directly or through the text
 * form that dump() gives. The remaining cases look at files that cannot be read, which must leave
 * an empty storage and one log line, and at a tree nested too deeply for recursion.
 */
#include "desktop/admin/FileReader.h"
#include "desktop/admin/RuntimeConfigStorage.h"
#include "desktop/api/FileTransferLog.h"
#include "support/ConfigFileFixture.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace VraxConfigViewer;

// Reading a configuration file into a storage: one line per element, text and CDATA node, in document order.
class TestConfigFileReader : public QObject
{
    Q_OBJECT
private slots:
    void linesOfTheTree();
    void lineOfAnElement_data();
    void lineOfAnElement();
    void withoutBaseNodeListNothingIsBold();
    void unreadableFileLeavesTheStorageEmpty_data();
    void unreadableFileLeavesTheStorageEmpty();
    void deepNestingIsReadSearchedAndFreed();

private:
    // The tree below the invisible root, one line per node, indented by two blanks per level; the bold part is
    // put between brackets.
    static QStringList dump(const AbstractConfigStorage &storage);
    static void read(const QString &path, AbstractConfigStorage *storage);

    // Shared by the tests, so each uses file names of its own; element.dat is rewritten for each
    // data row. Nothing may write missing.dat, because the "missing" row depends on its absence.
    QTemporaryDir m_dir;
};

// Walks the tree with a stack of its own instead of recursion. Id 0 is the invisible root; it is
// only the starting point and gives no line.
QStringList TestConfigFileReader::dump(const AbstractConfigStorage &storage)
{
    QStringList lines;
    // Used as a stack: takeLast() returns the newest entry, so siblings are pushed in reverse.
    // With children a and b, b is pushed first and a is taken first; a's children then land above
    // b, so a's whole subtree is listed before b.
    QList<std::pair<Storage::Id, int>> pending;
    const QList<Storage::Id> top = storage.children(0);
    for (auto id = top.crbegin(); id != top.crend(); ++id)
        pending.append({ *id, 0 });
    while (!pending.isEmpty()) {
        const auto [id, level] = pending.takeLast();
        const Storage::Data data = storage.data(id);
        // A node with text "basenode id=7 type=" and extra text "P" at level 2 becomes four blanks
        // followed by "basenode id=7 type=[P]". Without extra text there are no brackets at all.
        lines.append(QString(level * 2, QLatin1Char(' ')) + data.text
            + (data.extraText.isEmpty() ? QString() : QLatin1Char('[') + data.extraText + QLatin1Char(']')));
        const QList<Storage::Id> children = storage.children(id);
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            pending.append({ *child, level + 1 });
    }
    return lines;
}

// Also checks that each run reports exactly one start and one finish, even for a file that cannot
// be read. A failed check returns from this helper only; the calling test goes on.
void TestConfigFileReader::read(const QString &path, AbstractConfigStorage *storage)
{
    FileReader reader(path, 42, storage);
    // Both spies must exist before start(), or an early signal would be missed. They record in the
    // emitting thread without an event loop, so their counts are complete once wait() has
    // returned.
    QSignalSpy started(&reader, &FileReader::progressStart);
    QSignalSpy finished(&reader, &FileReader::progressFinish);
    reader.start();
    QVERIFY(reader.wait(60000));
    QCOMPARE(started.size(), 1);
    // The id given to the constructor comes back as the first argument of both signals.
    QCOMPARE(started.first(), (QVariantList { 42, 0, 0 }));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), QVariantList { 42 });
}

void TestConfigFileReader::linesOfTheTree()
{
    RuntimeConfigStorage storage;
    read(ConfigFileFixture::write(m_dir.path(), QStringLiteral("small.dat"), ConfigFileFixture::smallConfiguration()),
        &storage);
    // Comments and whitespace-only text give no line; the base node's own "type" comes before the marker.
    const QStringList expected {
        "root version=1",
        "  basenode id=-1000",
        "    nodes",
        "      basenode id=7 type=old type=[Local Probe]",
        "        data",
        "          name",
        "            Local Probe",
        "      basenode id=8 type=",
        "        data",
        "  x id=7 a=p & q",
        "  note",
        "    two words here",
        "  script",
        "    a < b",
        "  value",
        "    <img src=\"file:///nonexistent/probe.png\"><b>bold</b>",
        "  percent v=%2 %1",
    };
    // Node 8 has nothing under its data element and still gets the marker, with an empty bold part
    // and so no brackets.
    QCOMPARE(dump(storage), expected);
    const Storage::Id root = storage.children(0).constFirst();
    QCOMPARE(storage.parent(root), Storage::Id(0));
    // The root's first child is the base node -1000, so x is at index 1. It has attributes but no
    // content, which must not count as children.
    const Storage::Id x = storage.children(root).at(1);
    QCOMPARE(storage.parent(x), root);
    QVERIFY(!storage.hasChildren(x));
    QVERIFY(storage.data(0).text.isEmpty());
}

void TestConfigFileReader::lineOfAnElement_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("line");
    QTest::newRow("no attributes") << QByteArray("<x/>") << "x";
    QTest::newRow("entity") << QByteArray("<x id=\"7\" a=\"p &amp; q\"/>") << "x id=7 a=p & q";
    QTest::newRow("character reference") << QByteArray("<x a=\"&#60;b&#62;\"/>") << "x a=<b>";
    // XML attribute normalisation turns a literal tab or line break into a blank, so the value
    // stays on one line.
    QTest::newRow("tab and line break in a value") << QByteArray("<x a=\"p\tq\nr\"/>") << "x a=p q r";
    // Would come out altered if the line were put together by successive QString::arg() calls,
    // which would fill in the "%1" of a value.
    QTest::newRow("percent placeholders") << QByteArray("<x a=\"%1\" b=\"%2%1\"/>") << "x a=%1 b=%2%1";
    QTest::newRow("non-latin") << QByteArray("<x name=\"Zürich – 東京\"/>")
                               << QString::fromUtf8("x name=Zürich – 東京");
}

void TestConfigFileReader::lineOfAnElement()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, line);
    RuntimeConfigStorage storage;
    read(ConfigFileFixture::write(m_dir.path(), QStringLiteral("element.dat"), "<root>" + xml + "</root>"), &storage);
    // The root is at level 0 and the element at level 1, hence the two leading blanks.
    QCOMPARE(dump(storage), (QStringList { "root", "  " + line }));
}

void TestConfigFileReader::withoutBaseNodeListNothingIsBold()
{
    // Each half of the file meets one condition only: base node -1000 has a child base node but no
    // nodes element around it, while the other has the nodes element but the id -999. No attribute
    // here is called type, so "type=" in a line could only be the marker.
    RuntimeConfigStorage storage;
    read(ConfigFileFixture::write(m_dir.path(), QStringLiteral("nolist.dat"),
             "<root><basenode id=\"-1000\"><basenode id=\"7\"><data><name>P</name></data></basenode></basenode>"
             "<basenode id=\"-999\"><nodes><basenode id=\"8\"/></nodes></basenode></root>"),
        &storage);
    for (const QString &line : dump(storage))
        QVERIFY2(!line.contains(QLatin1String("type=")), qPrintable(line));
}

void TestConfigFileReader::unreadableFileLeavesTheStorageEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("description");
    QTest::newRow("missing") << QString() << QByteArray() << "File was not found";
    // The root and x have been opened before the error shows up at the closing tag; neither may
    // remain in the storage.
    QTest::newRow("not well-formed") << "broken.dat" << QByteArray("<root><x></root>") << "Start-end tags mismatch";
    QTest::newRow("empty") << "empty.dat" << QByteArray() << "No document element found";
}

void TestConfigFileReader::unreadableFileLeavesTheStorageEmpty()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, description);
    const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("missing.dat"))
                                        : ConfigFileFixture::write(m_dir.path(), name, content);
    // The message is logged during the read, so the spy has to be connected first.
    QSignalSpy logged(FileTransfer::Log::instance(), &FileTransfer::Log::message);
    RuntimeConfigStorage storage;
    read(path, &storage);
    QVERIFY(!storage.hasChildren(0));
    QCOMPARE(logged.size(), 1);
    const QString line = logged.first().at(0).toString();
    // Only the end is compared; whatever stands before " INFO:" is left open. The two-argument
    // arg() replaces both places in one pass, so a percent sign in the path does no harm.
    QVERIFY2(line.endsWith(QStringLiteral(" INFO: VraxConfigViewer::FileReader::readXmlConfigFile: ERROR while reading "
                                          "file %1: %2")
                               .arg(path, description)),
        qPrintable(line));
}

// Far deeper than any thread's stack would allow one call per level.
void TestConfigFileReader::deepNestingIsReadSearchedAndFreed()
{
    constexpr int depth = 200000;
    const QString path
        = ConfigFileFixture::write(m_dir.path(), QStringLiteral("deep.dat"), ConfigFileFixture::deeplyNested(depth));
    // On the heap, because freeing the deep tree is a step of the test itself.
    auto *storage = new RuntimeConfigStorage;
    read(path, storage);
    Storage::Id deepest = storage->children(0).constFirst();
    int levels = 0;
    while (storage->hasChildren(deepest)) {
        deepest = storage->children(deepest).constFirst();
        ++levels;
    }
    // Counted from the root element: 200000 nested elements, numbered 0 to 199999, and then the
    // text node, which makes 200001 steps.
    QCOMPARE(levels, depth + 1);
    QCOMPARE(storage->data(deepest).text, QStringLiteral("deepest"));

    QSignalSpy found(storage, &AbstractConfigStorage::searchFinished);
    // Anchored at both ends, the pattern fits just the innermost element and the text in it. The
    // result must list them in document order, parent first.
    storage->startSearch(QRegularExpression(QStringLiteral("^(deepest|n d=199999)$")));
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, TestWaits::bound);
    QCOMPARE(
        found.first().at(0).value<QList<Storage::Id>>(), (QList<Storage::Id> { storage->parent(deepest), deepest }));
    delete storage;
    // Lets work still queued on the global thread pool end inside this test instead of running
    // into the program's shutdown.
    QThreadPool::globalInstance()->waitForDone();
}

VRAX_TEST_MAIN(TestConfigFileReader)
#include "tst_configfilereader.moc"
