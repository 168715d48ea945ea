/*
 * Declares a view whose state turns on one current map: its id and its list row are kept next to
 * the widgets. Calls from outside come in through the BaseView overrides, the user's actions
 * through the private slots, and page loads and followed links through the private methods that
 * take a URL or a result. The Qt and project classes are declared forward, so this header needs no
 * web engine include of its own.
 */
#pragma once

#include "desktop/views/BaseView.h"

#include <QPersistentModelIndex>
#include <QUrl>

class Account;
class Map;
class QDialogButtonBox;
class QItemSelection;
class QLabel;
class VraxListView;
class QStackedWidget;
class QStandardItemModel;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class QWebEngineView;
class SinglePixelSplitter;
class SpinnerWidget;
class WebFocusWrapper;
class WebPage;

// The maps of one server: the list on the left, the selected map's server pages under tabs on the right.
class MapsView : public BaseView
{
    Q_OBJECT
public:
    // A tab bar counts its tabs from 0, so a value serves as a tab index only while the tabs are
    // added in this order.
    enum Tab { ViewMapTab = 0, MapDesignerTab = 1, SettingsTab = 2, GetHtmlTab = 3, CommentsTab = 4, HistoryTab = 5 };

    MapsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~MapsView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;

    int currentMapId() const { return m_currentMapId; }

signals:
    void changedItemSelection(bool isSelected);

private slots:
    void addMap();
    void slideShow();
    void customContextMenuRequested(const QPoint &pos);
    void changeItemSelection(bool isSelected);
    void changeMultiSelection(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void setupForm(bool readOnly);
    QWidget *createMapPage(QWidget *parent);
    void connectWebView();
    void loadSettings();
    void fillList(const QList<Map *> &maps, bool automatic);
    void showMap(const QModelIndex &index, bool reload);
    void selectMap(int mapId, bool automatic);
    void resetView(bool clear);
    void loadPage(const QUrl &url, bool reload);
    void showPage(const QUrl &url);
    void showHistory(Account *account);
    void showComments(Account *account, const QModelIndex &index);
    void updateCommentIcon(const QString &comments);
    void pageLoadStarted();
    void pageLoadFinished(bool ok);
    void followLink(const QUrl &url);
    void saveSettingsPage();
    void cloneMap(int mapId);
    // The persistent index follows the map when rows are inserted or removed above it while the
    // rename is under way.
    void renameMap(const QPersistentModelIndex &row);
    void deleteMultipleMaps();
    void removeMaps(const VraxObjectList &maps);
    void deleteMap(int mapId, const QString &name);
    int selectedRowCount() const;

    // Holds -1 until the view stores a map's id, so currentMapId() can return -1.
    int m_currentMapId = -1;
    // Turns invalid when its row is removed, for instance when the model is cleared, so it needs
    // an isValid() check before use.
    QPersistentModelIndex m_currentIndex;
    // The plain pointers from here on start as null but, unlike a QPointer, are not cleared when
    // Qt deletes their object.
    QStandardItemModel *m_model = nullptr;
    SinglePixelSplitter *m_splitter = nullptr;
    QToolButton *m_addMapButton = nullptr;
    VraxListView *m_mapsList = nullptr;
    QStackedWidget *m_mainContainer = nullptr;
    QWidget *m_mapPage = nullptr;
    QVBoxLayout *m_mapPageLayout = nullptr;
    QWidget *m_tabWidget = nullptr;
    QWidget *m_emptyPage = nullptr;
    QLabel *m_mapTitle = nullptr;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_webStack = nullptr;
    QWidget *m_webPage = nullptr;
    WebFocusWrapper *m_mapWrapper = nullptr;
    QWebEngineView *m_webView = nullptr;
    WebPage *m_page = nullptr;
    // The page the web view was last asked to load; empty while it holds none.
    QUrl m_loadedUrl;
    // Set while the view looks up the object a followed link names: the loads meanwhile are not shown.
    bool m_followingObjectLink = false;
    QDialogButtonBox *m_buttonBox = nullptr;
    QWidget *m_spinnerPage = nullptr;
    SpinnerWidget *m_spinner = nullptr;
};
