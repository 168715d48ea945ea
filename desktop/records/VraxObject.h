#pragma once

#include "desktop/storage/VraxTypes.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The common base record of every server object the client mirrors: identity, name, status and where it lives.
class VraxObject
{
public:
    int accountSqlId() const { return m_accountSqlId; }
    void setAccountSqlId(int accountSqlId) { m_accountSqlId = accountSqlId; }
    int objId() const { return m_objId; }
    void setObjId(int objId) { m_objId = objId; }
    // Made when asked for: a text held beside the number in every record would cost a hundred thousand sensors
    // an allocation each.
    QString objIdString() const { return QString::number(m_objId); }
    int parentId() const { return m_parentId; }
    void setParentId(int parentId) { m_parentId = parentId; }
    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    int probeId() const { return m_probeId; }
    void setProbeId(int probeId) { m_probeId = probeId; }
    int intervalRaw() const { return m_intervalRaw; }
    void setIntervalRaw(int intervalRaw) { m_intervalRaw = intervalRaw; }
    int totalSensors() const { return m_totalSensors; }
    void setTotalSensors(int totalSensors) { m_totalSensors = totalSensors; }
    Vrax::TreeObjectType type() const { return m_type; }
    void setType(Vrax::TreeObjectType type) { m_type = type; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }
    QString probeName() const { return m_probeName; }
    void setProbeName(const QString &probeName) { m_probeName = probeName; }
    QString groupName() const { return m_groupName; }
    void setGroupName(const QString &groupName) { m_groupName = groupName; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &deviceName) { m_deviceName = deviceName; }
    QString lastValue() const { return m_lastValue; }
    void setLastValue(const QString &lastValue) { m_lastValue = lastValue; }
    double lastValueRaw() const { return m_lastValueRaw; }
    void setLastValueRaw(double lastValueRaw) { m_lastValueRaw = lastValueRaw; }
    int statusRaw() const { return m_statusRaw; }
    void setStatusRaw(int statusRaw) { m_statusRaw = statusRaw; }
    bool favorite() const { return m_favorite; }
    void setFavorite(bool favorite) { m_favorite = favorite; }

    // The names above the object (account, probe, group, device), for headers and menus.
    QStringList pathList(bool withAccount, bool probeOnly) const;
    // pathList joined by " > ", with a trailing separator so the caller can append the object's own name.
    QString pathText(bool withAccount, bool probeOnly) const;

protected:
    bool baseFieldsEqual(const VraxObject &other) const;

    int m_accountSqlId = -1;
    int m_objId = -1;
    int m_parentId = -1000;
    int m_priority = 3;
    int m_probeId = -1;
    int m_intervalRaw = 60;
    int m_totalSensors = 0;
    Vrax::TreeObjectType m_type = Vrax::NoObjectType;
    QString m_name;
    QString m_message;
    QString m_probeName;
    QString m_groupName;
    QString m_deviceName;
    QString m_lastValue;
    double m_lastValueRaw = 0.0;
    int m_statusRaw = Vrax::RawStatusUnknown;
    bool m_favorite = false;
};

using VraxObjectList = QList<VraxObject>;

Q_DECLARE_METATYPE(VraxObject)
