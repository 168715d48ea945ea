#pragma once

#include <QObject>
#include <deque>
#include <functional>

// Runs calls in the order they were queued, as many per pass of the event loop as fit in a few milliseconds. Changes
// that arrive in a burst, such as the pages of many servers delivered together, are applied over several passes,
// so that no pass holds the window for a frame. A call queued while others wait runs after them.
class PacedCallQueue : public QObject
{
    Q_OBJECT

public:
    // How long one pass may go on starting further calls; each pass runs one call at least.
    static constexpr int defaultBudgetMs = 4;

    explicit PacedCallQueue(QObject *parent, int budgetMs = defaultBudgetMs);

    void enqueue(std::function<void()> call);
    bool isEmpty() const;

private:
    void schedule();
    void runSome();

    std::deque<std::function<void()>> m_calls;
    const qint64 m_budgetNs;
    bool m_scheduled = false;
};
