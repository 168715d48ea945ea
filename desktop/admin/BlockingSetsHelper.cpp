#include "BlockingSetsHelper.h"

#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

BlockingSetsHelper::BlockingSetsHelper(PolyvaneSetStorage *storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
{
    connect(this, &BlockingSetsHelper::writeSet, m_storage, &PolyvaneSetStorage::writeSet, Qt::QueuedConnection);
}

bool BlockingSetsHelper::waitUntilInitialized(int timeoutMs)
{
    QEventLoop loop;
    // Connected before the look, so that a load finishing in between is not missed.
    connect(m_storage, &PolyvaneSetStorage::initialized, &loop, &QEventLoop::quit);
    if (m_storage->isInitialized())
        return true;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return m_storage->isInitialized();
}

int BlockingSetsHelper::addSet(PolyvaneSet *set, int timeoutMs)
{
    const QString title = set->title();
    int storedId = -1;
    QEventLoop loop;
    // Another writer may add a set meanwhile (the example set of a first start): ours is the one with our title.
    connect(m_storage, &PolyvaneSetStorage::addedSet, &loop, [&](int sqlId) {
        QString storedTitle;
        m_storage->visitSet(sqlId, [&](PolyvaneSet *stored) {
            if (stored)
                storedTitle = stored->title();
        });
        if (storedTitle == title) {
            storedId = sqlId;
            loop.quit();
        }
    });
    connect(m_storage, &PolyvaneSetStorage::addSetFailed, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    emit writeSet(set);
    loop.exec();
    if (storedId == -1)
        qWarning() << "The set storage did not store the set" << title;
    return storedId;
}

#include "moc_BlockingSetsHelper.cpp"
