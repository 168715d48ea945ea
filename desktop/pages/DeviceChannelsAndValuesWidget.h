#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/Channel.h"
#include "desktop/records/Sensor.h"
#include "desktop/viewkit/Navigator.h"

#include <QModelIndex>
#include <QPixmap>
#include <QWidget>

class Account;
class BaseNavigationParameters;
class ChartLegend;
class ClickableLabel;
class ClickableWidget;
class DependencyHelper;
class PGDObject;
class PolyvaneTableProxyModel;
class QLabel;
class QStandardItemModel;
class RAMObjectDataStorage;
class RecommendedSensorsWidget;
class TableActionWidget;
class VraxTableView;

// The Overview tab of the device page: a status box coloured by the device's status, gauges for its sensors of
// priority 4 and 5, a table of all its sensors, recommended sensors and three graphs with their legend. The page
// hands it the data it loaded; the tab stores one sensor record per listed sensor for the other views.
class DeviceChannelsAndValuesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceChannelsAndValuesWidget(QWidget *parent = nullptr);
    ~DeviceChannelsAndValuesWidget() override;

    // Takes over the channel records.
    void setDeviceData(Account *account, const StorageId &deviceId, const ChannelList &channels, bool automatic);
    // The status box and the facts over the table anew, as the storage now holds the device shown; its sensors,
    // graphs and links stay as they are.
    void updateFacts();
    // 1 two days, 2 thirty days, 3 one year; other ids are ignored.
    void showGraph(int graphId, const QPixmap &image);
    void hideGraphs();

    QWidget *statusBox() const { return m_statusBox; }
    QWidget *gaugeContainer() const { return m_gaugeContainer; }
    VraxTableView *sensorsTable() const { return m_sensorsTable; }
    QWidget *tableHeader() const { return m_headerWidget; }
    ClickableLabel *dependencyLabel() const { return m_dependencyValueLabel; }
    DependencyHelper *dependencyHelper() const { return m_dependencyHelper; }
    RecommendedSensorsWidget *recommendedSensors() const { return m_recommendedSensors; }
    ClickableWidget *graphWidget(int graphId) const;

signals:
    // The receiver owns the parameters.
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);
    void triggeredSensorMenu(const StorageId &sensorId, const QPoint &pos);
    // 2 two days, 3 thirty days, 4 one year.
    void graphClicked(int graphId);
    void addedRecommendedSensor();

private slots:
    void customContextMenuRequested(const QPoint &pos);
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void tableViewItemDoubleClicked(const QModelIndex &index);

private:
    struct Entry
    {
        bool owned;
        Channel *channel;
    };

    void setupForm();
    void setupTable();
    void showFacts(const PGDObject &device);
    void showStatusBox(int status);
    void setLabelText(QLabel *label, const QString &text, bool whiteText);
    void setChannels(Account *account, const ChannelList &channels, bool automatic);
    void addGauge(Channel *channel, bool large, const StorageId &sensorId);
    void clearGauges();
    void fillSensorsTable(bool automatic);
    Sensor storedSensor(int objId) const;
    StorageId storeSensor(Sensor &record, const Channel *entry) const;
    void loadTableSettings();
    void saveTableSettings();
    QModelIndex contextMenuIndex() const;
    void deleteOwnedEntries();
    void emitNavigation(int objId, int fallbackObjId);

    RAMObjectDataStorage *m_storage;
    StorageId m_deviceId;
    int m_sqlId = -1;
    int m_shownObjId = 0;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_settingsSaved = true;
    QList<Entry> m_entries;

    QStandardItemModel *m_model = nullptr;
    PolyvaneTableProxyModel *m_proxy = nullptr;
    DependencyHelper *m_dependencyHelper = nullptr;
    QWidget *m_statusBox = nullptr;
    QList<QLabel *> m_headerLabels;
    QList<QLabel *> m_valueLabels;
    ClickableLabel *m_dependencyValueLabel = nullptr;
    QWidget *m_gaugeContainer = nullptr;
    QWidget *m_headerWidget = nullptr;
    TableActionWidget *m_tableActionWidget = nullptr;
    VraxTableView *m_sensorsTable = nullptr;
    RecommendedSensorsWidget *m_recommendedSensors = nullptr;
    QList<ClickableWidget *> m_graphWidgets;
    QList<QLabel *> m_graphLabels;
    ChartLegend *m_chartLegend = nullptr;
};
