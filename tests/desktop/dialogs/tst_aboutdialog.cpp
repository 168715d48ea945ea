// The About dialog and the brick game its logo hides.
#include "desktop/dialogs/AboutDialog.h"
#include "desktop/dialogs/Breakout.h"
#include "desktop/dialogs/BricksDialog.h"
#include "desktop/widgets/ReaderNotice.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "support/ApplicationTestMain.h"
#include "support/ThemedGallery.h"
#include "support/UrlRecorder.h"

#include <QAccessible>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The first group works on the dialog and its
// logo. The second drives the game, mostly by placing the ball and calling tick() by hand, so that
// one step has one exact result.
class tst_AboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsVersionsAndCannotBeResized();
    void licenseLinksOpenFromTheKeyboard();
    void logoFollowsThemeAndScale_data();
    void logoFollowsThemeAndScale();
    void everyFifthLogoClickOpensAGame();
    void screens_data();
    void screens();

    void firstRunStartsUpAndRight();
    void paddleZonesSteerTheBall_data();
    void paddleZonesSteerTheBall();
    void straightShotSendsTheBallUpOnce();
    void brickHitsByWhereTheCentreLies_data();
    void brickHitsByWhereTheCentreLies();
    void lostBallEndsTheRunAndNextRunKeepsSpeeds();
    void victoryShowsOneTickAfterTheLastBrick();
    void startsAndResumesKeepOneTimer();
    void mouseMovesThePaddleUnlessLeftIsHeld();
    void clickTogglesStraightShotDuringARunAndResumesWhenPaused();
    void escapeHidesTheGame();

private:
    static void clickLogo(AboutDialog &dialog, int times);
};

void tst_AboutDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
}

// The dialog keeps the tally, so clicks add up over calls with the same dialog: 4 and then 1 make
// the fifth. The label is found by its object name, which therefore has to stay the same in the
// dialog.
void tst_AboutDialog::clickLogo(AboutDialog &dialog, int times)
{
    auto *logo = dialog.findChild<ClickableLabel *>(QStringLiteral("VraxLogoLabel"));
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(logo, Qt::LeftButton);
}

void tst_AboutDialog::showsVersionsAndCannotBeResized()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Vrax"));
    auto *version = dialog.findChild<QLabel *>(QStringLiteral("vraxVersionLabel"));
    QCOMPARE(version->text(), QStringLiteral("Version 26.3.0"));
    // A reader reads a dialog's labels of three words or more as it opens: the version is one of them.
    QCOMPARE(QAccessible::queryAccessibleInterface(version)->text(QAccessible::Name),
        QStringLiteral("Vrax Desktop, Version 26.3.0"));
    // The Qt the program runs with, not a number fixed at build time.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("qtVersionLabel"))->text(),
        QStringLiteral("Qt Version ") + QString::fromLatin1(qVersion()));
    // The build is configured just before the tests run: its year is this year.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("vraxCopyrightLabel"))->text(),
        QStringLiteral("© 2008–%1 Bremwick. All rights reserved.").arg(QDateTime::currentDateTimeUtc().date().year()));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(417, 402));
    // With a fixed size Qt clamps the request for 600 by 600, so the dialog stays at 417 by 402.
    dialog.resize(600, 600);
    QCOMPARE(dialog.size(), QSize(417, 402));
    dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QVERIFY(!dialog.isVisible());
}

