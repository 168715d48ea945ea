/*
 * Keeps a set of status flags and translates between them and the raw status numbers used by
 * StatusStore and statusText. The flagStatuses table is the one place where the two numberings
 * meet, and the lookups, the text and the sums all walk it. Setting and clearing everything, as
 * well as the debug output, go through the enumeration's meta-object instead, so a new status
 * needs both an enumerator and a table row.
 */
#include "DonutContent.h"

#include "desktop/core/StatusStore.h"
#include "desktop/widgets/StatusPresentation.h"

#include <QMetaEnum>

namespace {

struct FlagStatus
{
    DonutContent::RawStatusFlag flag;
    int rawStatus;
};

// In the order of the enumeration's keys, which every text and sum follows.
constexpr FlagStatus flagStatuses[] = { { DonutContent::DOWN, 5 }, { DonutContent::DOWN_PARTIAL, 14 },
    { DonutContent::DOWN_ACKNOWLEDGED, 13 }, { DonutContent::WARNING, 4 }, { DonutContent::UNUSUAL, 10 },
    { DonutContent::UP, 3 }, { DonutContent::PAUSED_UNTIL, 12 }, { DonutContent::UNKNOWN, 1 } };

// Q_FLAG registers the enumeration under the name of the flags type, so the lookup uses
// RawStatusFlags and not RawStatusFlag.
QMetaEnum flagsEnum()
{
    const QMetaObject &meta = DonutContent::staticMetaObject;
    return meta.enumerator(meta.indexOfEnumerator("RawStatusFlags"));
}

} // namespace

DonutContent::DonutContent() = default;

// QObject cannot be copied, so the copy starts as a fresh object without a parent and takes over
// the flags alone.
DonutContent::DonutContent(const DonutContent &other)
    : QObject(nullptr)
    , m_flags(other.m_flags)
{ }

DonutContent::DonutContent(RawStatusFlags flags)
    : m_flags(flags)
{ }

DonutContent &DonutContent::operator=(const DonutContent &other)
{
    m_flags = other.m_flags;
    return *this;
}

bool DonutContent::testFlag(RawStatusFlag flag) const
{
    return m_flags.testFlag(flag);
}

bool DonutContent::containsRawStatus(int rawStatus) const
{
    return testFlag(flagForRawStatus(rawStatus));
}

void DonutContent::setFlag(RawStatusFlag flag, bool on)
{
    m_flags.setFlag(flag, on);
}

void DonutContent::clearFlag(RawStatusFlag flag)
{
    m_flags.setFlag(flag, false);
}

void DonutContent::setAll()
{
    const QMetaEnum keys = flagsEnum();
    for (int i = 0; i < keys.keyCount(); ++i)
        m_flags.setFlag(RawStatusFlag(keys.value(i)));
}

// Clears only the bits that have a key; other bits taken in by setFromInt stay set.
void DonutContent::clearAll()
{
    const QMetaEnum keys = flagsEnum();
    for (int i = 0; i < keys.keyCount(); ++i)
        m_flags.setFlag(RawStatusFlag(keys.value(i)), false);
}

int DonutContent::rawStatusForFlag(RawStatusFlag flag)
{
    for (const FlagStatus &entry : flagStatuses) {
        if (entry.flag == flag)
            return entry.rawStatus;
    }
    return 0;
}

DonutContent::RawStatusFlag DonutContent::flagForRawStatus(int rawStatus)
{
    for (const FlagStatus &entry : flagStatuses) {
        if (entry.rawStatus == rawStatus)
            return entry.flag;
    }
    return INVALID;
}

QString DonutContent::toString() const
{
    QStringList names;
    for (const FlagStatus &entry : flagStatuses) {
        if (containsRawStatus(entry.rawStatus))
            names.append(statusText(entry.rawStatus));
    }
    return names.join(QStringLiteral(", "));
}

// Adds up the counts of the chosen statuses: DOWN and UP with counts of 2 and 40 give 42. A
// negative count adds nothing.
int DonutContent::sensorCount(const StatusStore &store) const
{
    int sum = 0;
    for (const FlagStatus &entry : flagStatuses) {
        const int count = store.count(entry.rawStatus);
        if (containsRawStatus(entry.rawStatus) && count > 0)
            sum += count;
    }
    return sum;
}

int DonutContent::totalSensorCount(const StatusStore &store) const
{
    int sum = 0;
    for (const FlagStatus &entry : flagStatuses)
        sum += qMax(0, store.count(entry.rawStatus));
    return sum;
}

QDebug operator<<(QDebug debug, const DonutContent &content)
{
    const QMetaEnum keys = flagsEnum();
    QDebugStateSaver saver(debug);
    debug.nospace() << "(";
    // Starts at 1 because key 0 is INVALID, which stands for no bit.
    for (int i = 1; i < keys.keyCount(); ++i) {
        debug << keys.key(i) << ": "
              << (content.testFlag(DonutContent::RawStatusFlag(keys.value(i))) ? "true" : "false");
        if (i + 1 < keys.keyCount())
            debug << ", ";
    }
    debug << ")";
    return debug;
}

#include "moc_DonutContent.cpp"
