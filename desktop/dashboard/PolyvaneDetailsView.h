#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/views/MainViewParts.h"

#include <QHash>
#include <QWidget>

class CustomLineEdit;
class CustomToolButton;
class PolyvaneSensorList;
class PolyvaneSensorsTableModel;
class PolyvaneTableErrorWidget;
class PolyvaneTableProxyModel;
class QStackedWidget;
class RAMObjectDataStorage;
class SinglePixelSplitter;
class StatusFilterMenuWidget;
class TableActionWidget;
class VraxTableView;

// The details page of the all-servers window: the sensors of every server account, paged, sorted, filtered by
// status and searched on each server by one sync per account, merged into one table.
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

    QList<int> shownAccounts() const { return m_shownAccounts; }
    StatusFilterMenuWidget *statusFilter() const { return m_statusFilter; }
    PolyvaneTableErrorWidget *errorBanner() const { return m_errorBanner; }
    VraxTableView *tableView() const { return m_tableView; }
    GetSensorsRequest::SortBy sortKey() const { return m_sortKey; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

signals:
    void sortIndicatorChanged(GetSensorsRequest::SortBy sortColumn, Qt::SortOrder sortOrder);
    void searchTermChanged(const QString &term);
    void fetchMore(int sqlId);
    void reloadServer(int sqlId, bool automatic);

public slots:
    void setSorting(int logicalIndex, Qt::SortOrder order);
    void setStatusFilter(Vrax::SensorsRequestTypes requestTypes);
    void accountValidityChanged();
    void removeAccount(int sqlId);
    void updatedAccounts(CentralInformationManager::UpdateType updateType, int sqlId);

private:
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
    PolyvaneSensorList *m_sensorList = nullptr;
    QThread *m_sensorListThread = nullptr;
    PolyvaneSensorsTableModel *m_tableModel = nullptr;
    PolyvaneTableProxyModel *m_proxy = nullptr;
    QHash<int, MainViewParts::Worker> m_accountWorkers;
    QList<int> m_shownAccounts;

    SinglePixelSplitter *m_splitter = nullptr;
    CustomLineEdit *m_searchLineEdit = nullptr;
    CustomToolButton *m_filterMenuButton = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    PolyvaneTableErrorWidget *m_errorBanner = nullptr;
    VraxTableView *m_tableView = nullptr;
    QStackedWidget *m_detailsPane = nullptr;
};
