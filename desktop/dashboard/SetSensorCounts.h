#pragma once

#include "desktop/core/StatusStore.h"

#include <QHash>
#include <QList>
#include <QObject>

class PolyvaneSetStorage;

// The states of the sensors of Polyvane sets, counted per account, shared by all dashboard tiles. A status cycle
// has every tile recount in the same pass of the event loop: the sensors of a choice of sets are read once per
// pass, however many tiles show them, and read anew in the next pass or as soon as any cached record changes.
class SetSensorCounts : public QObject
{
    Q_OBJECT
public:
    // The one instance, on the GUI thread.
    static SetSensorCounts *instance();

    // Per account, the states of the distinct sensors the sets hold (each sensor counted once, however many of the
    // sets hold it); the sets are named by their ids in any order.
    QHash<int, StatusStore> countsByAccount(const PolyvaneSetStorage *storage, QList<int> setSqlIds);
    // A set's items changed: what was counted goes.
    void forget();

private:
    explicit SetSensorCounts(QObject *parent = nullptr);

    QHash<int, StatusStore> count(const PolyvaneSetStorage *storage, const QList<int> &setSqlIds) const;

    struct Counted
    {
        quint64 changeCount = 0;
        QHash<int, StatusStore> counts;
    };

    QHash<QList<int>, Counted> m_counts;
    bool m_forgetPosted = false;
};
