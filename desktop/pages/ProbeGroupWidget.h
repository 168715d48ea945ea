#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/windows/Navigator.h"

#include <QFrame>
#include <QModelIndexList>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

class AbstractObjectDataStorage;
class Account;
class BaseNavigationParameters;
class ClickableLabel;
class GenericSync;
class GetCommentHelper;
class GetObjectStatusRequest;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTabBar;
class QToolButton;
class PageTabArea;
class PriorityWidget;
class SunburstAndValuesWidget;

// The page of a probe, a group or the root of a server: breadcrumb, kind and name, priority, Pause/Resume/Scan Now,
// the setup button of the root, an overflow menu (add, share, restart) and tabs whose widgets are made when shown.
// The embedding view calls setInit for every object it shows and on its automatic refreshes.
class ProbeGroupWidget : public QFrame
{
    Q_OBJECT

public:
    // What a tab shows; kept as the tab's data, since tabs come and go with the account's rights.
    enum Tab {
        OverviewTab = 0,
        GraphsTab = 1,
        AlarmsTab = 2,
        LogTab = 3,
        SettingsTab = 4,
        TriggersTab = 5,
        CommentsTab = 6,
        HistoryTab = 7
    };
    Q_ENUM(Tab)

    // How long a restarted probe is followed before the page gives up.
    static constexpr int restartPollIntervalMs = 3000;
    static constexpr int restartPollSteps = 100;

    explicit ProbeGroupWidget(QWidget *parent = nullptr);
    ~ProbeGroupWidget() override;

    void setInit(Account *account, const StorageId &id, bool automatic);

    QTabBar *tabBar() const { return m_tabBar; }
    QWidget *currentTabWidget() const;
    SunburstAndValuesWidget *overviewWidget() const { return m_overviewWidget; }
    QMenu *overflowMenu() const { return m_overflowMenu; }
    QAction *restartAction() const { return m_restartAction; }
    // Switches to the tab that shows this; false when the account's rights leave it out.
    bool showTab(Tab tab);

    // For tests: shortens the wait between the steps of the restart poll.
    void setRestartPollInterval(int ms) { m_restartPollMs = ms; }

public slots:
    void breadcrumbInternallyClicked();

signals:
    void itemClicked(int objId, int accountSqlId, bool automatic);
    void breadcrumbClicked(int objId, int accountSqlId);
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);
    void triggeredModalWebDialog(int modalWebView, int objId, int accountSqlId);
    void triggerSetPriority(const StorageId &storageId, int priority);
    void triggeredSensorMenu(
        const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList);

private slots:
    void triggeredCoreSetup();
    void triggerModalWebDialog(QAction *action);
    void accountDestroyed();
    void itemsUpdated(const StorageIdList &ids);

private:
    void setupForm();
    void setupOverflowMenu();
    void switchView(int index);
    void setPGDDetails(bool automatic);
    // A newer status request stands for the object shown now; the older one's reply would be stale.
    void dropStatusRequest();
    void applyRights();
    void setHistoryTabPresent(bool present);
    void updateHeader();
    void setPauseButtonVisible(bool pauseVisible);
    void showPauseDialog(bool pause);
    void scanNow();
    void triggeredRestart();
    void triggeredProbeRestart();
    void stopRestartPoll();
    void commentReceived(const QString &comment);
    bool writeBack(const std::function<void(PGDObject &)> &change, const char *failure);
    void loadLogs(Tab tab);
    void report(const QString &title, const QString &text);

    AbstractObjectDataStorage *m_dataStorage = nullptr;
    QPointer<GenericSync> m_genericSync;
    QPointer<GetObjectStatusRequest> m_statusRequest;
    QPointer<GetCommentHelper> m_commentReader;
    QPointer<Account> m_currentAccount;
    SunburstAndValuesWidget *m_overviewWidget = nullptr;
    std::unique_ptr<PageTabArea> m_tabArea;
    QAction *m_addGroupAction = nullptr;
    QAction *m_addAutoDiscoveryGroupAction = nullptr;
    QAction *m_addDeviceAction = nullptr;
    QAction *m_restartSeparator = nullptr;
    QAction *m_restartAction = nullptr;
    QAction *m_addTicketAction = nullptr;
    QString m_objectComment;
    PGDObject m_objectRecord;
    StorageId m_storageId;
    int m_restartPollMs = restartPollIntervalMs;
    // The probe a restart poll follows and the steps it has left; the poll ends when the page shows another object.
    StorageId m_restartTarget;
    int m_restartStepsLeft = 0;

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollAreaWidgetContents = nullptr;
    ClickableLabel *m_probeLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    PriorityWidget *m_priorityStarsWidget = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QToolButton *m_resumeButton = nullptr;
    QToolButton *m_checkNowButton = nullptr;
    QToolButton *m_setupCoreButton = nullptr;
    QToolButton *m_overflowButton = nullptr;
    QTabBar *m_tabBar = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    QMenu *m_overflowMenu = nullptr;
};
