/*
 * Runs the application from inside the constructor: start() sets up the shared objects, shows the
 * windows and returns only when the event loop has ended. The window manager and the maintenance
 * helper live on the stack of start(), so they exist just for that run. Code after the
 * construction of a runner is therefore shut-down code.
 */
#include "VraxDesktopRunner.h"

#include "MaintenanceHelper.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/CommandLine.h"
#include "shared/Translation.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QSplashScreen>

VraxDesktopRunner::VraxDesktopRunner(QSplashScreen *splash)
    : m_splash(splash)
{
    start();
}

VraxDesktopRunner::~VraxDesktopRunner() = default;

void VraxDesktopRunner::start()
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    // Every window opens through the window manager, from before the first window until shut-down.
    WindowManager windowManager;
    application->setWindowManager(&windowManager);
    // Translations come before the first window, so that its texts are looked up in the chosen
    // language.
    Translation::instance()->loadAppTranslation(QStringLiteral("desktop"));
    Translation::instance()->installQtTranslations(application);
    CentralInformationManager::instance();
    EventBus::instance();
    AppSettings settings;
    settings.migrateLegacyTraySettings();
    if (settings.classicTree())
        application->enableClassicTree();

    showMainWindow();

    MaintenanceHelper maintenance;
    // Connected before the timer starts, so no tick goes unheard.
    connect(application, &VraxDesktopApplication::maintenanceTick, &maintenance, &MaintenanceHelper::tick);
    application->startMaintenanceTimer();
    exec();
    // The window manager is destroyed when this function returns; the application must not keep a
    // pointer to it.
    application->setWindowManager(nullptr);
    EventBus::release();
}

void VraxDesktopRunner::showMainWindow()
{
    bool hidden = processArguments(QCoreApplication::arguments());
    AppSettings settings;
    if (settings.value(QStringLiteral("restartSilently"), false).toBool()) {
        // The flag counts for one start. It is cleared and written out at once, so the next start
        // shows its windows even if this run ends abruptly.
        settings.setValue(QStringLiteral("restartSilently"), false);
        settings.sync();
        hidden = true;
    }
    // The splash screen stays until there are windows to take its place.
    BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager();
    if (hidden || !windowManager)
        return;
    windowManager->showWindows();
    // finish() waits for the given window to appear; with no active window it closes the splash
    // screen at once.
    if (m_splash)
        m_splash->finish(QApplication::activeWindow());
}

void VraxDesktopRunner::exec()
{
    QApplication::exec();
}
