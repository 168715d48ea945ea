#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// One channel of a sensor (or a sensor's own summary row) read from one table row: a value channel with its dial,
// or a lookup channel whose value the server maps onto named states.
class Channel
{
public:
    virtual ~Channel() = default;

    // A lookup channel when the row has "lookups", else a value channel; the caller owns the result.
    static Channel *fromJson(const QJsonObject &row);

    bool operator==(const Channel &other) const { return m_id == other.m_id; }

    // Whether a needle can be drawn: a value that is not paused.
    bool hasValue();

    bool isValid() const { return m_valid; }
    bool isPrimary() const { return m_primary; }
    bool isSensorRow() const { return m_isSensorRow; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    int id() const { return m_id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    double lastValueRaw() const { return m_lastValueRaw; }
    double averageRaw() const { return m_averageRaw; }
    QString lastValue() const { return m_lastValue; }
    QString allTimeMinimum() const { return m_allTimeMinimum; }
    QString allTimeMaximum() const { return m_allTimeMaximum; }
    QString average() const { return m_average; }
    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }
    int kind() const { return m_kind; }
    QString kindLabel() const { return m_kindLabel; }
    int status() const { return m_status; }
    void setStatus(int status) { m_status = status; }

protected:
    Channel();
    void readSensorRow(const QJsonObject &row);
    void readStatistics(const QJsonObject &row);
    static QString lastValueText(const QJsonValue &value);

    bool m_valid = true;
    bool m_primary = false;
    bool m_isSensorRow = false;
    bool m_hasValue = false;
    bool m_hidden = false;
    int m_priority = 0;
    int m_id = 0;
    QString m_name;
    double m_lastValueRaw = 0.0;
    double m_averageRaw = 0.0;
    QString m_lastValue;
    QString m_allTimeMinimum;
    QString m_allTimeMaximum;
    QString m_average;
    QString m_message;
    int m_kind = 0;
    QString m_kindLabel;
    int m_status = 0;
};

using ChannelList = QList<Channel *>;

bool channelIdLess(const Channel *left, const Channel *right);

// One named state of a lookup channel, as the gauge draws it.
struct LookupEntry
{
    int state = 0; // 0 normal, 1 warning, 2 error, 3 inactive
    bool current = false;
};

class LookupChannel : public Channel
{
public:
    explicit LookupChannel(const QJsonObject &row);

    QList<LookupEntry> entries() const { return m_entries; }

private:
    void readJson(const QJsonObject &row);

    QList<LookupEntry> m_entries;
};

// An arc of the dial in sixteenths of a degree, negative meaning clockwise.
struct GaugeArc
{
    double start = 0.0;
    double span = 0.0;
};

class ValueChannel : public Channel
{
public:
    ValueChannel();
    explicit ValueChannel(const QJsonObject &row);

    // The dial angle of a value: 0 at 140 degrees clockwise from three o'clock, the range 260 degrees further.
    static double gaugeAngle(double range, double value);

    QString graphMaxText() const { return m_graphMaxText; }
    QString graphMinText() const { return m_graphMinText; }
    std::optional<double> limitMaxError() const { return m_limitMaxError; }
    std::optional<double> limitMaxWarning() const { return m_limitMaxWarning; }
    std::optional<double> limitMinError() const { return m_limitMinError; }
    std::optional<double> limitMinWarning() const { return m_limitMinWarning; }
    double graphMin() const { return m_graphMin; }
    double graphMax() const { return m_graphMax; }
    double needleAngle() const { return m_needleAngle; }
    double averageAngle() const { return m_averageAngle; }
    QList<GaugeArc> inactiveArcs() const { return m_inactiveArcs; }
    QList<GaugeArc> activeArcs() const { return m_activeArcs; }
    QList<GaugeArc> warningArcs() const { return m_warningArcs; }
    QList<GaugeArc> errorArcs() const { return m_errorArcs; }

private:
    void readJson(const QJsonObject &row);
    void extendRangeByLimit(const QJsonValue &limit);
    void extendRange(double value);
    void rescale(const QJsonObject &row, bool limitMode);
    void buildDial(const QJsonObject &row, bool limitMode);
    static GaugeArc arc(double range, double from, double to);

    QString m_graphMaxText;
    QString m_graphMinText;
    std::optional<double> m_limitMaxError;
    std::optional<double> m_limitMaxWarning;
    std::optional<double> m_limitMinError;
    std::optional<double> m_limitMinWarning;
    double m_graphMin = 0.0;
    double m_graphMax = 100.0;
    double m_needleAngle = 0.0;
    double m_averageAngle = 0.0;
    QList<GaugeArc> m_inactiveArcs;
    QList<GaugeArc> m_activeArcs;
    QList<GaugeArc> m_warningArcs;
    QList<GaugeArc> m_errorArcs;
};

Q_DECLARE_METATYPE(Channel *)
Q_DECLARE_METATYPE(ChannelList)
