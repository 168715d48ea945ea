#include "desktop/dashboard/DashboardWidgetStorage.h"

namespace {
DashboardWidgetStorage *g_dashboardWidgetStorage = nullptr;
}

DashboardWidgetStorage::DashboardWidgetStorage() = default;

DashboardWidgetStorage::~DashboardWidgetStorage()
{
    if (g_dashboardWidgetStorage == this)
        g_dashboardWidgetStorage = nullptr;
}

DashboardWidgetStorage *DashboardWidgetStorage::instance()
{
    if (!g_dashboardWidgetStorage)
        g_dashboardWidgetStorage = new DashboardWidgetStorage;
    return g_dashboardWidgetStorage;
}

void DashboardWidgetStorage::releaseInstance()
{
    delete g_dashboardWidgetStorage;
    g_dashboardWidgetStorage = nullptr;
}

#include "moc_DashboardWidgetStorage.cpp"
