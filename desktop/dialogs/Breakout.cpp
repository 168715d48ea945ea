/*
 * Runs a brick-breaking game inside one widget. While a round is in play, a timer drives tick(),
 * which moves paddle and ball, resolves collisions and repaints; the input handlers steer the
 * paddle, arm the straight shot and start or pause play between ticks. The flags m_running,
 * m_paused, m_gameOver and m_victory decide what paintEvent draws and how a click or key is taken.
 * A lost ball or a broken wall stops the timer, and newRound() has to be called to start it again.
 */
#include "Breakout.h"

#include "desktop/dialogs/DialogResources.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QPoint paddleStart(129, 360);
const QString brickiesFolder = QStringLiteral(":/easter_eggs/easter_eggs/brickies/");
// The prompts stand one line below the centre, the final score two lines.
constexpr int promptOffset = 15;
constexpr int finalScoreOffset = 30;
constexpr int fieldHeight = 400;
constexpr int bricksPerRow = 6;
constexpr int paddleHalf = 21;

// Rows count from the top. With 30 bricks at 6 per row they run from 0 to 4, so the default branch
// serves row 4. Only the two top rows have a separate dark image.
QString brickImage(int row, bool dark)
{
    switch (row) {
    case 0:
    case 1:
        return dark ? QStringLiteral("brickie_middleLightBlue.png") : QStringLiteral("brickie_blue.png");
    case 2:
        return QStringLiteral("brickie_green.png");
    case 3:
        return QStringLiteral("brickie_orange.png");
    default:
        return QStringLiteral("brickie_red.png");
    }
}

} // namespace

// The theme is read once here, so brick images and message colour keep it for the widget's
// lifetime.
Breakout::Breakout(QWidget *parent)
    : QWidget(parent)
    , m_darkTheme(darkModeActive())
{
    initDialogResources();
    setWindowTitle(QStringLiteral("Breakout"));
    // Without tracking, Qt delivers move events only while a button is held, and the paddle could
    // not follow a free mouse.
    setMouseTracking(true);
    m_ball = std::make_unique<BrickGameBall>();
    m_paddle = std::make_unique<BrickGamePaddle>();
    // Needs m_paddle to exist and has to come before the next line, because the paddle's rectangle
    // takes its size from the image loaded here. Later image switches leave that rectangle alone.
    setStraightShot(false);
    m_paddle->rect = m_paddle->image.rect();
    m_paddle->rect.moveTo(paddleStart);

    // The face the style sheets use stands in where the game's own face is not installed.
    m_font = QFont(QStringLiteral("Segoe UI"), 9, QFont::DemiBold);
    m_font.setFamilies({ QStringLiteral("Segoe UI"), QStringLiteral("Roboto") });
    m_font.setItalic(false);
    m_scoreLabel = new QLabel(this);
    m_scoreLabel->setFixedSize(100, 13);
    m_scoreLabel->move(8, 5);
    m_scoreLabel->setFont(m_font);

    for (int row = 0; row < brickCount / bricksPerRow; ++row) {
        const QImage image(brickiesFolder + brickImage(row, m_darkTheme));
        for (int column = 0; column < bricksPerRow; ++column) {
            auto brick = std::make_unique<BrickGameBrick>();
            brick->image = image;
            brick->rect = image.rect();
            // The 40 x 10 pitch leaves gaps of 5 and 2 pixels between bricks of 35 x 8, so no two
            // rectangles overlap. The last brick (column 5, row 4) sits at 230, 90.
            brick->rect.moveTo(30 + 40 * column, 50 + 10 * row);
            m_bricks.push_back(std::move(brick));
        }
    }
}

Breakout::~Breakout() = default;

void Breakout::setStraightShot(bool on)
{
    m_straightShot = on;
    m_paddle->image = QImage(brickiesFolder + (on ? QStringLiteral("paddle2.png") : QStringLiteral("paddle.png")));
}

void Breakout::startTicking()
{
    // Every start and every resume replaces the running timer: two timers would move the ball twice as fast.
    stopTicking();
    m_timerId = startTimer(10, Qt::CoarseTimer);
}

void Breakout::stopTicking()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void Breakout::timerEvent(QTimerEvent *)
{
    tick();
}

void Breakout::tick()
{
    // Key speed counts only until the mouse takes over; otherwise a held key would drag the paddle
    // away from the pointer. A speed of 1 gives 2 pixels a tick.
    if (!m_mouseControl)
        m_paddle->rect.translate(2 * m_paddle->speed, 0);
    m_ball->move();
    collide();
    repaint();
}

// The wall is counted before this tick's brick hits, so the last brick broken turns into a victory
// on the following tick.
void Breakout::collide()
{
    // QRect::bottom() is the last pixel row inside the rectangle: at 400 the ball is still in
    // play, at 401 it is lost.
    if (m_ball->rect().bottom() > fieldHeight)
        loseRound();
    const auto destroyed
        = std::count_if(m_bricks.cbegin(), m_bricks.cend(), [](const auto &brick) { return brick->destroyed; });
    if (destroyed == brickCount)
        winRound();
    if (m_ball->rect().intersects(m_paddle->rect)) {
        // The straight shot is spent on one paddle contact: the ball goes vertically up wherever
        // it landed, and the normal paddle image returns.
        if (m_straightShot) {
            m_ball->setHorizontalDirection(0);
            m_ball->setVerticalDirection(-1);
            setStraightShot(false);
        } else {
            const int left = m_paddle->rect.left();
            const int centre = m_ball->rect().center().x();
            m_ball->setVerticalDirection(-1);
            // The landing point picks the direction. With the paddle's left edge at 129, a ball
            // centre below 148 goes left, 148 to 151 goes straight up, and 152 or more goes right.
            m_ball->setHorizontalDirection(centre < left + 19 ? -1 : centre <= left + 22 ? 0 : 1);
        }
    }
    hitBricks();
}

