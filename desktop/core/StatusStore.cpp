/*
 * Holds eight sensor counters that can be filled from a Status, added up, compared and addressed
 * by raw status. Reading and counting use separate mappings: count answers 0 for a number it does
 * not list, while counterOf returns a writable counter for whatever state it gets. A new counter
 * must also enter fromStatus, the addition, the comparison and total, or it is silently left out
 * there.
 */
#include "desktop/core/StatusStore.h"

#include "desktop/storage/Status.h"
#include "desktop/storage/VraxTypes.h"

StatusStore StatusStore::fromStatus(const Status &status)
{
    StatusStore store;
    store.up = status.upSens();
    store.down = status.alarms();
    store.downAcknowledged = status.ackAlarms();
    store.downPartial = status.partialAlarms();
    store.warning = status.warnSens();
    store.unusual = status.unusualSens();
    store.paused = status.pausedSens();
    store.unknown = status.unknownSens();
    return store;
}

StatusStore &StatusStore::operator+=(const StatusStore &other)
{
    up += other.up;
    down += other.down;
    downAcknowledged += other.downAcknowledged;
    downPartial += other.downPartial;
    warning += other.warning;
    unusual += other.unusual;
    paused += other.paused;
    unknown += other.unknown;
    return *this;
}

bool StatusStore::operator==(const StatusStore &other) const
{
    return up == other.up && down == other.down && downAcknowledged == other.downAcknowledged
        && downPartial == other.downPartial && warning == other.warning && unusual == other.unusual
        && paused == other.paused && unknown == other.unknown;
}

int StatusStore::total() const
{
    return up + down + downAcknowledged + downPartial + warning + unusual + paused + unknown;
}

// The result has one entry per requested status, in step with the input, even for unlisted
// numbers. With 2 down and 1 warning, the request 5, 4, 99 gives 2, 1, 0.
QVariantList StatusStore::counts(const QList<int> &rawStatuses) const
{
    QVariantList list;
    for (int rawStatus : rawStatuses)
        list.append(count(rawStatus));
    return list;
}

int StatusStore::count(int rawStatus) const
{
    switch (rawStatus) {
    case 1:
        return unknown;
    case 3:
        return up;
    case 4:
        return warning;
    case 5:
        return down;
    case 10:
        return unusual;
    case 12:
        return paused;
    case 13:
        return downAcknowledged;
    case 14:
        return downPartial;
    default:
        return 0;
    }
}

// The reference points into this object, so the caller can increment it directly but must not keep
// it longer than the store.
int &StatusStore::counterOf(int rawStatus)
{
    switch (rawStatus) {
    case Vrax::RawStatusUp:
        return up;
    case Vrax::RawStatusDown:
        return down;
    case Vrax::RawStatusDownAcknowledged:
        return downAcknowledged;
    case Vrax::RawStatusDownPartial:
        return downPartial;
    case Vrax::RawStatusWarning:
        return warning;
    case Vrax::RawStatusUnusual:
        return unusual;
    default:
        // Paused is decided by isPausedStatus instead of a case label; what remains goes to
        // unknown, so no sensor is lost from total().
        return isPausedStatus(rawStatus) ? paused : unknown;
    }
}
