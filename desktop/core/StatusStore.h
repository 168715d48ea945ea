#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>

class Status;

// The per-status sensor counters that travel through the application (status bar, dashboards). Their order differs
// from the order of the counters in Status on purpose: each type keeps its own.
struct StatusStore
{
    int up = 0;
    int down = 0;
    int downAcknowledged = 0;
    int downPartial = 0;
    int warning = 0;
    int unusual = 0;
    int paused = 0;
    int unknown = 0;

    static StatusStore fromStatus(const Status &status);
    // The counter of one raw status (3 up, 5 down, 13 down acknowledged, 14 down partial, 4 warning, 10 unusual,
    // 12 paused, 1 unknown); 0 for any other.
    int count(int rawStatus) const;
    // The counters of these raw states, in their order (the eight counts a donut tile and its ring exchange).
    QVariantList counts(const QList<int> &rawStatuses) const;

    // The counter that counts sensors of that raw state; every state without a counter of its own counts as unknown.
    int &counterOf(int rawStatus);

    // Every sensor counted, whatever its state.
    int total() const;

    StatusStore &operator+=(const StatusStore &other);
    bool operator==(const StatusStore &other) const;
    bool operator!=(const StatusStore &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(StatusStore)
