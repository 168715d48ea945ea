#include "desktop/model/AbstractObjectHierarchyStorage.h"

AbstractObjectHierarchyStorage::AbstractObjectHierarchyStorage(const QString &scope, int sqlId, QObject *parent)
    : QObject(parent)
    , m_key(scope, sqlId)
{
    qRegisterMetaType<HierarchyId>("HierarchyId");
    qRegisterMetaType<HierarchyIdList>("HierarchyIdList");
    qRegisterMetaType<HierarchyChangeList>("HierarchyChangeList");
}

#include "moc_AbstractObjectHierarchyStorage.cpp"
