#include "LongTimer.h"

LongTimer::LongTimer(QObject *parent, int longestTurnMs)
    : QObject(parent)
    , m_longestTurn(qMax(1, longestTurnMs))
{
    m_turn.setParent(this);
    m_turn.setSingleShot(true);
    // A coarse timer may end a turn early by a twentieth of it.
    m_turn.setTimerType(Qt::PreciseTimer);
    connect(&m_turn, &QTimer::timeout, this, &LongTimer::turnEnded);
    connect(this, &QObject::objectNameChanged, &m_turn, [this](const QString &name) { m_turn.setObjectName(name); });
}

void LongTimer::start(qint64 intervalMs)
{
    m_interval = qMax<qint64>(0, intervalMs);
    start();
}

void LongTimer::start()
{
    m_left = m_interval;
    startTurn();
}

void LongTimer::stop()
{
    m_turn.stop();
    m_left = 0;
}

qint64 LongTimer::remainingTime() const
{
    return isActive() ? m_turn.remainingTime() + m_left : -1;
}

void LongTimer::startTurn()
{
    const int turn = int(qMin<qint64>(m_left, m_longestTurn));
    m_left -= turn;
    m_turn.start(turn);
}

void LongTimer::turnEnded()
{
    if (m_left > 0) {
        startTurn();
        return;
    }
    // Re-armed before the signal, as a QTimer is: a receiver that stops the timer has the last word.
    if (!m_singleShot)
        start();
    emit timeout();
}

#include "moc_LongTimer.cpp"
