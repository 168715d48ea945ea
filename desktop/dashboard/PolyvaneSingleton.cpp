/*
 * Holds a process-wide object, created on first use, with one theme flag and two model pointers.
 * Each setter ignores an unchanged value, stores a new one and then emits, so a slot that reads
 * the getter already sees the new value.
 */
#include "desktop/dashboard/PolyvaneSingleton.h"

namespace {
PolyvaneSingleton *g_polyvaneSingleton = nullptr;
}

PolyvaneSingleton *PolyvaneSingleton::instance()
{
    if (!g_polyvaneSingleton)
        g_polyvaneSingleton = new PolyvaneSingleton;
    return g_polyvaneSingleton;
}

void PolyvaneSingleton::destroyInstance()
{
    delete g_polyvaneSingleton;
    // Cleared so that a following instance() builds a fresh object with default values instead of
    // returning the deleted one.
    g_polyvaneSingleton = nullptr;
}

void PolyvaneSingleton::setDarkThemeInUse(bool inUse)
{
    if (inUse == m_darkThemeInUse)
        return;
    m_darkThemeInUse = inUse;
    emit darkThemeInUseChanged(inUse);
}

void PolyvaneSingleton::setPolyvaneSensorsTreeModel(QAbstractItemModel *model)
{
    if (model == m_sensorsTreeModel)
        return;
    // Only the pointer is kept; the model is not owned and is not deleted with this object.
    m_sensorsTreeModel = model;
    emit polyvaneSensorTreeModelChanged(model);
}

void PolyvaneSingleton::setDashboardWidgetModel(QAbstractItemModel *model)
{
    if (model == m_dashboardWidgetModel)
        return;
    m_dashboardWidgetModel = model;
    emit dashboardWidgetModelChanged(model);
}

#include "moc_PolyvaneSingleton.cpp"
