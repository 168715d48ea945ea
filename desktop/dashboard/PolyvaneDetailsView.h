#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/StorageId.h"
#include "desktop/views/MainViewParts.h"

#include <QHash>
#include <QIcon>
#include <QItemSelection>
#include <QVariant>
#include <QWidget>

class CustomLineEdit;
class CustomToolButton;
class PolyvaneListModel;
class PolyvaneSensorList;
class PolyvaneSensorsTableModel;
class PolyvaneTableErrorWidget;
class PolyvaneTableProxyModel;
class QQuickWidget;
class QStackedWidget;
class RAMObjectDataStorage;
class SensorWidget;
class SinglePixelSplitter;
class SortActionWidget;
class StatusFilterMenuWidget;
class TableActionWidget;
class VraxTableView;

// The details page of the all-servers window: the sensors of every server account, paged, sorted, filtered by
// status and searched on each server by one sync per account, shown as a tree of servers with their sensors or
// merged into one table, beside the page of the sensor last chosen.
class PolyvaneDetailsView : public QWidget
{
    Q_OBJECT
public:
    explicit PolyvaneDetailsView(QWidget *parent = nullptr);
    ~PolyvaneDetailsView() override;

    // The stored display mode for the usage record: "notusedyet", "table" or "tree".
    static QString restoreViewMode();

    // The sort key each server gets for a table column; Name for the columns that cannot be sorted on a server.
    static GetSensorsRequest::SortBy sortKeyOfColumn(int column);
    // Registers the tree's QML files and the shared QML modules they import (later calls do nothing).
    static void registerTreeResources();

    QList<int> shownAccounts() const { return m_shownAccounts; }
    StatusFilterMenuWidget *statusFilter() const { return m_statusFilter; }
    PolyvaneTableErrorWidget *errorBanner() const { return m_errorBanner; }
    VraxTableView *tableView() const { return m_tableView; }
    GetSensorsRequest::SortBy sortKey() const { return m_sortKey; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    PolyvaneListModel *serverList() const { return m_serverList; }
    QQuickWidget *treePage() const { return m_treePage; }
    CustomToolButton *viewButton() const { return m_viewButton; }
    SortActionWidget *sortActionWidget() const { return m_sortActionWidget; }
    TableActionWidget *tableActionWidget() const { return m_tableActionWidget; }
    SensorWidget *sensorPage() const { return m_sensorPage; }
    bool isTreeMode() const;

signals:
    void sortIndicatorChanged(GetSensorsRequest::SortBy sortColumn, Qt::SortOrder sortOrder);
    void searchTermChanged(const QString &term);
    void fetchMore(int sqlId);
    void reloadServer(int sqlId, bool automatic);

public slots:
    // One sensor given by its account and object id: its server is opened in the tree and its page shown.
    void showSensor(int accountSqlId, int sensorObjId);
    void setSorting(int logicalIndex, Qt::SortOrder order);
    void setStatusFilter(Vrax::SensorsRequestTypes requestTypes);
    void accountValidityChanged();
    void removeAccount(int sqlId);
    void updatedAccounts(CentralInformationManager::UpdateType updateType, int sqlId);
    void changeView();
    void refreshTriggered(int sqlId, bool automatic);
    void storageItemsRemoved(const StorageIdList &idList);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    // From the tree's sensor cells, from a table row, and the step both lead to.
    void showSensorDetails(const QVariant &idAsVariant, int sqlId);
    void showSensorDetails(const QModelIndex &index);
    void showSensorDetails(const StorageId &sensorId, int sqlId);

private:
    // The sensor last shown in one of the two modes.
    struct ShownSensor
    {
        StorageId id;
        int sqlId = -1;
    };

    ShownSensor &currentSensor();
    void setupTreePage();
    void updateMode();
    void clearSensorPage();
    void saveAccountOrder();
    void setupForm();
    QWidget *setupHeader(QWidget *parent);
    void setupTable();
    void restoreSettings();
    void saveSettings();
    void addStoredAccounts();
    void addAccount(int sqlId);
    void showAccountError(const Account *account);
    void emitSearchTerm();

    StatusFilterMenuWidget *m_statusFilter = nullptr;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    GetSensorsRequest::SortBy m_sortKey = GetSensorsRequest::Name;
    RAMObjectDataStorage *m_dataStorage;
    PolyvaneListModel *m_serverList = nullptr;
    PolyvaneSensorList *m_sensorList = nullptr;
    QThread *m_sensorListThread = nullptr;
    PolyvaneSensorsTableModel *m_tableModel = nullptr;
    PolyvaneTableProxyModel *m_proxy = nullptr;
    QHash<int, MainViewParts::Worker> m_accountWorkers;
    QList<int> m_shownAccounts;
    ShownSensor m_treeSensor;
    ShownSensor m_tableSensor;
    QIcon m_treeIcon;
    QIcon m_tableIcon;

    SinglePixelSplitter *m_splitter = nullptr;
    CustomLineEdit *m_searchLineEdit = nullptr;
    CustomToolButton *m_filterMenuButton = nullptr;
    SortActionWidget *m_sortActionWidget = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    CustomToolButton *m_viewButton = nullptr;
    QStackedWidget *m_treeTableStack = nullptr;
    // The tree's window, owned by its container page.
    QQuickWidget *m_treePage = nullptr;
    QWidget *m_tablePage = nullptr;
    PolyvaneTableErrorWidget *m_errorBanner = nullptr;
    VraxTableView *m_tableView = nullptr;
    QStackedWidget *m_detailsPane = nullptr;
    QWidget *m_emptyPage = nullptr;
    SensorWidget *m_sensorPage = nullptr;
};
