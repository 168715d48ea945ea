#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/PriorityActionWidget.h"
#include "support/TestEnvironment.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

class TestStatusPriority : public QObject
{
    Q_OBJECT
private slots:
    void starsFollowClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("priority");
        QTest::newRow("third star") << QPoint(2 * 16, 8) << 3;
        QTest::newRow("first star edge") << QPoint(0, 8) << 1;
        QTest::newRow("fifth star") << QPoint(79, 8) << 5;
        QTest::newRow("right of the stars") << QPoint(81, 8) << -1;
    }
    void starsFollowClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(int, priority);
        PriorityWidget stars;
        stars.resize(stars.sizeHint());
        QCOMPARE(stars.sizeHint(), QSize(80, 16));
        QSignalSpy changed(&stars, &PriorityWidget::priorityChanged);
        QTest::mouseClick(&stars, Qt::LeftButton, {}, at);
        if (priority < 0) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(stars.priority(), 0);
        } else {
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.first().at(0).toInt(), priority);
            QCOMPARE(stars.priority(), priority);
        }
    }

    void hoverPreviewsAndLeaveRestores()
    {
        PriorityWidget stars;
        stars.resize(stars.sizeHint());
        stars.setPriority(1);
        QMouseEvent move(QEvent::MouseMove, QPointF(2 * 16 + 3, 8), stars.mapToGlobal(QPointF(2 * 16 + 3, 8)),
            Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&stars, &move);
        QCOMPARE(stars.shownPriority(), 3);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&stars, &leave);
        QCOMPARE(stars.shownPriority(), 1);
    }

    void readOnlyStarsIgnoreTheMouse()
    {
        PriorityWidget stars;
        stars.resize(stars.sizeHint());
        stars.setEditable(false);
        QSignalSpy changed(&stars, &PriorityWidget::priorityChanged);
        QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(40, 8));
        QCOMPARE(changed.count(), 0);
        stars.setPriority(4);
        QCOMPARE(stars.priority(), 4);
        stars.useSmallStars();
        QCOMPARE(stars.sizeHint(), QSize(55, 11));
    }

    void priorityInsideAMenu()
    {
        QMenu menu;
        auto *action = new PriorityActionWidget(&menu);
        menu.addAction(action);
        QVERIFY(action->priorityWidget());
        QCOMPARE(action->defaultWidget(), action->priorityWidget()->parentWidget());
    }

    void statusSquareCountAndTip()
    {
        StatusWidget square;
        square.setStatus(3);
        square.setCount(1234);
        QCOMPARE(square.countText(), formatCompactNumber(1234));
        QCOMPARE(square.toolTip(), QStringLiteral("1234 Up"));
        square.setStatus(8);
        square.setCount(5);
        QCOMPARE(square.toolTip(), QStringLiteral("1234 Up"));
        square.setCount(0);
        QCOMPARE(square.countText(), QStringLiteral("0"));
    }

    void statusSquareGeometry()
    {
        StatusWidget square;
        square.setUniformWidth(true);
        QCOMPARE(square.squareGeometry(QStringLiteral("5")).outer.width(),
            square.squareGeometry(QStringLiteral("999")).outer.width());
        QVERIFY(square.squareGeometry(QStringLiteral("12.3k")).outer.width()
            > square.squareGeometry(QStringLiteral("999")).outer.width());
        StatusWidget narrow;
        narrow.setWidePadding(false);
        square.setUniformWidth(false);
        // Wide padding adds 3 pixels of width and 2 of height.
        QCOMPARE(square.squareGeometry(QStringLiteral("12")).outer.size()
                - narrow.squareGeometry(QStringLiteral("12")).outer.size(),
            QSize(3, 2));
    }

    void statusSquareClicksOnlyLeft()
    {
        StatusWidget square;
        square.setStatus(5);
        square.setCount(3);
        square.resize(square.sizeHint());
        QSignalSpy clicked(&square, &StatusWidget::clicked);
        QTest::mouseClick(&square, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&square, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

VRAX_TEST_MAIN(TestStatusPriority)
#include "tst_statuspriority.moc"
