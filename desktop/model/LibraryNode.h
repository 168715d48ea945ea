#pragma once

#include "desktop/core/StatusStore.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

class QDebug;

// One entry of a server's libraries: a library, or a node, filter or linked object inside one.
class LibraryNode
{
public:
    LibraryNode() = default;
    explicit LibraryNode(const QJsonObject &row);

    void readJson(const QJsonObject &row);

    bool operator!=(const LibraryNode &other) const;
    bool operator==(const LibraryNode &other) const { return !(*this != other); }
    // Same object reached along the same path.
    bool isSameNode(const LibraryNode &other) const;

    // Adds the other node's counts, Unknown left out: a library row shows the seven other counts, and only they
    // decide whether a node has sensors to show.
    void addCounts(const LibraryNode &other);
    void resetCounts();
    void markAsGroup() { m_linkedType = 1; }
    void updateHasSensors();

    int parentId() const { return m_parentId; }
    int rootId() const { return m_rootId; }
    int objId() const { return m_objId; }
    int liblinkId() const { return m_liblinkId; }
    int downSensors() const { return m_sensorCounts.down; }
    int partialDownSensors() const { return m_sensorCounts.downPartial; }
    int downAckSensors() const { return m_sensorCounts.downAcknowledged; }
    int upSensors() const { return m_sensorCounts.up; }
    int warningSensors() const { return m_sensorCounts.warning; }
    int unusualSensors() const { return m_sensorCounts.unusual; }
    int pausedSensors() const { return m_sensorCounts.paused; }
    int unknownSensors() const { return m_sensorCounts.unknown; }
    bool hasSensors() const { return m_hasSensors; }
    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString baseType() const { return m_baseType; }
    QList<int> pgdArray() const { return m_pgdArray; }
    int nodeType() const { return m_nodeType; }
    int linkedType() const { return m_linkedType; }
    int iconType() const { return m_iconType; }

private:
    int m_parentId = -6;
    int m_rootId = -1;
    int m_objId = -1;
    int m_liblinkId = -1;
    StatusStore m_sensorCounts;
    bool m_hasSensors = false;
    QString m_comments;
    QString m_name;
    QString m_baseType;
    QList<int> m_pgdArray;
    int m_nodeType = -1;
    int m_linkedType = -1;
    int m_iconType = -1;
};

QDebug operator<<(QDebug debug, const LibraryNode &node);

Q_DECLARE_METATYPE(LibraryNode)
