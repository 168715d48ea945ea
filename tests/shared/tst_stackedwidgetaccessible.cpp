#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"

#include <QAccessible>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

class tst_StackedWidgetAccessible : public QObject
{
    Q_OBJECT

private slots:
    // A stack that only lays out its pages is passed over; named for what it shows, it is a pane read by that name,
    // also when the name comes after a reader first asked for it.
    void aStackIsAPaneOnlyWhenNamed()
    {
        QStackedWidget stack;
        stack.addWidget(new QLabel(QStringLiteral("first")));
        stack.addWidget(new QLabel(QStringLiteral("second")));
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(&stack);
        QVERIFY(pane);
        QCOMPARE(pane->role(), QAccessible::Client);

        stack.setAccessibleName(QStringLiteral("Tips"));
        QCOMPARE(pane->role(), QAccessible::LayeredPane);
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Tips"));
        stack.setAccessibleName(QString());
        QCOMPARE(pane->role(), QAccessible::Client);
    }

    // Its pages stay its children, the hidden ones invisible, as a reader walks them.
    void thePagesAreItsChildren()
    {
        QStackedWidget stack;
        auto *first = new QLabel(QStringLiteral("first"));
        auto *second = new QLabel(QStringLiteral("second"));
        stack.addWidget(first);
        stack.addWidget(second);
        stack.setCurrentWidget(second);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(&stack);
        QCOMPARE(pane->childCount(), 2);
        QCOMPARE(pane->child(0)->object(), first);
        QVERIFY(pane->child(0)->state().invisible);
        QCOMPARE(pane->child(1)->object(), second);
        QVERIFY(!pane->child(1)->state().invisible);
        QCOMPARE(pane->child(2), nullptr);
        QCOMPARE(pane->indexOfChild(pane->child(1)), 1);
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_StackedWidgetAccessible)
#include "tst_stackedwidgetaccessible.moc"