// Tab steps from link to link through the licence text, a reader hears each, and Enter opens the one it is on, as a
// click does.
void tst_AboutDialog::licenseLinksOpenFromTheKeyboard()
{
    // Takes the https links the dialog opens, so that the address can be compared at the end and
    // no real browser starts.
    UrlRecorder browser;
    browser.handle(QStringLiteral("https"));
    AboutDialog dialog;
    dialog.show();
    // Key handling and focus depend on the window being active, so the test waits for that before
    // it sets the focus.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *license = dialog.findChild<QTextBrowser *>(QStringLiteral("licenseTextBrowser"));
    license->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(license, Qt::Key_Tab);
    // Tab has to move inside the text and not on to the next widget. The link it reaches becomes
    // the selection, which is how the test reads the current link.
    QVERIFY(license->hasFocus());
    QCOMPARE(license->textCursor().selectedText(), QStringLiteral("QtKeychain"));
    // Qt keeps the focus on the text: a reader is told of each link as a notification.
    QTRY_VERIFY(dialog.findChild<ReaderNotice *>());
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(dialog.findChild<ReaderNotice *>());
    QTRY_COMPARE(notice->text(QAccessible::Name), QStringLiteral("QtKeychain"));
    // Beside the windows, as a desktop's notifications are: inside the dialog, a reader spoke the dialog's name and
    // its texts again before each link.
    QCOMPARE(notice->parent()->role(), QAccessible::Application);
    QTest::keyClick(license, Qt::Key_Tab);
    QCOMPARE(license->textCursor().selectedText(), QStringLiteral("Modified BSD License"));
    QTRY_COMPARE(notice->text(QAccessible::Name), QStringLiteral("Modified BSD License"));
    QTest::keyClick(license, Qt::Key_Return);
    // Comparing the whole list also proves that the two Tab steps opened nothing and that Enter
    // opened its link once.
    QCOMPARE(browser.urls, QList<QUrl>({ QUrl(QStringLiteral("https://opensource.org/license/bsd-3-clause")) }));
}

void tst_AboutDialog::logoFollowsThemeAndScale_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("path");
    QTest::newRow("light") << false << QStringLiteral("gauge_light.svg");
    QTest::newRow("dark") << true << QStringLiteral("gauge_dark.svg");
}

void tst_AboutDialog::logoFollowsThemeAndScale()
{
    QFETCH(bool, dark);
    QFETCH(QString, path);
    QVERIFY(AboutDialog::logoPath(dark).endsWith(path));
    // A pixmap that is not null shows that the path leads to a picture that can be loaded; the
    // ending of the path alone would not.
    QVERIFY(!QIcon(AboutDialog::logoPath(dark)).pixmap(10, 10).isNull());
    // Dark mode is needed only while the dialog is built. It is switched back before the next
    // check, because a failing QCOMPARE leaves the function at once and would pass the dark mode
    // on to later tests. The dialog must still show the logo it was built with.
    VraxDesktopApplication::instance()->setDarkModeActive(dark);
    AboutDialog dialog;
    VraxDesktopApplication::instance()->setDarkModeActive(false);
    const QImage shown = dialog.findChild<ClickableLabel *>(QStringLiteral("VraxLogoLabel"))->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(129, 86));
    QCOMPARE(shown, QIcon(AboutDialog::logoPath(dark)).pixmap(QSize(129, 86)).toImage());
    QCOMPARE(AboutDialog::logoSize(1.0), QSize(129, 86));
    // The size does not grow in proportion to the scale: 129 × 1.25 would be about 161, but 240 by
    // 172 is expected.
    QCOMPARE(AboutDialog::logoSize(1.25), QSize(240, 172));
}

void tst_AboutDialog::everyFifthLogoClickOpensAGame()
{
    AboutDialog dialog;
    clickLogo(dialog, 4);
    QVERIFY(dialog.findChildren<BricksDialog *>().isEmpty());
    clickLogo(dialog, 1);
    QCOMPARE(dialog.findChildren<BricksDialog *>().size(), 1);
    BricksDialog *game = dialog.findChild<BricksDialog *>();
    QVERIFY(game->isVisible());
    QCOMPARE(game->windowModality(), Qt::ApplicationModal);
    QVERIFY(!(game->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(game->minimumSize(), QSize(300, 400));
    QCOMPARE(game->maximumSize(), QSize(300, 400));
    // Clicks six to nine open nothing and the tenth opens a second game. The first one is still a
    // child of the dialog, so a count of 2 shows that a new game was made and the old one not
    // reused.
    clickLogo(dialog, 4);
    QCOMPARE(dialog.findChildren<BricksDialog *>().size(), 1);
    clickLogo(dialog, 1);
    QCOMPARE(dialog.findChildren<BricksDialog *>().size(), 2);
}

void tst_AboutDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_AboutDialog::screens()
{
    QFETCH(bool, dark);
    // Lives until the end of the test, so the warnings compared in the last line cover both
    // windows in this theme.
    ThemedGallery::Run theme(dark);
    AboutDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog.grab().toImage(), QStringLiteral("about"), dark));
    BricksDialog game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QVERIFY(ThemedGallery::saveBesideBinary(game.grab().toImage(), QStringLiteral("bricks-ready"), dark));
    game.game()->newRound();
    // Ticks called by hand give the same picture on each run: from (143, 347) the ball goes 40
    // pixels right and up to (183, 307), well below the last brick, which ends at y 97.
    for (int i = 0; i < 40; ++i)
        game.game()->tick();
    QVERIFY(ThemedGallery::saveBesideBinary(game.grab().toImage(), QStringLiteral("bricks-running"), dark));
    // The ball is still flying upwards here, but from y 398 one step up leaves it low enough to
    // count as lost, so a single tick ends the run.
    game.game()->ball().moveTo(QPoint(143, 398));
    game.game()->tick();
    QVERIFY(game.game()->isGameOver());
    QVERIFY(ThemedGallery::saveBesideBinary(game.grab().toImage(), QStringLiteral("bricks-gameover"), dark));
    ThemedGallery::lingerIfAsked();
    QCOMPARE(theme.parseWarnings(), QStringList());
}