// A brick breaks when the ball's centre lies on its outline, corners excepted. For the first brick
// (x 30 to 64, y 50 to 57) a centre at 30, 53 is a side hit and reverses the horizontal direction;
// 40, 57 is a bottom hit and reverses the vertical one; 30, 50 and inner points leave the brick
// standing.
void Breakout::hitBricks()
{
    const QPoint centre = m_ball->rect().center();
    for (auto &brick : m_bricks) {
        const QRect &r = brick->rect;
        if (brick->destroyed || !r.contains(centre))
            continue;
        const bool side
            = (centre.x() == r.left() || centre.x() == r.right()) && centre.y() > r.top() && centre.y() < r.bottom();
        const bool topOrBottom = (centre.y() == r.top() || centre.y() == r.bottom()) && centre.x() >= r.left() + 1
            && centre.x() <= r.right() - 1;
        if (side)
            m_ball->setHorizontalDirection(-m_ball->horizontalDirection());
        else if (topOrBottom)
            m_ball->setVerticalDirection(-m_ball->verticalDirection());
        else
            continue;
        brick->destroyed = true;
        m_score += 10;
        updateScoreLabel();
    }
}

// Does nothing during a run, paused or not, since m_running stays true through a pause. The score
// is not reset here: loseRound() has zeroed it after a loss, and after a victory it carries on.
void Breakout::newRound()
{
    if (m_running)
        return;
    m_ball->reset();
    m_paddle->rect.moveTo(paddleStart);
    for (auto &brick : m_bricks)
        brick->destroyed = false;
    m_scoreLabel->show();
    m_gameOver = false;
    m_victory = false;
    m_running = true;
    m_startedOnce = true;
    m_paused = false;
    startTicking();
}

void Breakout::togglePause()
{
    // Pausing only means something while a ball is in play; outside a run the key is ignored.
    if (m_paused) {
        m_paused = false;
        startTicking();
    } else if (m_running) {
        m_paused = true;
        stopTicking();
    }
}

void Breakout::loseRound()
{
    // The score has to be saved before it is zeroed, as the Game Over screen shows it.
    m_finalScore = m_score;
    m_score = 0;
    m_scoreLabel->hide();
    stopTicking();
    m_gameOver = true;
    m_running = false;
}

void Breakout::winRound()
{
    stopTicking();
    m_victory = true;
    m_running = false;
}

void Breakout::updateScoreLabel()
{
    m_scoreLabel->setText(tr("Score: %1").arg(m_score));
}

void Breakout::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    // A click has one effect, depending on the state: it toggles the straight shot in play,
    // resumes a paused run, or starts a round when none is running.
    if (m_running && !m_paused)
        setStraightShot(!m_straightShot);
    if (m_paused)
        togglePause();
    else if (!m_running)
        newRound();
}

void Breakout::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    // Positions in the outermost pixel columns are ignored, so at a width of 300 the usable x runs
    // from 1 to 298. Moves with just the left button held are ignored too.
    if (x <= 0 || x >= width() - 1 || event->buttons() == Qt::LeftButton)
        return;
    m_paddle->rect.moveLeft(x - paddleHalf);
    m_mouseControl = true;
}

void Breakout::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        m_paddle->speed = -1;
        m_mouseControl = false;
        break;
    case Qt::Key_Right:
        m_paddle->speed = 1;
        // An arrow key takes control back from the mouse until the next accepted mouse move.
        m_mouseControl = false;
        break;
    case Qt::Key_Up:
        setStraightShot(!m_straightShot);
        break;
    case Qt::Key_Down:
        setStraightShot(false);
        break;
    case Qt::Key_Space:
        newRound();
        break;
    case Qt::Key_P:
        togglePause();
        break;
    case Qt::Key_Escape:
        emit escapePressed();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Breakout::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        m_paddle->speed = 0;
}

// The end screens and the pause notice replace the field, so each returns early. Game over is
// tested first.
void Breakout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_gameOver) {
        drawMessage(painter, tr("Game Over"));
        drawMessage(painter, tr("Your Score: %1").arg(m_finalScore), finalScoreOffset);
        drawMessage(painter, tr("Press 'Space' to try again!"), promptOffset);
        return;
    }
    if (m_victory) {
        drawMessage(painter, tr("Victory"));
        drawMessage(painter, tr("Press 'Space' for next level!"), promptOffset);
        return;
    }
    if (m_paused) {
        drawMessage(painter, tr("Paused"));
        return;
    }
    // Refreshing the label here brings it back to zero in the round after a loss, as loseRound()
    // changes just the number.
    updateScoreLabel();
    painter.drawImage(m_ball->rect(), m_ball->image());
    painter.drawImage(m_paddle->rect, m_paddle->image);
    for (const auto &brick : m_bricks) {
        if (!brick->destroyed)
            painter.drawImage(brick->rect, brick->image);
    }
    if (!m_startedOnce)
        drawMessage(painter, tr("Press 'Space' to start!"));
}

void Breakout::drawMessage(QPainter &painter, const QString &text, int lineOffset) const
{
    painter.setFont(m_font);
    if (m_darkTheme)
        painter.setPen(Qt::white);
    const int advance = QFontMetrics(m_font).horizontalAdvance(text);
    // Centred horizontally by the text's width: an advance of 100 in a 300 pixel widget starts at
    // x = 100. The y value is the text's baseline, not its top.
    painter.drawText(width() / 2 - advance / 2, height() / 2 + lineOffset, text);
}

#include "moc_Breakout.cpp"
