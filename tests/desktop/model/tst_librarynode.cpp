/*
 * Builds LibraryNode objects from small JSON texts and checks what they make of ids, paths, kinds,
 * links and sensor counts, and how two nodes compare. Much of it concerns fallbacks: values that
 * are absent or of the wrong type must give fixed defaults, not fail.
 */
#include "desktop/model/LibraryNode.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse becomes an empty object, so a typing error in a test's JSON shows up as
// default values.
LibraryNode node(const QByteArray &json)
{
    return LibraryNode(QJsonDocument::fromJson(json).object());
}

} // namespace

class TestLibraryNode : public QObject
{
    Q_OBJECT

private slots:
    void libraryListRow();
    void path_data();
    void path();
    void kinds_data();
    void kinds();
    void linkId_data();
    void linkId();
    void counts();
    void copiesAndIdentity();
};

void TestLibraryNode::libraryListRow()
{
    const LibraryNode library = node(R"({"objid":77,"name":"Servers","comments":"c"})");
    QCOMPARE(library.objId(), 77);
    // Without a path the parent falls back to -6, while the other ids and the types fall back to
    // -1. A missing object id gives 0 instead, as the last check shows.
    QCOMPARE(library.parentId(), -6);
    QCOMPARE(library.rootId(), -1);
    QCOMPARE(library.liblinkId(), -1);
    QVERIFY(library.pgdArray().isEmpty());
    QCOMPARE(library.nodeType(), -1);
    QCOMPARE(library.linkedType(), -1);
    QCOMPARE(library.iconType(), -1);
    QVERIFY(!library.hasSensors());
    QCOMPARE(node("{}").objId(), 0);
}

// The parent is the last id but one. The root is the third id, or the last if there are fewer.
// Four ids [7,20,33,41] thus give 33 for both, and [7,20] gives root 20 and parent 7. A single id
// is too short for either, so the defaults stay.
void TestLibraryNode::path_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("rootId");
    QTest::addColumn<int>("parentId");
    QTest::newRow("three ids") << QByteArray(R"({"probegroupdevice":[7,20,33]})") << 33 << 20;
    QTest::newRow("two ids") << QByteArray(R"({"probegroupdevice":[7,20]})") << 20 << 7;
    QTest::newRow("four ids") << QByteArray(R"({"probegroupdevice":[7,20,33,41]})") << 33 << 33;
    QTest::newRow("one id") << QByteArray(R"({"probegroupdevice":[7]})") << -1 << -6;
    QTest::newRow("not an array") << QByteArray(R"({"probegroupdevice":"7,20"})") << -1 << -6;
}

void TestLibraryNode::path()
{
    QFETCH(QByteArray, json);
    QFETCH(int, rootId);
    QFETCH(int, parentId);
    const LibraryNode entry = node(json);
    QCOMPARE(entry.rootId(), rootId);
    QCOMPARE(entry.parentId(), parentId);
}

// The icon depends on both kinds. A node has icon 1; linked and filter entries take it from the
// base type, where a device gives 0 and a group or probe gives 2. Without a known libkind there is
// no icon, even if the base type is known. Kinds are matched with their case.
void TestLibraryNode::kinds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<int>>("expected"); // node, linked, icon
    QTest::newRow("node") << QByteArray(R"({"libkind":"node"})") << QList<int> { 0, -1, 1 };
    QTest::newRow("Node is not a kind") << QByteArray(R"({"libkind":"Node"})") << QList<int> { -1, -1, -1 };
    QTest::newRow("linked group") << QByteArray(R"({"libkind":"linked","basetype":"group"})") << QList<int> { 2, 1, 2 };
    QTest::newRow("linked device") << QByteArray(R"({"libkind":"linked","basetype":"device"})")
                                   << QList<int> { 2, 0, 0 };
    QTest::newRow("linked probe") << QByteArray(R"({"libkind":"linked","basetype":"probe"})") << QList<int> { 2, 2, 2 };
    QTest::newRow("filter device") << QByteArray(R"({"libkind":"filter","basetype":"device"})")
                                   << QList<int> { 1, 0, 0 };
    QTest::newRow("plain group") << QByteArray(R"({"basetype":"group"})") << QList<int> { -1, 1, -1 };
}

void TestLibraryNode::kinds()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<int>, expected);
    const LibraryNode entry = node(json);
    QCOMPARE((QList<int> { entry.nodeType(), entry.linkedType(), entry.iconType() }), expected);
}

// The plain field wins if it is a number, then the raw one is tried. A number written as text is
// not converted, so "12" alone gives -1.
void TestLibraryNode::linkId_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray(R"({"liblinkedid":12,"liblinkedid_raw":13})") << 12;
    QTest::newRow("raw number") << QByteArray(R"({"liblinkedid":"12","liblinkedid_raw":13})") << 13;
    QTest::newRow("texts only") << QByteArray(R"({"liblinkedid":"12"})") << -1;
}

void TestLibraryNode::linkId()
{
    QFETCH(QByteArray, json);
    QFETCH(int, expected);
    QCOMPARE(node(json).liblinkId(), expected);
}

void TestLibraryNode::counts()
{
    // Undefined sensors alone do not count as having sensors.
    QVERIFY(!node(R"({"undefinedsens":4})").hasSensors());
    LibraryNode parent = node(R"({"upsens":1})");
    QVERIFY(parent.hasSensors());
    // The down count is added to the parent's own, but the undefined sensors do not turn up as
    // unknown ones.
    parent.addCounts(node(R"({"downsens":2,"undefinedsens":3})"));
    QCOMPARE(parent.downSensors(), 2);
    QCOMPARE(parent.unknownSensors(), 0);
    parent.resetCounts();
    QVERIFY(!parent.hasSensors());
    QCOMPARE(parent.upSensors(), 0);
}

// Two measures of equality: isSameNode looks at the id and the path, so a new name or other counts
// still mean the same node, while the same id under another path does not. The != operator also
// sees the name.
void TestLibraryNode::copiesAndIdentity()
{
    const LibraryNode original = node(R"({"objid":5,"upsens":2,"name":"a","probegroupdevice":[1,5]})");
    const LibraryNode copy = original;
    QVERIFY(copy.hasSensors());
    QVERIFY(!(copy != original));
    QVERIFY(original.isSameNode(node(R"({"objid":5,"name":"b","probegroupdevice":[1,5]})")));
    QVERIFY(!original.isSameNode(node(R"({"objid":5,"probegroupdevice":[2,5]})")));
    QVERIFY(original != node(R"({"objid":5,"upsens":2,"name":"b","probegroupdevice":[1,5]})"));
}

VRAX_TEST_MAIN(TestLibraryNode)
#include "tst_librarynode.moc"
