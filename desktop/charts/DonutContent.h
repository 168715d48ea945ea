/*
 * Wraps a set of status bits in a QObject that can still be copied, compared and, being a declared
 * metatype, held in a QVariant. toInt and setFromInt carry the whole set as one integer, so DOWN
 * with UP is 1 + 32 = 33. The raw statuses are a separate numbering, which the two static lookups
 * translate to and from these bits.
 */
#pragma once

#include <QDebug>
#include <QObject>

struct StatusStore;

// Which statuses a dashboard status donut shows, as a set of flags. Saved dashboards keep the flags' integer value,
// so the values are a stored format.
class DonutContent : public QObject
{
    Q_OBJECT
public:
    enum RawStatusFlag {
        // Has no bit of its own, so setting or clearing it changes nothing; flagForRawStatus
        // returns it for a status outside its table.
        INVALID = 0,
        DOWN = 1,
        DOWN_PARTIAL = 2,
        DOWN_ACKNOWLEDGED = 4,
        WARNING = 8,
        UNUSUAL = 16,
        UP = 32,
        PAUSED_UNTIL = 64,
        UNKNOWN = 128,
    };
    Q_DECLARE_FLAGS(RawStatusFlags, RawStatusFlag)
    Q_FLAG(RawStatusFlags)

    DonutContent();
    DonutContent(const DonutContent &other);
    DonutContent(RawStatusFlags flags);
    DonutContent &operator=(const DonutContent &other);
    bool operator==(const DonutContent &other) const { return m_flags == other.m_flags; }
    bool operator!=(const DonutContent &other) const { return m_flags != other.m_flags; }

    int toInt() const { return int(m_flags); }
    void setFromInt(int value) { m_flags = RawStatusFlags(value); }
    bool testFlag(RawStatusFlag flag) const;
    bool containsRawStatus(int rawStatus) const;
    void setFlag(RawStatusFlag flag, bool on = true);
    void clearFlag(RawStatusFlag flag);
    void setAll();
    void clearAll();
    QString toString() const;
    int sensorCount(const StatusStore &store) const;
    int totalSensorCount(const StatusStore &store) const;

    static int rawStatusForFlag(RawStatusFlag flag);
    static RawStatusFlag flagForRawStatus(int rawStatus);

private:
    RawStatusFlags m_flags;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DonutContent::RawStatusFlags)
Q_DECLARE_METATYPE(DonutContent)
Q_DECLARE_METATYPE(DonutContent::RawStatusFlags)

QDebug operator<<(QDebug debug, const DonutContent &content);
