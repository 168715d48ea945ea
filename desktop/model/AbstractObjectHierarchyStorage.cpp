/*
 * Sets the storage's key and registers the types its signals and ids use, which queued connections
 * need.
 */
#include "desktop/model/AbstractObjectHierarchyStorage.h"

AbstractObjectHierarchyStorage::AbstractObjectHierarchyStorage(const QString &scope, int sqlId, QObject *parent)
    : QObject(parent)
    , m_key(scope, sqlId)
{
    qRegisterMetaType<HierarchyId>("HierarchyId");
    qRegisterMetaType<HierarchyIdList>("HierarchyIdList");
    qRegisterMetaType<HierarchyChangeList>("HierarchyChangeList");
    qRegisterMetaType<HierarchyChangeBatch>("HierarchyChangeBatch");
}

// For callers that don't follow changes: reads through the virtual overload and drops the
// generation.
HierarchyIdList AbstractObjectHierarchyStorage::children(const HierarchyId &id) const
{
    quint32 generation = 0;
    return children(id, &generation);
}

#include "moc_AbstractObjectHierarchyStorage.cpp"
