#pragma once

#include "desktop/core/StatusStore.h"
#include "desktop/records/VraxObject.h"

#include <QJsonObject>

class JsonRowScanner;

// A probe, group or device of a server's object tree, with the sensor counts below it and its node details.
class PGDObject : public VraxObject
{
public:
    PGDObject() = default;
    PGDObject(const QJsonObject &row, bool svgIcons);

    bool operator==(const PGDObject &other) const;
    bool operator!=(const PGDObject &other) const { return !(*this == other); }

    // Fills the record from one row of a tree table reply.
    void readJson(const QJsonObject &row, bool svgIcons);
    void readJson(const JsonRowScanner &row, bool svgIcons);
    // Fills the node details from the reply of the node-details request.
    void readDetailsJson(const QJsonObject &details);
    // Folds a freshly read record into this stored one; true when anything changed. Details of the incoming
    // record are taken only where they are set.
    bool updateFrom(const PGDObject &incoming);
    // Marks the details as unset so that updateFrom leaves the stored ones alone.
    void resetDetails();

    // The counts of the sensors below the object, by their state.
    const StatusStore &sensorCounts() const { return m_sensorCounts; }
    void setSensorCounts(const StatusStore &counts);

    int downSensors() const { return m_sensorCounts.down; }
    int partialDownSensors() const { return m_sensorCounts.downPartial; }
    int downAckSensors() const { return m_sensorCounts.downAcknowledged; }
    int unusualSensors() const { return m_sensorCounts.unusual; }
    int upSensors() const { return m_sensorCounts.up; }
    int warningSensors() const { return m_sensorCounts.warning; }
    int pausedSensors() const { return m_sensorCounts.paused; }
    int unknownSensors() const { return m_sensorCounts.unknown; }
    int dependencyId() const { return m_dependencyId; }
    void setDependencyId(int dependencyId) { m_dependencyId = dependencyId; }
    double lastCheckRaw() const { return m_lastCheckRaw; }
    void setLastCheckRaw(double lastCheckRaw) { m_lastCheckRaw = lastCheckRaw; }
    QString lastAutoDiscovery() const { return m_lastAutoDiscovery; }
    void setLastAutoDiscovery(const QString &text) { m_lastAutoDiscovery = text; }
    QString lastRecommendation() const { return m_lastRecommendation; }
    void setLastRecommendation(const QString &text) { m_lastRecommendation = text; }
    QString location() const { return m_location; }
    void setLocation(const QString &location) { m_location = location; }
    QString host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    QString interval() const { return m_interval; }
    void setInterval(const QString &interval) { m_interval = interval; }
    QString dependency() const { return m_dependency; }
    void setDependency(const QString &dependency) { m_dependency = dependency; }
    QString shortName() const { return m_shortName; }
    void setShortName(const QString &shortName) { m_shortName = shortName; }
    int disconnected() const { return m_disconnected; }
    void setDisconnected(int disconnected) { m_disconnected = disconnected; }
    bool hasAccess() const { return m_hasAccess; }
    void setHasAccess(bool hasAccess) { m_hasAccess = hasAccess; }
    bool fixed() const { return m_fixed; }
    void setFixed(bool fixed) { m_fixed = fixed; }
    bool notificationsInherited() const { return m_notificationsInherited; }
    void setNotificationsInherited(bool inherited) { m_notificationsInherited = inherited; }
    bool unapproved() const { return m_unapproved; }
    void setUnapproved(bool unapproved) { m_unapproved = unapproved; }
    bool autoDiscoverable() const { return m_autoDiscoverable; }
    void setAutoDiscoverable(bool autoDiscoverable) { m_autoDiscoverable = autoDiscoverable; }
    QString icon() const { return m_icon; }
    void setIcon(const QString &icon) { m_icon = icon; }
    QList<int> pathIds() const { return m_pathIds; }
    void setPathIds(const QList<int> &pathIds) { m_pathIds = pathIds; }
    bool svgIcons() const { return m_svgIcons; }
    void setSvgIcons(bool svgIcons) { m_svgIcons = svgIcons; }

private:
    template<typename Row> void readRow(const Row &row, bool svgIcons);
    // The fields whose change a fresh tree row can bring; compared and copied by updateFrom.
    bool treeFieldsDiffer(const PGDObject &other) const;
    void copyTreeFields(const PGDObject &other);

    StatusStore m_sensorCounts;
    int m_dependencyId = -1;
    // A day count: a float would round it to minutes.
    double m_lastCheckRaw = 0.0;
    QString m_lastAutoDiscovery;
    QString m_lastRecommendation;
    QString m_location;
    QString m_host;
    QString m_interval;
    QString m_dependency;
    QString m_shortName;
    int m_disconnected = 0;
    bool m_hasAccess = true;
    bool m_fixed = false;
    bool m_notificationsInherited = false;
    bool m_unapproved = false;
    bool m_autoDiscoverable = false;
    QString m_icon;
    QList<int> m_pathIds;
    bool m_svgIcons = false;
};

Q_DECLARE_METATYPE(PGDObject)
