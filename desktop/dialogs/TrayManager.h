#pragma once

#include "shared/BaseTrayManager.h"

#include <QPointer>

class QAction;
class QMenu;
class QSystemTrayIcon;

// Keeps the client in the notification area while its windows are closed: the icon brings the windows back, its
// menu refreshes the servers, opens the windows and quits the client.
class TrayManager : public BaseTrayManager
{
    Q_OBJECT
public:
    explicit TrayManager(QObject *parent = nullptr);
    ~TrayManager() override;

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *menu() const { return m_menu; }

public slots:
    void loadSettings() override;
    void notifyNewVersion(const QString &version) override;
    void checkNowTriggered();
    void showDesktopTriggered();
    void showPolyvaneTriggered();
    void quitTriggered();

private:
    void buildMenu();

    QSystemTrayIcon *m_trayIcon = nullptr;
    // Without parent: a menu is no child widget of anything.
    QMenu *m_menu = nullptr;
};
