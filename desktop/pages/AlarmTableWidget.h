#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/viewkit/Navigator.h"

#include <QFrame>
#include <QModelIndexList>
#include <QPointer>

class Account;
class BaseNavigationParameters;
class InfiniteLoadItemModel;
class TableActionWidget;
class TicketListViewDelegate;
class VraxTableView;

// The sensors below an object that are in an alarm state, sorted by the server and loaded page by page. The device
// page shows five columns; the probe and group page adds the Device column.
class AlarmTableWidget : public QFrame
{
    Q_OBJECT
public:
    explicit AlarmTableWidget(QWidget *parent = nullptr);
    ~AlarmTableWidget() override;

    // Starts over for the object: new columns, new model, first page.
    void setupColumns(Account *account, int objId, bool showDevice);
    // Asks again for the rows held and merges them, without emptying the table.
    void refresh();
    void saveSettings();

    // The server's sort key of a column of the five- or six-column layout.
    static GetSensorsRequest::SortBy sortKeyOf(int logicalIndex, bool showDevice);

    VraxTableView *tableView() const { return m_tableView; }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);
    void triggeredSensorMenu(
        const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList);

public slots:
    void initialPageLoaded();
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void customContextMenuRequested(const QPoint &pos);
    void tableViewItemDoubleClicked(const QModelIndex &index);
    void toggleAlarmslist(bool notEmpty);

private:
    void setupForm();
    void restoreSettings();
    void load(Account *account);

    TableActionWidget *m_tableActionWidget = nullptr;
    VraxTableView *m_tableView = nullptr;
    TicketListViewDelegate *m_priorityDelegate = nullptr;
    QPointer<InfiniteLoadItemModel> m_model;
    int m_accountSqlId = -1;
    int m_objectId = -1;
    int m_sortColumn = 3;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_showDevice = false;
    bool m_pageArrived = false;
    GetSensorsRequest::SortBy m_sortKey = GetSensorsRequest::Priority;
};
