#include "desktop/model/LibraryNode.h"

#include "desktop/records/JsonRead.h"
#include "shared/SameElements.h"

#include <QDebug>

LibraryNode::LibraryNode(const QJsonObject &row)
{
    readJson(row);
}

void LibraryNode::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    m_objId = number(row, QLatin1String("objid"));
    m_baseType = text(row, QLatin1String("basetype"));

    const QString kind = text(row, QLatin1String("libkind"));
    if (kind == QLatin1String("node")) {
        m_nodeType = 0;
        m_iconType = 1;
    } else if (kind == QLatin1String("filter")) {
        m_nodeType = 1;
        m_iconType = 3;
    } else if (kind == QLatin1String("linked")) {
        m_nodeType = 2;
        m_iconType = 2;
        m_linkedType = 2;
    } else {
        m_nodeType = -1;
        m_linkedType = -1;
    }
    if (m_baseType == QLatin1String("device")) {
        m_iconType = 0;
        m_linkedType = 0;
    } else if (m_baseType == QLatin1String("group")) {
        m_linkedType = 1;
    }

    const QJsonValue linkedId = row.value(QLatin1String("liblinkedid"));
    const QJsonValue linkedIdRaw = row.value(QLatin1String("liblinkedid_raw"));
    if (linkedId.isDouble())
        m_liblinkId = linkedId.toInt();
    else if (linkedIdRaw.isDouble())
        m_liblinkId = linkedIdRaw.toInt();

    const QJsonArray path = row.value(QLatin1String("probegroupdevice")).toArray();
    if (path.size() >= 3)
        m_rootId = path.at(2).toInt();
    else if (path.size() == 2)
        m_rootId = path.at(1).toInt();

    m_name = text(row, QLatin1String("name"));
    m_sensorCounts = JsonRead::sensorCounts(row);
    updateHasSensors();
    m_comments = text(row, QLatin1String("comments"));

    // A one-element path has no entry above the node: it keeps the library list's parent.
    if (path.size() >= 2)
        m_parentId = path.at(path.size() - 2).toInt();
    appendIds(path, m_pgdArray);
}

bool LibraryNode::operator!=(const LibraryNode &other) const
{
    return m_parentId != other.m_parentId || m_rootId != other.m_rootId || m_objId != other.m_objId
        || m_liblinkId != other.m_liblinkId || m_sensorCounts != other.m_sensorCounts
        || m_hasSensors != other.m_hasSensors || m_comments != other.m_comments || m_name != other.m_name
        || m_baseType != other.m_baseType || !sameElements(m_pgdArray, other.m_pgdArray)
        || m_nodeType != other.m_nodeType || m_linkedType != other.m_linkedType || m_iconType != other.m_iconType;
}

bool LibraryNode::isSameNode(const LibraryNode &other) const
{
    return m_objId == other.m_objId && sameElements(m_pgdArray, other.m_pgdArray);
}

void LibraryNode::addCounts(const LibraryNode &other)
{
    const int ownUnknown = m_sensorCounts.unknown;
    m_sensorCounts += other.m_sensorCounts;
    m_sensorCounts.unknown = ownUnknown;
    updateHasSensors();
}

void LibraryNode::resetCounts()
{
    m_sensorCounts = StatusStore();
    updateHasSensors();
}

void LibraryNode::updateHasSensors()
{
    m_hasSensors = m_sensorCounts.total() - m_sensorCounts.unknown > 0;
}

QDebug operator<<(QDebug debug, const LibraryNode &node)
{
    debug.nospace() << "LibraryNode("
                    << "objId = " << node.objId() << " liblinkId = " << node.liblinkId() << " name = " << node.name()
                    << " LinkedType = " << node.linkedType() << " NodeType = " << node.nodeType()
                    << " BaseType = " << node.baseType() << " IconType = " << node.iconType()
                    << " pgdArray count = " << node.pgdArray().size();
    return debug.space();
}
