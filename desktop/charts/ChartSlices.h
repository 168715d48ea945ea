#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// The work of a chart of thousands of items, done a few milliseconds at a time from the event loop: a slice is
// queued once however often it is asked for, and the next one follows for as long as the work says more is left.
class ChartSlices : public QObject
{
    Q_OBJECT
public:
    using TimeLeft = std::function<bool()>;
    // The work of one slice, told whether the slice has time left; it returns whether more work is left.
    using Work = std::function<bool(const TimeLeft &timeLeft)>;

    ChartSlices(int sliceMs, Work work, QObject *parent);

    void schedule();
    // A slice now, the next ones from the event loop.
    void runNow();

    // Deletes the items of the earliest groups while the slice has time left; a group goes once it is empty.
    template<typename Group> static void freeSome(std::vector<std::unique_ptr<Group>> &groups, const TimeLeft &timeLeft)
    {
        while (!groups.empty() && timeLeft()) {
            const QList<QGraphicsItem *> items = groups.front()->childItems();
            for (qsizetype i = items.size() - 1; i >= 0 && timeLeft(); --i)
                delete items.at(i);
            if (groups.front()->childItems().isEmpty())
                groups.erase(groups.begin());
        }
    }

private:
    const int m_sliceMs;
    const Work m_work;
    bool m_queued = false;
};
