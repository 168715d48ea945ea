#pragma once

#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/model/ReadWriteLockable.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

class BaseWidgetData;
class CentralInformationManager;
class DonutWidgetData;

// The tiles of the Polyvane dashboard in their order, kept in the settings store. The tile that opens the
// add-widget dialog stands last and is never moved, replaced or removed here. Every add, update and removal is
// saved at once; moves and a donut's toggles wait for the next automatic refresh (or shut-down).
// Created by its first user on the GUI thread and deleted at shut-down by the storage registry.
class DashboardWidgetStorage : public QObject, public ReadWriteLockable
{
    Q_OBJECT

public:
    DashboardWidgetStorage();
    ~DashboardWidgetStorage() override;

    static DashboardWidgetStorage *instance();
    static void releaseInstance();

    int count() const;
    QString widgetTitle(int index) const;
    int widgetType(int index) const;
    QSharedPointer<BaseWidgetData> widgetData(int index) const;
    // Neither saves nor announces: the model announces the move itself.
    bool moveWidget(int from, int to);
    // Leaves only the add tile.
    void clearWidgets();
    // The saved tiles per kind, for the usage record. Read from the settings, so no storage need exist for it.
    static QMap<PolyvaneGlobals::WidgetType, int> getStatistics();

signals:
    void itemAdded(int index);
    void itemUpdated(int index);
    void itemRemoved(int index);

public slots:
    void addStatusCountWidget(const QString &widgetName, int widgetType, const QVariant &sqlIdsOfSets,
        const QVariant &sqlIdsOfAccounts, const QVariant &enabledStatuses = QVariant());
    void updateStatusCountWidget(int index, const QString &widgetName, int widgetType, const QVariant &sqlIdsOfSets,
        const QVariant &sqlIdsOfAccounts);
    void addSensorChannelWidget(
        const QString &widgetName, int accountSqlId, int sensorObjId, const QVariant &channelIds);
    void updateSensorChannelWidget(
        int index, const QString &widgetName, int accountSqlId, int sensorObjId, const QVariant &channelIds);
    void addBasicWidget(const QString &widgetName, int widgetType);
    void removeWidget(int index);
    void storeUnsavedChanges(int sqlId, bool automatic);

private:
    using WidgetList = QList<QSharedPointer<BaseWidgetData>>;

    QSharedPointer<BaseWidgetData> createDonut(DonutWidgetData *donut);
    void insertWidget(const QSharedPointer<BaseWidgetData> &data);
    void replaceWidget(int index, const QSharedPointer<BaseWidgetData> &data);
    // Whether index names a tile the operations may change; under the caller's lock.
    bool isChangeableLocked(int index) const;
    void saveSettings();
    void writeSettings(const WidgetList &widgets);
    void cleanAndTransformSettings();
    void restoreSettings();
    // The settings maps of the saved tiles, in order.
    static QList<QVariantMap> savedTileMaps();

    CentralInformationManager *const m_manager;
    WidgetList m_widgets;
    bool m_unsaved = false;
};
