/*
 * Checks that two lists count as the same exactly when they hold equal elements in the same order.
 * The two kinds of empty list are compared both ways round, since a comparison of their storage
 * would tell them apart.
 */
#include "shared/SameElements.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// A list that held elements and was emptied keeps its storage; a list that never held any has none.
static QList<int> emptied()
{
    QList<int> list { 1, 2 };
    list.clear();
    return list;
}

class TestSameElements : public QObject
{
    Q_OBJECT
private slots:
    void comparesElementsInOrder_data()
    {
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<bool>("same");

        QTest::newRow("both never filled") << QList<int>() << QList<int>() << true;
        QTest::newRow("never filled, emptied") << QList<int>() << emptied() << true;
        QTest::newRow("emptied, never filled") << emptied() << QList<int>() << true;
        QTest::newRow("same elements") << QList<int> { 3, 1, 2 } << QList<int> { 3, 1, 2 } << true;
        QTest::newRow("other order") << QList<int> { 3, 1, 2 } << QList<int> { 1, 2, 3 } << false;
        // The left list is the beginning of the right one, so comparing only as far as the left
        // one goes would wrongly find them equal.
        QTest::newRow("longer") << QList<int> { 3, 1 } << QList<int> { 3, 1, 2 } << false;
        // A single zero is still an element, so this list is not an empty one.
        QTest::newRow("empty and filled") << emptied() << QList<int> { 0 } << false;
    }

    void comparesElementsInOrder()
    {
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QFETCH(bool, same);

        QCOMPARE(sameElements(left, right), same);
    }
};

VRAX_TEST_MAIN(TestSameElements)
#include "tst_sameelements.moc"
