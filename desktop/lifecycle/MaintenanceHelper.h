#pragma once

#include "desktop/lifecycle/UpdateInfo.h"

#include <QObject>

class UpdateManager;

// Reacts to the application's maintenance tick (at start, then every 24 hours): checks for updates when the user
// allows it and, from the second tick on, rotates the debug log.
class MaintenanceHelper : public QObject
{
    Q_OBJECT
public:
    explicit MaintenanceHelper(QObject *parent = nullptr);

    void rotateLog();
    // Drops the check that is running, if any.
    void disposeUpdateManager();

public slots:
    void tick();
    void decisionReached(UpdateInfo info);
    void updateError(QString errorMessage);

private:
    UpdateManager *m_updateManager = nullptr;
    bool m_firstTick = true;
};
