#include "TrayManager.h"

#include "desktop/widgets/ToolkitResources.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QMenu>
#include <QSystemTrayIcon>

TrayManager::TrayManager(QObject *parent)
    : BaseTrayManager(parent)
{
    initToolkitResources();
    QIcon logo;
    logo.addFile(QStringLiteral(":/appicons/24"));
    logo.addFile(QStringLiteral(":/appicons/48"));
    m_trayIcon = new QSystemTrayIcon(logo, this);
    m_trayIcon->setToolTip(QStringLiteral("Vrax Desktop"));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The context menu has its own reason; every other click asks for the windows.
        if (reason != QSystemTrayIcon::Context)
            showDesktopTriggered();
    });
    buildMenu();
    m_trayIcon->show();
}

TrayManager::~TrayManager()
{
    delete m_menu;
}

void TrayManager::buildMenu()
{
    m_menu = new QMenu;
    connect(m_menu->addAction(tr("&Scan Now")), &QAction::triggered, this, &TrayManager::checkNowTriggered);
    connect(m_menu->addAction(tr("&Open Vrax Desktop")), &QAction::triggered, this, &TrayManager::showDesktopTriggered);
    connect(m_menu->addAction(tr("&Open Polyvane")), &QAction::triggered, this, &TrayManager::showPolyvaneTriggered);
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("&Quit")), &QAction::triggered, this, &TrayManager::quitTriggered);
    m_trayIcon->setContextMenu(m_menu);
}

void TrayManager::loadSettings()
{
    // The icon itself has no settings of its own; the notification settings are read by the notifications.
}

void TrayManager::notifyNewVersion(const QString &version)
{
    m_trayIcon->showMessage(tr("New Version"), tr("A new version of Vrax Desktop, %1, is available.").arg(version),
        QSystemTrayIcon::Information, 10000);
}

void TrayManager::checkNowTriggered()
{
    VraxDesktopApplication::instance()->refreshAllAccounts();
}

void TrayManager::showDesktopTriggered()
{
    VraxDesktopApplication::instance()->showWindows();
}

void TrayManager::showPolyvaneTriggered()
{
    if (BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager())
        windowManager->openPolyvaneWindow();
}

void TrayManager::quitTriggered()
{
    // While the tray is set, closing every window keeps the client running: the quit must be asked for.
    if (BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager())
        windowManager->quitAll(0);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

#include "moc_TrayManager.cpp"
