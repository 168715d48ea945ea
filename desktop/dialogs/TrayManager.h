#pragma once

#include "desktop/dialogs/TrayAccountItem.h"
#include "shared/BaseTrayManager.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

class Account;
class CentralInformationManager;
class QTimer;
class TrayIconManagerBase;
class TraySounds;

// Follows every account for the notification area: after each status update it fetches the account's current
// alarms, tells new down and warning alarms and unreachable servers from known ones, plays at most one alert sound
// per cycle and drives the tray icon with counts, blinking and balloons. It also carries out the choices of the
// tray menu, the popup and the balloons.
class TrayManager : public BaseTrayManager
{
    Q_OBJECT
public:
    explicit TrayManager(QObject *parent = nullptr);
    // With the icon manager and the sounds given, which the tray manager then owns.
    TrayManager(TrayIconManagerBase *iconManager, TraySounds *sounds, QObject *parent = nullptr);
    ~TrayManager() override;

    const TrayAccountItems &accountItems() const { return m_accountItems; }
    QList<int> unreachableAccounts() const { return m_unreachableAccounts; }

public slots:
    void loadSettings() override;
    void notifyNewVersion(const QString &version) override;
    void statusChanged(bool automatic);
    void validityChanged();
    void checkNowTriggered();
    void showSettingsTriggered();
    void showDesktopTriggered();
    void showPolyvaneTriggered();
    void newVersionClicked();
    void sensorClicked(const QString &guid, int objId);

private:
    void addAccount(Account *account);
    void updateAccount(Account *account);
    void removeAccount(int sqlId);
    void requestAlarms(Account *account);
    // Merges an account's alarms reply into its item and evaluates when no reachable account still waits.
    void foundAlarms(int sqlId, const QJsonObject &rootObj);
    // A request that failed ends its account's wait, so that the others are still evaluated.
    void alarmsRequestFailed(int sqlId);
    void evaluateWhenNothingPending();
    void evaluateAlarms();
    void playSound();
    void showBalloon(int previousSum);
    QString notificationText() const;
    QString newAlarmDetail(const QString &text, int rawStatus) const;
    QString newErrorsText() const;
    QString newWarningsText() const;
    void readSound(const QString &stored, int kind);

    bool m_downRaised = false;
    bool m_warningRaised = false;
    bool m_downRaisedAbovePriority = false;
    bool m_warningRaisedAbovePriority = false;
    bool m_connectionLost = false;
    int m_downCount = 0;
    int m_newDownCount = 0;
    int m_warningCount = 0;
    int m_newWarningCount = 0;
    CentralInformationManager *m_informationManager = nullptr;
    TrayAccountItems m_accountItems;
    QList<int> m_unreachableAccounts;
    TrayIconManagerBase *m_iconManager = nullptr;
    TraySounds *m_sounds = nullptr;
    bool m_errorsEnabled = false;
    bool m_blinkOnError = true;
    bool m_warningsEnabled = false;
    bool m_blinkOnWarning = true;
    bool m_allOkEnabled = false;
    int m_errorMinimumPriority = 0;
    int m_warningMinimumPriority = 0;
    QTimer *m_updatedAgoTimer = nullptr;
    QString m_newVersion;
};
