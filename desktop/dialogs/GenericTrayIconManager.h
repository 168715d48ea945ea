#pragma once

#include "desktop/dialogs/MulticoreMenuWidget.h"
#include "desktop/dialogs/TrayIconManagerBase.h"

#include <QDateTime>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QTimer;

// The notification-area icon: its status picture and blinking, the tooltip over all servers, the context menu,
// the server popup and the balloons, with the user's clicks turned into signals.
class GenericTrayIconManager : public TrayIconManagerBase
{
    Q_OBJECT
public:
    explicit GenericTrayIconManager(QObject *parent = nullptr);
    // The popup and the menu have no parent: they go with the manager, so that nothing calls a manager that is gone.
    ~GenericTrayIconManager() override;

    void createTrayIcon() override;
    void showMessage(int type, const QString &text) override;
    void setStatusCounts(
        int downCount, int newDownCount, int warningCount, int newWarningCount, bool connectionError) override;
    void updateBlinking() override;
    void setBlinkSettings(bool onDown, bool onWarning) override;
    void setCheckNowEnabled(bool enabled) override;
    void setAccountItems(const TrayAccountItems &items) override;
    void removeAccountItem(int sqlId) override;
    void rebuildMenu() override;
    void showNewVersionMessage(const QString &version) override;

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *menu() const { return m_menu; }
    MulticoreMenuWidget *popup() const { return m_popup; }
    bool isBlinking() const;
    int messageType() const { return m_messageType; }
    // The tooltip for the counts last given.
    QString buildToolTip() const;

public slots:
    void blinkTimerTimedOut();
    void messageClicked();
    void systemTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void refreshUpdatedAgo() override;
    void openServerList();

private:
    void updateIcon();
    void stopBlinking();
    void showServerPopup();
    void openSingleNewAlarm(const QList<int> &statuses);
    void quit();

    int m_downCount = 0;
    int m_newDownCount = 0;
    int m_warningCount = 0;
    int m_newWarningCount = 0;
    bool m_connectionError = false;
    bool m_blinkOnDown = false;
    bool m_blinkOnWarning = false;
    QDateTime m_lastUpdate;
    QSystemTrayIcon *m_trayIcon = nullptr;
    int m_messageType = NoMessage;
    QPointer<QMenu> m_menu;
    QIcon m_logoIcon;
    QIcon m_downIcon;
    QIcon m_warningIcon;
    QIcon m_upIcon;
    QTimer *m_blinkTimer = nullptr;
    TrayAccountItems m_accountItems;
    QPointer<MulticoreMenuWidget> m_popup;
};
