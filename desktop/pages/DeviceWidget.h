#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/pages/ObjectPage.h"
#include "desktop/records/Channel.h"
#include "desktop/records/PGDObject.h"

#include <QModelIndexList>
#include <QPointer>
#include <memory>

class AbstractObjectDataStorage;
class Account;
class ClickableLabel;
class DeviceChannelsAndValuesWidget;
class DeviceWidgetHelper;
class QAction;
class QLabel;
class QMenu;

// The page of one device: breadcrumb to its probe and group, name, favourite flag, priority, Pause/Resume, Scan Now
// and an overflow menu above tabs. The Overview tab lives as long as the page; the other tab widgets are made when
// their tab is chosen. Each load runs one DeviceWidgetHelper; a newer load cancels the running one. A status poll's
// refresh asks only for the device's status again when the load asked for the rest after the poll was sent.
class DeviceWidget : public ObjectPage
{
    Q_OBJECT

public:
    enum LoadType { User = 1, Automatic = 2 };
    Q_DECLARE_FLAGS(LoadTypes, LoadType)

    explicit DeviceWidget(QWidget *parent = nullptr);
    ~DeviceWidget() override;

    void setDevice(Account *account, const StorageId &deviceId);
    StorageId deviceId() const { return m_deviceId; }
    void refresh(bool automatic);
    void refresh(const StorageId &deviceId, bool automatic);

    DeviceChannelsAndValuesWidget *overviewWidget() const { return m_overviewWidget; }
    QMenu *overflowMenu() const { return m_overflowMenu; }

signals:
    void breadcrumbClicked(int objId, int accountSqlId);
    void triggeredSensorMenuWithSensor(const StorageId &sensorId, const QPoint &pos);
    void triggeredSensorMenu(
        const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList);
    void triggeredModalWebDialog(int modalViewType, int objId, int accountSqlId);

protected:
    const VraxObject &pageObject() const override { return *m_deviceRecord; }
    void switchView(int index) override;
    void refreshShown(bool automatic) override;

private slots:
    void showMultiServerSettings();
    void breadcrumbInternallyClicked();
    void helperDone(const PGDObject &device, const ChannelList &channels, const QString &comment);
    void statusLoaded(const PGDObject &device);
    void graphDownloaded(int graphId, const QByteArray &data);
    void itemsUpdated(const StorageIdList &ids);

private:
    void setupForm();
    void setupOverflowMenu();
    void load(LoadType type);
    void reloadStatus();
    // A load of the device's status alone, or of all the page shows of it; it replaces the running one.
    void startHelper(bool details);
    // Whether the device's sensors, comment and pictures, noted as the load asked for them, show what the account's
    // last applied poll announced.
    bool detailsCoverPoll() const;
    // The record a load delivered, shown in the header; false once the page has no account.
    bool showDelivered(const PGDObject &device);
    // The record in the header and the overview's facts; the sensors, graphs and tabs stay as they are.
    void showStatus(const PGDObject &device);
    void endLoad();
    void updatePermissions();
    void updateHeader();
    void updateNameAndFlags();

    AbstractObjectDataStorage *m_dataStorage = nullptr;
    std::unique_ptr<PGDObject> m_deviceRecord;
    DeviceWidgetHelper *m_runningHelper = nullptr;
    QString m_deviceComment;
    StorageId m_deviceId;
    int m_probeLabelId = -1;
    int m_groupLabelId = -1;
    LoadTypes m_pendingLoads;
    // The account's count of status polls sent when the last load asked for the device's sensors, comment and pictures.
    int m_detailsAskedAtPoll = -1;

    DeviceChannelsAndValuesWidget *m_overviewWidget = nullptr;
    ClickableLabel *m_probeLabel = nullptr;
    QLabel *m_groupLabelSpacer = nullptr;
    ClickableLabel *m_groupLabel = nullptr;
    QMenu *m_overflowMenu = nullptr;
    QAction *m_addTicketAction = nullptr;
    QAction *m_addSensorAction = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceWidget::LoadTypes)
