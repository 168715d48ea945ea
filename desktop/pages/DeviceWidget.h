#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/Channel.h"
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
class DeviceChannelsAndValuesWidget;
class DeviceWidgetHelper;
class GenericSync;
class PageTabArea;
class PriorityWidget;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class QToolButton;

// The page of one device: breadcrumb to its probe and group, name, favourite flag, priority, Pause/Resume, Scan Now
// and an overflow menu above tabs. The Overview tab lives as long as the page; the other tab widgets are made when
// their tab is chosen. Each load runs one DeviceWidgetHelper; a newer load cancels the running one.
class DeviceWidget : public QFrame
{
    Q_OBJECT

public:
    // What a tab shows; kept as the tab's data, since the History tab comes and goes with the account's rights.
    enum Tab {
        OverviewTab = 0,
        GraphsTab = 1,
        AlarmsTab = 2,
        SysInfoTab = 3,
        LogTab = 4,
        SettingsTab = 5,
        TriggersTab = 6,
        CommentsTab = 7,
        HistoryTab = 8
    };
    Q_ENUM(Tab)
    enum LoadType { User = 1, Automatic = 2 };
    Q_DECLARE_FLAGS(LoadTypes, LoadType)

    explicit DeviceWidget(QWidget *parent = nullptr);
    ~DeviceWidget() override;

    void setDevice(Account *account, const StorageId &deviceId);
    StorageId deviceId() const { return m_deviceId; }
    void refresh(bool automatic);
    void refresh(const StorageId &deviceId, bool automatic);

    // Switches to the tab that shows this; false when the account's rights leave it out.
    bool showTab(Tab tab);
    QTabBar *tabBar() const { return m_tabBar; }
    QWidget *currentTabWidget() const;
    DeviceChannelsAndValuesWidget *overviewWidget() const { return m_overviewWidget; }
    QMenu *overflowMenu() const { return m_overflowMenu; }

signals:
    void breadcrumbClicked(int objId, int accountSqlId);
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);
    void triggeredSensorMenuWithSensor(const StorageId &sensorId, const QPoint &pos);
    void triggeredSensorMenu(
        const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList);
    void triggeredModalWebDialog(int modalViewType, int objId, int accountSqlId);
    void triggerSetPriority(const StorageId &storageId, int priority);
    void triggerToggleFavorite(const StorageId &storageId);

private slots:
    void switchView(int index);
    void showMultiServerSettings();
    void showGraphDialog(int graphId);
    void breadcrumbInternallyClicked();
    void helperDone(PGDObject *device, const ChannelList &channels, const QString &comment);
    void graphDownloaded(int graphId, const QByteArray &data);
    void itemsUpdated(const StorageIdList &ids);
    void accountDestroyed();

private:
    void setupForm();
    void setupOverflowMenu();
    // A new ticket about the shown device, in a window of its own.
    void addTicket();
    void load(LoadType type);
    void discardHelper();
    void updatePermissions();
    void updateHeader();
    void updateNameAndFlags();
    void setCommentIcon(bool commentAvailable);
    void showPauseDialog(bool pause);
    void scanNow();
    void showSpinner();
    void loadLogs(Tab tab);
    void report(const QString &title, const QString &text);

    AbstractObjectDataStorage *m_dataStorage = nullptr;
    QPointer<Account> m_currentAccount;
    QPointer<GenericSync> m_genericSync;
    std::unique_ptr<PGDObject> m_deviceRecord;
    DeviceWidgetHelper *m_runningHelper = nullptr;
    QString m_deviceComment;
    StorageId m_deviceId;
    int m_probeLabelId = -1;
    int m_groupLabelId = -1;
    LoadTypes m_pendingLoads;

    DeviceChannelsAndValuesWidget *m_overviewWidget = nullptr;
    std::unique_ptr<PageTabArea> m_tabArea;
    ClickableLabel *m_probeLabel = nullptr;
    QLabel *m_groupLabelSpacer = nullptr;
    ClickableLabel *m_groupLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_favoriteButton = nullptr;
    PriorityWidget *m_priorityStarsWidget = nullptr;
    QToolButton *m_resumeButton = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QToolButton *m_checkNowButton = nullptr;
    QToolButton *m_overflowButton = nullptr;
    QTabBar *m_tabBar = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    QMenu *m_overflowMenu = nullptr;
    QAction *m_addTicketAction = nullptr;
    QAction *m_addSensorAction = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceWidget::LoadTypes)
