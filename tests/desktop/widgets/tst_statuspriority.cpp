/*
 * Drives the star rating and the status square as a user would, with clicks, keys, hovering and
 * the accessibility interface, and reads back value, signals and size. The widgets are never
 * shown: events go straight to them, so each test must give a widget its size before it clicks at
 * a position. Signal spies are created after the starting value is set, so that they count what
 * the user's action causes and nothing from the setup.
 */
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/PriorityActionWidget.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

class TestStatusPriority : public QObject
{
    Q_OBJECT
private slots:
    // A star is 16 pixels wide and the star hit is x / 16 + 1: x = 32 gives 3 and x = 79 gives 5.
    // The value -1 marks a click that must change nothing.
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
        // The positions in the rows count on the natural size, five stars of 16 pixels in a row.
        stars.resize(stars.sizeHint());
        QCOMPARE(stars.sizeHint(), QSize(80, 16));
        QSignalSpy changed(&stars, &PriorityWidget::priorityChanged);
        QTest::mouseClick(&stars, Qt::LeftButton, {}, at);
        // A click beside the stars sends no signal and leaves the starting value 0, which means
        // that no star is set.
        if (priority < 0) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(stars.priority(), 0);
        } else {
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.first().at(0).toInt(), priority);
            QCOMPARE(stars.priority(), priority);
        }
    }

    // The keys set the priority as the clicks do, within its five stars; a screen reader reads and sets it as a
    // slider's value.
    void keysSetThePriority_data()
    {
        // The keys stop at 1 and 5 and do not wrap around. They cannot bring the value back to 0
        // either: Left on 1 stays at 1.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("right raises") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("up raises") << 3 << int(Qt::Key_Up) << 4;
        QTest::newRow("left lowers") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("down lowers") << 3 << int(Qt::Key_Down) << 2;
        QTest::newRow("not above five") << 5 << int(Qt::Key_Right) << 5;
        QTest::newRow("not below one") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("home is the lowest") << 4 << int(Qt::Key_Home) << 1;
        QTest::newRow("end is the highest") << 2 << int(Qt::Key_End) << 5;
    }
    void keysSetThePriority()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        PriorityWidget stars;
        stars.setPriority(start);
        QCOMPARE(stars.focusPolicy(), Qt::StrongFocus);
        QSignalSpy changed(&stars, &PriorityWidget::priorityChanged);
        QTest::keyClick(&stars, Qt::Key(key));
        QCOMPARE(stars.priority(), expected);
        // A key that leaves the value as it was, such as Right on 5, must send no signal, so
        // listeners hear of real changes only.
        QCOMPARE(changed.count(), expected == start ? 0 : 1);
        // Assistive tools use this interface and not the widget, so its value has to follow the
        // key press as well.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&stars);
        QCOMPARE(read->role(), QAccessible::Slider);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Priority"));
        QCOMPARE(read->text(QAccessible::Value), QString::number(expected));
        QCOMPARE(read->valueInterface()->maximumValue().toInt(), 5);
    }

    void readOnlyStarsTakeNoFocusNorKeys()
    {
        PriorityWidget stars;
        stars.setPriority(2);
        stars.setEditable(false);
        QCOMPARE(stars.focusPolicy(), Qt::NoFocus);
        // QTest delivers the key without regard to focus, so the widget itself has to refuse it;
        // the missing focus alone would not be enough. The accessible value is a second way in and
        // must be closed too.
        QTest::keyClick(&stars, Qt::Key_Right);
        QAccessible::queryAccessibleInterface(&stars)->valueInterface()->setCurrentValue(4);
        QCOMPARE(stars.priority(), 2);
    }

    void hoverPreviewsAndLeaveRestores()
    {
        PriorityWidget stars;
        stars.resize(stars.sizeHint());
        stars.setPriority(1);
        // The position x = 35 lies in the third star. No button is held, so this is hovering,
        // which changes the shown stars.
        QMouseEvent move(QEvent::MouseMove, QPointF(2 * 16 + 3, 8), stars.mapToGlobal(QPointF(2 * 16 + 3, 8)),
            Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&stars, &move);
        QCOMPARE(stars.shownPriority(), 3);
        // Leaving drops the preview, and the stars show the stored priority 1 again.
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
        // Read-only stops the user and not the program: a value set by code still arrives.
        stars.setPriority(4);
        QCOMPARE(stars.priority(), 4);
        stars.useSmallStars();
        // The small stars are 11 pixels wide, so five of them take 55, and the size hint has to
        // follow the change.
        QCOMPARE(stars.sizeHint(), QSize(55, 11));
    }

    // The action puts the stars into a container and makes that its default widget. Code that
    // needs the stars must ask priorityWidget(), as defaultWidget() gives the container.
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
        // The square shows the short form of the number, while the tip spells out the full count
        // and the status text.
        QCOMPARE(square.countText(), formatCompactNumber(1234));
        QCOMPARE(square.toolTip(), QStringLiteral("1234 Up"));
        // The tip does not follow this change: with status 8 and count 5 it still reads as before.
        square.setStatus(8);
        square.setCount(5);
        QCOMPARE(square.toolTip(), QStringLiteral("1234 Up"));
        square.setCount(0);
        // A count of zero is written as "0" and not left blank.
        QCOMPARE(square.countText(), QStringLiteral("0"));
    }

    void statusSquareGeometry()
    {
        StatusWidget square;
        // With uniform width, texts of one to three characters share one width, so squares in a
        // column line up. A longer text such as "12.3k" still widens its square.
        square.setUniformWidth(true);
        QCOMPARE(square.squareGeometry(QStringLiteral("5")).outer.width(),
            square.squareGeometry(QStringLiteral("999")).outer.width());
        QVERIFY(square.squareGeometry(QStringLiteral("12.3k")).outer.width()
            > square.squareGeometry(QStringLiteral("999")).outer.width());
        StatusWidget narrow;
        narrow.setWidePadding(false);
        // Uniform width goes off again so that the padding is what makes the two squares differ.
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
        // The right button comes first, so a signal sent for any button would already show in the
        // count of zero.
        QTest::mouseClick(&square, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&square, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

VRAX_TEST_MAIN(TestStatusPriority)
#include "tst_statuspriority.moc"
