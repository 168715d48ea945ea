/*
 * Pins down the look and behaviour of two tool buttons. For CustomToolButton it checks how type
 * and text decide name, size and cursor, and how the button reacts to its menu and to the Enter
 * keys. For BadgedToolButton it checks where the badge lies and which calls move it. Most buttons
 * are never shown: their sizes and rectangles are read directly after the setters, without a
 * layout.
 */
#include "desktop/widgets/controls/BadgedToolButton.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/TestEnvironment.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// Counts the leave events a widget receives.
class LeaveCounter : public QObject
{
public:
    int leaves = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Leave)
            ++leaves;
        // The event is only counted and goes on to the widget, which behaves as it would without
        // the filter.
        return false;
    }
};
} // namespace

class TestButtons : public QObject
{
    Q_OBJECT
private slots:
    void newButtonIsPrimarySquare()
    {
        CustomToolButton button;
        QCOMPARE(button.property("buttonType").toString(), QStringLiteral("primaryButton"));
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        // Equal minimum and maximum sizes fix the button at 36 by 36, whatever a layout offers.
        QCOMPARE(button.minimumSize(), QSize(36, 36));
        QCOMPARE(button.maximumSize(), QSize(36, 36));
    }

    void typesWriteTheirNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cursor");
        QTest::newRow("secondary") << 1 << "secondaryButton" << 36 << int(Qt::PointingHandCursor);
        QTest::newRow("ghost") << 2 << "ghostButton" << 36 << int(Qt::PointingHandCursor);
        QTest::newRow("danger") << 3 << "dangerButton" << 36 << int(Qt::PointingHandCursor);
        QTest::newRow("danger ghost") << 4 << "dangerGhostButton" << 36 << int(Qt::PointingHandCursor);
        // The control type is the only one here with a height of 24, and the old style below the
        // only one with the arrow cursor.
        QTest::newRow("control") << 5 << "controlButton" << 24 << int(Qt::PointingHandCursor);
        QTest::newRow("old style") << 6 << "defaultOldStyle" << 36 << int(Qt::ArrowCursor);
    }
    void typesWriteTheirNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, height);
        QFETCH(int, cursor);
        CustomToolButton button;
        button.setButtonType(type);
        QCOMPARE(button.property("buttonType").toString(), name);
        // The button has not been shown, so its size comes from the limits set by the type.
        QCOMPARE(button.height(), height);
        QCOMPARE(button.width(), height);
        QCOMPARE(int(button.cursor().shape()), cursor);
    }

    void invalidTypeKeepsThePrevious_data()
    {
        QTest::addColumn<int>("type");
        // The values lie just outside the range: 6 is the highest type used above, and -1 lies
        // below zero.
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }
    void invalidTypeKeepsThePrevious()
    {
        QFETCH(int, type);
        CustomToolButton button;
        // Starts from a type other than the default, so that a fall back to primaryButton would be
        // noticed.
        button.setButtonType(CustomToolButton::ghostButton);
        // Has to come before the call that logs. The test also fails if this exact message never
        // appears.
        QTest::ignoreMessage(QtDebugMsg, "Invalid type of CustomToolButton");
        button.setButtonType(type);
        QCOMPARE(button.property("buttonType").toString(), QStringLiteral("ghostButton"));
    }

    void textFreesTheWidthAndEmptyTextSquaresIt()
    {
        CustomToolButton button;
        button.setText(QStringLiteral("Save"));
        // 0 and QWIDGETSIZE_MAX are Qt's own defaults, so a button with text has no limit on its
        // width. Empty text brings back the fixed 36.
        QCOMPARE(button.minimumWidth(), 0);
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
        button.setText(QString());
        QCOMPARE(button.minimumWidth(), 36);
        QCOMPARE(button.maximumWidth(), 36);
    }

    void controlTypeAwayKeepsHeightAndOldStyleKeepsArrow()
    {
        CustomToolButton button;
        button.setText(QStringLiteral("Apply"));
        button.setButtonType(CustomToolButton::controlButton);
        QCOMPARE(button.height(), 24);
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
        // Height and cursor depend on the types a button had before: a new primary button is 36
        // high with a pointing hand, while this one keeps 24 from the control type and the arrow
        // from the old style.
        button.setButtonType(CustomToolButton::defaultOldStyle);
        button.setButtonType(CustomToolButton::primaryButton);
        QCOMPARE(button.height(), 24);
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    }

    void closingItsMenuSendsLeave()
    {
        CustomToolButton button;
        QMenu menu;
        button.setMenu(&menu);
        LeaveCounter counter;
        button.installEventFilter(&counter);
        // The signal alone stands for a closing menu, so no pop-up has to open. The count is read
        // right after it, so the leave event must be delivered at once and not queued.
        emit menu.aboutToHide();
        QCOMPARE(counter.leaves, 1);
    }

    // Enter and Return press the button as the space bar does, and open the drop-down of one that has one.
    void enterAndReturnPressTheButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("dropDown");
        // Two keys with and without a menu give four rows, named for example "return, drop-down
        // 0".
        for (const bool dropDown : { false, true }) {
            QTest::addRow("return, drop-down %d", int(dropDown)) << int(Qt::Key_Return) << dropDown;
            QTest::addRow("enter, drop-down %d", int(dropDown)) << int(Qt::Key_Enter) << dropDown;
        }
    }
    void enterAndReturnPressTheButton()
    {
        QFETCH(int, key);
        QFETCH(bool, dropDown);
        CustomToolButton button;
        QMenu menu;
        menu.addAction(QStringLiteral("Pause indefinitely"));
        if (dropDown) {
            button.setMenu(&menu);
            // In this mode a press anywhere on the button opens the menu, not only one on an
            // arrow.
            button.setPopupMode(QToolButton::InstantPopup);
        }
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        bool menuShown = false;
        // The drop-down runs its own loop while it is open.
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
            menuShown = true;
            // keyClick() returns only after the menu has closed. The zero timer fires as soon as
            // the menu's loop runs and ends it; without it the test would hang.
            QTimer::singleShot(0, &menu, &QMenu::close);
        });
        button.show();
        QTest::keyClick(&button, Qt::Key(key));
        // One click is expected in both cases, so opening the menu neither swallows the signal nor
        // doubles it.
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(menuShown, dropDown);
    }

    void badgeHiddenUntilAsked()
    {
        BadgedToolButton button;
        QVERIFY(!button.isBadgeVisible());
        button.setBadgeVisible(true);
        // The button itself was never shown, so this reports the badge's own setting and not
        // whether it can be seen on screen.
        QVERIFY(button.isBadgeVisible());
    }

    void badgeOverIconStartsAtButtonWidthMinusIcon()
    {
        BadgedToolButton button;
        button.setIconSize(QSize(16, 16));
        button.resize(36, 36);
        button.setBadgeText(QStringLiteral("7"));
        // The button's width less the icon's: 36 - 16 = 20.
        QCOMPARE(button.badgeRect().x(), 20);
        // The ring goes one pixel beyond the badge on each side, which adds 2 to both dimensions
        // and leaves the centre where it was.
        QCOMPARE(button.ringRect().size(), button.badgeRect().size() + QSize(2, 2));
        QCOMPARE(button.ringRect().center(), button.badgeRect().center());
        QCOMPARE(button.textRect().center(), button.badgeRect().center());
    }

    void badgeBesideTextIsRoundedAndWidensTheHint()
    {
        BadgedToolButton button;
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button.setText(QStringLiteral("Alarms"));
        button.resize(120, 36);
        // Taken before the badge has a text, as the starting point for the growth checked at the
        // end.
        const int hintBefore = button.minimumSizeHint().width();
        button.setBadgeText(QStringLiteral(">99"));
        // Measured with the button's own font, so the expected sizes hold whichever font is
        // installed.
        const QRect text = QFontMetrics(button.font()).boundingRect(QStringLiteral(">99"));
        QCOMPARE(button.badgeRect().width(), text.width() + 8);
        QCOMPARE(button.badgeRect().height(), text.height() + 2);
        // QRect::right() is the last column inside the rectangle. At 116 in a button 120 wide,
        // columns 117 to 119 stay free.
        QCOMPARE(button.badgeRect().right(), 120 - 4);
        QVERIFY(!button.ringRect().isValid());
        // The hint already held the 4-pixel gap for an empty text.
        QCOMPARE(button.minimumSizeHint().width(), hintBefore + text.width());
    }

    void emptyTextOrPositionAloneKeepTheGeometry()
    {
        BadgedToolButton button;
        button.resize(36, 36);
        button.setBadgeText(QStringLiteral("12"));
        const QRect before = button.badgeRect();
        // Clearing the text leaves the rectangle as it was for "12", so an empty text can't be
        // told from the badge's geometry.
        button.setBadgeText(QString());
        QCOMPARE(button.badgeRect(), before);
        // A new position is only stored here; the badge moves when its geometry is next worked
        // out.
        button.setBadgePosition(BadgedToolButton::TopLeft);
        QCOMPARE(button.badgeRect(), before);
        // Qt holds back the resize event of a hidden widget until it is shown. Once the button is
        // visible, the change from 36 to 40 is delivered at once and moves the badge to the top
        // left.
        button.show();
        button.resize(40, 36);
        QCOMPARE(button.badgeRect().topLeft(), QPoint(0, 0));
    }
};

VRAX_TEST_MAIN(TestButtons)
#include "tst_buttons.moc"