void tst_AboutDialog::firstRunStartsUpAndRight()
{
    Breakout game;
    QCOMPARE(game.ball().rect().topLeft(), QPoint(143, 347));
    QCOMPARE(game.paddleRect(), QRect(129, 360, 42, 8));
    QCOMPARE(game.brick(0).rect, QRect(30, 50, 35, 8));
    // The first and the last brick fix the outline of the wall. QRect counts its last pixel in, so
    // the wall reaches from x 30 to 230 + 35 - 1 = 264 and from y 50 to 90 + 8 - 1 = 97.
    QCOMPARE(game.brick(29).rect, QRect(230, 90, 35, 8));
    QVERIFY(!game.brick(29).image.isNull());
    game.newRound();
    game.tick();
    QCOMPARE(game.ball().rect().topLeft(), QPoint(144, 346));
}

// The offset is the distance of the ball's centre from the paddle's left edge. The rows sit on
// both sides of each border: on a paddle 42 pixels wide, 19 to 22 is the straight middle, with 19
// pixels left of it and 19 right of it.
void tst_AboutDialog::paddleZonesSteerTheBall_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("horizontal");
    QTest::newRow("L+18 left") << 18 << -1.0;
    QTest::newRow("L+19 straight") << 19 << 0.0;
    QTest::newRow("L+22 straight") << 22 << 0.0;
    QTest::newRow("L+23 right") << 23 << 1.0;
}

void tst_AboutDialog::paddleZonesSteerTheBall()
{
    QFETCH(int, offset);
    QFETCH(double, horizontal);
    Breakout game;
    game.newRound();
    const QRect paddle = game.paddleRect();
    // The ball moves one pixel right and one down in the tick, then overlaps the paddle's top row.
    game.ball().setHorizontalDirection(1);
    game.ball().setVerticalDirection(1);
    const int width = game.ball().rect().width();
    const int centreAfterMove = paddle.left() + offset;
    // Works back from the wanted centre to the top left corner before the tick. QRect puts the
    // centre (width - 1) / 2 pixels right of the left edge, and one more pixel is taken off for
    // the step to the right. For offset 18 the centre must land on 129 + 18 = 147. The top starts
    // at 360 - 8 = 352 and moves to 353.
    game.ball().moveTo(QPoint(centreAfterMove - (width - 1) / 2 - 1, paddle.top() - 8));
    game.tick();
    QCOMPARE(game.ball().rect().center().x(), centreAfterMove);
    QCOMPARE(game.ball().verticalDirection(), -1.0);
    QCOMPARE(game.ball().horizontalDirection(), horizontal);
}

void tst_AboutDialog::straightShotSendsTheBallUpOnce()
{
    Breakout game;
    game.newRound();
    QTest::keyClick(&game, Qt::Key_Up);
    QVERIFY(game.straightShot());
    game.ball().setVerticalDirection(1);
    // The ball comes down near the paddle's left end, where it would normally be sent left. A
    // horizontal direction of 0 can therefore only come from the armed shot, which this contact
    // uses up.
    game.ball().moveTo(game.paddleRect().topLeft() + QPoint(0, -8));
    game.tick();
    QCOMPARE(game.ball().horizontalDirection(), 0.0);
    QCOMPARE(game.ball().verticalDirection(), -1.0);
    QVERIFY(!game.straightShot());
    QTest::keyClick(&game, Qt::Key_Up);
    QTest::keyClick(&game, Qt::Key_Down);
    QVERIFY(!game.straightShot());
}

