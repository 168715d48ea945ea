#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/model/SensorSync.h"
#include "desktop/views/AbstractSensorView.h"

#include <QItemSelection>
#include <QPair>
#include <QVariant>

class Account;
class QComboBox;
class QJsonObject;

// The sensors of one server, chosen by three linked selection boxes (a primary choice such as all sensors, a
// Top 10 list, favourites, a sensor type or a tag, and its refinements) and a sort, as a list or a seven-column
// table. The rows come page by page from a sync of the view's own on a thread of the view's own.
class SensorsView : public AbstractSensorView
{
    Q_OBJECT
public:
    enum PrimaryItem {
        PrimaryAll = 0,
        PrimaryTopTen = 1,
        PrimaryFavorites = 2,
        PrimaryByType = 3,
        PrimaryByTag = 4,
        PrimaryByFastest = 5,
        PrimaryBySlowest = 6,
        PrimaryMostUsed = 7,
        PrimaryLeastUsed = 8,
        PrimaryBestUptime = 9,
        PrimaryWorstDowntime = 10,
        PrimaryHighestUptimeTime = 11,
        PrimaryHighestDowntimeTime = 12,
        PrimaryHealthSensors = 13,
    };
    Q_ENUM(PrimaryItem)

    enum StateItem {
        StateAll = 0,
        StateUp = 1,
        StateDown = 2,
        StateDownPartial = 3,
        StateDownAcknowledged = 4,
        StateWarning = 5,
        StateUnknown = 6,
        StateUnusual = 7,
        StatePaused = 8,
    };
    Q_ENUM(StateItem)

    enum TopTenItem {
        TopBestUptime = 0,
        TopWorstDowntime = 1,
        TopFastestPing = 2,
        TopSlowestPing = 3,
        TopHighestBandwidth = 4,
        TopLowestBandwidth = 5,
        TopFastestWebsite = 6,
        TopSlowestWebsite = 7,
        TopLeastUsedCpu = 8,
        TopMostUsedCpu = 9,
        TopMostDiskspace = 10,
        TopLeastDiskspace = 11,
        TopMostMemory = 12,
        TopLeastMemory = 13,
        TopLongestSystemUptime = 14,
        TopShortestSystemUptime = 15,
    };
    Q_ENUM(TopTenItem)

    enum FastestSlowestItem { SpeedPing = 0, SpeedPort = 1, SpeedWebpages = 2, SpeedMail = 3, SpeedFtp = 4 };
    Q_ENUM(FastestSlowestItem)

    enum MostLeastUsedItem { UsageBandwidth = 0, UsageCpus = 1, UsageDisk = 2, UsageMemory = 3 };
    Q_ENUM(MostLeastUsedItem)

    enum SortByItem {
        NoSorting = 0,
        SortByName = 1,
        SortByLastValue = 2,
        SortByStatus = 3,
        SortByPriority = 4,
        SortByProbeGroupDevice = 5,
    };
    Q_ENUM(SortByItem)

    SensorsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;

signals:
    void setRequestSortAndFilterCommand(Vrax::SensorsRequestTypes requestTypes, GetSensorsRequest::SortBy sortBy,
        Qt::SortOrder sortOrder, const QVariant &filterCommand);

private slots:
    void commandTaken(int sqlId, SensorSync::CommandFollowUp followUp);
    void initialPageLoaded(int sqlId, SensorSync::SyncState state);
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void sortChosen();
    void primaryChanged(int index);

private:
    // Where a sensor that waits to be selected stands: it is looked for once the chosen selection's rows are in.
    // What brings them is known once the sync has taken the last command sent.
    enum class PendingWait { None, ForCommand, ForRunning, ForSuccess };

    void setupForm();
    QWidget *createHeader(QWidget *parent);
    void connectSelections();
    void requestSensorTypes(Account *account);
    void requestUserTags();
    void loadSettings();
    void applyParameters(BaseNavigationParameters *parameters);

    void fillPrimarySelection();
    void fillSecondarySelection();
    void fillStateSelection(QComboBox *box);
    void fillTopTenSelection();
    void readSensorTypes(const QJsonObject &reply);
    void readUserTags(const QJsonObject &reply);
    PrimaryItem primaryItem() const;
    QString filterCommand() const;
    GetSensorsRequest::SortBy sortBy() const;
    Qt::SortOrder sortOrder() const;
    static QString stateFilter(StateItem item);
    static QString topTenFilter(TopTenItem item);
    static QString fastestSlowestFilter(FastestSlowestItem item);
    static QString mostLeastUsedFilter(MostLeastUsedItem item);
    void applySelection();
    void selectionActivated(int index, int &member);

    void selectPendingSensor();

    QList<QPair<QString, QString>> m_sensorTypes;
    QStringList m_userTags;
    int m_savedPrimary = 0;
    int m_savedSecondary = 0;
    int m_savedTertiary = 0;
    int m_primaryIndex = 0;
    int m_secondaryIndex = 0;
    int m_tertiaryIndex = 0;
    int m_pendingSensorId = -1;
    PendingWait m_pendingWait = PendingWait::None;
    // Commands sent to the sync that it has not yet said it took; the states it sends meanwhile are of older ones.
    int m_commandsUntaken = 0;

    QComboBox *m_comboBox = nullptr;
    QComboBox *m_comboBox2 = nullptr;
    QComboBox *m_comboBox3 = nullptr;
};

Q_DECLARE_METATYPE(SensorsView::PrimaryItem)
Q_DECLARE_METATYPE(SensorsView::StateItem)
Q_DECLARE_METATYPE(SensorsView::TopTenItem)
Q_DECLARE_METATYPE(SensorsView::FastestSlowestItem)
Q_DECLARE_METATYPE(SensorsView::MostLeastUsedItem)
Q_DECLARE_METATYPE(SensorsView::SortByItem)
