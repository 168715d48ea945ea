#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

// One current alarm of an account as the tray knows it.
struct TrayAlarm
{
    int objId = 0;
    int status = 0;
    QString path;
    QString device;
    QString name;
    QString message;
    int downtimeSince = 0;
    // First stored after the account's first alarms reply; it stays set while the alarm stays current.
    bool isNew = false;
};

// What the tray knows of one account: its current alarms, their counts and the state of its alarms request. Only
// the tray manager writes the fields; the icon manager, the popup and its delegates read them.
class TrayAccountItem : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString getServerGuid() const { return serverGuid; }
    int getSqlId() const { return sqlId; }
    // In ascending sensor object id.
    QList<TrayAlarm> getAlarms() const { return alarms.values(); }
    int getDownCount() const { return downCount; }
    int getNewDownCount() const { return newDownCount; }
    int getWarningCount() const { return warningCount; }
    int getNewWarningCount() const { return newWarningCount; }
    int getTicketCount() const { return ticketCount; }
    bool getAlarmsLoaded() const { return alarmsLoaded; }
    bool getHasError() const { return hasError; }
    bool getAlarmsPending() const { return alarmsPending; }

    // The four alarm counters to 0; tickets and flags stay.
    void resetCounts();

    QString serverGuid;
    int sqlId = -1;
    QMap<int, TrayAlarm> alarms;
    int downCount = 0;
    int newDownCount = 0;
    int warningCount = 0;
    int newWarningCount = 0;
    int ticketCount = 0;
    bool alarmsLoaded = false;
    bool hasError = false;
    bool alarmsPending = false;
};

using TrayAccountItems = QMap<int, TrayAccountItem *>;
Q_DECLARE_METATYPE(TrayAccountItems)