void tst_AboutDialog::brickHitsByWhereTheCentreLies_data()
{
    // Brick 0 spans (30, 50) to (64, 57); the ball centre is where it lands after a step up and right.
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("vertical");
    // A brick breaks when the centre lies on one of its edges but not on a corner. Positive is
    // down and right: the bottom edge turns the ball down, from -1 to 1, and the left side turns
    // it left. On a corner or inside, the ball flies on and the brick stays.
    QTest::newRow("bottom edge") << QPoint(40, 57) << true << 1.0 << 1.0;
    QTest::newRow("left side") << QPoint(30, 53) << true << -1.0 << -1.0;
    QTest::newRow("corner pixel") << QPoint(30, 57) << false << 1.0 << -1.0;
    QTest::newRow("strictly inside") << QPoint(40, 53) << false << 1.0 << -1.0;
}

void tst_AboutDialog::brickHitsByWhereTheCentreLies()
{
    QFETCH(QPoint, centre);
    QFETCH(bool, broken);
    QFETCH(double, horizontal);
    QFETCH(double, vertical);
    Breakout game;
    game.newRound();
    const QRect ball = game.ball().rect();
    const QPoint offset = ball.center() - ball.topLeft();
    // Undoes the coming step of one pixel right and one up: to land on (40, 57), the centre starts
    // at (39, 58).
    game.ball().moveTo(centre - offset - QPoint(1, -1));
    game.tick();
    QCOMPARE(game.ball().rect().center(), centre);
    QCOMPARE(game.brick(0).destroyed, broken);
    QCOMPARE(game.score(), broken ? 10 : 0);
    QCOMPARE(game.ball().horizontalDirection(), horizontal);
    QCOMPARE(game.ball().verticalDirection(), vertical);
    if (broken)
        QCOMPARE(game.scoreLabel()->text(), QStringLiteral("Score: 10"));
}

void tst_AboutDialog::lostBallEndsTheRunAndNextRunKeepsSpeeds()
{
    Breakout game;
    game.newRound();
    game.ball().setHorizontalDirection(-1);
    game.ball().setVerticalDirection(1);
    // One tick moves the ball to (9, 394), which is low enough to be lost.
    game.ball().moveTo(QPoint(10, 393));
    game.tick();
    QVERIFY(game.isGameOver());
    QVERIFY(!game.isRunning());
    QVERIFY(!game.isTicking());
    QVERIFY(game.scoreLabel()->isHidden());
    QCOMPARE(game.finalScore(), 0);
    QTest::keyClick(&game, Qt::Key_Space);
    QVERIFY(game.isRunning());
    // A new run puts the ball back at its start but keeps the directions of the lost one, so this
    // run sets off down and left, unlike the first.
    QCOMPARE(game.ball().rect().topLeft(), QPoint(143, 347));
    QCOMPARE(game.ball().horizontalDirection(), -1.0);
    QCOMPARE(game.ball().verticalDirection(), 1.0);
    QVERIFY(!game.scoreLabel()->isHidden());
}

void tst_AboutDialog::victoryShowsOneTickAfterTheLastBrick()
{
    Breakout game;
    game.newRound();
    // Break 29 bricks through their bottom edge, then the last one; the wall is tested before the bricks.
    for (int index = 0; index < Breakout::brickCount; ++index) {
        const QRect brick = game.brick(index).rect;
        const QRect ball = game.ball().rect();
        // Each hit on a bottom edge turns the ball down, so both directions are set again for each
        // brick; the position below counts on a step right and up.
        game.ball().setHorizontalDirection(1);
        game.ball().setVerticalDirection(-1);
        game.ball().moveTo(
            QPoint(brick.left() + 10, brick.bottom()) - (ball.center() - ball.topLeft()) - QPoint(1, -1));
        game.tick();
        QVERIFY2(game.brick(index).destroyed, qPrintable(QString::number(index)));
    }
    QCOMPARE(game.score(), 300);
    // 30 bricks at 10 points give 300, but the win is noticed in the tick after the last hit, and
    // that tick also stops the timer.
    QVERIFY(!game.isVictory());
    game.tick();
    QVERIFY(game.isVictory());
    QVERIFY(!game.isTicking());
    QTest::keyClick(&game, Qt::Key_Space);
    // The next run starts with a rebuilt wall but carries the score over: it stays at 300 after a
    // win.
    QVERIFY(!game.brick(0).destroyed);
    QCOMPARE(game.score(), 300);
}

