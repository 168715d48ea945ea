#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/Channel.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/windows/Navigator.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class Account;
class BaseNavigationParameters;
class BaseRequest;
class ClickableLabel;
class DeviceSync;
class EventBus;
class GenericSync;
class PageTabArea;
class PriorityWidget;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class RAMObjectDataStorage;
class SensorChannelsAndValuesWidget;
class SensorWidgetHelper;

// The page of one sensor: its place in the tree, status, name, priority, favourite flag and actions, its last
// message on a box in its status colour, and its tabs. The views make it once and show every selected sensor on
// it; each load runs one SensorWidgetHelper, and a newer load cancels the running one.
class SensorWidget : public QFrame
{
    Q_OBJECT

public:
    // What a tab shows; kept as the tab's data, since Messages and History come and go with the sensor and rights.
    enum View {
        LoadingView = -2,
        NoView = -1,
        OverviewView = 0,
        GraphsView = 1,
        MessagesView = 2,
        HistoricDataView = 3,
        LogView = 4,
        SettingsView = 5,
        TriggersView = 6,
        CommentsView = 7,
        HistoryView = 8
    };
    Q_ENUM(View)
    enum LoadMode { AutomaticLoad = 1, UserLoad = 2 };
    Q_DECLARE_FLAGS(LoadModes, LoadMode)

    explicit SensorWidget(QWidget *parent = nullptr);
    ~SensorWidget() override;

    // The sensor stored under the key; the same valid key again does nothing.
    void setStorageId(Account *account, const StorageId &id);
    // A sensor record of a list view.
    void setSensor(Account *account, const Sensor &sensor);
    void reload(bool automatic);
    StorageId storageId() const { return m_storageId; }

    // The page's own copy of the sensor it shows.
    const Sensor &sensor() const { return *m_sensor; }
    QTabBar *tabBar() const { return m_tabBar; }
    QWidget *currentTabWidget() const;
    SensorChannelsAndValuesWidget *overviewWidget() const { return m_overviewWidget; }
    QMenu *moreMenu() const { return m_moreMenu; }
    QLabel *loadErrorLabel() const { return m_loadErrorLabel; }
    // Selects the tab that shows the view; false when the sensor or the rights leave it out.
    bool showView(View view);

    // The message of a sensor that the server keeps paused, whatever its status says.
    static bool hasPauseMessageCode(const Sensor &sensor);

signals:
    void changedStatus(const Sensor &sensor);
    void transitStatus(Vrax::RawStatus oldStatus, Vrax::RawStatus newStatus);
    void breadcrumbClicked(int objId, int accountSqlId, Vrax::TreeObjectType treeobjType = Vrax::SensorType);
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);
    void triggerSetPriority(const StorageId &storageId, int priority);
    void triggerToggleFavorite(const StorageId &storageId);

private slots:
    void switchView(int tabIndex);
    void breadcrumbInternallyClicked();
    void showGraphDialog(int graphId);
    void graphDownloaded(int graphId, const QByteArray &data);
    void helperDone(Sensor *sensor, const ChannelList &channels, const QVariantList &toplistParams);
    void itemsUpdated(const StorageIdList &ids);
    void refreshSignaled(int accountSqlId, bool automatic);

private:
    void setupForm();
    void setupMoreMenu();
    void bindSensor(Account *account, const Sensor &sensor);
    void unbind();
    Account *boundAccount() const;
    void load(LoadMode mode);
    void startHelper();
    void stopHelper();
    void storeSensor();
    void updateHeader();
    void updateTabs(Account *account);
    void updateButtons(Account *account);
    void updateBreadcrumb();
    void updateMessageBox();
    void setCommentIcon();
    View viewOf(int tabIndex) const;
    int tabOf(View view) const;
    void rebuildCurrentTab();
    void showStatusAction(int actionType);
    void scanNow();
    void toggleFavorite();
    void changePriority(int priority);
    void addToplist();
    void showTicketDialog();
    void sendChange(BaseRequest *request, const QString &title, const std::function<void()> &applied);
    void report(const QString &title, const QString &text);

    RAMObjectDataStorage *m_dataStorage;
    QPointer<EventBus> m_eventBus;
    std::unique_ptr<Sensor> m_sensor;
    StorageId m_storageId;
    int m_accountSqlId = -1;
    QPointer<Account> m_boundAccount;
    QPointer<DeviceSync> m_deviceSync;
    QPointer<GenericSync> m_genericSync;
    SensorWidgetHelper *m_sensorHelper = nullptr;
    LoadModes m_loadModes;
    int m_probeId = -1;
    int m_groupId = -1;
    int m_deviceId = -1;
    const QStringList m_flowSensorTypes;

    SensorChannelsAndValuesWidget *m_overviewWidget = nullptr;
    std::unique_ptr<PageTabArea> m_tabArea;
    ClickableLabel *m_probeLabel = nullptr;
    QLabel *m_probeLabelSpacer = nullptr;
    ClickableLabel *m_groupLabel = nullptr;
    QLabel *m_groupLabelSpacer = nullptr;
    ClickableLabel *m_deviceLabel = nullptr;
    QLabel *m_statusIconLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_favoriteButton = nullptr;
    PriorityWidget *m_priorityStarsWidget = nullptr;
    QToolButton *m_resumeButton = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QToolButton *m_acknowledgeButton = nullptr;
    QToolButton *m_checkNowButton = nullptr;
    QToolButton *m_overflowButton = nullptr;
    QWidget *m_messageWidget = nullptr;
    QLabel *m_lastMessageLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_loadErrorLabel = nullptr;
    QTabBar *m_tabBar = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    QMenu *m_moreMenu = nullptr;
    QAction *m_addToplistAction = nullptr;
    QAction *m_addTicketAction = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorWidget::LoadModes)
