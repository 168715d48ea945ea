#pragma once

#include "desktop/records/VraxObject.h"

#include <QJsonArray>
#include <QJsonObject>

class JsonRowScanner;
class QDebug;
class SharedTexts;

// One sensor of a server as a row of a sensors table describes it. Its type is always the sensor type.
class Sensor : public VraxObject
{
public:
    Sensor();
    explicit Sensor(const QJsonObject &row);
    // The sensors of a table reply's rows, each marked as one of the account's.
    static QList<Sensor> listOfRows(const QJsonArray &rows, int accountSqlId);
    // The rows from first up to end, sharing repeated texts with the other records read through texts.
    static QList<Sensor> listOfRows(
        const QJsonArray &rows, qsizetype first, qsizetype end, int accountSqlId, SharedTexts &texts);
    Sensor(const Sensor &other);
    Sensor(Sensor &&other) noexcept;
    Sensor &operator=(const Sensor &other);
    Sensor &operator=(Sensor &&other) noexcept;

    bool operator==(const Sensor &other) const;
    bool operator!=(const Sensor &other) const { return !(*this == other); }

    void readJson(const QJsonObject &row);
    // The same, sharing repeated texts with the other records read through texts.
    void readJson(const QJsonObject &row, SharedTexts &texts);
    // The same from the scanner's current row, which answers as the parser's object for the same bytes would.
    void readJson(const JsonRowScanner &row, SharedTexts &texts);
    // Takes the incoming record whole (keeping a known account id); true when the two differed.
    bool updateFrom(const Sensor &incoming);

    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    QString status() const { return m_status; }
    void setStatus(const QString &status) { m_status = status; }
    QString interval() const { return m_interval; }
    void setInterval(const QString &interval) { m_interval = interval; }
    QString typeName() const { return m_typeName; }
    void setTypeName(const QString &typeName) { m_typeName = typeName; }
    QString lastCheck() const { return m_lastCheck; }
    void setLastCheck(const QString &lastCheck) { m_lastCheck = lastCheck; }
    double lastCheckRaw() const { return m_lastCheckRaw; }
    void setLastCheckRaw(double lastCheckRaw) { m_lastCheckRaw = lastCheckRaw; }
    QString lastUp() const { return m_lastUp; }
    void setLastUp(const QString &lastUp) { m_lastUp = lastUp; }
    double lastUpRaw() const { return m_lastUpRaw; }
    void setLastUpRaw(double lastUpRaw) { m_lastUpRaw = lastUpRaw; }
    QString lastDown() const { return m_lastDown; }
    void setLastDown(const QString &lastDown) { m_lastDown = lastDown; }
    double lastDownRaw() const { return m_lastDownRaw; }
    void setLastDownRaw(double lastDownRaw) { m_lastDownRaw = lastDownRaw; }
    QString uptime() const { return m_uptime; }
    void setUptime(const QString &uptime) { m_uptime = uptime; }
    double uptimeRaw() const { return m_uptimeRaw; }
    void setUptimeRaw(double uptimeRaw) { m_uptimeRaw = uptimeRaw; }
    QString downtime() const { return m_downtime; }
    void setDowntime(const QString &downtime) { m_downtime = downtime; }
    QString downtimeSince() const { return m_downtimeSince; }
    void setDowntimeSince(const QString &downtimeSince) { m_downtimeSince = downtimeSince; }
    QString typeRaw() const { return m_typeRaw; }
    void setTypeRaw(const QString &typeRaw) { m_typeRaw = typeRaw; }
    bool isMessageSensor() const { return m_messageSensor; }
    void setMessageSensor(bool messageSensor) { m_messageSensor = messageSensor; }
    int downtimeSinceRaw() const { return m_downtimeSinceRaw; }
    void setDowntimeSinceRaw(int seconds) { m_downtimeSinceRaw = seconds; }
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int deviceId) { m_deviceId = deviceId; }
    bool isSystemSensor() const { return m_systemSensor; }
    void setSystemSensor(bool systemSensor) { m_systemSensor = systemSensor; }
    bool notificationsInherited() const { return m_notificationsInherited; }
    void setNotificationsInherited(bool inherited) { m_notificationsInherited = inherited; }
    QList<int> pathIds() const { return m_pathIds; }
    void setPathIds(const QList<int> &pathIds) { m_pathIds = pathIds; }

private:
    template<typename Other> void assign(Other &&other);
    template<typename Row> void readRow(const Row &row, SharedTexts &texts);
    // The texts of the row from the firstColumn-th on (see SharedTexts::sharedUtf8).
    template<typename Row> void applySpanRules(const Row &row, SharedTexts &texts, int firstColumn);

    // The flags first: they fill the end of the base record, which it leaves unused.
    bool m_messageSensor = false;
    bool m_systemSensor = false;
    bool m_notificationsInherited = false;
    int m_downtimeSinceRaw = 0;
    int m_deviceId = -1;
    QString m_comments;
    QString m_status;
    QString m_interval;
    QString m_typeName;
    QString m_lastCheck;
    double m_lastCheckRaw = 0.0;
    QString m_lastUp;
    double m_lastUpRaw = 0.0;
    QString m_lastDown;
    double m_lastDownRaw = 0.0;
    QString m_uptime;
    double m_uptimeRaw = 0.0;
    QString m_downtime;
    QString m_downtimeSince;
    QString m_typeRaw;
    QList<int> m_pathIds;
};

QDebug operator<<(QDebug debug, const Sensor &sensor);

Q_DECLARE_METATYPE(Sensor)
