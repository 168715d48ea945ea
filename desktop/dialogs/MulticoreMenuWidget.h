#pragma once

#include "desktop/api/SensorsRequestType.h"
#include "desktop/dialogs/TrayAccountItem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class Account;
class GenericTrayIconManager;
class PolyvaneTableProxyModel;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class SpinnerToolButton;
class StatusWidget;

// The widget tree of the server popup.
class MulticoreMenuWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(MulticoreMenuWidget)
public:
    void setupUi(QWidget *popup);
    void retranslateUi(QWidget *popup);

    QLabel *lastUpdatedLabel;
    SpinnerToolButton *refreshButton;
    QStackedWidget *multicoreStackedWidget;
    QLabel *multicoreLabelTiles;
    QFrame *multiCoreMenuLine3;
    QListView *listViewTiles;
    QPushButton *backToMulticoreButton;
    QFrame *multiCoreMenuLine4;
    QHBoxLayout *horizontalLayout_2;
    QLabel *singleServerNameLabel;
    StatusWidget *downStatus;
    StatusWidget *warningStatus;
    QFrame *multiCoreMenuLine2;
    QCheckBox *errorCheckBox;
    QCheckBox *warningCheckBox;
    QFrame *multiCoreMenuLine5;
    QListView *multicoreErrorsListView;
};

// The frameless popup beside the tray icon: a tile per server with its alarm counts (page 0), or one server's
// alarms with status filters (page 1), under a line that tells how long ago the data was refreshed.
class MulticoreMenuWidget : public QWidget
{
    Q_OBJECT
public:
    // The roles of both models, counted from Qt::UserRole as the delegates read them.
    enum Role {
        NameRole = Qt::UserRole + 2,
        UserNameRole = Qt::UserRole + 3,
        TicketsRole = Qt::UserRole + 4,
        DownRole = Qt::UserRole + 6,
        NewDownRole = Qt::UserRole + 7,
        WarningRole = Qt::UserRole + 8,
        NewWarningRole = Qt::UserRole + 9,
        SqlIdRole = Qt::UserRole + 10,
        ErrorRole = Qt::UserRole + 11,
        AlarmObjIdRole = Qt::UserRole + 4,
        AlarmNameRole = Qt::UserRole + 5,
        AlarmStatusRole = Qt::UserRole + 6,
        AlarmMessageRole = Qt::UserRole + 7,
        AlarmDeviceRole = Qt::UserRole + 8,
    };

    MulticoreMenuWidget(GenericTrayIconManager *manager, const QRect &trayGeometry, QWidget *parent = nullptr);
    ~MulticoreMenuWidget() override;

    void prepareMulticoreWidget(const TrayAccountItems &accountItems, const QDateTime &dateTime, bool forceServerList);
    // Places the popup beside the tray icon; an icon without geometry (StatusNotifierItem) places it at the cursor.
    void placeBeside(const QRect &trayGeometry);

    // Where the popup goes: the first position from the primary screen's available size, then kept inside the
    // tray screen's available area.
    static QPoint popupPosition(
        const QRect &trayGeometry, const QSize &popupSize, const QRect &trayScreenArea, const QRect &primaryArea);
    // The header text for the seconds since the last update.
    static QString updatedAgoText(qint64 seconds, const QDateTime &lastUpdated);

    QStandardItemModel *tilesModel() const { return m_tilesModel; }
    QStandardItemModel *alarmsModel() const { return m_alarmsModel; }
    PolyvaneTableProxyModel *alarmsProxy() const { return m_alarmsProxy; }
    Vrax::SensorsRequestTypes statusFilter() const { return m_statusFilter; }
    int currentPage() const;

signals:
    void checkNowTriggered();
    void startUpdatedAgoTimer();
    void stopUpdatedAgoTimer();

public slots:
    void updateMulticoreWidget(const TrayAccountItems &accountItems, const QDateTime &dateTime);
    void showSpinner();
    void refreshUpdatedAgo();
    void serverListViewItemClicked(const QModelIndex &index);
    void alarmsListViewItemClicked(const QModelIndex &index);
    void openServer();
    void switchView();
    void refreshButtonClicked();
    void handleCheckboxChecked(bool toggled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initializeMulticoreWidget();
    void initializeViews();
    void fillTiles(const TrayAccountItems &accountItems, const QDateTime &dateTime);
    void addServerItem(const TrayAccountItem *item, const Account *account);
    void loadSingleServerView();
    void updateServerHeader(int sqlId);
    void fillAlarmsList(int sqlId);
    void applyStatusFilter();

    QPointer<GenericTrayIconManager> m_trayIconManager;
    QRect m_trayGeometry;
    TrayAccountItems m_accountItems;
    QDateTime m_lastUpdated;
    QPersistentModelIndex m_lastClickedIndex;
    int m_currentSqlId = 0;
    Vrax::SensorsRequestTypes m_statusFilter;
    QStandardItemModel *m_tilesModel = nullptr;
    QStandardItemModel *m_alarmsModel = nullptr;
    PolyvaneTableProxyModel *m_alarmsProxy = nullptr;
    MulticoreMenuWidgetForm *ui;
};
