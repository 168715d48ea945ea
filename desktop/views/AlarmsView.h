#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/model/SensorSync.h"
#include "desktop/views/BaseView.h"

#include <QIcon>
#include <optional>

class AbstractSensorModel;
class Account;
class QAction;
class QActionGroup;
class QCheckBox;
class QItemSelectionModel;
class QMenu;
class QStackedWidget;
class QThread;
class QToolButton;
class RAMObjectHierarchyStorage;
class SensorListModel;
class SensorTableModel;
class StatusTreeViewDelegate;
class TableActionWidget;
class VraxListView;
class VraxTableView;

// The sensors of one server that are in an alarm state, as a list or a table, filtered by five status boxes and
// sorted by the server. The rows come from a sync of the view's own on a thread of the view's own.
class AlarmsView : public BaseView
{
    Q_OBJECT
public:
    enum SortByItem {
        NoSorting = 0,
        SortByName = 1,
        SortByLastValue = 2,
        SortByDownFor = 3,
        SortByStatus = 4,
        SortByPriority = 5,
        SortByProbeGroupDevice = 6,
    };
    Q_ENUM(SortByItem)

    // How long closing the view waits for its worker thread before it leaves the thread to end by itself.
    static constexpr int ThreadStopTimeoutMs = 2000;

    AlarmsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~AlarmsView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;

signals:
    void setRequestSortAndFilterCommand(Vrax::SensorsRequestTypes requestTypes, GetSensorsRequest::SortBy sortBy,
        Qt::SortOrder sortOrder, const QVariant &filterCommand);

private slots:
    void handleCheckboxChecked(bool toggled);
    void initialPageLoaded(int sqlId, SensorSync::SyncState state);
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void sortItemTriggered(QAction *action);
    void changeView(bool forceShowTable);
    void viewButtonClicked();

private:
    // What the view was created or last navigated with; applied again whenever a first page arrives.
    struct Remembered
    {
        int selectedRow = -1;
        int sensorId = -1;
        std::optional<Vrax::SensorsRequestTypes> requestTypes;
    };

    void setupForm(bool cluster);
    QWidget *createHeader(QWidget *parent, bool cluster);
    QCheckBox *addStatusBox(QWidget *parent, const QString &name, const QString &icon, const QString &toolTip);
    void setupModels(Account *account);
    void startSync(Account *account);
    void buildSortMenu();
    void restoreLayout();
    void restoreStatusFilter();
    void remember(BaseNavigationParameters *parameters);
    void changeRequestType();
    bool allStatusBoxes(bool checked) const;
    bool isCluster() const;
    void updateRequest();
    GetSensorsRequest::SortBy requestSortBy() const;
    Qt::SortOrder requestSortOrder() const;
    void makeSortActionCurrent(QAction *action);
    void updateSortToolTip(const QString &text);
    void updateSortIcon(QAction *action);
    void updateViewButton();
    bool tableShown() const;
    // Selects the remembered sensor, or else the remembered row, among the rows loaded now.
    void selectRemembered();
    void selectIndex(const QModelIndex &index);
    void stopWorkerThread();

    Vrax::SensorsRequestTypes m_requestTypes;
    SortByItem m_sortItem = SortByPriority;
    bool m_sortAscending = false;
    bool m_tableSortAscending = false;
    std::optional<Remembered> m_remembered;

    QThread *m_thread = nullptr;
    RAMObjectHierarchyStorage *m_hierarchyStorage = nullptr;
    SensorSync *m_sync = nullptr;
    SensorListModel *m_listModel = nullptr;
    SensorTableModel *m_tableModel = nullptr;
    AbstractSensorModel *m_currentModel = nullptr;
    QItemSelectionModel *m_currentSelectionModel = nullptr;

    QCheckBox *m_errorBox = nullptr;
    QCheckBox *m_partialDownBox = nullptr;
    QCheckBox *m_ackErrorBox = nullptr;
    QCheckBox *m_warningBox = nullptr;
    QCheckBox *m_unusualsBox = nullptr;
    QToolButton *m_sortButton = nullptr;
    QToolButton *m_viewButton = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    QStackedWidget *m_stackedWidgetView = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_tablePage = nullptr;
    VraxListView *m_listView = nullptr;
    VraxTableView *m_tableView = nullptr;
    StatusTreeViewDelegate *m_listDelegate = nullptr;
    StatusTreeViewDelegate *m_tableDelegate = nullptr;
    QMenu *m_sortMenu = nullptr;
    QActionGroup *m_sortGroup = nullptr;
    QAction *m_currentSortAction = nullptr;
    QIcon m_tableIcon;
    QIcon m_listIcon;
    QString m_upIcon;
    QString m_downIcon;
    QString m_checkIcon;
    QStringList m_columnTitles;
};

Q_DECLARE_METATYPE(AlarmsView::SortByItem)
