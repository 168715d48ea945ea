#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/pages/ObjectPage.h"
#include "desktop/records/Channel.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class Account;
class BaseRequest;
class ClickableLabel;
class DeviceSync;
class EventBus;
class QAction;
class QLabel;
class QMenu;
class RAMObjectDataStorage;
class SensorChannelsAndValuesWidget;
class SensorWidgetHelper;

// The page of one sensor: its place in the tree, status, name, priority, favourite flag and actions, its last
// message on a box in its status colour, and its tabs. The views make it once and show every selected sensor on
// it; each load runs one SensorWidgetHelper, and a newer load cancels the running one.
class SensorWidget : public ObjectPage
{
    Q_OBJECT

public:
    enum LoadMode { AutomaticLoad = 1, UserLoad = 2 };
    Q_DECLARE_FLAGS(LoadModes, LoadMode)

    explicit SensorWidget(QWidget *parent = nullptr);
    ~SensorWidget() override;

    // The sensor stored under the key; the same valid key again does nothing.
    void setStorageId(Account *account, const StorageId &id);
    // A sensor record of a list view.
    void setSensor(Account *account, const Sensor &sensor);
    void reload(bool automatic);
    // A poll's refresh: a reload, unless the page's last load already shows what the poll announced.
    void refresh(bool automatic);
    StorageId storageId() const { return m_storageId; }

    // The page's own copy of the sensor it shows.
    const Sensor &sensor() const { return *m_sensor; }
    SensorChannelsAndValuesWidget *overviewWidget() const { return m_overviewWidget; }
    QMenu *moreMenu() const { return m_moreMenu; }
    QLabel *loadErrorLabel() const { return m_loadErrorLabel; }

    // The message of a sensor that the server keeps paused, whatever its status says.
    static bool hasPauseMessageCode(const Sensor &sensor);

signals:
    void changedStatus(const Sensor &sensor);
    void transitStatus(Vrax::RawStatus oldStatus, Vrax::RawStatus newStatus);
    void breadcrumbClicked(int objId, int accountSqlId, Vrax::TreeObjectType treeobjType = Vrax::SensorType);

protected:
    Account *pageAccount() const override { return boundAccount(); }
    const VraxObject &pageObject() const override { return *m_sensor; }
    void switchView(int tabIndex) override;
    void refreshShown(bool automatic) override;

private slots:
    void breadcrumbInternallyClicked();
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
    void storeSensor();
    void updateHeader();
    void updateTabs(Account *account);
    void updateButtons(Account *account);
    void updateBreadcrumb();
    void updateMessageBox();
    void rebuildCurrentTab();
    void showStatusAction(int actionType);
    void scanNow();
    void toggleFavorite();
    void changePriority(int priority);
    void addToplist();
    void showTicketDialog();
    void sendChange(BaseRequest *request, const QString &title, const std::function<void()> &applied);

    // The index that switchView takes for the spinner of a user load.
    static constexpr int loadingIndex = -2;

    RAMObjectDataStorage *m_dataStorage;
    QPointer<EventBus> m_eventBus;
    std::unique_ptr<Sensor> m_sensor;
    StorageId m_storageId;
    int m_accountSqlId = -1;
    QPointer<Account> m_boundAccount;
    QPointer<DeviceSync> m_deviceSync;
    SensorWidgetHelper *m_sensorHelper = nullptr;
    LoadModes m_loadModes;
    int m_probeId = -1;
    int m_groupId = -1;
    int m_deviceId = -1;
    const QStringList m_flowSensorTypes;

    SensorChannelsAndValuesWidget *m_overviewWidget = nullptr;
    ClickableLabel *m_probeLabel = nullptr;
    QLabel *m_probeLabelSpacer = nullptr;
    ClickableLabel *m_groupLabel = nullptr;
    QLabel *m_groupLabelSpacer = nullptr;
    ClickableLabel *m_deviceLabel = nullptr;
    QLabel *m_statusIconLabel = nullptr;
    QToolButton *m_acknowledgeButton = nullptr;
    QWidget *m_messageWidget = nullptr;
    QLabel *m_lastMessageLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_loadErrorLabel = nullptr;
    QMenu *m_moreMenu = nullptr;
    QAction *m_addToplistAction = nullptr;
    QAction *m_addTicketAction = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorWidget::LoadModes)
