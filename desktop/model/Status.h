/*
 * Carries the values of one status reply as a plain object that can be copied and passed on. It is
 * filled once, by the constructor that takes the reply, and has no setters. The getters return
 * what is stored whether or not the reading succeeded, and isValid tells the two cases apart.
 */
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Vrax {
// Edition code of a server as its status reply names it; stored with the account, not interpreted here.
using EditionType = int;
} // namespace Vrax

// The four counters of running server jobs from a status reply.
struct BackgroundTaskCounts
{
    int background = 0;
    int correlation = 0;
    int autoDiscovery = 0;
    int report = 0;

    int total() const { return background + correlation + autoDiscovery + report; }
};

// A server's status reply ("/api/getstatus.htm?id=0").
class Status
{
public:
    // Gives an invalid status with zero counters, just as a reply that is not JSON does.
    Status() = default;
    explicit Status(const QByteArray &reply);

    // False also after a reading that broke off, when a counter may hold -1, so ask this before
    // using the counts.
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
    // Ranges from 0 to 3, with 0 for a missing or unknown type.
    int clusterType() const { return m_clusterType; }
    Vrax::EditionType editionType() const { return m_editionType; }
    bool recommenderEnabled() const { return m_recommenderEnabled; }

    static int parseCount(const QString &text);

private:
    // Relies on freshly initialised members: it returns early on failure and resets nothing.
    void readJson(const QByteArray &reply);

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
    int m_clusterType = 0;
    Vrax::EditionType m_editionType = 0;
    bool m_valid = false;
    // Starts true, in line with a reply that lacks the key, while the other flags start false.
    bool m_recommenderEnabled = true;
};

Q_DECLARE_METATYPE(Status)
