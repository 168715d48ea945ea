#pragma once

#include "desktop/widgets/BrickGameBall.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;

// The paddle of the brick game: keys give it a speed of -1, 0 or +1; the mouse places it directly.
struct BrickGamePaddle
{
    int speed = 0;
    QImage image;
    QRect rect;
};

// One brick of the wall: 35 x 8 pixels, broken at most once a level.
struct BrickGameBrick
{
    bool destroyed = false;
    QImage image;
    QRect rect;
};

// The hidden brick game: one ball, one paddle, a wall of 30 bricks on a field of 300 x 400 pixels, moved by one
// 10 ms tick timer. A lost ball ends the run; a broken wall starts the next level with the score kept.
class Breakout : public QWidget
{
    Q_OBJECT
public:
    explicit Breakout(QWidget *parent = nullptr);
    ~Breakout() override;

    static constexpr int brickCount = 30;

    // One game step: paddle, ball, collisions, repaint. The tick timer calls it; so can a test.
    void tick();
    void newRound();
    void togglePause();

    int score() const { return m_score; }
    int finalScore() const { return m_finalScore; }
    bool isGameOver() const { return m_gameOver; }
    bool isVictory() const { return m_victory; }
    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    bool isTicking() const { return m_timerId != 0; }
    bool straightShot() const { return m_straightShot; }
    BrickGameBall &ball() { return *m_ball; }
    QRect paddleRect() const { return m_paddle->rect; }
    const BrickGameBrick &brick(int index) const { return *m_bricks.at(size_t(index)); }
    QLabel *scoreLabel() const { return m_scoreLabel; }

signals:
    void escapePressed();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void collide();
    void hitBricks();
    void loseRound();
    void winRound();
    void setStraightShot(bool on);
    void startTicking();
    void stopTicking();
    void updateScoreLabel();
    void drawMessage(QPainter &painter, const QString &text, int lineOffset = 0) const;

    int m_timerId = 0;
    int m_score = 0;
    int m_finalScore = 0;
    bool m_gameOver = false;
    bool m_victory = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_startedOnce = false;
    bool m_mouseControl = false;
    bool m_straightShot = false;
    bool m_darkTheme = false;
    std::unique_ptr<BrickGameBall> m_ball;
    std::unique_ptr<BrickGamePaddle> m_paddle;
    std::vector<std::unique_ptr<BrickGameBrick>> m_bricks;
    QLabel *m_scoreLabel = nullptr;
    QFont m_font;
};
