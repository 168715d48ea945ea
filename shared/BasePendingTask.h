#pragma once

#include <QObject>

// A unit of background work, known by its object name, that the application object runs once on a thread of its
// own after a delay. start runs on that thread and must lead to exactly one finished, which releases the task and
// its thread.
class BasePendingTask : public QObject
{
    Q_OBJECT
public:
    BasePendingTask(const QString &name, QObject *parent)
        : QObject(parent)
    {
        setObjectName(name);
    }

public slots:
    virtual void start() { emit finished(); }

signals:
    void finished();
};
