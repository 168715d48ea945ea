/*
 * Checks how InfiniteLoadItem keeps its role values, turns a row and a column into an index into
 * its flat list of children, and copies itself on assignment. Items are built directly and their
 * public fields read back, without a model around them. Children are raw pointers, so the copy
 * test releases them itself.
 */
#include "desktop/model/InfiniteLoadItem.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestInfiniteLoadItem : public QObject
{
    Q_OBJECT

private slots:
    void editRoleIsStoredAsDisplayRole();
    void invalidValueRemovesRole();
    void sameValueOfOtherTypeReplaces();
    void cellIndex_data();
    void cellIndex();
    void assignmentCopiesChildrenDeeply_data();
    void assignmentCopiesChildrenDeeply();
};

// A value set for editing lands under the display role and reading the edit role finds nothing.
// setText writes to that same entry, so the item still holds one role.
void TestInfiniteLoadItem::editRoleIsStoredAsDisplayRole()
{
    InfiniteLoadItem item;
    item.setData(QStringLiteral("a"), Qt::EditRole);
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("a"));
    QVERIFY(!item.data(Qt::EditRole).isValid());
    item.setText(QStringLiteral("b"));
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("b"));
    QCOMPARE(item.roleData.size(), 1);
}

void TestInfiniteLoadItem::invalidValueRemovesRole()
{
    InfiniteLoadItem item;
    item.setData(1, Qt::UserRole);
    item.setData(2, Qt::UserRole + 1);
    item.setData(QVariant(), Qt::UserRole);
    QVERIFY(!item.data(Qt::UserRole).isValid());
    QCOMPARE(item.data(Qt::UserRole + 1).toInt(), 2);
    // Removing a role that was never set must not leave an empty entry behind: the count stays at
    // 1.
    item.setData(QVariant(), Qt::UserRole + 7);
    QCOMPARE(item.roleData.size(), 1);
}

// The number 5 and the text "5" count as different values. A comparison that converts first would
// drop the second one and leave an int in place.
void TestInfiniteLoadItem::sameValueOfOtherTypeReplaces()
{
    InfiniteLoadItem item;
    item.setData(5, Qt::UserRole);
    item.setData(QStringLiteral("5"), Qt::UserRole);
    QCOMPARE(item.data(Qt::UserRole).typeId(), QMetaType::QString);
}

// The index is row * columnCount + column, so row 1, column 2 of three columns gives 5. Column 3
// of row 0 has to be refused, as the formula would give 3, which is the first cell of row 1.
void TestInfiniteLoadItem::cellIndex_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << 0 << 0 << 0;
    QTest::newRow("second row") << 1 << 2 << 5;
    QTest::newRow("negative row") << -1 << 0 << -1;
    QTest::newRow("negative column") << 0 << -1 << -1;
    QTest::newRow("row past end") << 2 << 0 << -1;
    QTest::newRow("column past end") << 0 << 3 << -1;
}

void TestInfiniteLoadItem::cellIndex()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, expected);
    InfiniteLoadItem root;
    root.rowCount = 2;
    root.columnCount = 3;
    QCOMPARE(root.cellIndex(row, column), expected);
}

// The source has three children, so the rows make the target grow, keep its size and shrink.
void TestInfiniteLoadItem::assignmentCopiesChildrenDeeply_data()
{
    QTest::addColumn<int>("targetChildren");
    QTest::newRow("fewer children") << 1;
    QTest::newRow("as many") << 3;
    QTest::newRow("more children") << 5;
}

void TestInfiniteLoadItem::assignmentCopiesChildrenDeeply()
{
    QFETCH(int, targetChildren);
    InfiniteLoadItem source;
    source.total = 9;
    source.key = QStringLiteral("k");
    for (int i = 0; i < 3; ++i) {
        auto *cell = new InfiniteLoadItem;
        cell->setText(QString::number(i));
        source.children.append(cell);
    }
    InfiniteLoadItem target;
    for (int i = 0; i < targetChildren; ++i)
        target.children.append(new InfiniteLoadItem);

    target = source;
    QCOMPARE(target.total, 9);
    QCOMPARE(target.key, QStringLiteral("k"));
    QCOMPARE(target.children.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Different pointers with equal texts: the cells were cloned, not shared. The later change
        // to the source's first cell must therefore not show in the target.
        QVERIFY(target.children.at(i) != source.children.at(i));
        QCOMPARE(target.children.at(i)->text, QString::number(i));
    }
    source.children.first()->setText(QStringLiteral("changed"));
    QCOMPARE(target.children.first()->text, QStringLiteral("0"));
    // Source and target hold separate cells, so each needs its own call.
    source.deleteChildren();
    target.deleteChildren();
}

VRAX_TEST_MAIN(TestInfiniteLoadItem)
#include "tst_infiniteloaditem.moc"
