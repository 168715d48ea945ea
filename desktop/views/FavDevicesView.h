#pragma once

#include "desktop/views/BaseView.h"

class AbstractObjectHierarchyStorage;
class DeviceWidget;
class FavDevicesModel;
class FavDevicesSortProxyModel;
class MultiSelectDetailsWidget;
class QItemSelection;
class QItemSelectionModel;
class QStackedWidget;
class QTableView;
class SinglePixelSplitter;
class TableActionWidget;

// The favourite devices of one server as a sortable table, with the selection's page beside it.
class FavDevicesView : public BaseView
{
    Q_OBJECT
public:
    enum Column { DeviceColumn = 0, DownPartialColumn = 2 };

    FavDevicesView(
        Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~FavDevicesView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;
    // Deleted devices leave the page and the multi-selection pane.
    void deleteNodes(const VraxObjectList &objects) override;

    QItemSelectionModel *selectionModel() const override;

public slots:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void customContextMenuRequested(const QPoint &pos);

private:
    void setupForm();
    void setupHeaders();
    void readSettings();
    void connectPages();
    void showDevice(const QModelIndex &index);
    void showNoDevice();
    void openDevice(const QModelIndex &index);
    bool selectDevice(int objId);
    void selectPendingDevice();

    int m_shownObjId = -1;
    // A device asked for before the favourites had arrived, selected as soon as its row is there.
    int m_pendingObjId = -1;
    AbstractObjectHierarchyStorage *m_deviceStorage = nullptr;
    FavDevicesModel *m_model = nullptr;
    FavDevicesSortProxyModel *m_proxy = nullptr;
    SinglePixelSplitter *m_splitter = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    QTableView *m_tableView = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_emptyPage = nullptr;
    DeviceWidget *m_devicePage = nullptr;
    MultiSelectDetailsWidget *m_multiSelectPage = nullptr;
};
