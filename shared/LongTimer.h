#pragma once

#include <QObject>
#include <QTimer>

// A timer for intervals of any length. A QTimer counts its interval in int milliseconds and so waits at most about
// 24.8 days (and reports the time left of such a wait wrongly); a long interval is run here as a series of precise
// turns of at most a day, and timeout() comes once the whole interval has passed. Repeats like a QTimer unless made
// single-shot. The timer of the turns carries this object's name, so that it can be found among the owner's children.
class LongTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr int dayMs = 24 * 3600 * 1000;

    explicit LongTimer(QObject *parent = nullptr, int longestTurnMs = dayMs);

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    // Starts the interval anew; a negative interval counts as zero.
    void start(qint64 intervalMs);
    // Starts the last interval given anew.
    void start();
    void stop();
    bool isActive() const { return m_turn.isActive(); }
    qint64 interval() const { return m_interval; }
    // Milliseconds until the next timeout, -1 when inactive.
    qint64 remainingTime() const;

signals:
    void timeout();

private:
    void startTurn();
    void turnEnded();

    QTimer m_turn;
    const int m_longestTurn;
    qint64 m_interval = 0;
    // What is left of the interval after the current turn.
    qint64 m_left = 0;
    bool m_singleShot = false;
};
