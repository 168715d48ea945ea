#pragma once

#include "desktop/model/ReadWriteLockable.h"

#include <QObject>

// The application's store of the dashboard widgets, shared by every dashboard; created by its first user on the
// GUI thread and deleted at shut-down by the storage registry.
class DashboardWidgetStorage : public QObject, public ReadWriteLockable
{
    Q_OBJECT

public:
    DashboardWidgetStorage();
    ~DashboardWidgetStorage() override;

    static DashboardWidgetStorage *instance();
    static void releaseInstance();
};
