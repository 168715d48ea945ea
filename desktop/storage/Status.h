#pragma once

#include "desktop/storage/VraxTypes.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

class QDebug;

// The server's background jobs as its status reply counts them.
struct BackgroundTaskCounts
{
    int background = 0;
    int correlation = 0;
    int autoDiscovery = 0;
    int report = 0;

    int total() const { return background + correlation + autoDiscovery + report; }
};

// One server's status as read from the reply of "/api/getstatus.htm?id=0".
class Status
{
public:
    Status() = default;
    explicit Status(const QByteArray &replyBody);

    // Only meant for a freshly default-constructed value: a reply is read once.
    void readJson(const QByteArray &replyBody);

    bool isValid() const { return m_valid; }

    int alarms() const { return m_alarms; }
    int partialAlarms() const { return m_partialAlarms; }
    int ackAlarms() const { return m_ackAlarms; }
    int unusualSens() const { return m_unusualSens; }
    int upSens() const { return m_upSens; }
    int warnSens() const { return m_warnSens; }
    int pausedSens() const { return m_pausedSens; }
    int unknownSens() const { return m_unknownSens; }
    BackgroundTaskCounts backgroundTasks() const { return m_backgroundTasks; }
    QString version() const { return m_version; }
    bool readOnlyUser() const { return m_readOnlyUser; }
    bool readOnlyAllowAcknowledge() const { return m_readOnlyAllowAcknowledge; }
    int userId() const { return m_userId; }
    QString host() const { return m_host; }
    bool isAdminUser() const { return m_isAdminUser; }
    bool ticketUser() const { return m_ticketUser; }
    QString userTimeZone() const { return m_userTimeZone; }
    bool overloadProtection() const { return m_overloadProtection; }
    int clusterType() const { return m_clusterType; }
    Vrax::EditionType editionType() const { return m_editionType; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool recommenderEnabled() const { return m_recommenderEnabled; }

    int totalCount() const;
    // The counter that stands for one raw status code; -1 for codes without a counter of their own.
    int count(int rawStatus) const;

    // A counter text: 0 when empty, its value when it is a decimal integer, -1 otherwise.
    static int parseCount(const QString &text);

private:
    int m_alarms = 0;
    int m_partialAlarms = 0;
    int m_ackAlarms = 0;
    int m_unusualSens = 0;
    int m_upSens = 0;
    int m_warnSens = 0;
    int m_pausedSens = 0;
    int m_unknownSens = 0;
    BackgroundTaskCounts m_backgroundTasks;
    QString m_version;
    bool m_readOnlyUser = false;
    bool m_readOnlyAllowAcknowledge = false;
    int m_userId = 0;
    QString m_host;
    bool m_isAdminUser = false;
    bool m_ticketUser = false;
    QString m_userTimeZone;
    bool m_overloadProtection = false;
    int m_clusterType = 0;
    Vrax::EditionType m_editionType = Vrax::UnknownEdition;
    bool m_updateAvailable = false;
    bool m_valid = false;
    bool m_recommenderEnabled = true;
};

QDebug operator<<(QDebug debug, const Status &status);

Q_DECLARE_METATYPE(Status)
