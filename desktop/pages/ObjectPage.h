#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/Navigator.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class AlarmTableWidget;
class BaseNavigationParameters;
class GenericSync;
class PageTabArea;
class PriorityWidget;
class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class VraxObject;

// What the pages of one probe, group, device or sensor share: a scrolling frame with a header (name, priority,
// favourite flag, Pause/Resume, Scan Now, an overflow button) over a tab bar, and below it one tab widget at a time.
// The overview lives as long as the page; every other tab widget is made when its tab is chosen.
class ObjectPage : public QFrame
{
    Q_OBJECT

public:
    // What a tab shows; kept as the tab's data, since tabs come and go with the object and the account's rights.
    enum Tab {
        OverviewTab,
        GraphsTab,
        AlarmsTab,
        SysInfoTab,
        MessagesTab,
        HistoricDataTab,
        LogTab,
        SettingsTab,
        TriggersTab,
        CommentsTab,
        HistoryTab
    };
    Q_ENUM(Tab)

    ~ObjectPage() override;

    QTabBar *tabBar() const { return m_tabBar; }
    QWidget *currentTabWidget() const;
    // Switches to the tab that shows this; false when the object or the account's rights leave it out.
    bool showTab(Tab tab);

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);
    void triggerSetPriority(const StorageId &storageId, int priority);
    void triggerToggleFavorite(const StorageId &storageId);

protected:
    // How the tab row sits below the header: the pages differ in the gap above it and in how their tab bar grows.
    struct TabRowLook
    {
        int topMargin = 8;
        // Unset keeps the tab bar's own policy.
        std::optional<QSizePolicy::Policy> verticalPolicy = QSizePolicy::Fixed;
        bool filled = true;
        const char *layoutName = nullptr;
    };

    explicit ObjectPage(QWidget *parent);

    // The account and the object the page shows now; null and an empty object before the first one.
    virtual Account *pageAccount() const { return m_currentAccount; }
    virtual const VraxObject &pageObject() const = 0;
    // Shows the tab at that index of the tab bar; a negative index shows the overview.
    virtual void switchView(int index) = 0;

    // The frame: the page's outer layout and its scroll area, whose contents widget is returned.
    QWidget *setupScrollFrame(const char *name, int width, int height);
    // The name of the header: rich text of the page's own making, selectable, at least this high.
    QLabel *makeNameLabel(QWidget *header, int minimumHeight);
    PriorityWidget *makePriorityStars(QWidget *header);
    // The breadcrumb labels; their texts come from the server and are shown as text.
    static void addCrumbs(QHBoxLayout *row, const QList<QLabel *> &labels);
    // Pause, Resume, Scan Now and the overflow button; the page places them in its header row.
    void makeHeaderButtons(QWidget *header);
    // The name's line of the header: the name with its marks, and the header buttons at its right end or, in a pane
    // too narrow for both, on a line below.
    static QLayout *headerLine(QHBoxLayout *title, const QList<QToolButton *> &buttons);
    // The tab bar, the line under it and the layout that holds the tab widgets, added to the page's column.
    void setupTabRow(QWidget *contents, QVBoxLayout *column, const TabRowLook &look);
    // The tabs in their order, the overview that the first of them shows, and the switch between them.
    void setupTabs(const QList<QPair<QString, Tab>> &tabs, QWidget *overview);
    // The "Share" entries of an overflow menu: a link by email and the object's page in a web browser.
    void addShareMenu(QMenu *menu, Vrax::TreeObjectType type);

    Tab tabAt(int index) const;
    int tabOf(Tab tab) const;
    Tab currentTab() const { return tabAt(currentIndex()); }
    int currentIndex() const;
    void setHistoryTabPresent(bool present);
    void setCommentIcon(bool commentAvailable);
    // Marks on the object: editable or not, with hints for those who may set them.
    void setMarksEditable(bool editable, bool hinted);
    // "<b>kind</b> name" with the short name where the object has one (the whole name then as tooltip).
    void setPageName(const QString &kind, const QString &name, const QString &shortName, const QString &suffix = {});
    // The scroll area takes the focus to scroll the page by keys: a screen reader names it by the page's title.
    void setScrollAreaName(const QString &kind, const QString &name);
    void setScrollAreaDescription(const QString &description);

    // The account of the objects shown from now on; its priority and favourite changes go to its generic sync.
    void bindAccount(Account *account);
    // Priority and favourite changes go to the account's generic sync; null disconnects them.
    void bindGenericSync(Account *account);
    // Stops a running loader of the page: no answer of it reaches the page any more.
    template<typename Loader> void discardLoader(Loader *&loader)
    {
        if (!loader)
            return;
        loader->disconnect(this);
        loader->abort();
        loader->deleteLater();
        loader = nullptr;
    }

    // The tab widgets of the shared tabs, loaded for the object shown.
    void showGraphsTab(int liveInterval, bool sensor);
    AlarmTableWidget *showAlarmsTab(bool withChildren);
    void showLogsTab(bool history);
    void showSettingsTab(const QString &kinds, bool editable, const std::function<void(int)> &linked,
        const std::function<void()> &saved);
    void showTriggersTab(int parentId, bool inherited, const std::function<void(bool)> &inheritanceChanged);
    void showCommentsTab(const QString &comment, const std::function<void(const QString &)> &updated);
    // The automatic refresh of the shown tab widget, where it has one of its own: once per poll.
    void refreshCurrentTab();
    // Whether the page's last load, noted as it was asked for, already shows what the account's last applied poll
    // announced: it was asked for after that poll was sent.
    void noteLoadAsked();
    bool loadCoversPoll() const;
    // A poll's refresh of a page that is not shown waits until the page shows again: a page that another one replaced
    // asks the server nothing, and once shown again it reads what the polls meanwhile announced. True when it waits.
    bool refreshWaitsUntilShown(bool automatic);
    // The refresh that waited, once the page shows again and its last load was asked before the last poll.
    virtual void refreshShown(bool automatic) = 0;
    void showEvent(QShowEvent *event) override;
    // Whether the user chose the shown tab while the page's last load that the user asked for ran: the tab then read
    // its own data after that load was asked, and the load's end need not build it again.
    void noteUserLoadAsked();
    bool tabChosenDuringUserLoad() const { return m_tabChosenDuringUserLoad; }

    // Scan Now for the object; started runs once the server has taken the request.
    void requestScanNow(const std::function<void()> &started);
    void openStatusActions(bool pause, const StorageId &id, const std::function<void()> &finished);
    void openGraphWindow(int accountSqlId, int status, int graphId, bool sensor);
    // Reported once the failed request has finished its own handling: the box runs an event loop of its own.
    void report(const QString &title, const QString &text);

    QPointer<Account> m_currentAccount;
    std::unique_ptr<PageTabArea> m_tabArea;
    QScrollArea *m_scrollArea = nullptr;
    QTabBar *m_tabBar = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    QLabel *m_nameLabel = nullptr;
    PriorityWidget *m_priorityStarsWidget = nullptr;
    QPushButton *m_favoriteButton = nullptr;
    QToolButton *m_resumeButton = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QToolButton *m_checkNowButton = nullptr;
    QToolButton *m_overflowButton = nullptr;

private slots:
    void accountDestroyed();

private:
    QPointer<GenericSync> m_genericSync;
    // The account's count of status polls sent when the page's last load was asked for, and when its tab was chosen.
    int m_loadAskedAtPoll = -1;
    int m_tabShownAtPoll = -1;
    bool m_tabChosenDuringUserLoad = false;
    // Whether a refresh waits for the page to show, and whether all that waited were automatic.
    std::optional<bool> m_waitingRefresh;
};
