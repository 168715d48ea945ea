#pragma once

#include <QObject>

class QAbstractItemModel;

// The values the Polyvane window's QML pages share for the whole process: the theme, the details view's list of
// servers and sets, and the dashboard's tiles. The window and the details view write them; the QML singletons of
// the pages show them.
class PolyvaneSingleton : public QObject
{
    Q_OBJECT

public:
    static PolyvaneSingleton *instance();
    static void destroyInstance();

    bool darkThemeInUse() const { return m_darkThemeInUse; }
    QAbstractItemModel *polyvaneSensorsTreeModel() const { return m_sensorsTreeModel; }
    QAbstractItemModel *dashboardWidgetModel() const { return m_dashboardWidgetModel; }
    // Each announces only a change.
    void setDarkThemeInUse(bool inUse);
    void setPolyvaneSensorsTreeModel(QAbstractItemModel *model);
    void setDashboardWidgetModel(QAbstractItemModel *model);

signals:
    void darkThemeInUseChanged(bool inUse);
    void polyvaneSensorTreeModelChanged(QAbstractItemModel *model);
    void dashboardWidgetModelChanged(QAbstractItemModel *model);

private:
    PolyvaneSingleton() = default;

    bool m_darkThemeInUse = false;
    QAbstractItemModel *m_sensorsTreeModel = nullptr;
    QAbstractItemModel *m_dashboardWidgetModel = nullptr;
};
