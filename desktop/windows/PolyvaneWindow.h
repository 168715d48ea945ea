#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/StatusStore.h"
#include "desktop/dashboard/UpdateQueue.h"
#include "desktop/records/VraxObject.h"
#include "desktop/viewkit/AbstractServerWindow.h"
#include "desktop/viewkit/Navigator.h"

#include <QHash>
#include <QMainWindow>
#include <QPair>
#include <QSet>
#include <QSharedPointer>

class Account;
class AppSettings;
class AppMessageContainerWidget;
class Clipboard;
class DashboardWidgetModel;
class InfoBanner;
class MenuHelper;
class NavigationMulticoreWidget;
class PolyvaneSearchController;
class PolyvaneSearchPage;
class QDockWidget;
class QQuickItem;
class QStackedWidget;
class SearchLineEdit;
class Status;
class StatusBar;

// The one window over all server accounts: a navigation pane, a top strip with the summed status counts of every
// valid account, and one of its views in the central area. It remembers its geometry, dock layout and last view.
class PolyvaneWindow : public QMainWindow, public AbstractServerWindow
{
    Q_OBJECT
    Q_INTERFACES(AbstractServerWindow)
public:
    enum ViewType { DASHBOARD_VIEW = 0, DETAILS_VIEW = 1, STATISTICS_VIEW = 2, SETS_VIEW = 3, DEVICES_VIEW = 4 };
    Q_ENUM(ViewType)

    explicit PolyvaneWindow(QWidget *parent = nullptr);
    ~PolyvaneWindow() override;

    void saveSettings();
    QSharedPointer<Clipboard> clipboard() const override { return m_clipboard; }

    int currentView() const { return m_currentView; }
    // The page the central area shows: a view, or the search page.
    QWidget *currentPage() const;
    // The view of that type once it was shown, else null.
    QWidget *view(ViewType type) const { return m_views.value(type); }
    // Whether this build can show a view of that type; the others are not offered.
    static bool isViewAvailable(int type);

    StatusBar *overallStatusBar() const { return m_statusBar; }
    NavigationMulticoreWidget *navigationWidget() const { return m_navigationWidget; }
    AppMessageContainerWidget *messageContainer() const { return m_messageContainer; }
    PolyvaneSearchController *searchController() const { return m_searchController; }
    UpdateQueue *updateQueue() { return &m_updateQueue; }
    // The accounts whose signals the window follows.
    QSet<int> trackedAccounts() const { return m_trackedAccounts; }

signals:
    void enqueUpdateForId(int sqlId);
    void enqueUpdateForIds(const QList<int> &sqlIds);
    void windowClosing();

public slots:
    // From the dashboard widgets: a server's own window, a sensor, or a status of a set. statusType is a raw
    // status, negative for none.
    void jumpTo(int sqlIdOfSet, int sqlIdOfAccount, int statusType, int sensorId);
    // From the quick search: the object in the devices view, or its parent while the object is not loaded.
    void jumpToObject(const VraxObject &object);
    void updatedAccounts(CentralInformationManager::UpdateType updateType, int sqlId);
    void accountStatusChanged(bool automatic);
    void accountValidityChanged();
    void newVersionClicked() override;
    void clearClipboard() override;
    void showSystemStatus() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupForm();
    void restoreSettings();
    void saveGeometrySettings();
    // The summed counters of the valid accounts that have a status.
    StatusStore statusTotals() const;
    void writeGeometry(AppSettings &settings) const;
    void setView(int type);
    void showView(ViewType type);
    void showSearchPage();
    void showPage(QWidget *page);
    QWidget *createView(ViewType type);
    // A QML page of the window and its root item (null when the page did not load).
    QPair<QWidget *, QQuickItem *> createQuickPage(const QString &source, const QString &objectName);
    // The dashboard's QML page, its requests wired to the window.
    QWidget *createDashboardPage();
    // The statistics page, its requests for status polls fed into the window's queue.
    QWidget *createStatisticsPage();
    void navigationChanged(Navigator::Destination destination);
    void addAccount(Account *account);
    void removeAccount(int sqlId);
    void updateAccountStatus(Status *status, int sqlId);

    NavigationMulticoreWidget *m_navigationWidget = nullptr;
    QDockWidget *m_navigationDock = nullptr;
    QDockWidget *m_topDock = nullptr;
    InfoBanner *m_infoBanner = nullptr;
    SearchLineEdit *m_searchInput = nullptr;
    StatusBar *m_statusBar = nullptr;
    CentralInformationManager *m_manager;
    // Not owned: each account keeps its one Status for its whole life.
    QHash<int, Status *> m_statusMap;
    QSet<int> m_trackedAccounts;
    int m_currentView = DASHBOARD_VIEW;
    // Maximised at the last close, and not yet shown maximised again: the first show still has the normal size.
    bool m_maximizePending = false;
    // The central area: every view and the search page, each from its first showing to the window's end.
    QStackedWidget *m_pages = nullptr;
    QHash<int, QWidget *> m_views;
    // The dashboard's tiles, published to its QML page for the window's life.
    DashboardWidgetModel *m_dashboardModel = nullptr;
    UpdateQueue m_updateQueue;
    AppMessageContainerWidget *m_messageContainer = nullptr;
    MenuHelper *m_menuHelper = nullptr;
    PolyvaneSearchController *m_searchController = nullptr;
    // Made on the first full search and shown again for every later one.
    PolyvaneSearchPage *m_searchPage = nullptr;
    QSharedPointer<Clipboard> m_clipboard;
};
