#pragma once

#include "desktop/views/BaseView.h"
#include "desktop/views/MainViewParts.h"

#include <QIcon>
#include <QItemSelection>
#include <QStringList>

class AbstractSensorModel;
class QAbstractItemView;
class AppSettings;
class QHBoxLayout;
class QItemSelectionModel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class SensorListModel;
class SensorSidePane;
class SensorSortMenu;
class SensorTableModel;
class SinglePixelSplitter;
class StatusTreeViewDelegate;
class TableActionWidget;
class VraxListView;
class VraxTableView;

// The base of the views that page through the sensors of one sync of their own: the sync's worker thread, a list
// and a seven-column table over the sync's rows, the button that switches between them, the list's sort menu, the
// table's header menu, and beside them the page of the selected sensor or the pane for several.
class AbstractSensorView : public BaseView
{
    Q_OBJECT
public:
    // How long closing the view waits for its worker thread before it leaves the thread to end by itself.
    static constexpr int ThreadStopTimeoutMs = 2000;

    ~AbstractSensorView() override;

    QItemSelectionModel *selectionModel() const override { return m_currentSelectionModel; }

protected:
    AbstractSensorView(Account *account, EventBus *eventBus, QWidget *parent);

    // The worker with the sync and its private storage; the view connects to the sync, then starts the thread.
    void createWorker(Account *account, const QString &storageKey, const QString &threadName);
    // The list and table pages in a new stack on parent.
    QStackedWidget *createPages(QWidget *parent);
    // The sort button, the view button and the table's header menu, added to the header's layout.
    void addHeaderButtons(QWidget *header, QHBoxLayout *layout);
    // The splitter with the list pane on the left and the side pane on the right, added to the view's layout.
    void addSplitter(QVBoxLayout *layout, QWidget *listPane);
    // Models, delegates and the table's columns; the sort menu with its entries. The side pane follows the
    // selection of whichever of list and table is shown.
    void setupModels(Account *account, const QStringList &sortTexts, bool initiallyAscending);
    // Shows the table or the list, with its model and selection model; the other page's selection is cleared.
    void changeView(bool table);
    bool tableShown() const;
    // Reads the splitter, the page shown, the table's header and the sort from the open settings group, and shows
    // that page.
    void restoreLayout(AppSettings &settings, int defaultSortItem);
    void saveLayout(AppSettings &settings) const;

    MainViewParts::Worker m_worker;
    SensorListModel *m_listModel = nullptr;
    SensorTableModel *m_tableModel = nullptr;
    AbstractSensorModel *m_currentModel = nullptr;
    QItemSelectionModel *m_currentSelectionModel = nullptr;
    SensorSortMenu *m_sortMenu = nullptr;

    QToolButton *m_sortButton = nullptr;
    QToolButton *m_viewButton = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    SinglePixelSplitter *m_splitter = nullptr;
    SensorSidePane *m_sidePane = nullptr;
    QStackedWidget *m_stackedWidgetView = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_tablePage = nullptr;
    VraxListView *m_listView = nullptr;
    VraxTableView *m_tableView = nullptr;
    StatusTreeViewDelegate *m_listDelegate = nullptr;
    StatusTreeViewDelegate *m_tableDelegate = nullptr;
    QStringList m_columnTitles;

private slots:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void updateViewButton();
    void showContextMenu(QAbstractItemView *view, const QPoint &pos);

    QIcon m_tableIcon;
    QIcon m_listIcon;
};