void tst_AboutDialog::startsAndResumesKeepOneTimer()
{
    Breakout game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    game.newRound();
    QTest::keyClick(&game, Qt::Key_P);
    QVERIFY(game.isPaused());
    QVERIFY(!game.isTicking());
    QTest::keyClick(&game, Qt::Key_P);
    QVERIFY(!game.isPaused());
    // One timer moves the ball one pixel per tick: over a quiet stretch the ball's path matches the ticks seen.
    QSignalSpy never(&game, &Breakout::escapePressed);
    const QPoint before = game.ball().rect().topLeft();
    int ticks = 0;
    // Counts the timer events on their way to the game. Returning false lets each one through, so
    // watching does not hold the ball up.
    class Counter : public QObject
    {
    public:
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Timer)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &ticks;
    game.installEventFilter(&counter);
    QTest::qWait(200);
    game.removeEventFilter(&counter);
    QVERIFY(ticks > 0);
    // y shrinks as the ball climbs, so the difference is the number of pixels travelled. It equals
    // the ticks as long as the ball meets no brick on its way up.
    QCOMPARE(before.y() - game.ball().rect().top(), ticks);
    QCOMPARE(never.size(), 0);
}

// The events are built by hand because each case needs its own set of held buttons; sendEvent
// delivers them before it returns.
void tst_AboutDialog::mouseMovesThePaddleUnlessLeftIsHeld()
{
    Breakout game;
    game.setFixedSize(300, 400);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 200), game.mapToGlobal(QPointF(100, 200)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&game, &move);
    // The paddle centres itself on the pointer: 100 - 42 / 2 = 79. With the left button held, the
    // next move is ignored and the value stays.
    QCOMPARE(game.paddleRect().left(), 79);
    QMouseEvent held(QEvent::MouseMove, QPointF(200, 200), game.mapToGlobal(QPointF(200, 200)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&game, &held);
    QCOMPARE(game.paddleRect().left(), 79);
    QMouseEvent right(QEvent::MouseMove, QPointF(298, 200), game.mapToGlobal(QPointF(298, 200)), Qt::NoButton,
        Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&game, &right);
    // 298 - 21 = 277, so the paddle may stick out beyond the right edge of the 300 pixel window.
    // The right button does not block the move.
    QCOMPARE(game.paddleRect().left(), 277);
    QMouseEvent edge(QEvent::MouseMove, QPointF(299, 200), game.mapToGlobal(QPointF(299, 200)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&game, &edge);
    // A pointer in the last column, 299, is ignored; otherwise the paddle would stand at 278.
    QCOMPARE(game.paddleRect().left(), 277);
}

void tst_AboutDialog::clickTogglesStraightShotDuringARunAndResumesWhenPaused()
{
    Breakout game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    // What a click does depends on the state: before a run it starts one without arming the shot,
    // during a run it toggles the shot.
    QTest::mouseClick(&game, Qt::LeftButton);
    QVERIFY(game.isRunning());
    QVERIFY(!game.straightShot());
    QTest::mouseClick(&game, Qt::LeftButton);
    QVERIFY(game.straightShot());
    QVERIFY(!game.isPaused());
    QTest::keyClick(&game, Qt::Key_P);
    QTest::mouseClick(&game, Qt::LeftButton);
    QVERIFY(!game.isPaused());
    // Resuming must not toggle as well: the shot armed before the pause is still armed.
    QVERIFY(game.straightShot());
}

void tst_AboutDialog::escapeHidesTheGame()
{
    AboutDialog about;
    auto *dialog = new BricksDialog(&about);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClick(dialog->game(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Escape hides the dialog without deleting it. It stays a child of the About dialog, which
    // frees it at the end of the test.
    QCOMPARE(about.findChild<BricksDialog *>(), dialog);
}

// Supplies the main function that runs the class. The moc file has to be included below because a
// class with Q_OBJECT is defined in this source file.
VRAX_APPLICATION_TEST_MAIN(tst_AboutDialog)
#include "tst_aboutdialog.moc"
