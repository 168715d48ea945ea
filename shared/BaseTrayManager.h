#pragma once

#include <QObject>

// The notification-area manager as the application object knows it; the concrete one lives in the desktop library.
class BaseTrayManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // Reads the tray and notification settings again and applies them.
    virtual void loadSettings() = 0;
    // Tells the user in the notification area that this version is available.
    virtual void notifyNewVersion(const QString &version) = 0;
};
