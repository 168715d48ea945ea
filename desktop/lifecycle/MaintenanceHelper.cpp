/*
 * Runs one update check per tick and keeps at most one UpdateManager alive. Both outcomes, a
 * decision or an error, end in disposeUpdateManager(), and so does a new tick that finds the
 * previous check unfinished.
 */
#include "MaintenanceHelper.h"

#include "desktop/lifecycle/UpdateManager.h"
#include "shared/AppSettings.h"
#include "shared/DebugLog.h"
#include "shared/VraxDesktopApplication.h"

#include <QDebug>

MaintenanceHelper::MaintenanceHelper(QObject *parent)
    : QObject(parent)
{ }

void MaintenanceHelper::tick()
{
    disposeUpdateManager();
    // Without a stored setting the check is on.
    if (AppSettings().value(QStringLiteral("enableAutoUpdate"), true).toBool()) {
        m_updateManager = new UpdateManager(this);
        connect(m_updateManager, &UpdateManager::decisionReached, this, &MaintenanceHelper::decisionReached);
        connect(m_updateManager, &UpdateManager::error, this, &MaintenanceHelper::updateError);
        m_updateManager->start(false, false);
    }
    // The start has emptied the log already.
    if (!m_firstTick)
        rotateLog();
    m_firstTick = false;
}

void MaintenanceHelper::decisionReached(UpdateInfo info)
{
    // A check without a newer version ends silently.
    if (info.decision == UpdateInfo::UpdateAvailable)
        VraxDesktopApplication::instance()->newVersionAvailable(info.version, info.releaseNotes);
    disposeUpdateManager();
}

void MaintenanceHelper::updateError(QString errorMessage)
{
    disposeUpdateManager();
    qWarning() << "An error occured with the updates:" << errorMessage;
}

void MaintenanceHelper::rotateLog()
{
    rotateDebugLog();
}

void MaintenanceHelper::disposeUpdateManager()
{
    if (!m_updateManager)
        return;
    // Disconnecting first keeps a dropped check from reporting late. Deletion is deferred because
    // this is also called from slots that the manager's own signals invoke.
    m_updateManager->disconnect(this);
    m_updateManager->deleteLater();
    m_updateManager = nullptr;
}

#include "moc_MaintenanceHelper.cpp"
