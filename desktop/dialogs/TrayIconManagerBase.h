#pragma once

#include "desktop/dialogs/TrayIconManagerInterface.h"

#include <QDateTime>
#include <QObject>

// The signals by which a tray icon manager reports the user's choices back to the tray manager.
class TrayIconManagerBase : public QObject, public TrayIconManagerInterface
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void refreshUpdatedAgo() override = 0;

signals:
    void newVersionClicked();
    void checkNowTriggered();
    void showSettingsTriggered();
    void showDesktopTriggered();
    void showPolyvaneTriggered();
    void sensorClicked(const QString &guid, int objId);
    void automaticUpdated(const TrayAccountItems &accountItems, const QDateTime &dateTime);
    void startUpdatedAgoTimer();
    void stopUpdatedAgoTimer();
};
