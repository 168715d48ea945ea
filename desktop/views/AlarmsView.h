#pragma once

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/model/SensorSync.h"
#include "desktop/views/AbstractSensorView.h"

#include <optional>

class Account;
class QCheckBox;

// The sensors of one server that are in an alarm state, as a list or a table, filtered by five status boxes and
// sorted by the server. The rows come from a sync of the view's own on a thread of the view's own.
class AlarmsView : public AbstractSensorView
{
    Q_OBJECT
public:
    enum SortByItem {
        NoSorting = 0,
        SortByName = 1,
        SortByLastValue = 2,
        SortByDownFor = 3,
        SortByStatus = 4,
        SortByPriority = 5,
        SortByProbeGroupDevice = 6,
    };
    Q_ENUM(SortByItem)

    AlarmsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;
    void deleteNodes(const VraxObjectList &objects) override;

signals:
    void setRequestSortAndFilterCommand(Vrax::SensorsRequestTypes requestTypes, GetSensorsRequest::SortBy sortBy,
        Qt::SortOrder sortOrder, const QVariant &filterCommand);

private slots:
    void handleCheckboxChecked(bool toggled);
    void initialPageLoaded(int sqlId, SensorSync::SyncState state);
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void sortItemChosen();
    void viewButtonClicked();

private:
    // What the view was created or last navigated with; applied again whenever a first page arrives.
    struct Remembered
    {
        int selectedRow = -1;
        int sensorId = -1;
        std::optional<Vrax::SensorsRequestTypes> requestTypes;
    };

    void setupForm(bool cluster);
    QWidget *createHeader(QWidget *parent, bool cluster);
    QCheckBox *addStatusBox(QWidget *parent, const QString &name, const QString &icon, const QString &toolTip);
    void startSync(Account *account);
    void restoreSettings();
    void restoreStatusFilter();
    void remember(BaseNavigationParameters *parameters);
    void changeRequestType();
    bool allStatusBoxes(bool checked) const;
    bool isCluster() const;
    void updateRequest();
    GetSensorsRequest::SortBy requestSortBy() const;
    Qt::SortOrder requestSortOrder() const;
    // Selects the remembered sensor, or else the remembered row, among the rows loaded now.
    void selectRemembered();
    int selectedSensorId() const;
    void rememberSelection();
    void selectIndex(const QModelIndex &index);

    Vrax::SensorsRequestTypes m_requestTypes;
    std::optional<Remembered> m_remembered;
    bool m_constructed = false;

    QCheckBox *m_errorBox = nullptr;
    QCheckBox *m_partialDownBox = nullptr;
    QCheckBox *m_ackErrorBox = nullptr;
    QCheckBox *m_warningBox = nullptr;
    QCheckBox *m_unusualsBox = nullptr;
};

Q_DECLARE_METATYPE(AlarmsView::SortByItem)
