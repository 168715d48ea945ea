#pragma once

#include "desktop/model/HierarchyId.h"
#include "desktop/model/StorageId.h"
#include "desktop/views/BaseView.h"

#include <QPersistentModelIndex>
#include <QPointer>

class DeviceWidget;
class GetPGDTreeRequest;
class LibrariesOverviewWidget;
class LibraryModel;
class LibrarySync;
class QDialogButtonBox;
class QItemSelection;
class QLabel;
class QStackedWidget;
class QTabBar;
class QThread;
class QToolButton;
class QVBoxLayout;
class QWebEngineView;
class RAMObjectHierarchyStorage;
class Sensor;
class SensorWidget;
class SinglePixelSplitter;
class SpinnerWidget;
class VraxTreeView;
class WebFocusWrapper;
class WebPage;

// The libraries of one server as a tree, filled on a thread of the view's own, with the server's pages of the
// selected library or node beside it.
class LibrariesView : public BaseView
{
    Q_OBJECT
public:
    enum Tab { OverviewTab = 0, ManagementTab = 1, SettingsTab = 2, TriggersTab = 3, CommentsTab = 4, HistoryTab = 5 };
    // Closing a window must not hang on a server that stopped answering.
    static constexpr int threadStopTimeoutMs = 3000;

    LibrariesView(
        Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~LibrariesView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;
    bool event(QEvent *event) override;

    // The thread that loads the tree; it stops when the view goes.
    QThread *workerThread() const { return m_thread; }
    // The sync that fills the tree on that thread; it tells the end of each load.
    LibrarySync *sync() const { return m_sync; }

signals:
    void triggerRefresh(bool added = false);
    void triggerCloneAction(const HierarchyId &hierarchyId);
    void triggerCommentAction(const StorageId &storageId, const QString &comment);
    void triggerRenameAction(const StorageId &storageId, const QString &name);

public slots:
    void currentTabChanged(int index);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void customContextMenuRequested(const QPoint &pos);
    void addLibrary();
    void refreshComplete(bool added = false);

private:
    void setupForm(bool readOnly);
    QWidget *createLibraryPage(QWidget *parent);
    void startSync();
    void connectWebView();
    void readSettings();
    void showNode(const QModelIndex &index, bool userAction);
    void updateTabs(int objectType, int iconType);
    void showSensor(Account *account, const Sensor &sensor);
    // The device a node stands for, read from the server; its page replaces the library page once it is in.
    void loadDevice(int objId, int objectType, int iconType);
    void deviceLoaded(const QJsonObject &json, int objectType, int iconType);
    QModelIndex libraryRow(int libraryId) const;
    void selectRow(const QModelIndex &index);
    void libraryAdded(int newObjId);
    // The row a load chooses: the library asked for, or the first one; an added library opens on its management.
    void selectFirstRow(bool openManagement);
    void resetSelection();
    void removeTabWidget();
    void showHistory(Account *account);
    void showTriggers(Account *account);
    void showComments(Account *account);
    void commentUpdated(const QString &comment);
    void updateCommentIcon(const QString &comments);
    void pageLoadStarted();
    void pageLoadFinished(bool ok);
    void saveSettingsPage();
    void reloadAfterChange();
    void deleteLibrary(const QPersistentModelIndex &row);
    Tab tabAt(int index) const;
    int tabIndex(Tab tab) const;

    LibraryModel *m_model = nullptr;
    QPersistentModelIndex m_currentIndex;
    int m_itemId = -1;
    int m_parentId = -1;
    int m_rootId = -1;
    int m_libraryId = -1;
    RAMObjectHierarchyStorage *m_hierarchyStorage = nullptr;
    LibrarySync *m_sync = nullptr;
    QThread *m_thread = nullptr;

    SinglePixelSplitter *m_splitter = nullptr;
    QToolButton *m_addLibraryButton = nullptr;
    VraxTreeView *m_treeView = nullptr;
    QStackedWidget *m_mainStackedWidget = nullptr;
    QWidget *m_emptyPage = nullptr;
    QWidget *m_libraryPage = nullptr;
    SensorWidget *m_sensorPage = nullptr;
    DeviceWidget *m_devicePage = nullptr;
    // The device asked for last; an answer for a node the user has left since is dropped.
    QPointer<GetPGDTreeRequest> m_deviceRequest;
    QLabel *m_libTitle = nullptr;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    LibrariesOverviewWidget *m_overview = nullptr;
    QWidget *m_blankPage = nullptr;
    QVBoxLayout *m_blankLayout = nullptr;
    WebFocusWrapper *m_webFocusWrapper = nullptr;
    QWebEngineView *m_webView = nullptr;
    WebPage *m_page = nullptr;
    SpinnerWidget *m_loadingSpinner = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QWidget *m_tabWidget = nullptr;
};
